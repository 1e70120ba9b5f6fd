/*
 * Makes the commands for particles, animations with popups, and movies, which need no layer
 * effects. Most are sent even when the scene names nothing, in a form without a name or with a
 * default one.
 */
#include "Vestra/Story/Corvalis/Services/Generators/Generators.h"
#include "Vestra/Story/Driver/Commands/StageCommands.h"

#include <ranges>

namespace Vestra::Story::Corvalis
{

using namespace Driver;

Commands ParticleCommandGenerator::Generate(const StorySceneData& scene)
{
    Commands commands = Commands::Of<ParticleCommand>(ParticleSlot::Action);
    if (!scene.particle.empty())
        commands.Add<ParticleCommand>(ParticleSlot::Action, scene.particle);
    // Weather is sent even when its name is empty, unlike the action particle above.
    commands.Add<ParticleCommand>(ParticleSlot::Weather, scene.weather, true);
    return commands;
}

Commands AnimationCommandGenerator::Generate(const std::vector<AnimationEffect>& effects,
                                             const std::vector<Popup>& popups)
{
    Commands commands;
    // An empty code sends the channel alone, without a position.
    const auto startOrStop = [&](int channel, const std::string& code, Vec3 position) {
        if (code.empty())
            commands.Add<AnimationCommand>(channel);
        else
            commands.Add<AnimationCommand>(channel, code, position);
    };

    // Effects beyond MaxAnimations are dropped; popups have no such limit.
    for (const AnimationEffect& effect : effects | std::views::take(AnimationEffect::MaxAnimations))
        startOrStop(effect.id, effect.effect, effect.position);
    // Popup ids are shifted by one, so popup 0 uses channel 1. A popup without an effect counts as
    // an empty code.
    for (const Popup& popup : popups)
        startOrStop(popup.id + 1, popup.effect.value_or(""), {popup.position, 0});
    return commands;
}

Commands MovieCommandGenerator::Generate(const StorySceneData& scene)
{
    // Without movie data, the command carries the file name of a default MovieFile.
    return Commands::Of<MovieCommand>(LayerName::Movie, scene.movieFileData.value_or(MovieFile()).fileName);
}

}

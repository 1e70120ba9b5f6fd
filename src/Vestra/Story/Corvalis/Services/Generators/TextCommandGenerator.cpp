/*
 * Builds the commands for a scene's text window, its line and its title. One test, whether the
 * scene has text, a speaker or voice data, decides between hiding the window and showing it with
 * the line, so a scene gets one or the other. The window shake and the title do not depend on that
 * test.
 */
#include "Vestra/Story/Corvalis/Services/Generators/EffectCommands.h"
#include "Vestra/Story/Corvalis/Services/Generators/Generators.h"
#include "Vestra/Story/Driver/Commands/TextCommands.h"
#include "Vestra/Story/Driver/Effects/AnimatorEffect.h"

namespace Vestra::Story::Corvalis
{

using namespace Driver;

bool TextCommandGenerator::NeedsToShowWindow(const StorySceneData& scene)
{
    return !scene.speech.text.empty() || !scene.speech.speaker.empty() || scene.speech.voiceData;
}

Commands TextCommandGenerator::GenerateHideWindowCommand(const StorySceneData& scene)
{
    return NeedsToShowWindow(scene) ? Commands() : Commands::Of<WindowCommand>(false);
}

Commands TextCommandGenerator::GenerateWindow(const StorySceneData& scene)
{
    const auto& states = TextWindowShake::AnimationEffectStateNames;
    // The unsigned cast turns a negative flag into a huge value, so the one size check below
    // guards both ends of the table.
    const auto flag = static_cast<std::size_t>(scene.windowShake.shakeFlg);
    // An unknown shake is none.
    const char* state = flag < states.size() ? states[flag] : states.front();

    Commands commands;
    commands.Add(Awaited<AnimatorEffect>(LayerName::TextWindow, state, AnimatorEffect::Options()));
    return commands;
}

Commands TextCommandGenerator::GenerateText(const StorySceneData& scene)
{
    if (!NeedsToShowWindow(scene))
        return {};
    Commands commands = Commands::Of<WindowCommand>(true);
    commands.Add<TextCommand>(scene.code, scene.speech.speaker, scene.speech.text, scene.speech.VoiceName());
    return commands;
}

Commands TitleCommandGenerator::Generate(const StorySceneData& scene)
{
    const auto& title = scene.titleData;
    // A scene without a title still issues a TitleCommand, built with no arguments.
    return title ? Commands::Of<TitleCommand>(title->kind, title->main, title->sub) : Commands::Of<TitleCommand>();
}

}

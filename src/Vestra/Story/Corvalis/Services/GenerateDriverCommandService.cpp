/*
 * Lays out one scene as a fixed order of steps and hands out its driver commands one at a time.
 * GetCommands runs none of the steps; Next runs one only when the batch before it is used up, so a
 * step reads the scene, or asks willPause, at that late moment. The scene is kept by pointer and
 * must outlive the result.
 */
#include "Vestra/Story/Corvalis/Services/GenerateDriverCommandService.h"

#include "Vestra/Story/Corvalis/Services/Generators/Generators.h"
#include "Vestra/Story/Driver/Commands/TextCommands.h"

namespace Vestra::Story::Corvalis
{
namespace
{

using Scene = const StorySceneData&;

// Two animation commands become animation, wait, animation, wait. The generator itself adds no
// waits.
Commands AnimationsWithWaits(Scene scene)
{
    Commands commands;
    for (Commands animations = AnimationCommandGenerator::Generate(scene.animationEffects, scene.popups);
         !animations.IsEmpty();)
    {
        commands.Add(animations.Take());
        commands.Add<Driver::WaitAsyncCommand>();
    }
    return commands;
}

}

std::optional<Driver::CommandPtr> SceneCommands::Next()
{
    // Steps that make no commands are skipped within one call. A step is popped only after its
    // batch is stored, and the end comes once batch and steps are both empty.
    for (; ready.IsEmpty(); steps.pop_front())
    {
        if (steps.empty())
            return std::nullopt;
        ready = steps.front()(*scene);
    }
    return ready.Take();
}

SceneCommands GenerateDriverCommandService::GetCommands(const StorySceneData& scene, int reservedSelectionId,
                                                        std::function<bool()> willPause)
{
    // Order counts: character and background images are loaded before the effects that move or
    // fade them.
    return {scene,
            {
                [willPause](Scene) { return willPause() ? Commands::Of<Driver::PauseCommand>() : Commands(); },
                TextCommandGenerator::GenerateHideWindowCommand,
                TitleCommandGenerator::Generate,
                AnimationsWithWaits,
                [](Scene s) { return SoundCommandGenerator::GenerateBgm(s.bgmData); },
                CharaCommandGenerator::GenerateLoadCommands,
                BackgroundCommandGenerator::GenerateBackgoundCommands,
                ParticleCommandGenerator::Generate,
                BackgroundCommandGenerator::GenerateEffects,
                ScreenEffectCommandGenerator::Generate,
                CharaCommandGenerator::GenerateEffects,
                CutinCommandGenerator::Generate,
                TextCommandGenerator::GenerateWindow,
                [](Scene s) { return SoundCommandGenerator::GenerateSe(s.seData); },
                TextCommandGenerator::GenerateText,
                MovieCommandGenerator::Generate,
                [](Scene) { return Commands::Of<Driver::WaitAsyncCommand>(); },
                [](Scene s) { return Commands::Of<Driver::WaitUserInteractionCommand>(s.autoPlayWaitSeconds); },
                [reservedSelectionId](Scene s) { return SelectCommandGenerator::Generate(s, reservedSelectionId); },
            }};
}

}

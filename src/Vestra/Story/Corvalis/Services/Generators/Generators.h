#pragma once

// Each generator turns one kind of scene part into the driver's commands.

#include "Vestra/Story/Corvalis/Models/StorySceneData.h"
#include "Vestra/Story/Corvalis/Services/Commands.h"

namespace Vestra::Story::Corvalis
{

namespace CharaCommandGenerator
{
/// Loads and places those who will be on stage.
Commands GenerateLoadCommands(const StorySceneData& scene);
/// Clears the empty positions; plays entrances, exits, outlines and auras.
Commands GenerateEffects(const StorySceneData& scene);
}

namespace BackgroundCommandGenerator
{
Commands GenerateBackgoundCommands(const StorySceneData& scene);
Commands GenerateEffects(const StorySceneData& scene);
}

namespace ParticleCommandGenerator
{
struct ParticleSlot
{
    static constexpr int Action = 0, Weather = 1, Character = 2;
};

Commands Generate(const StorySceneData& scene);
}

namespace ScreenEffectCommandGenerator
{
Commands Generate(const StorySceneData& scene);
}

namespace SoundCommandGenerator
{
Commands GenerateBgm(const std::optional<Bgm>& bgm);
Commands GenerateSe(const std::optional<Se>& se);
}

namespace TextCommandGenerator
{
bool NeedsToShowWindow(const StorySceneData& scene);
Commands GenerateHideWindowCommand(const StorySceneData& scene);
/// The window's shake.
Commands GenerateWindow(const StorySceneData& scene);
Commands GenerateText(const StorySceneData& scene);
}

namespace TitleCommandGenerator
{
Commands Generate(const StorySceneData& scene);
}

namespace CutinCommandGenerator
{
Commands Generate(const StorySceneData& scene);
/// The image alone.
Driver::CommandPtr GenerateCommand(const CutIn& cutIn);
}

namespace AnimationCommandGenerator
{
Commands Generate(const std::vector<AnimationEffect>& effects, const std::vector<Popup>& popups);
}

namespace MovieCommandGenerator
{
Commands Generate(const StorySceneData& scene);
}

namespace SelectCommandGenerator
{
Driver::DefaultSelectItemData CreateSelectItemData(const StorySceneData& scene);
Commands Generate(const StorySceneData& scene, int reservedSelectionId);
}

}

/*
 * Shows, moves and hides the one cut-in image of a scene. An image command comes first when the
 * cut-in will show, followed by the effect that brings it in or takes it away; a scene without
 * cut-in data clears the layer instead. The image and the sideways slides take their height from
 * the same helper, so they stay level.
 */
#include "Vestra/Story/Corvalis/Services/Generators/EffectCommands.h"
#include "Vestra/Story/Corvalis/Services/Generators/Generators.h"
#include "Vestra/Story/Driver/Commands/ImageCommands.h"
#include "Vestra/Story/Driver/Effects/ColorEffects.h"
#include "Vestra/Story/Driver/Effects/MoveEffects.h"

namespace Vestra::Story::Corvalis
{
namespace
{

using namespace Driver;
using enum CutIn::EffectType;
using LayerName::Cutin;

constexpr float CutInSeconds = 0.4f;
constexpr float HideSeconds = 0.2f;

// Images whose name starts with "chara" sit at 0.2, others at 0.5. The test is case-sensitive and
// looks only at the beginning of the name.
float GetYPosition(const CutIn& cutIn)
{
    return cutIn.imageName.starts_with("chara") ? 0.2f : 0.5f;
}

ImagePosition GetInitialPosition(const CutIn& cutIn)
{
    switch (cutIn.effect)
    {
    case SlideInFromRight: return ImagePosition::RightOfOutside;
    case SlideInFromLeft: return ImagePosition::LeftOfOutside;
    case SlideInFromTop: return ImagePosition::AboveTheCeiling;
    case SlideInFromBottom: return ImagePosition::BeneathTheBase;
    default: return ImagePosition::Origin;
    }
}

/// Null when the effect needs none.
CommandPtr CreateEffectCommand(const CutIn& cutIn)
{
    const float y = GetYPosition(cutIn);
    const auto moveTo = [](ImagePosition target) { return Async<MoveEffect>(Cutin, target, CutInSeconds); };

    switch (cutIn.effect)
    {
    // Hide and FadeOut are waited for, so the image has faded before the story goes on. Fading in
    // and sliding run beside later commands.
    case Hide: return Awaited<FadeEffect>(Cutin, 1, 0, HideSeconds);
    case FadeIn: return Async<FadeEffect>(Cutin, 0, 1, CutInSeconds);
    case FadeOut: return Awaited<FadeEffect>(Cutin, 1, 0, CutInSeconds);
    case SlideInFromRight:
    case SlideInFromLeft:
    case SlideInFromTop:
    case SlideInFromBottom: return moveTo(ImagePosition::Origin.OverrideYPosition(y));
    case SlideOutToRight: return moveTo(ImagePosition::RightOfOutside.OverrideYPosition(y));
    case SlideOutToLeft: return moveTo(ImagePosition::LeftOfOutside.OverrideYPosition(y));
    // The vertical exits keep their own y, since the helper's height would take away the upward or
    // downward travel.
    case SlideOutToTop: return moveTo(ImagePosition::AboveTheCeiling);
    case SlideOutToBottom: return moveTo(ImagePosition::BeneathTheBase);
    default: return nullptr;
    }
}

}

Driver::CommandPtr CutinCommandGenerator::GenerateCommand(const CutIn& cutIn)
{
    return std::make_unique<ImageCommand>(
        ImageCommand::Param{.layerName = Cutin,
                            .packageName = "cutin",
                            .imageName = "/cutin/" + cutIn.imageName,
                            .position = GetInitialPosition(cutIn).OverrideYPosition(GetYPosition(cutIn)),
                            .isCutin = true});
}

Commands CutinCommandGenerator::Generate(const StorySceneData& scene)
{
    // A cut-in therefore does not carry over into a scene that has no cut-in data.
    if (!scene.cutInData)
        return Commands::Of<LayerCommand>(Cutin, LayerCommand::Kind::Clear);

    Commands commands;
    // When it will not show, no image is loaded and the effect works on what the layer already
    // holds.
    if (scene.cutInData->WillShow())
        commands.Add(GenerateCommand(*scene.cutInData));
    if (CommandPtr effect = CreateEffectCommand(*scene.cutInData))
        commands.Add(std::move(effect));
    return commands;
}

}

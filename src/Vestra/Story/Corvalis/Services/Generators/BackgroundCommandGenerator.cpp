/*
 * Turns a scene's background into commands in two passes: the first sets the base colour and loads
 * the image, the second scrolls, moves and fades the layers. Both passes ask the same helpers
 * whether a picture enters and on which of two layers, so image, layer setting and fade meet on
 * the same layer. A blend puts the new picture on the front layer, over the one behind. A scene
 * without a background yields nothing in either pass, which leaves the layers as they were.
 */
#include "Vestra/Story/Corvalis/Services/DetectImageKindService.h"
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
using Effect = Background::EffectType;
using LayerName::Bg, LayerName::FrontBg;

constexpr float FadeSeconds = 0.52f;
constexpr float BlendFadeSeconds = 2.08f;
constexpr float SlowZoomOut = 4;
constexpr int BackgroundDepth = 0;
constexpr float PreferedBackgroundImageHeight = 1400;

bool WillShowFront(const Background& background)
{
    return background.effect == Effect::BlendFadeIn;
}

// For the remaining effects no image is loaded and no layer setting is made, so they work on what
// the layers already hold.
bool WillShow(const Background& background)
{
    return background.effect == Effect::None || background.effect == Effect::Show ||
           background.effect == Effect::FadeIn || WillShowFront(background);
}

const std::string& LayerOf(const Background& background)
{
    return WillShowFront(background) ? FrontBg : Bg;
}

// A moving background is loaded at the start of its vector; GenerateEffects then sends it to the
// end.
ImagePosition GetInitialPosition(const Background& background)
{
    return background.movementVector ? background.movementVector->start : ImagePosition::Origin;
}

CommandPtr CreateBgLayerSettingCommand(const std::string& layer, const Background& background)
{
    using enum LayerCommand::Kind;
    const bool fitsHeight = DetectImageKindService::IsHightFit(background.imageName);
    return std::make_unique<LayerCommand>(layer, fitsHeight ? AspectHeightFit : AspectOptimize);
}

void AddTransition(Commands& commands, Effect effect)
{
    // This leans on the order in which the enum is declared: a value placed before FadeOut also
    // hides the front layer. The blend effects need that layer visible, so they must stay after
    // FadeOut.
    if (effect <= Effect::FadeOut)
        commands.Add<LayerCommand>(FrontBg, LayerCommand::Kind::Hide);

    switch (effect)
    {
    case Effect::None: return commands.Add<LayerCommand>(Bg, LayerCommand::Kind::Show);
    // A fade of zero seconds, so the picture appears at once.
    case Effect::Show: return commands.Add(Async<FadeEffect>(Bg, 0, 1, 0));
    case Effect::Hide: return commands.Add(Async<FadeEffect>(Bg, 1, 0, 0));
    case Effect::FadeIn: return commands.Add(Async<FadeEffect>(Bg, 0, 1, FadeSeconds));
    case Effect::FadeOut: return commands.Add(Async<FadeEffect>(Bg, 1, 0, FadeSeconds));
    case Effect::BlendFadeIn: return commands.Add(Async<FadeEffect>(FrontBg, 0, 1, BlendFadeSeconds));
    case Effect::BlendFadeOut: return commands.Add(Async<FadeEffect>(FrontBg, 1, 0, BlendFadeSeconds));
    // Nothing is scaled here: both layers get a white saturation effect whose ratio runs from 0 to
    // 1.
    case Effect::SlowZoomOut:
        for (const std::string& layer : {Bg, FrontBg})
            commands.Add(Async<SaturationEffect>(
                layer, SaturationEffect::Argument{Color::White(), Linear(), 0, 1, SlowZoomOut}));
    }
}

}

Commands BackgroundCommandGenerator::GenerateBackgoundCommands(const StorySceneData& scene)
{
    Commands commands;
    if (!scene.background)
        return commands;
    const Background& background = *scene.background;
    const std::string& name = background.imageName;

    if (!background.baseColor.empty())
        commands.Add<BackgroundColorCommand>(background.baseColor);
    // Frontispieces and movies get no image command here, although GenerateEffects still sets up
    // the layer and adds the transition for them.
    if (WillShow(background) && !DetectImageKindService::IsFrontispiece(name, true) &&
        !DetectImageKindService::IsMovie(name, true))
    {
        commands.Add<ImageCommand>(ImageCommand::Param{.layerName = LayerOf(background),
                                                       .packageName = LayerOf(background),
                                                       .imageName = name,
                                                       .zIndex = BackgroundDepth,
                                                       .position = GetInitialPosition(background),
                                                       .preferedHeight = PreferedBackgroundImageHeight,
                                                       .enableColorConversion = true});
    }
    return commands;
}

Commands BackgroundCommandGenerator::GenerateEffects(const StorySceneData& scene)
{
    Commands commands;
    if (!scene.background)
        return commands;
    const Background& background = *scene.background;

    // Sent for each scene that has a background, whatever the velocity; the move below is sent
    // only when there is a vector.
    commands.Add(Awaited<UvScrollEffect>(Bg, background.scrollVelocity));
    if (const auto& movement = background.movementVector)
        commands.Add(Async<MoveEffect>(Bg, movement->end, movement->duration));
    // The layer gets its fit before the transition that reveals it.
    if (WillShow(background))
        commands.Add(CreateBgLayerSettingCommand(LayerOf(background), background));
    AddTransition(commands, background.effect);
    return commands;
}

}

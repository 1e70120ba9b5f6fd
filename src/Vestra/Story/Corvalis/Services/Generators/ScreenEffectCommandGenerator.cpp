/*
 * Builds the commands for effects over the whole picture: colour change, filter, post effect, view
 * mode, flash, shake and zoom, in that order. Colour, filter, post effect and view mode are sent
 * for each scene, even when set to none, while flash, shake and zoom add commands only when the
 * scene asks for them. Flashes and most shakes are rows of tables, found by the number of their
 * enum value, so the enums and tables must change together. Nearly all the effects run beside the
 * commands that follow.
 */
#include "Vestra/Story/Corvalis/Services/Generators/EffectCommands.h"
#include "Vestra/Story/Corvalis/Services/Generators/Generators.h"
#include "Vestra/Story/Driver/Commands/ImageCommands.h"
#include "Vestra/Story/Driver/Effects/ColorEffects.h"
#include "Vestra/Story/Driver/Effects/ScreenEffects.h"
#include "Vestra/Story/Driver/Effects/ShakeEffects.h"
#include "Vestra/Story/Driver/Effects/ZoomEffects.h"

namespace Vestra::Story::Corvalis
{
namespace
{

using namespace Driver;
using ShakeKind = TranslateShakeEffect::ShakeType;

constexpr float FlashSecondsMiddle = 0.6f, FlashSecondsSmall = 0.3f, FlashSecondsLarge = 1.5f;
constexpr float ShakeSmallMaxVibration = 10, ShakeSmallDuration = 1, ShakeSmallFrequency = 0.06f;
constexpr float ShakeBigMaxVibration = 20, ShakeBigDuration = 1.5f, ShakeBigFrequency = 0.06f;

constexpr RotateShakeEffect::Argument RotateShakeEffectArgument{.degree = 2, .count = 2, .duration = 0.05f};
// The apex is 13 / 23, about 0.57. The float literal matters: with two integers the division would
// give 0.
const ZoomInOutEffect::Argument ZoomInOutEffectArgument{
    .start = {1, 1, 1}, .max = {1.3f, 1.3f, 1}, .duration = 0.23f, .apex = 13.0f / 23};
// Both ratios are 1, so the ratio is the same at the start and at the end.
const SaturationEffect::Argument SaturationEffectArgument{
    .saturationColor = Color::White(), .startRatio = 1, .endRatio = 1};
constexpr BrightnessEffect::Argument BrightnessEffectArgument{.brightness = 0.5f};

/// By `ScreenEffect::FlashType`, from 1.
constexpr std::array<std::pair<FlashEffect::FlagType, float>, 9> Flashes{{
    {FlashEffect::FlagType::Two, FlashSecondsMiddle},
    {FlashEffect::FlagType::Two, FlashSecondsSmall},
    {FlashEffect::FlagType::Two, FlashSecondsLarge},
    {FlashEffect::FlagType::One, FlashSecondsMiddle},
    {FlashEffect::FlagType::One, FlashSecondsSmall},
    {FlashEffect::FlagType::One, FlashSecondsLarge},
    {FlashEffect::FlagType::FadeOut, FlashSecondsMiddle},
    {FlashEffect::FlagType::FadeOut, FlashSecondsSmall},
    {FlashEffect::FlagType::FadeOut, FlashSecondsLarge},
}};

/// By `ScreenEffect::ShakeType`, from 1.
constexpr std::array<TranslateShakeEffect::Argument, 8> TranslateShakes{{
    {0, ShakeSmallMaxVibration, ShakeSmallDuration, ShakeSmallFrequency, ShakeKind::Linear},
    {0, ShakeBigMaxVibration, ShakeBigDuration, ShakeBigFrequency, ShakeKind::Linear},
    {ShakeSmallMaxVibration, 0, ShakeSmallDuration, ShakeSmallFrequency, ShakeKind::Linear},
    {ShakeBigMaxVibration, 0, ShakeBigDuration, ShakeBigFrequency, ShakeKind::Linear},
    {ShakeSmallMaxVibration, ShakeSmallMaxVibration, ShakeSmallDuration, ShakeSmallFrequency, ShakeKind::Linear},
    {ShakeBigMaxVibration, ShakeBigMaxVibration, ShakeBigDuration, ShakeBigFrequency, ShakeKind::Linear},
    {ShakeSmallMaxVibration, ShakeSmallMaxVibration, ShakeSmallDuration, ShakeSmallFrequency, ShakeKind::Circle},
    {ShakeBigMaxVibration, ShakeBigMaxVibration, ShakeBigDuration, ShakeBigFrequency, ShakeKind::Circle},
}};

/// Null for `None`, and for a value that the table lacks.
template <class Table, class Enum>
const Table::value_type* RowOf(const Table& table, Enum type)
{
    // Row 1 is at index 0: flash type 4 reads index 3, which is flag One with 0.6 seconds. The
    // bounds are checked before the subtraction is used, so zero, negative and too large numbers
    // give null instead of reading outside the table.
    const int number = static_cast<int>(type);
    return number >= 1 && number <= std::ssize(table) ? &table[number - 1] : nullptr;
}

// None still sends a command, with 0 in place of a colour number, and is the one case that the
// story waits for. The other types pass their enum number straight to the effect, so those numbers
// must keep their meaning.
CommandPtr CreateChangeColorCommand(const std::string& layer, ScreenEffect::ChangeColorType type)
{
    return type == ScreenEffect::ChangeColorType::None ? Awaited<ChangeColorEffect>(layer, 0)
                                                       : Async<ChangeColorEffect>(layer, static_cast<int>(type), 0);
}

CommandPtr CreateFilterCommand(ScreenEffect::FilterType type)
{
    // None hides the filter layer instead of running an effect on it.
    if (type == ScreenEffect::FilterType::None)
        return std::make_unique<LayerCommand>(LayerName::Filter, LayerCommand::Kind::Hide);
    if (type == ScreenEffect::FilterType::Whiteness)
        return Async<SaturationEffect>(LayerName::Filter, SaturationEffectArgument);
    // Any type other than None and Whiteness ends up here, with brightness 0.5; a new filter type
    // needs its own branch above.
    return Async<BrightnessEffect>(LayerName::Filter, BrightnessEffectArgument);
}

void AddShake(Commands& commands, const std::string& layer, ScreenEffect::ShakeType type)
{
    // The table is asked first, so Rotation and ZoomUpDown must have numbers outside 1 to 8, or a
    // row would be taken in their place. A type that matches nothing adds no command.
    if (const auto* shake = RowOf(TranslateShakes, type))
        commands.Add(Async<TranslateShakeEffect>(layer, *shake));
    else if (type == ScreenEffect::ShakeType::Rotation)
        commands.Add(Async<RotateShakeEffect>(layer, RotateShakeEffectArgument));
    else if (type == ScreenEffect::ShakeType::ZoomUpDown)
        commands.Add(Async<ZoomInOutEffect>(layer, ZoomInOutEffectArgument));
}

}

Commands ScreenEffectCommandGenerator::Generate(const StorySceneData& scene)
{
    const ScreenEffect& effect = scene.effect;
    // Colour and zoom are applied to all three layers, but the shake below only to the first two.
    const std::array pictureLayers{LayerName::Screen, LayerName::Bg, LayerName::FrontBg};

    Commands commands;
    for (const std::string& layer : pictureLayers)
        commands.Add(CreateChangeColorCommand(layer, effect.changeColor));
    commands.Add(CreateFilterCommand(effect.filter));
    commands.Add(Async<PostEffect>(LayerName::PostEffect, effect.post, effect.postEffect));
    commands.Add(Async<ViewModeEffect>(LayerName::ViewModeEffect, effect.viewMode, effect.viewModeEffect));
    // A flash type without a row, None included, adds nothing.
    if (const auto* flash = RowOf(Flashes, effect.flashFlg))
        commands.Add(Async<FlashEffect>(LayerName::Intermidiate, flash->first, flash->second));
    // Each layer gets its own effect object with the same settings.
    AddShake(commands, LayerName::Screen, effect.shake);
    AddShake(commands, LayerName::Bg, effect.shake);
    if (!effect.zoomList.empty())
    {
        for (const std::string& layer : pictureLayers)
            commands.Add(Async<ZoomEffect>(layer, effect.zoomList));
    }
    return commands;
}

}

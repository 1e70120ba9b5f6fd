/*
 * Stages the characters of a scene in two passes. The load pass looks at three fixed positions and
 * puts the images of those who will be on stage into one command, slid-in characters starting
 * outside the picture. The effect pass clears the positions where no one stands, then plays moves,
 * fades, outlines and shakes as one group, and last sends the aura particles. The load pass must
 * run first, since entrances act on the images that it placed. Both passes find a character's
 * layer from the position id.
 */
#include "Vestra/Story/Corvalis/Services/Generators/EffectCommands.h"
#include "Vestra/Story/Corvalis/Services/Generators/Generators.h"
#include "Vestra/Story/Driver/Commands/ImageCommands.h"
#include "Vestra/Story/Driver/Effects/AnimatorEffect.h"
#include "Vestra/Story/Driver/Effects/ColorEffects.h"
#include "Vestra/Story/Driver/Effects/MoveEffects.h"
#include "Vestra/Story/Driver/Effects/MultiEffectContainer.h"

namespace Vestra::Story::Corvalis
{
namespace
{

using namespace Driver;
using ParticleCommandGenerator::ParticleSlot;
using Effects = std::vector<EffectPtr>;
using Special = Character::SpecialEffectType;
using EffectType = Character::EffectType;
using enum Character::EffectType;

constexpr float CharaFadeSeconds = 0.52f;
constexpr float SlideSeconds = 1;
constexpr float JumpDuration = 0.4f;
constexpr float CharaDarkBrightness = 0.5f;
constexpr int OutlineSize = 8;
constexpr const char* DefaultExpressionName = "no";
constexpr std::string_view ParticleIdAuraOn = "aura", ParticleIdAuraOff = "auraOff", ParticleIdAuraUpOn = "auraUp",
                           ParticleIdAuraUpOff = "auraUpOff";

// Only these positions are searched for images to load and for empty layers to clear.
constexpr std::array CharacterPositions{1, 2, 3};
/// By shake pattern, from 1.
constexpr std::array AnimationEffectStateNames{"Nod", "Surprise", "Collision", "Roll", "Pitching", "Shock", "Shake"};

// The alpha of 64 / 255 makes this outline about a quarter opaque.
constexpr Color PaleBlue = Color::Rgb(0x81AFFF, 64 / 255.0f), Green = Color::Rgb(0x00FF00),
                Yellow = Color::Rgb(0xFFEB04), Grey{0.5f, 0.5f, 0.5f, 1};
/// By special effect, from 1.
constexpr std::array<Character::SpecialEffectParam, 10> OutlineColors{{
    {PaleBlue},
    {PaleBlue, ParticleIdAuraUpOn, ParticleIdAuraOn},
    {Green},
    {Yellow},
    {Grey},
    {PaleBlue},
    {PaleBlue, ParticleIdAuraUpOff, ParticleIdAuraOff},
    {Green},
    {Yellow},
    {Grey},
}};

// The enum values must run without a gap from 1 to 10 in the order of the table. Value 7, for
// example, reads index 6, the second pale blue row, whose particle ids end in "Off". Values
// outside the range give null.
const Character::SpecialEffectParam* FindOutline(Special special)
{
    const bool isKnown = special >= Special::OutlineOnColor1 && special <= Special::OutlineOffColor5;
    return isKnown ? &OutlineColors[static_cast<int>(special) - 1] : nullptr;
}

// Position 1 and any id other than 2 or 3 share the centre layer.
const std::string& GetLayerName(int positionId)
{
    if (positionId == 2)
        return LayerName::Left;
    return positionId == 3 ? LayerName::Right : LayerName::Center;
}

/// Whether the character is on stage after each effect; one that the table lacks is not.
constexpr std::array<std::pair<EffectType, bool>, 18> EffectCategories{{
    {Show, true},
    {Hide, false},
    {FadeIn, true},
    {FadeOut, false},
    {RightSlideIn, true},
    {LeftSlideIn, true},
    {TopSlideIn, true},
    {BottomSlideIn, true},
    {RightSlideOut, false},
    {LeftSlideOut, false},
    {TopSlideOut, false},
    {BottomSlideOut, false},
    {ZoomIn, true},
    {ZoomOut, true},
    {Jump, true},
    {SlideToCenter, true},
    {SlideToLeft, true},
    {SlideToRight, true},
}};

/// The first who stands there.
const Character* FindChara(const StorySceneData& scene, int positionId)
{
    // The pointer leads into the scene's own list, so it holds only while that list is unchanged.
    const auto found = std::ranges::find(scene.characters, positionId, &Character::positionId);
    return found == scene.characters.end() ? nullptr : &*found;
}

bool ExistChara(const StorySceneData& scene, int positionId)
{
    return FindChara(scene, positionId) != nullptr;
}

// Decides whether an image is loaded. One who leaves gets none, and the exit plays on the image
// that the layer already has.
bool WillShow(const Character& character)
{
    const auto found = std::ranges::find(EffectCategories, character.effect, &std::pair<EffectType, bool>::first);
    return found != EffectCategories.end() && found->second;
}

// A slide in starts beyond the edge it comes from, and CreateMainEffect then moves it to the
// origin. The rest are loaded at the origin.
ImagePosition GetInitialPosition(const Character& character)
{
    switch (character.effect)
    {
    case RightSlideIn: return ImagePosition::RightOfOutside;
    case LeftSlideIn: return ImagePosition::LeftOfOutside;
    case TopSlideIn: return ImagePosition::AboveTheCeiling;
    case BottomSlideIn: return ImagePosition::BeneathTheBase;
    default: return ImagePosition::Origin;
    }
}

/// None unless the character slides.
std::optional<ImagePosition> GetTargetPosition(const Character& character)
{
    // A sideways share used with both signs: SlideToLeft ends at -0.28125 and SlideToRight at
    // 0.28125.
    constexpr float Aside = 0.28125f;
    switch (character.effect)
    {
    case RightSlideIn:
    case LeftSlideIn:
    case TopSlideIn:
    case BottomSlideIn: return ImagePosition::Origin;
    case RightSlideOut: return ImagePosition::RightOfOutside;
    case LeftSlideOut: return ImagePosition::LeftOfOutside;
    case TopSlideOut: return ImagePosition::AboveTheCeiling;
    case BottomSlideOut: return ImagePosition::BeneathTheBase;
    // These three count as on stage, so the image is loaded at the origin and moves from there.
    case SlideToCenter: return ImagePosition::Center;
    case SlideToLeft: return ImagePosition::NormalizedPosition(-Aside, 0, 0);
    case SlideToRight: return ImagePosition::NormalizedPosition(Aside, 0, 0);
    default: return std::nullopt;
    }
}

std::string GetExpressionName(const std::string& name)
{
    return name.empty() ? DefaultExpressionName : name;
}

// One step of zOrder adds 20, more than the 10 between positions 1 and 3, so zOrder decides first
// and the position breaks ties. Position 3 with zOrder 1 gives 35, while position 1 with zOrder 2
// gives 45. A fraction is cut off by the cast.
int GetZOrder(const Character& character, int positionId)
{
    return static_cast<int>(positionId * 5 + character.zOrder * 20);
}

/// None when the first character there will not be on stage.
std::optional<CharaImageParam> CreateCharaInfo(const StorySceneData& scene, int positionId)
{
    const Character* found = FindChara(scene, positionId);
    if (!found || !WillShow(*found))
        return std::nullopt;
    const Character& character = *found;
    return CharaImageParam{.imageLayerName = GetLayerName(positionId),
                           .imageName = character.imageName,
                           .expression = GetExpressionName(character.expressionName),
                           .zPosIndex = GetZOrder(character, positionId),
                           .position = GetInitialPosition(character),
                           .brightness = character.isDarkened ? CharaDarkBrightness : 1,
                           .eyeBlinkState = character.blinkState,
                           .distance = character.distance,
                           .sizeCd = character.sizeCd,
                           .progressNumLetters = character.progressNumLetters,
                           .progressExpressionName = character.progressExpressionName,
                           .progressEyeBlinkState = character.progressBlinkState};
}

// Slides are settled by the target position before the switch is reached. An effect that neither
// part knows gives null, which CreateEffect drops.
EffectPtr CreateMainEffect(const Character& character, const std::string& layer)
{
    if (const auto target = GetTargetPosition(character))
        return std::make_unique<MoveEffect>(layer, *target, SlideSeconds);
    switch (character.effect)
    {
    case Show: return std::make_unique<FadeEffect>(layer, 0, 1, 0);
    case Hide: return std::make_unique<FadeEffect>(layer, 1, 0, 0);
    case FadeIn: return std::make_unique<FadeEffect>(layer, 0, 1, CharaFadeSeconds);
    case FadeOut: return std::make_unique<FadeEffect>(layer, 1, 0, CharaFadeSeconds);
    // They do not zoom, but one who enters with them must still be seen.
    case ZoomIn:
    case ZoomOut: return std::make_unique<FadeEffect>(layer);
    // A jump has no entry in GetTargetPosition, so it builds its own move: 0.1 upwards, with its
    // own easing, in 0.4 seconds instead of the second that a slide takes.
    case Jump:
        return std::make_unique<MoveEffect>(layer, ImagePosition::NormalizedPosition(0, 0.1f, 0), JumpDuration,
                                            EaseSemiCircle());
    default: return nullptr;
    }
}

void AddOutlineEffects(Effects& effects, const Character& character, const std::string& layer)
{
    // The enum's number itself is passed on as the flag, so renumbering the enum changes what the
    // effect receives.
    const int flag = static_cast<int>(character.specialEffect);
    const Character::SpecialEffectParam* outline = FindOutline(character.specialEffect);
    if (!outline)
    {
        // A character without a known outline still gets an outline effect, with zero time, size 1
        // and no colours.
        effects.push_back(std::make_unique<OutlineColorEffect>(layer, flag, 0, 1));
        return;
    }

    // Holds because the values that turn an outline on are declared before those that turn it off;
    // FindOutline has already ruled out values beyond either end.
    const bool isOn = character.specialEffect <= Special::OutlineOnColor5;
    // An outline that the layer has already would not fade in again.
    if (isOn && character.effect == FadeIn)
        effects.push_back(std::make_unique<OutlineColorEffect>(layer, 0, 0, 1));
    // Only the alpha differs between the two colours, so the hue stays the same while the outline
    // fades. For pale blue, turning on runs the alpha from 0 to 64 / 255, and turning off runs it
    // back.
    const Color shown = outline->color, unseen = shown.WithAlpha(0);
    effects.push_back(std::make_unique<OutlineColorEffect>(layer, flag, CharaFadeSeconds, OutlineSize,
                                                           isOn ? unseen : shown, isOn ? shown : unseen));
}

EffectPtr CreateAnimationEffect(const std::string& layer, Character::Shake shake)
{
    // Patterns count from 1: pattern 3 plays "Collision", at index 2. Zero, a negative number or
    // anything above 7 means no animation.
    if (shake.pattern < 1 || shake.pattern > std::ssize(AnimationEffectStateNames))
        return nullptr;
    return std::make_unique<AnimatorEffect>(
        layer, AnimationEffectStateNames[shake.pattern - 1],
        AnimatorEffect::Options{.count = shake.count, .isTrigger = true, .isWaitBusy = true});
}

Effects CreateEffect(const Character& character)
{
    const std::string& layer = GetLayerName(character.positionId);
    Effects effects;
    effects.push_back(CreateMainEffect(character, layer));
    AddOutlineEffects(effects, character, layer);
    effects.push_back(CreateAnimationEffect(layer, character.shakePattern));
    // The main effect and the animation may be null. They are pushed unchecked and removed here,
    // so the container gets no null effects.
    std::erase(effects, nullptr);
    return effects;
}

/// The whole cast in one list, so that it moves together.
Effects CreateEffects(const std::vector<Character>& characters)
{
    Effects effects;
    for (const Character& character : characters)
        std::ranges::move(CreateEffect(character), std::back_inserter(effects));
    return effects;
}

// An empty id tells GenerateEffects to add no particle command. Distance 2 picks the long id, and
// other distances the medium one.
std::string GetParticleId(const Character& character)
{
    constexpr int LongDistance = 2;
    const Character::SpecialEffectParam* outline = FindOutline(character.specialEffect);
    if (!outline)
        return {};
    return std::string(character.distance == LongDistance ? outline->longParticleId : outline->mediumParticleId);
}

}

Commands CharaCommandGenerator::GenerateLoadCommands(const StorySceneData& scene)
{
    // The images are gathered in the order of the positions, not of the scene's list, and go out
    // as a single command. With no one to show there is no command at all.
    std::vector<CharaImageParam> params;
    for (const int position : CharacterPositions)
    {
        if (auto param = CreateCharaInfo(scene, position))
            params.push_back(std::move(*param));
    }
    return params.empty() ? Commands() : Commands::Of<CharaImageCommand>(params);
}

Commands CharaCommandGenerator::GenerateEffects(const StorySceneData& scene)
{
    Commands commands;
    for (const int position : CharacterPositions)
    {
        // Asks whether someone stands there, not whether they will stay: a character who is
        // leaving must keep the layer until the exit has played.
        if (!ExistChara(scene, position))
            commands.Add<ClearCharacterCommand>(GetLayerName(position));
    }
    // One asynchronous command carries the effects of all characters, so later commands do not
    // wait for them.
    if (!scene.characters.empty())
        commands.Add(Async<MultiEffectContainer>(CreateEffects(scene.characters)));

    // The command with the slot alone goes out even when no character has an aura, and must come
    // before those that carry an id for the same slot.
    commands.Add<ParticleCommand>(ParticleSlot::Character);
    for (const Character& character : scene.characters)
    {
        if (const std::string id = GetParticleId(character); !id.empty())
            commands.Add<ParticleCommand>(ParticleSlot::Character, id, false, GetLayerName(character.positionId));
    }
    return commands;
}

}

/*
 * Holds the value types for what one scene shows and plays, from characters and background to
 * sounds, choices and movie. `StorySceneData::Create` calls their `Create` functions and keeps the
 * results side by side; only the text window's shake is filled in there directly. Absence is told
 * in three ways: an empty optional for a part that a scene has at most once, an empty list for
 * characters, animation effects and popups, and default values for `Speech` and `ScreenEffect`,
 * which are present in each scene. The small helpers build sound names from the stored strings and
 * change nothing.
 */
#pragma once

// The typed parts of a scene. Each `Create` reads one from the scene's record, and gives none for an incomplete one.

#include "Engine/Core/Math.h"
#include "Engine/Data/Json.h"
#include "Vestra/Common/CharaInterfaces.h"
#include "Vestra/Story/Driver/Images/FaceExpression.h"
#include "Vestra/Story/Driver/Images/ImagePosition.h"
#include "Vestra/Story/Driver/Interfaces/TicketInterfaces.h"

#include <array>
#include <optional>

namespace Vestra::Story::Corvalis
{

using Driver::EyeBlinkState;
using Driver::ImagePosition;
using Driver::IScenes;

struct Character
{
    // Counts from 1 to 18, so 0 matches no enumerator. A new value belongs at the end, since one
    // put in the middle would shift the numbers after it.
    enum class EffectType
    {
        Show = 1,
        Hide,
        FadeIn,
        FadeOut,
        RightSlideIn,
        LeftSlideIn,
        TopSlideIn,
        BottomSlideIn,
        RightSlideOut,
        LeftSlideOut,
        TopSlideOut,
        BottomSlideOut,
        ZoomIn,
        ZoomOut,
        Jump,
        SlideToCenter,
        SlideToLeft,
        SlideToRight
    };

    // The five "on" values are 1 to 5 and the five "off" values 6 to 10 in the same colour order,
    // so `OutlineOnColor2` is 2 and its counterpart `OutlineOffColor2` is 7.
    enum class SpecialEffectType
    {
        None,
        OutlineOnColor1,
        OutlineOnColor2,
        OutlineOnColor3,
        OutlineOnColor4,
        OutlineOnColor5,
        OutlineOffColor1,
        OutlineOffColor2,
        OutlineOffColor3,
        OutlineOffColor4,
        OutlineOffColor5
    };

    // The ids are views and own no text: whatever they point to must outlive this object, as
    // string literals do.
    struct SpecialEffectParam
    {
        Color color;
        std::string_view mediumParticleId, longParticleId;
    };

    struct Shake
    {
        int pattern = 0;
        int count = 0;
    };

    static constexpr std::string_view EyeStateOpem = "open", EyeStateClose = "close", EyeStateHalf = "half",
                                      EyeStateBlink = "blink";

    /// Those that have a code and an image.
    static std::vector<Character> Create(const IScenes& scene, const Common::ICharaMst& charaMst);

    std::string charaCd;
    std::string imageName;
    /// 1 centre, 2 left, 3 right.
    int positionId = 0;
    int distance = 1;
    /// Empty for a character that the master lacks.
    std::string sizeCd;
    EffectType effect = EffectType::Show;
    SpecialEffectType specialEffect = SpecialEffectType::None;
    std::string expressionName;
    std::int64_t zOrder = 0;
    Shake shakePattern;
    bool isZoomed = false;
    bool isDarkened = false;
    EyeBlinkState blinkState = EyeBlinkState::None;
    /// The face changes when this many letters of the line are shown.
    int progressNumLetters = 0;
    // Belongs with `progressNumLetters`: the expression for the change in mid-line, kept apart
    // from `expressionName`.
    std::string progressExpressionName;
    EyeBlinkState progressBlinkState = EyeBlinkState::None;
};

struct MovementVector
{
    ImagePosition start, end;
    float duration = 0;
};

struct Background
{
    enum class EffectType
    {
        None,
        Show,
        Hide,
        FadeIn,
        FadeOut,
        BlendFadeIn,
        BlendFadeOut,
        SlowZoomOut
    };

    /// None too for a title card or a movie, which are named in the same place.
    static std::optional<Background> Create(const Driver::IBackground& record);

    /// With a slash in front.
    std::string imageName;
    std::string baseColor;
    EffectType effect = EffectType::None;
    // Without a value there is no movement to run, which differs from a movement whose `duration`
    // is 0.
    std::optional<MovementVector> movementVector;
    Vec2 scrollVelocity{0};
};

struct Bgm
{
    // Starts at 1, unlike the background's effects, where 0 is `None`; a `Bgm` therefore always
    // carries an action, `Play` by default.
    enum class BgmEffect
    {
        Play = 1,
        Stop,
        FadeIn,
        FadeOut,
        PlayOnce
    };

    static std::optional<Bgm> Create(const IScenes& scene);

    // True for `Play`, `FadeIn` and `PlayOnce`. It names the two ending effects instead of the
    // starting ones, so an effect added later counts as playing unless it is listed here.
    bool WillBePlayed() const { return effect != BgmEffect::Stop && effect != BgmEffect::FadeOut; }
    // Sheet first, then cue: sheet "a" and cue "b" give "a/b".
    std::string SoundSourceName() const { return sheet + '/' + cue; }

    std::string cue, sheet;
    BgmEffect effect = BgmEffect::Play;
    float delaySecondsToStart = 0;
};

struct Se
{
    enum class SeEffect
    {
        Play = 1,
        Stop,
        Loop
    };

    static constexpr std::string_view DefaultSeFilePath = "STORY_SE";
    static constexpr char PathSlash = '/';

    static std::optional<Se> Create(const IScenes& scene);

    bool HasValidCode() const { return !code.empty(); }
    // Without a code the result is an empty string and not the sheet with a trailing slash. With
    // sheet "STORY_SE" and code "door" it is "STORY_SE/door".
    std::string SoundSourceName() const { return HasValidCode() ? sheet + PathSlash + code : std::string(); }

    std::string code, sheet;
    SeEffect effect = SeEffect::Play;
};

struct Voice
{
    static std::optional<Voice> Create(const IScenes& scene);

    std::string SoundSourceName() const { return sheet + '/' + code; }

    std::string code, sheet;
};

struct Speech
{
    // Returns a plain value and not an optional, so a scene has a `Speech` even when nobody talks;
    // only the voice in it can be missing.
    static Speech Create(const std::string& sceneCode, const IScenes& scene);

    /// Empty without a voice.
    std::string VoiceName() const { return voiceData ? voiceData->SoundSourceName() : std::string(); }

    std::string id, text, speaker;
    std::optional<Voice> voiceData;
};

struct CutIn
{
    enum class EffectType
    {
        None,
        Show,
        Hide,
        FadeIn,
        FadeOut,
        SlideInFromRight,
        SlideInFromLeft,
        SlideInFromTop,
        SlideInFromBottom,
        SlideOutToRight,
        SlideOutToLeft,
        SlideOutToTop,
        SlideOutToBottom
    };

    // `None` is in the list, and it is also the default effect, so a cut-in without an effect
    // belongs to the showing ones. Left out are `Hide`, `FadeOut` and the four slide-outs. A new
    // entrance effect has to be added here as well as to the enum.
    static constexpr std::array ShowingTypes{EffectType::None,
                                             EffectType::Show,
                                             EffectType::FadeIn,
                                             EffectType::SlideInFromBottom,
                                             EffectType::SlideInFromLeft,
                                             EffectType::SlideInFromRight,
                                             EffectType::SlideInFromTop};

    static std::optional<CutIn> Create(const IScenes& scene);

    bool WillShow() const;

    std::string imageName;
    EffectType effect = EffectType::None;
};

struct SelectOption
{
    int id = 0;
    std::string text, nextScene;
};

struct Choices
{
    // `StoryTicket::HasSelection` looks only at whether this optional has a value and not at how
    // many options are inside.
    static std::optional<Choices> Create(const IScenes& scene);

    std::vector<SelectOption> options;
};

struct TextWindowShake
{
    // The order is fixed from two sides: `StorySceneData::Create` casts the record's number
    // straight to this type, and the names below are indexed by it. The number 2 thus means `Rot`
    // and the name "Rot".
    enum class ShakeType
    {
        Idle,
        Scale,
        Rot,
        UpDown
    };

    /// By `ShakeType`.
    static constexpr std::array AnimationEffectStateNames{"Idle", "Scale", "Rot", "UpDown"};

    // `StorySceneData::Create` fills these members with designated initialisers, which must follow
    // the order of declaration, so reordering them here breaks the build there.
    ShakeType shakeFlg = ShakeType::Idle;
    float maxWidth = 0, maxHeight = 0, duration = 0;
};

struct AnimationEffect
{
    static constexpr std::string_view ExitEffectId = "stop";
    static constexpr std::size_t MaxAnimations = 1;

    // A list, because a scene may have none; an entry with an empty `effect` still matters, as it
    // is a request to stop.
    static std::vector<AnimationEffect> Create(const IScenes& scene);

    /// The channel.
    int id = 0;
    /// Empty stops the channel.
    std::string effect;
    Vec3 position{0};
    bool willContinueNextScene = false;
};

struct Popup
{
    static constexpr int NumPopups = 3;

    // Reads from a JSON object handed in separately, where the other parts read from the typed
    // scene record.
    static std::vector<Popup> Create(const JsonObject& popupSource);

    int id = 0;
    /// None stops its channel.
    std::optional<std::string> effect;
    Vec2 position{0};
};

struct ScreenEffect
{
    enum class FilterType
    {
        None,
        Whiteness,
        Darkness
    };

    enum class ChangeColorType
    {
        None,
        Mono,
        Sepia,
        Nega
    };

    enum class ShakeType
    {
        None,
        HeightSmall,
        HeightBig,
        WidthSmall,
        WidthBig,
        BothSmall,
        BothBig,
        CircleSmall,
        CircleBig,
        Rotation,
        ZoomUpDown
    };

    // Three groups of three, each in the order middle, short, long: 1 to 3 flash twice, 4 to 6
    // once, 7 to 9 fade out. `FlashOneShort` is 5.
    enum class FlashType
    {
        None,
        FlashTwoMiddle,
        FlashTwoShort,
        FlashTwoLong,
        FlashOneMiddle,
        FlashOneShort,
        FlashOneLong,
        FlashFadeOutMiddle,
        FlashFadeOutShort,
        FlashFadeOutLong
    };

    // Gives a value for each scene; a scene without screen effects is told by the `None` defaults
    // below.
    static ScreenEffect CreateScreenEffect(const IScenes& scene);

    FilterType filter = FilterType::None;
    ChangeColorType changeColor = ChangeColorType::None;
    ShakeType shake = ShakeType::None;
    std::string post;
    int postEffect = 0;
    std::string viewMode;
    int viewModeEffect = 0;
    FlashType flashFlg = FlashType::None;
    std::vector<Driver::IZoom> zoomList;
};

struct Title
{
    static std::optional<Title> Create(const IScenes& scene);

    std::string kind, main, sub;
};

struct MovieFile
{
    static std::optional<MovieFile> Create(const IScenes& scene);

    /// Without folder and extension.
    std::string fileName;
};

}

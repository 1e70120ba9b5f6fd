/*
 * Translates one raw scene record into the typed parts that a story scene is made of. Each Create
 * reads its own fields and returns an empty optional or list when the scene does not ask for that
 * part. Background, Title and MovieFile share the field `img_hash`, and the kind of image it names
 * decides which of them is made. Unknown keywords become None, while numbers are range-checked,
 * clamped or cast as they are, depending on the field.
 */
#include "Vestra/Story/Corvalis/Models/SceneParts.h"

#include "Engine/Core/Log.h"
#include "Vestra/Story/Corvalis/Services/DetectImageKindService.h"
#include "Vestra/Utilities/DictExtension.h"

#include <algorithm>
#include <filesystem>

namespace Vestra::Story::Corvalis
{
namespace
{

namespace ImageKind = DetectImageKindService;

// Small tables searched in order; the keys are views, so the text behind them must outlive the
// table.
template <class T>
using Keywords = std::initializer_list<std::pair<std::string_view, T>>;

const Keywords<EyeBlinkState> EyeStates{{Character::EyeStateOpem, EyeBlinkState::AlwaysOpened},
                                        {Character::EyeStateClose, EyeBlinkState::AlwaysClosed},
                                        {Character::EyeStateHalf, EyeBlinkState::AlwaysHalfed},
                                        {Character::EyeStateBlink, EyeBlinkState::Blink}};

const Keywords<ScreenEffect::FilterType> FilterTypes{{"none", ScreenEffect::FilterType::None},
                                                     {"kuro", ScreenEffect::FilterType::Darkness},
                                                     {"shiro", ScreenEffect::FilterType::Whiteness}};

const Keywords<ScreenEffect::ChangeColorType> ChangeColorTypes{{"none", ScreenEffect::ChangeColorType::None},
                                                               {"mono", ScreenEffect::ChangeColorType::Mono},
                                                               {"sepia", ScreenEffect::ChangeColorType::Sepia},
                                                               {"nega", ScreenEffect::ChangeColorType::Nega}};

// T must have a None member, which stands for an empty or unknown word.
template <class T>
T ByKeyword(Keywords<T> keywords, std::string_view word)
{
    const auto found = std::ranges::find(keywords, word, &std::pair<std::string_view, T>::first);
    return found == keywords.end() ? T::None : found->second;
}

// Accepts every number from `first` to `last`, so the enumerators between them must have no gaps.
template <class Enum>
std::optional<Enum> Within(int value, Enum first, Enum last)
{
    const auto named = static_cast<Enum>(value);
    return named >= first && named <= last ? std::optional(named) : std::nullopt;
}

ImagePosition EdgeNamed(std::string_view name)
{
    if (name == "left")
        return ImagePosition::LeftFit;
    // An unknown name gives Origin, the same as a name that asks for the centre would.
    return name == "right" ? ImagePosition::RightFit : ImagePosition::Origin;
}

// A character that the master list does not know gets an empty size.
std::string SizeOf(const std::string& charaCd, const Common::ICharaMst& charaMst)
{
    const auto charas = charaMst.ICharaList();
    const auto found = std::ranges::find(charas, charaCd, &Common::IChara::chara_cd);
    return found == charas.end() ? std::string() : (*found)->size;
}

std::string BareName(const std::string& path)
{
    // Drops the folders and the last extension: "a/b/intro.png" gives "intro".
    return std::filesystem::path(path).stem().string();
}

}

std::vector<Character> Character::Create(const IScenes& scene, const Common::ICharaMst& charaMst)
{
    std::vector<Character> characters;
    for (const Driver::ICharacter& record : scene.characters)
    {
        // A slot needs both a character code and an image; otherwise it is skipped, so the result
        // can be shorter than the scene's list.
        if (record.chara_cd.empty() || record.main_chara_img.empty())
            continue;
        // Distance and effect start at 1, so an unset 0 or a negative number becomes 1 and a 3
        // stays 3. The special effect is cast without a range check.
        characters.push_back({.charaCd = record.chara_cd,
                              .imageName = record.main_chara_img,
                              .positionId = record.position_type,
                              .distance = std::max(1, record.main_chara_position),
                              .sizeCd = SizeOf(record.chara_cd, charaMst),
                              .effect = static_cast<EffectType>(std::max(1, record.chara_effect)),
                              .specialEffect = static_cast<SpecialEffectType>(record.special_effect),
                              .expressionName = record.changed_face_img,
                              .zOrder = record.z_order,
                              .blinkState = ByKeyword(EyeStates, record.eye_state),
                              .progressNumLetters = record.progress_num_letters,
                              .progressExpressionName = record.progress_face_cd,
                              .progressBlinkState = ByKeyword(EyeStates, record.progress_eye_state)});
    }
    return characters;
}

std::optional<Background> Background::Create(const Driver::IBackground& record)
{
    const std::string& name = record.img_hash;
    // Frontispieces and movies arrive in the same field but are made by Title and MovieFile.
    if (name.empty() || ImageKind::IsFrontispiece(name, false) || ImageKind::IsMovie(name, false))
        return std::nullopt;

    // An effect out of range falls back to None and the background is still shown. The vertical
    // scroll changes sign: a `scroll_y` of 5 gives the velocity (0, -5).
    Background background{
        .imageName = ImageKind::PrefixPath(name),
        .baseColor = record.base_color,
        .effect = Within(record.effect, EffectType::None, EffectType::SlowZoomOut).value_or(EffectType::None),
        .scrollVelocity = {0, -record.scroll_y}};
    // Movement needs both a start and a direction; with one of them empty, `movementVector` stays
    // unset.
    if (!record.init_position.empty() && !record.move_direction.empty())
        background.movementVector =
            MovementVector{EdgeNamed(record.init_position), EdgeNamed(record.move_direction), record.move_duration};
    return background;
}

std::optional<Bgm> Bgm::Create(const IScenes& scene)
{
    // The effect number decides whether the scene has a Bgm at all; the cue and sheet are passed
    // on even if empty.
    const auto effect = Within(scene.bgm_effect, BgmEffect::Play, BgmEffect::PlayOnce);
    if (!effect)
        return std::nullopt;
    return Bgm{scene.bgm_cue, scene.bgm_sheet, *effect, scene.bgm_delay};
}

std::optional<Se> Se::Create(const IScenes& scene)
{
    const auto effect = Within(scene.se_effect, SeEffect::Play, SeEffect::Loop);
    if (!effect)
        return std::nullopt;

    // Starts with the default sheet, which stays if the code names none.
    Se se{scene.se_sound_cd, std::string(DefaultSeFilePath), *effect};
    // Text before the first PathSlash is the sheet and the rest is the code, in which further
    // slashes remain. The sheet is copied out before the erase removes it.
    if (const std::size_t slash = se.code.find(PathSlash); slash != std::string::npos)
    {
        se.sheet = se.code.substr(0, slash);
        se.code.erase(0, slash + 1);
    }
    Log::Info("SE code = {} , sheet = {} , effect = {}", se.code, se.sheet, scene.se_effect);
    return se;
}

std::optional<Voice> Voice::Create(const IScenes& scene)
{
    // A voice needs both its cue and its sheet.
    if (scene.voice_cd.empty() || scene.voice_sheet.empty())
        return std::nullopt;
    return Voice{scene.voice_cd, scene.voice_sheet};
}

Speech Speech::Create(const std::string& sceneCode, const IScenes& scene)
{
    // A speech is made for every scene, even with empty text; only its voice is optional.
    return {sceneCode, scene.story_text, scene.name_window_text, Voice::Create(scene)};
}

std::optional<CutIn> CutIn::Create(const IScenes& scene)
{
    if (scene.cut_in_file.empty())
        return std::nullopt;
    // The effect is cast unchecked; WillShow then tells whether it is one of those that show the
    // cut-in.
    return CutIn{scene.cut_in_file, static_cast<EffectType>(scene.cut_in_effect)};
}

bool CutIn::WillShow() const
{
    return std::ranges::find(ShowingTypes, effect) != ShowingTypes.end();
}

std::optional<Choices> Choices::Create(const IScenes& scene)
{
    // The flag decides, not the answers: a set flag with no answers gives Choices with an empty
    // list.
    if (scene.selection_view_flg == 0)
        return std::nullopt;
    Choices choices;
    for (const Driver::IAnswer& answer : scene.answers)
        choices.options.push_back({answer.answer_no, answer.answer_word, answer.next_scene_cd});
    return choices;
}

std::vector<AnimationEffect> AnimationEffect::Create(const IScenes& scene)
{
    const std::string& code = scene.anim_1_effect_cd;
    if (code.empty())
        return {};
    // An empty code above means no entry, whereas the exit code gives an entry with an empty
    // effect, so the two stay distinct for the caller.
    return {{.id = 1, .effect = code == ExitEffectId ? std::string() : code}};
}

std::vector<Popup> Popup::Create(const JsonObject& popupSource)
{
    using namespace Utilities::DictExtension;

    std::vector<Popup> popups;
    // Ids count from 1 and are part of the keys, as in "popup_2_position_x".
    for (int id = 1; id <= NumPopups; ++id)
    {
        const auto effect = GetAsStringOption(popupSource, fmt::format("popup_{}_effect_cd", id));
        const auto x = GetAsLongOption(popupSource, fmt::format("popup_{}_position_x", id));
        const auto y = GetAsLongOption(popupSource, fmt::format("popup_{}_position_y", id));
        // An effect that is present but empty gives a popup with just its id. A named effect also
        // needs both coordinates; without them, or without the effect key, the id is left out.
        if (effect && effect->empty())
            popups.push_back({.id = id});
        else if (effect && x && y)
            popups.push_back({id, effect, Vec2(*x, *y)});
    }
    return popups;
}

ScreenEffect ScreenEffect::CreateScreenEffect(const IScenes& scene)
{
    // Filter and colour go through the keyword tables, so an unknown word means None; shake and
    // flash are cast unchecked.
    return {.filter = ByKeyword(FilterTypes, scene.filter),
            .changeColor = ByKeyword(ChangeColorTypes, scene.change_color),
            .shake = static_cast<ShakeType>(scene.shake),
            .post = scene.post,
            .postEffect = scene.post_effect,
            .viewMode = scene.view_mode,
            .viewModeEffect = scene.view_mode_effect,
            .flashFlg = static_cast<FlashType>(scene.flash_type),
            .zoomList = scene.zooms};
}

std::optional<Title> Title::Create(const IScenes& scene)
{
    const std::string& name = scene.background.img_hash;
    // The bare name is tested too, since a path can be of the right kind and still have no file
    // name to show.
    if (!ImageKind::IsFrontispiece(name, false) || BareName(name).empty())
        return std::nullopt;
    return Title{BareName(name), scene.frontispiece_title, scene.frontispiece_subtitle};
}

std::optional<MovieFile> MovieFile::Create(const IScenes& scene)
{
    const std::string& name = scene.background.img_hash;
    // The same test as for a title, but for movies; the result carries the name without folder or
    // extension.
    if (!ImageKind::IsMovie(name, false) || BareName(name).empty())
        return std::nullopt;
    return MovieFile{BareName(name)};
}

}

/*
 * Plain data for the language, font and text colour settings, with their default values. Two of
 * the enums serve as indices into the constant arrays beside them, so the order of both has to
 * match. Colours stay text in the presets until `ParseColorCode` turns them into a `Color`.
 */
#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Each setting is the built-in resource "<FileName>.json"; its `Load` gives none when that is missing.
namespace Vestra::CommonUI
{

struct LocalizeSetting
{
    // The numeric value indexes `LaunguageCodes` and `LaunguageTags`, so a new language needs an
    // entry at the same place in both.
    enum class LaunguageType
    {
        Japanese,
        English,
        ChineseTraditional
    };

    static constexpr std::string_view FileName = "LocalizeSetting";
    /// By `LaunguageType`.
    static constexpr std::array<std::string_view, 3> LaunguageCodes{"ja", "en", "zh-tw"};
    static constexpr std::array<std::string_view, 3> LaunguageTags{"ja-JP", "en-US", "zh-TW"};

    static std::optional<LocalizeSetting> Load();

    // The default within a setting. When no setting could be loaded at all, `LanguageManager`
    // takes ChineseTraditional instead.
    LaunguageType Language = LaunguageType::Japanese;
    std::string LocalizeTableFileName = "stringsdata";
};

struct LocalizeFontSetting
{
    struct Info
    {
        std::string Name = "Default";
        /// "Sans" or "Serif".
        std::string Font;
    };

    static constexpr std::string_view FileName = "LocalizeFontSetting";

    static std::optional<LocalizeFontSetting> Load();

    // Starts with one entry, named "Default", whose empty font `LocalizeFontSelector` reads as
    // Sans.
    std::vector<Info> FontList = std::vector<Info>(1);
};

struct LocalizeTextColorSetting
{
    struct Offset
    {
        float x = 1, y = -1;
    };

    /// Colours are "#rrggbb" or "#rrggbbaa".
    struct ColorStatus
    {
        std::string Type;
        float LineSpace = 0.6f;
        std::string ColorCode = "#000000";
        std::string ShadowColorCode;
        std::string OnColorCode;
        std::string OnShadowColorCode;
        Offset ShadowDistance;
        std::string Description;
    };

    static constexpr std::string_view FileName = "LocalizeTextColorSetting";

    static std::optional<LocalizeTextColorSetting> Load();

    LocalizeTextColorSetting();

    /// The first preset of that name, or 0.
    int IndexOf(std::string_view type) const;
    /// Null for an index outside the list.
    const ColorStatus* At(int index) const;

    // `IndexOf` gives and `At` takes a position in this list, so reordering it changes what a
    // stored index means.
    std::vector<ColorStatus> ColorList;
};

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColorCode(std::string_view code);

struct ConstFont
{
    enum class TextStyleType
    {
        None,
        Custom
    };

    // Not in order of size: FontSize22 and FontSize40 come last, as 22 and 40 do in
    // `TextFontSizes`. FontSize54 has the value 9, and `TextFontSizes[9]` is 54.
    enum class TextFontSize
    {
        None,
        Default,
        FontSize24,
        FontSize26,
        FontSize28,
        FontSize30,
        FontSize32,
        FontSize34,
        FontSize36,
        FontSize54,
        FontSize22,
        FontSize40,
    };

    /// By `TextFontSize`.
    static constexpr std::array<int, 12> TextFontSizes{14, 24, 24, 26, 28, 30, 32, 34, 36, 54, 22, 40};
};

}

/*
 * Reads the localization settings from JSON resources, and looks up and decodes the colour
 * presets. The describe macros list the members by name for the record parser, `LoadSetting` joins
 * a type's `FileName` to that parser, and each public `Load` is one instantiation of it.
 */
#include "Vestra/CommonUI/Localize/LocalizeSettings.h"

#include "Engine/Data/RecordFields.h"
#include "Engine/Scene/Resources.h"

#include <charconv>

namespace Vestra::CommonUI
{

// A new member has to be listed here as well, or code that goes by these descriptions does not see
// it.
BOOST_DESCRIBE_STRUCT(LocalizeSetting, (), (Language, LocalizeTableFileName))
BOOST_DESCRIBE_STRUCT(LocalizeFontSetting::Info, (), (Name, Font))
BOOST_DESCRIBE_STRUCT(LocalizeFontSetting, (), (FontList))
BOOST_DESCRIBE_STRUCT(LocalizeTextColorSetting::Offset, (), (x, y))
BOOST_DESCRIBE_STRUCT(LocalizeTextColorSetting::ColorStatus, (),
                      (Type, LineSpace, ColorCode, ShadowColorCode, OnColorCode, OnShadowColorCode, ShadowDistance,
                       Description))
BOOST_DESCRIBE_STRUCT(LocalizeTextColorSetting, (), (ColorList))

namespace
{

template <class Setting>
std::optional<Setting> LoadSetting()
{
    const auto text = Service<Resources>().ReadFile(std::string(Setting::FileName) + ".json");
    return text ? ParseRecord<Setting>(*text) : std::nullopt;
}

}

std::optional<LocalizeSetting> LocalizeSetting::Load()
{
    return LoadSetting<LocalizeSetting>();
}

std::optional<LocalizeFontSetting> LocalizeFontSetting::Load()
{
    return LoadSetting<LocalizeFontSetting>();
}

std::optional<LocalizeTextColorSetting> LocalizeTextColorSetting::Load()
{
    return LoadSetting<LocalizeTextColorSetting>();
}

// Starts with one preset, so that the fallback index 0 of `IndexOf` has an entry behind it in a
// default setting.
LocalizeTextColorSetting::LocalizeTextColorSetting() : ColorList{{.Type = "Default", .ColorCode = "#7f5614"}} {}

int LocalizeTextColorSetting::IndexOf(std::string_view type) const
{
    const auto found = std::ranges::find(ColorList, type, &ColorStatus::Type);
    return found == ColorList.end() ? 0 : static_cast<int>(found - ColorList.begin());
}

const LocalizeTextColorSetting::ColorStatus* LocalizeTextColorSetting::At(int index) const
{
    return index >= 0 && index < std::ssize(ColorList) ? &ColorList[index] : nullptr;
}

std::optional<Color> ParseColorCode(std::string_view code)
{
    // With "#7f561480" the value is 0x7f561480: the upper 24 bits, 0x7f5614, are the colour, and
    // 0x80 / 255, about 0.5, is the alpha.
    if (!code.starts_with('#') || (code.size() != 7 && code.size() != 9))
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = code.data() + code.size();
    // Parsing stops at the first character that is no hex digit, so the code is valid only if the
    // end was reached.
    if (std::from_chars(code.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    return code.size() == 7 ? Color::Rgb(value) : Color::Rgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

}

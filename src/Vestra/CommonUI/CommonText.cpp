/*
 * Turns preset indices and a string-table key into the look and wording of a text. The index and
 * key setters only store a value and wake the frame hook; the next `OnFrame` compares it with what
 * was last shown and applies the difference. Restyling goes through `ChangeFontStyle`, which
 * resolves preset names to indices, sets line spacing and size, and ends in the colour overloads,
 * where `enabledColorFlag` decides between the colours passed in and the disabled preset.
 */
#include "Vestra/CommonUI/CommonText.h"

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Shadow.h"
#include "Vestra/CommonUI/Localize/LocalizeManagers.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace Vestra::CommonUI
{

void CommonText::OnCreated()
{
    Text::OnCreated();
    // A button may colour its label before the label is first enabled.
    ResolvePresetNames();
}

void CommonText::OnEnabled()
{
    Text::OnEnabled();
    ChangeFontStyle();
}

void CommonText::OnStart()
{
    Text::OnStart();
    if (!Owner()->GetComponent<ContentSizeFitter>())
        Owner()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    shadow = Owner()->GetComponent<Shadow>();
    if (!shadow)
    {
        // An added shadow starts switched off, so a text laid out without one does not suddenly
        // show one; colours are still written to it.
        shadow = Owner()->AddComponent<Shadow>();
        shadow->SetEnabled(false);
    }
    // Styles applied before this point had no `shadow` to write to, so the style is applied again
    // now that it is set.
    ChangeFontStyle();

    // Noted even when the lookup gives nothing, so `OnFrame` does not repeat it; an empty result
    // here keeps the layout's own text.
    shownKey = key;
    if (std::string localized = key.empty() ? "" : languageManager->LocalizeText(key); !localized.empty())
        SetText(std::move(localized));
}

void CommonText::SetKey(std::string value)
{
    key = std::move(value);
    WakeFrameHook();
}

void CommonText::SetTextColorIndex(int index)
{
    textColorIndex = index;
    WakeFrameHook();
}

void CommonText::SetDisableTextColorIndex(int index)
{
    disableTextColorIndex = index;
    WakeFrameHook();
}

void CommonText::OnFrame()
{
    // What it follows changes through its setters alone, and a resting page has many texts.
    RestFrameHook();
    if (shownIndices != std::pair(textColorIndex, disableTextColorIndex))
        ChangeFontStyle();
    if (key == shownKey)
        return;
    shownKey = key;
    if (!key.empty())
        SetText(languageManager->LocalizeText(key));
}

const LocalizeTextColorSetting* CommonText::ColorSetting() const
{
    return localizeTextColorManager && localizeTextColorManager->Setting() ? &*localizeTextColorManager->Setting()
                                                                           : nullptr;
}

const LocalizeTextColorSetting::ColorStatus* CommonText::Preset(int index) const
{
    const LocalizeTextColorSetting* setting = ColorSetting();
    return setting ? setting->At(index) : nullptr;
}

// A name wins over an index: it is looked up at every restyle, so an index given to a setter is
// overwritten while the matching name is set.
void CommonText::ResolvePresetNames()
{
    const LocalizeTextColorSetting* setting = ColorSetting();
    if (setting && !textColorType.empty())
        textColorIndex = setting->IndexOf(textColorType);
    if (setting && !disableTextColorType.empty())
        disableTextColorIndex = setting->IndexOf(disableTextColorType);
}

void CommonText::ChangeFontStyle()
{
    ResolvePresetNames();
    // Recorded after the names are resolved and before the early return, so a text with style
    // `None` also counts as up to date in `OnFrame`.
    shownIndices = {textColorIndex, disableTextColorIndex};
    if (textStyleType == ConstFont::TextStyleType::None)
        return;
    const auto* preset = Preset(enabledColorFlag ? textColorIndex : disableTextColorIndex);
    if (preset && !ignoreLineSpacingConfig)
        SetLineSpacing(preset->LineSpace);
    if (textFontSize != ConstFont::TextFontSize::None)
        SetFontSize(static_cast<float>(ConstFont::TextFontSizes.at(static_cast<std::size_t>(textFontSize))));
    // Passes the stored pressed state, so a restyle in the middle of a press keeps the "on"
    // colours.
    SetTextColor(activatePressedColor);
}

void CommonText::SetActivatePressedColor(bool isOn)
{
    if (std::exchange(activatePressedColor, isOn) != isOn)
        SetTextColor(isOn);
}

void CommonText::SetTextColor(bool isOnMode)
{
    if (const auto* preset = Preset(textColorIndex); preset && isOnMode)
        SetTextColor(preset->OnColorCode, preset->OnShadowColorCode);
    else if (preset)
        SetTextColor(preset->ColorCode, preset->ShadowColorCode);
}

void CommonText::SetTextColor(std::string_view mainColorCode, std::string_view shadowColorCode)
{
    if (textStyleType == ConstFont::TextStyleType::None || mainColorCode.empty())
        return;
    // With the flag off, the codes passed in are not used: a call with "#FF0000" still shows the
    // disabled preset.
    if (enabledColorFlag)
        ApplyColors(mainColorCode, shadowColorCode, textColorIndex);
    else
        SetDisabledColor();
}

void CommonText::SetDisabledColor()
{
    const auto* preset = Preset(disableTextColorIndex);
    if (!preset)
        return;
    // A disabled look without a shadow colour has no shadow.
    ApplyColors(preset->ColorCode, preset->ShadowColorCode.empty() ? "#00000000" : preset->ShadowColorCode,
                disableTextColorIndex);
}

void CommonText::ApplyColors(std::string_view mainColorCode, std::string_view shadowColorCode, int presetIndex)
{
    SetColor(ParseColorCode(mainColorCode).value_or(GetColor()));
    const std::optional<Color> shadowColor = ParseColorCode(shadowColorCode);
    // An unreadable shadow code keeps the old distance as well as the old colour, since both are
    // set below.
    if (!shadow || !shadowColor)
        return;
    shadow->SetColor(*shadowColor);
    if (const auto* preset = Preset(presetIndex))
        shadow->SetDistance({preset->ShadowDistance.x, preset->ShadowDistance.y});
}

}

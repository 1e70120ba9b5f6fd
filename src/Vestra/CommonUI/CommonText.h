#pragma once

#include "Engine/UI/Text.h"
#include "Vestra/CommonUI/Localize/LocalizeSettings.h"

namespace Engine
{
class Shadow;
}

namespace Vestra::CommonUI
{

class LanguageManager;
class LocalizeTextColorManager;

/// A text with presets for its size and for its normal, "on" and disabled colours, and optionally a string-table key.
/// Without a text-colour setting, or with an index outside it, the colours are left alone.
class CommonText : public Text
{
public:
    /// The normal preset's colours, or its "on" pair.
    void SetTextColor(bool isOnMode);
    /// An empty code, or one that does not parse, leaves that colour as it is.
    void SetTextColor(std::string_view mainColorCode, std::string_view shadowColorCode);
    void SetEnabledColor() { SetTextColor(false); }
    void SetDisabledColor();

    bool ActivatePressedColor() const { return activatePressedColor; }
    void SetActivatePressedColor(bool isOn);

    /// While not empty, the text is this key's.
    std::string key;
    /// `None` switches every preset off.
    ConstFont::TextStyleType textStyleType = ConstFont::TextStyleType::Custom;
    ConstFont::TextFontSize textFontSize = ConstFont::TextFontSize::Default;
    bool ignoreLineSpacingConfig = false;
    /// False shows the disabled preset whenever a colour is next applied.
    bool enabledColorFlag = true;
    // A name that is not empty chooses its index.
    int textColorIndex = 0;
    std::string textColorType;
    int disableTextColorIndex = 0;
    std::string disableTextColorType;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;

private:
    const LocalizeTextColorSetting* ColorSetting() const;
    const LocalizeTextColorSetting::ColorStatus* Preset(int index) const;
    void ResolvePresetNames();
    void ChangeFontStyle();
    void ApplyColors(std::string_view mainColorCode, std::string_view shadowColorCode, int presetIndex);

    Inject<LanguageManager> languageManager;
    Inject<LocalizeTextColorManager> localizeTextColorManager;
    Ref<Shadow> shadow;
    bool activatePressedColor = false;
    std::pair<int, int> shownIndices;
    std::string shownKey;
};

}

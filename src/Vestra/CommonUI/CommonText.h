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

    /// While not empty, the text is this key's, from the next frame's hooks.
    const std::string& Key() const { return key; }
    void SetKey(std::string value);
    /// The presets' indices, applied from the next frame's hooks; a preset's name, when set, chooses its index.
    int TextColorIndex() const { return textColorIndex; }
    void SetTextColorIndex(int index);
    int DisableTextColorIndex() const { return disableTextColorIndex; }
    void SetDisableTextColorIndex(int index);

    /// `None` switches every preset off.
    ConstFont::TextStyleType textStyleType = ConstFont::TextStyleType::Custom;
    ConstFont::TextFontSize textFontSize = ConstFont::TextFontSize::Default;
    bool ignoreLineSpacingConfig = false;
    /// False shows the disabled preset whenever a colour is next applied.
    bool enabledColorFlag = true;
    std::string textColorType;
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

    std::string key;
    int textColorIndex = 0;
    int disableTextColorIndex = 0;
    Inject<LanguageManager> languageManager;
    Inject<LocalizeTextColorManager> localizeTextColorManager;
    Ref<Shadow> shadow;
    bool activatePressedColor = false;
    std::pair<int, int> shownIndices;
    std::string shownKey;
};

}

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/Format.h"
#include "Vestra/CommonUI/Localize/LocalizeSettings.h"
#include "Vestra/Utilities/AppLanguage.h"

#include <set>
#include <unordered_map>

namespace Vestra::CommonUI
{

/// The string table. In a text, %KEY% stands for another text and \n for a line break.
class LanguageManager : public Component, public Utilities::IAppLanguage
{
public:
    static LanguageManager& InstallBindings();
    static LanguageManager& Instance() { return InstallBindings(); }

    /// A key without a row gives the key itself.
    std::string LocalizeText(std::string_view key, bool withInterpolation = true);

    template <class... Args>
    std::string Format(std::string_view key, const Args&... args)
    {
        return Engine::Format(LocalizeText(key), args...);
    }

    bool HasKey(std::string_view key) { return Find(key) != nullptr; }
    /// The upper-case keys that were asked for and have no row. Each is also logged once, as a warning.
    const std::set<std::string>& MissingKeys() const { return missingKeys; }

    const std::optional<LocalizeSetting>& Setting() const { return setting; }
    std::string LanguageCode() const override;
    std::string LanguageTag() const override;

protected:
    void OnCreated() override { setting = LocalizeSetting::Load(); }
    void OnStart() override { Load(); }

private:
    void Load();
    const std::string* Find(std::string_view key);
    std::string FindText(std::string_view key);
    std::string Interpolate(std::string text);
    /// One pass; none when the text holds no reference.
    std::optional<std::string> InterpolateKeywords(std::string_view text);
    std::size_t LanguageIndex() const;

    std::optional<LocalizeSetting> setting;
    std::optional<std::unordered_map<std::string, std::string>> data;
    std::set<std::string> missingKeys;
};

}

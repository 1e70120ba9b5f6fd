/*
 * Two components that each read one setting resource when they are created and then hand it out
 * read-only.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Vestra/CommonUI/Localize/LocalizeSettings.h"

namespace Vestra::CommonUI
{

class LocalizeFontManager : public Component
{
public:
    static void InstallBindings();

    /* Empty until `OnCreated` has run, and also when nothing could be loaded, so test it before
       use. */
    const std::optional<LocalizeFontSetting>& Setting() const { return setting; }

protected:
    void OnCreated() override { setting = LocalizeFontSetting::Load(); }

private:
    std::optional<LocalizeFontSetting> setting;
};

class LocalizeTextColorManager : public Component
{
public:
    static LocalizeTextColorManager& InstallBindings();
    /* Goes through the install, so a caller needs no set-up call beforehand. */
    static LocalizeTextColorManager& Instance() { return InstallBindings(); }

    const std::optional<LocalizeTextColorSetting>& Setting() const { return setting; }

protected:
    void OnCreated() override { setting = LocalizeTextColorSetting::Load(); }

private:
    std::optional<LocalizeTextColorSetting> setting;
};

}

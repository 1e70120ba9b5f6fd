#pragma once

#include "Support/UiTest.h"
#include "Vestra/CommonUI/Localize/LocalizeManagers.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

/// A canvas with the managers that themed widgets need.
class ThemeTest : public UiTest
{
protected:
    ThemeTest()
    {
        Vestra::CommonUI::LanguageManager::InstallBindings();
        Vestra::CommonUI::LocalizeTextColorManager::InstallBindings();
    }
};

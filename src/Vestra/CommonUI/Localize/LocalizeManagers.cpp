/*
 * Installs the font and the text colour manager under fixed names; only the colour one hands back
 * its instance.
 */
#include "Vestra/CommonUI/Localize/LocalizeManagers.h"

#include "Engine/Core/SceneObject.h"

namespace Vestra::CommonUI
{

void LocalizeFontManager::InstallBindings()
{
    Install<LocalizeFontManager>("LocalizeFontManager");
}

LocalizeTextColorManager& LocalizeTextColorManager::InstallBindings()
{
    return Install<LocalizeTextColorManager>("LocalizeTextColorManager");
}

}

/*
 * Adds the name entry to the history directly, with no fade, if it is registered.
 */
#include "App/Navigation/NameEntry.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::NameEntry
{

void ChangeScene()
{
    if (CheckAvailable(SceneConst::Name::NameEntryScene))
        AppSceneManager::Instance().AdditiveScene(SceneConst::Name::NameEntryScene, true);
}

}

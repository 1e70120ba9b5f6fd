/*
 * Adds the prologue to the history directly, with no fade of its own, if registered.
 */
#include "App/Navigation/Prologue.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Prologue
{

void ChangeScene()
{
    if (CheckAvailable(SceneConst::Name::PrologueStoryScene))
        AppSceneManager::Instance().AdditiveScene(SceneConst::Name::PrologueStoryScene, true);
}

}

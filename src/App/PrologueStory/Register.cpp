/*
 * Registers the prologue scene under its name, with a factory that builds the layout when it is
 * called.
 */
#include "App/PrologueStory/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/PrologueStory/PrologueStorySceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::PrologueStory
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::PrologueStoryScene, [] { return Build(PrologueStoryLayout); });
}

}

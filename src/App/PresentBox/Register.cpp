/*
 * Registers the present box scene and its history scene under their SceneConst names, each with a
 * function that builds the layout when called, not at registration.
 */
#include "App/PresentBox/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/PresentBox/PresentBoxHistorySceneController.h"
#include "App/PresentBox/PresentBoxSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::PresentBox
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::PresentBoxScene, [] { return Build(PresentBoxLayout); });
    Service<Scenes>().Register(SceneConst::Name::PresentBoxHistoryScene, [] { return Build(PresentBoxHistoryLayout); });
}

}

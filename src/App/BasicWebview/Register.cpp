/*
 * Registers the web view scene under its name, with a factory that builds it from
 * BasicWebviewLayout.
 */
#include "App/BasicWebview/Register.h"

#include "App/BasicWebview/BasicWebviewController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::BasicWebview
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::BasicWebviewScene, [] { return Build(BasicWebviewLayout); });
}

}

/*
 * Registers the account binding scene under its name with a factory, so its tree is built only
 * when the factory is called.
 */
#include "App/AccountBinding/Register.h"

#include "App/AccountBinding/AccountBindingSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::AccountBinding
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::AccountBindingScene, [] { return Build(AccountBindingLayout); });
}

}

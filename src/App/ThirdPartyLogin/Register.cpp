/*
 * Registers the account bind scene together with the function that builds it from its layout.
 */
#include "App/ThirdPartyLogin/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/ThirdPartyLogin/AccountBindControl.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::ThirdPartyLogin
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::AccountBindScene, [] { return Build(AccountBindLayout); });
}

}

/*
 * Gives the scene registry a lambda under the friend profile's scene name, which builds the layout
 * when called.
 */
#include "App/FriendProfile/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/FriendProfile/FriendProfileSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::FriendProfile
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::FriendProfileScene, [] { return Build(FriendProfileLayout); });
}

}

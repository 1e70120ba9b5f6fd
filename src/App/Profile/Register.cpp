#include "App/Profile/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Profile/MyProfileSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Profile
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::MyProfileScene, [] { return Build(MyProfile::MyProfileLayout); });
}

}

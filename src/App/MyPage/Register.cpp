/*
 * Registers the home page's scene with a factory, which builds the tree when called, not here.
 */
#include "App/MyPage/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/MyPage/MyPageSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::MyPage
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::MyPageScene, [] { return Build(MyPageLayout); });
}

}

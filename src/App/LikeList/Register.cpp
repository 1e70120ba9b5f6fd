/*
 * Ties the like list scene's name to a builder, which lays the scene out when called.
 */
#include "App/LikeList/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/LikeList/LikeListSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::LikeList
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::LikeListScene, [] { return Build(LikeListLayout); });
}

}

/*
 * Ties the two scene names to their layouts; each layout is built only when its lambda is called,
 * not during Register.
 */
#include "App/Commu/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Commu/CommuListSceneController.h"
#include "App/Commu/CommuRoomSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Commu
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::CommuListScene, [] { return Build(CommuListLayout); });
    Service<Scenes>().Register(SceneConst::Name::CommuRoomScene, [] { return Build(CommuRoomLayout); });
}

}

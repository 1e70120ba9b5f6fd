/*
 * Connects the name of each card scene with a function that builds its layout. `Register` hands
 * over only the functions, so a layout is built when its function is called, not at registration.
 */
#include "App/Card/Register.h"

#include "App/Card/CardAwardSceneController.h"
#include "App/Card/CardLevelUpSceneController.h"
#include "App/Card/CardListSceneController.h"
#include "App/Card/CardTopSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Card
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::CardListScene, [] { return Build(CardListLayout); });
    Service<Scenes>().Register(SceneConst::Name::CardTopScene, [] { return Build(CardTopLayout); });
    Service<Scenes>().Register(SceneConst::Name::CardAwardScene, [] { return Build(CardAwardLayout); });
    Service<Scenes>().Register(SceneConst::Name::CardLevelUpScene, [] { return Build(CardLevelUpLayout); });
}

}

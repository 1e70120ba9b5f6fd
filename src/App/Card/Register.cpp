#include "App/Card/Register.h"

#include "App/Card/CardListSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Card
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::CardListScene, [] { return Build(CardListLayout); });
}

}

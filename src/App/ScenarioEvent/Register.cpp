/*
 * Ties two scene names to the layouts that build them. Each layout sits in a lambda, so its nodes
 * are built when Scenes calls it and not during registration.
 */
#include "App/ScenarioEvent/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/ScenarioEvent/ScenarioEventChangePartnerController.h"
#include "App/ScenarioEvent/ScenarioEventMypageController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::ScenarioEvent
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::ScenarioEventMyPageScene,
                               [] { return Build(ScenarioEventMypageLayout); });
    Service<Scenes>().Register(SceneConst::Name::ScenarioEventChangePartnerScene,
                               [] { return Build(ScenarioEventChangePartnerLayout); });
}

}

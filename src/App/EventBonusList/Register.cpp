/*
 * Binds the scene names of the story, collect and party events' bonus lists to functions that
 * build their layouts.
 */
#include "App/EventBonusList/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/EventBonusList/EventBonusListController.h"
#include "App/EventBonusList/ScenarioEventBonusListController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::EventBonusList
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::ScenarioEventBonusListScene,
                               [] { return Build(ScenarioEventBonusListLayout); });
    // The collect and party scenes share one layout; the argument given to Build is what tells
    // them apart.
    Service<Scenes>().Register(SceneConst::Name::CollectEventBonusListScene,
                               [] { return Build(EventBonusListLayout, &CollectEventBonusList); });
    Service<Scenes>().Register(SceneConst::Name::PartyEventBonusListScene,
                               [] { return Build(EventBonusListLayout, &PartyEventBonusList); });
}

}

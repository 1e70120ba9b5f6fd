#pragma once

#include "App/PartyEvent/PartyEventGuideModalController.h"
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"
#include "tools/playtest/Player.h"

namespace Playtest
{

/// Stands in for the event screens that open a guide: logs in, makes the sample event the current one with its package
/// loaded, and opens that guide. `closed` is set once the guide has closed.
Engine::Ref<App::ScenarioEvent::ScenarioEventGuideModalController> OpenEventGuide(
    Player& player, App::ScenarioEvent::ScenarioEventGuideModalController::Guide guide,
    std::shared_ptr<bool> closed = std::make_shared<bool>(false));
/// The same for the sample party event.
Engine::Ref<App::ScenarioEvent::ScenarioEventGuideModalController> OpenPartyEventGuide(
    Player& player, App::ScenarioEvent::ScenarioEventGuideModalController::Guide guide,
    std::shared_ptr<bool> closed = std::make_shared<bool>(false));

/// Pages through the guide that an event shows on a first visit.
void PastTheGuide(Player& player);

}

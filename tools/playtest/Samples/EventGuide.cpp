#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"
#include "Engine/UI/Node.h"
#include "tools/playtest/EventGuides.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using App::ScenarioEvent::ScenarioEventGuideModalController;

namespace
{

const SampleList samples{
    Shot("EventGuide",
         [](Player& player) {
             OpenEventGuide(player, ScenarioEventGuideModalController::Guide::Minigame);
             player.Settle();
         }),
    Shot("PartyEventGuide",
         [](Player& player) {
             OpenPartyEventGuide(player, ScenarioEventGuideModalController::Guide::Minigame);
             player.Settle();
         }),
};

}

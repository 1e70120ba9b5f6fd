#include "App/Common/Const/SceneConst.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"
#include "tools/playtest/EventGuides.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/StoryStates.h"

using namespace App;
using namespace Playtest;
using App::ScenarioEvent::ScenarioEventGuideModalController;

namespace
{

const SampleList samples{
    // The event's mini-game explains itself on the first visit.
    Shot("EventGuide",
         [](Player& player) {
             using namespace Common::Tutorial;
             ForgetFirstUse(player, TutorialFirstInfoManager::KeyName(FirstTutorialType::ScenarioEventMinigame));
             player.Open(SceneConst::Name::ScenarioEventMyPageScene);
             player.Tap("Minigame");
             player.UntilText("汐燈祭的玩法");
             player.Settle();
         }),
    Shot("PartyEventGuide",
         [](Player& player) {
             OpenPartyEventGuide(player, ScenarioEventGuideModalController::Guide::Minigame);
             player.Settle();
         }),
};

}

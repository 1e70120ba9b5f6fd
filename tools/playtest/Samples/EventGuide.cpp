/*
 * Lists the playtest shots of the event guides, each on its first and its last page. The mini-game
 * guide is reached by way of the event's home, while the party guide comes from a shared helper;
 * TurnPages then moves either one forward.
 */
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

// The event's mini-game explains itself on the first visit.
void OpenMinigameGuide(Player& player)
{
    using namespace Common::Tutorial;
    // The first-use mark has to be gone before Minigame is tapped, or a player who already has it
    // would never reach the text waited for below.
    ForgetFirstUse(player, TutorialFirstInfoManager::KeyName(FirstTutorialType::ScenarioEventMinigame));
    player.Open(SceneConst::Name::ScenarioEventMyPageScene);
    player.Tap("Minigame");
    player.UntilText("汐燈祭的玩法");
}

/// Turns a guide's pages up to its last.
void TurnPages(Player& player, int count)
{
    // The count is of turns, not pages: 2 leads from the first page to the third, 1 from the first
    // to the second.
    for (int page = 0; page < count; ++page)
    {
        player.Tap("Positive");
        player.Settle();
    }
}

const SampleList samples{
    Shot("EventGuide",
         [](Player& player) {
             OpenMinigameGuide(player);
             player.Settle();
         }),
    Shot("EventGuideLastPage",
         [](Player& player) {
             OpenMinigameGuide(player);
             TurnPages(player, 2);
         }),
    Shot("PartyEventGuide",
         [](Player& player) {
             OpenPartyEventGuide(player, ScenarioEventGuideModalController::Guide::Minigame);
             player.Settle();
         }),
    Shot("PartyEventGuideLastPage",
         [](Player& player) {
             OpenPartyEventGuide(player, ScenarioEventGuideModalController::Guide::Minigame);
             player.Settle();
             TurnPages(player, 1);
         }),
};

}

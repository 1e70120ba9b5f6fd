/*
 * Drives a player through the party event's screens and stops each walk once the picture has
 * settled. Several walks share OpenHome, which leaves the player on the event's home page, and go
 * on from there by taps or by a call on the page's controller. Changes to the server or the clock
 * come before the page is opened, so that it loads with them. The fever schedule needs no page:
 * its modal is placed on an empty screen and given made-up fevers.
 */
#include "App/Navigation/PartyEvent.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/User/UserConfig.h"
#include "App/PartyEvent/PartyEventFeverScheduleModalController.h"
#include "App/PartyEvent/PartyEventItemUseController.h"
#include "App/PartyEvent/PartyEventMypageController.h"
#include "Engine/UI/Node.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using App::PartyEvent::PartyEventFeverScheduleModalController;
using App::PartyEvent::PartyEventMypageController;

namespace
{

constexpr char PartyCd[] = "event_1";

using Fever = PartyEventFeverScheduleModalController::Fever;

// Times are in seconds on the scale of the API's timestamp; a fever without a schedule keeps both
// at 0.
Fever FeverOf(std::string type, int multiplier, std::int64_t start = 0, std::int64_t end = 0, int level = 0)
{
    // Designated initializers must keep the order in which Fever declares its fields, or this no
    // longer compiles.
    return {.fever_type = std::move(type),
            .required_party_level = level,
            .coefficient_party_point = multiplier,
            .fever_started_at = start,
            .fever_ended_at = end};
}

/// The party's home, past the present of the visit.
void OpenHome(Player& player)
{
    player.Open(SceneConst::Name::PartyEventMypageScene);
    player.UntilText("來訪禮物");
    // The present's dialog has to be up before its button can be tapped, hence the wait for its
    // text.
    player.Tap("Center/Positive");
    player.UntilControl("Ranking");
    player.Settle();
}

const SampleList samples{
    SceneSample(SceneConst::Name::PartyEventMypageScene, [] { Navigation::PartyEventMypage::ChangeScene(PartyCd); }),
    Shot("PartyEventEntry",
         [](Player& player) {
             // Not joined, and the prologue seen.
             player.server.Edit([](Sandbox::Call& call) { call.player.events.erase("party/event_1"); });
             // The prologue flag lives in the user's config, not in the sandbox's player record,
             // so erasing the event entry does not touch it.
             App::Common::User::UserConfig::SetPartyEventReadPrologueEventCd(PartyCd);
             player.Open(SceneConst::Name::PartyEventMypageScene);
             player.UntilControl("Entry");
             player.Settle();
         }),
    Shot("PartyEventHome", OpenHome),
    Shot("PartyEventEnded",
         [](Player& player) {
             // After the end, while the ranking still runs.
             player.server.World().AdvanceClock(15 * Sandbox::Day);
             // The clock is already 15 days ahead here, so the home page is entered at the later
             // time.
             OpenHome(player);
         }),
    Shot("PartyEventFeverSchedule",
         [](Player& player) {
             player.LogIn(); // Ends on an empty screen.
             // Counting from the current timestamp keeps the first two fevers in the future
             // whenever the sample runs.
             const auto now = Resolve<ApiRequestManager>().Timestamp();
             // The first fever runs from one to two hours from now, the second for an hour
             // starting in a day (90000 - 86400 = 3600).
             player.Place<PartyEventFeverScheduleModalController>(PartyEventFeverScheduleModalController::Make())
                 ->SetupToShow({FeverOf("all", 2, now + 3600, now + 7200), FeverOf("all", 3, now + 86400, now + 90000),
                                FeverOf("join", 2), FeverOf("level", 3, 0, 0, 4), FeverOf("item", 2)});
             player.Settle();
         }),
    // The party's own mini-game, opened from its home.
    Shot("PartyEventMinigame",
         [](Player& player) {
             OpenHome(player);
             player.Tap("Minigame");
             player.Until(SceneConst::Name::MinigameTopScene);
             player.UntilControl("OnePlay");
             player.Settle();
         }),
    Shot("PartyEventItemUse",
         [](Player& player) {
             OpenHome(player);
             // Calls the controller directly instead of tapping, which works only while the home
             // page is open for Find to reach.
             player.Find<PartyEventMypageController>()->partyEventItemUseController->OpenItemUse();
             player.UntilText("使用派對道具");
             player.Settle();
         }),
};

}

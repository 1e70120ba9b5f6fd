/*
 * Lists the playtest shots of the story event home, its partner choice and its dialogs. OpenHome,
 * TapOnHome and ShowStoryProgress return functions that are run later with the player, so one
 * helper serves many entries with other events, routes and endings. Some shots walk through the
 * scenes as a player would, some place a dialog straight on an empty screen, and some edit the
 * sandbox first to get a state that the usual player is not in.
 */
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/User/UserConfig.h"
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/ScenarioEvent/ScenarioEventFeverScheduleModalController.h"
#include "Engine/UI/Node.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using App::ScenarioEvent::ScenarioEventFeverScheduleModalController;

namespace
{

using Fever = ScenarioEventFeverScheduleModalController::Fever;

// Fills one fever either by time or by points, with the rest left at 0. The rookie shot uses both:
// "all" gets the window 0 to 3600 and no points, "emp" gets 800 points and no window, and each has
// a multiplier of 2.
Fever FeverOf(std::string type, float multiplier, std::int64_t start = 0, std::int64_t end = 0, int points = 0)
{
    return {.fever_type = std::move(type),
            .fever_grant_gold = multiplier,
            .required_event_minigame_p = points,
            .fever_started_at = start,
            .fever_ended_at = end};
}

// Shows the dialog without the event's home behind it. The dialog comes back placed but not
// filled: the caller still has to give it its fevers and settle.
Ref<ScenarioEventFeverScheduleModalController> PlaceFeverSchedule(Player& player)
{
    player.LogIn(); // Ends on an empty screen.
    return player.Place<ScenarioEventFeverScheduleModalController>(ScenarioEventFeverScheduleModalController::Make());
}

/// The veteran's progress in a story event, with these endings of its first route read.
std::function<void(Player&)> ShowStoryProgress(std::string eventCd, std::vector<std::string> readEndings,
                                               EventKind kind = EventKind::ScenarioEvent)
{
    return [=](Player& player) {
        player.LogIn(); // Ends on an empty screen.
        auto& events = Resolve<CommonEventManager>();
        // The event has to be loaded first, because its route list is read from the same manager
        // below. The textures are awaited as well, before the dialog that draws with them is made.
        EventBonuses::Await(player, events.Request(eventCd, kind));
        EventBonuses::Await(player, Resolve<PackageDataManager>().LoadPackageCoroutine({Package::TextureChara}));
        Api::EventStoryList storyList;
        // The event needs at least one route, since front() of an empty list is undefined. That
        // one route goes into each entry: endings "a" and "b" give two entries with the same
        // event_route_cd and a different route.
        const std::string route = events.ScenarioEvent()->route_name_list.front().event_route_cd;
        for (const std::string& ending : readEndings)
            storyList.clear_chara_list.push_back({.event_route_cd = route, .route = ending});
        const auto dialog =
            player.Place<ScenarioEventStoryProgressModalController>(ScenarioEventStoryProgressModalController::Make());
        dialog->StartRoutine(
            dialog->SetupToShow(storyList, std::nullopt, Resolve<ApiRequestManager>().Get<Api::CharaMst>()));
        player.Settle();
    };
}

/// The home page of one of the sample story events, and its partner change when asked.
std::function<void(Player&)> OpenHome(std::string eventCd, std::string routeName, bool isPartnerChange = false,
                                      EventKind kind = EventKind::ScenarioEvent)
{
    // The short way in needs both the running event's code and the ScenarioEvent kind. The same
    // code passed as an ArchiveEvent takes the other branch and navigates with its kind, which
    // opening the scene by name has no way to say.
    return [=](Player& player) {
        // The running event's home is where the event banner leads.
        if (eventCd == EventBonuses::EventCd && kind == EventKind::ScenarioEvent)
            player.Open(SceneConst::Name::ScenarioEventMyPageScene);
        else
        {
            player.LogIn();
            Navigation::ScenarioEventMypage::ChangeScene(eventCd, kind);
            player.Until(SceneConst::Name::ScenarioEventMyPageScene);
        }
        // Reaching the scene does not yet mean that the page is filled, so the wait goes on until
        // the route's name is written. It also catches an event that opens on another route than
        // the caller expects.
        player.UntilText(routeName);
        if (isPartnerChange)
        {
            player.Tap("SCENARIO_EVENT_MYPAGE_PARTNER_CHANGE_BUTTON");
            player.Until(SceneConst::Name::ScenarioEventChangePartnerScene);
            // The partner scene is expected to start on the same route as the home, so the same
            // name is waited for a second time.
            player.UntilText(routeName);
        }
        player.Wait(1);
        player.Settle();
    };
}

/// A dialog that a side button of the running event's home opens.
std::function<void(Player&)> TapOnHome(std::string button)
{
    return [=](Player& player) {
        // OpenHome only builds a function; the second pair of parentheses runs it. It ends settled
        // on the home, so the button can be tapped at once.
        OpenHome(EventBonuses::EventCd, "程野路線")(player);
        player.Tap(button);
        player.Settle();
    };
}

const SampleList samples{
    SceneSample(
        SceneConst::Name::ScenarioEventChangePartnerScene,
        [] { Navigation::ScenarioEventChangePartner::ChangeScene(EventBonuses::EventCd, EventKind::ScenarioEvent); }),
    Shot("EventPartnerGrid",
         [](Player& player) {
             player.LogIn();
             Navigation::ScenarioEventMypage::ChangeScene("event_2", EventKind::ScenarioEvent);
             // The home is asked for, but the wait is for the partner scene: on a first visit this
             // event has a partner chosen before its home is shown.
             player.Until(SceneConst::Name::ScenarioEventChangePartnerScene);
             // The first visit shows the event's guide over the grid.
             player.Tap("下一步");
             player.Tap("關閉");
             // The title is looked for after the guide has been closed, so the picture shows the
             // grid by itself.
             player.UntilText("選擇搭檔");
             player.Settle();
         }),
    SceneSample(SceneConst::Name::ScenarioEventMyPageScene,
                [] { Navigation::ScenarioEventMypage::ChangeScene(EventBonuses::EventCd, EventKind::ScenarioEvent); }),
    Shot("EventHomeEntry",
         [](Player& player) {
             // Not entered, and the prologue seen.
             player.server.Edit([](Sandbox::Call& call) { call.player.events.erase("event/event_1"); });
             // The prologue mark lives in the user's settings and not in the sandbox record erased
             // above, so it is set separately, and before the home opens.
             App::Common::User::UserConfig::SetScenarioEventReadPrologueEventCd(EventBonuses::EventCd);
             player.Open(SceneConst::Name::ScenarioEventMyPageScene);
             player.UntilControl("Entry");
             player.Settle();
         }),
    Shot("EventHomeEnded",
         [](Player& player) {
             // Never entered, and come to after the end while the ranking still runs.
             player.server.Edit([](Sandbox::Call& call) { call.player.events.erase("event/event_1"); });
             // The clock moves 15 days before the home opens, so that the page is built for the
             // later time and not for a running event.
             player.server.World().AdvanceClock(15 * Sandbox::Day);
             player.Open(SceneConst::Name::ScenarioEventMyPageScene);
             player.UntilText("排行與後日談商店還會再開放");
             player.Settle();
         }),
    Shot("EventPartnerChangeConfirm",
         [](Player& player) {
             OpenHome(EventBonuses::EventCd, "程野路線", true)(player);
             player.Tap("PreviousPartner");
             // The name of the other route shows that the switch is done. Without this wait,
             // Select could still fall on the partner shown before.
             player.UntilText("以陽路線");
             player.Tap("Select");
             player.UntilText("換了路線");
             player.Wait(1);
             player.Settle();
         }),
    Shot("EventVersusHome", OpenHome("event_3", "予澄對韓嶼路線")),
    Shot("EventVersusPartnerChange", OpenHome("event_3", "予澄對韓嶼路線", true)),
    Shot("EventGroupHome", OpenHome("event_4", "港灣三人組路線")),
    Shot("EventGroupPartnerChange", OpenHome("event_4", "港灣三人組路線", true)),
    Shot("EventRookieHome", OpenHome(EventBonuses::RookieEventCd, "曉帆路線", false, EventKind::RookieEvent)),
    Shot("EventArchiveHome", OpenHome("event_1", "韓嶼路線", false, EventKind::ArchiveEvent)),
    Shot("EventStoryProgress", ShowStoryProgress(EventBonuses::EventCd, {"a"})),
    // Every ending read, each in its own emblem; the group event's two are its own.
    Shot("EventStoryProgressEveryEnding", ShowStoryProgress(EventBonuses::EventCd, {"a", "b", "c"})),
    Shot("EventGroupStoryProgress", ShowStoryProgress("event_4", {"a", "b"})),
    Shot("EventRookieStoryProgress", ShowStoryProgress(EventBonuses::RookieEventCd, {"a"}, EventKind::RookieEvent)),
    Shot("EventStoryProgressTapped", TapOnHome("SCENARIO_EVENT_MYPAGE_STORY_PROGRESS_BUTTON")),
    // Only the partner event has the button: its banner in the event list leads there, and the first visit has the
    // event's guide and the choice of a partner.
    Shot("EventItemUse",
         [](Player& player) {
             TapFromHome(player, {"FooterEvent", "和搭檔一起送出每一封信", "下一步", "關閉", "Partner", "Select",
                                  "Right/Positive"});
             // Entering the event can leave windows open, so they are closed before the home's own
             // button is tapped.
             EventBonuses::CloseAll(player);
             player.Tap("SCENARIO_EVENT_MYPAGE_USE_ITEM_BUTTON");
             player.UntilText("使用活動道具");
             player.Settle();
         }),
    Shot("EventFeverSchedule", TapOnHome("SCENARIO_EVENT_MYPAGE_FEVER_SCHEDULE_BUTTON")),
    Shot("EventFeverScheduleRookie",
         [](Player& player) {
             // Time is taken from the request manager, so the schedule is given the same clock as
             // the app's requests.
             PlaceFeverSchedule(player)->SetupToShowFromRookie(
                 {FeverOf("all", 2, 0, 3600), FeverOf("emp", 2, 0, 0, 800)}, Resolve<ApiRequestManager>().Timestamp());
             player.Settle();
         }),
};

}

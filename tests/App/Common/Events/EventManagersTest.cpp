/*
 * Gives the event managers prepared JSON answers and checks what they work out from them: the
 * chosen route and chapter, whether an event still runs, the rank text, the skills of a deck and
 * which caches go out of date. A test stores answers by action name, runs a manager's request to
 * its end with Await and then questions the manager. The managers are reached through Instance()
 * and keep their state between requests, so the order of the steps inside a test matters.
 */
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Events/ScenarioEventSaveCompleteTicketResult.h"
#include "Support/NetworkTest.h"
#include "Vestra/CommonUI/ITextModalController.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

#include <gmock/gmock.h>

using namespace App;
using testing::ElementsAre;

namespace
{

// Keeps only the text of each dialog and drops the button actions, so nothing that a press would
// start ever runs. Close does nothing either: once a text is recorded, IsShowing() stays true.
struct RecordedMessages : ITextModalController
{
    bool IsShowing() const override { return !shown.empty(); }
    void SetupBegin(ButtonLayout, const std::string&, ModalOptions) override {}
    void SetupViewContent(ModalSize, const std::string& text, MessageStyle) override { shown.push_back(text); }
    void SetupPositiveButton(ButtonPos, const std::string&, Action) override {}
    void SetupNegativeButton(ButtonPos, const std::string&, Action) override {}
    void Show() override {}
    void Close(Action) override {}

    std::vector<std::string> shown;
};

class EventManagers : public NetworkTest
{
protected:
    // The end times in the tests lie around this moment. An end equal to it still counts as
    // running, one less counts as over.
    static constexpr int Now = 1'000'000;

    EventManagers()
    {
        LanguageManager::InstallBindings();
        ApiRequestManager::InstallBindings();
        runtime->container.Bind<ITextModalController>(messages);
    }

    // Replaces an earlier answer to the same action. Text that does not parse ends the test here,
    // because value() throws when there is nothing to return.
    void Answer(const std::string& action, std::string_view json) { results[action] = ParseJson(json).value(); }

    void Await(Routine routine)
    {
        const RoutineHandle handle = Resolve<ApiRequestManager>().StartRoutine(std::move(routine));
        // The limit of 500 frames turns a routine that never ends into a failed test instead of a
        // hanging one.
        for (int frame = 0; frame < 500 && handle.IsRunning(); ++frame)
            Step();
        // A failure here returns from Await only; the test that called it goes on.
        ASSERT_FALSE(handle.IsRunning());
    }

    // Returns the shared manager, not a copy, so a reference kept from one call also shows what a
    // later call changes. The code is "e" each time, which the prepared masters must therefore
    // use.
    CommonEventManager& Enter(EventKind kind = EventKind::ScenarioEvent)
    {
        auto& events = CommonEventManager::Instance();
        Await(events.Request("e", kind));
        return events;
    }

    const std::shared_ptr<RecordedMessages> messages = std::make_shared<RecordedMessages>();
};

TEST_F(EventManagers, RouteAndPartnerDefaultToTheLeastCodesEachOnItsOwn)
{
    // Codes compare as text, so "r10" comes before "r2". The least partner, "c1", belongs to "r2"
    // and not to the chosen "r10", which shows that the two defaults are found separately. "c1" is
    // also the only partner of type "b", and it is not found while "r10" is the route.
    Answer("event/mst", R"({"event_mst_list": [{"event_cd": "e", "event_type": "versus", "ended_at": 1000000,
        "max_favorability_p": 5, "event_chara": [
        {"event_chara_cd": "c1", "event_route_cd": "r2", "select_route": {"route_type": "b"}},
        {"event_chara_cd": "c2", "event_route_cd": "r10", "select_route": {"route_type": "a"}}]}]})");
    Answer("event/user/status", R"({"entry_flg": 1, "user_status": 0})");

    const auto& events = Enter();
    EXPECT_EQ(events.SelectRouteCd(), "r10");
    EXPECT_EQ(events.SelectEventChara()->event_chara_cd, "c1");
    EXPECT_EQ(events.SelectRouteAEventCharaData()->event_chara_cd, "c2");
    EXPECT_FALSE(events.SelectRouteBEventCharaData());
    EXPECT_TRUE(events.IsVersus() && events.IsLovePoint() && events.IsNotTransitionMypage());
    EXPECT_EQ(events.GetTutorialUrlLocalizeKey(), "TUTORIAL_SCENARIO_EVENT_VERSUS_URL");

    // A refused status makes the request fail but leaves the earlier choice: "r10" is still
    // selected. The player is told by the common notice, so nothing reaches the recorded messages.
    refusals["event/user/status"] = "9999";
    ExpectCommonErrorNotice();
    Enter();
    EXPECT_FALSE(events.IsSucceeded());
    EXPECT_EQ(events.SelectRouteCd(), "r10");
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(EventManagers, ChapterAndSceneSettingFollowTheProgress)
{
    Answer("event/mst", R"({"event_mst_list": [{"event_cd": "e", "event_type": "normal",
        "story_list": [{"event_route_cd": "r", "event_chara_cd": "c", "chapter_list": [
            {"story_num": 1, "route_type": "0", "title": "1"}, {"story_num": 2, "route_type": "0", "title": "2"},
            {"story_num": 3, "route_type": "a", "title": "3a"}, {"story_num": 3, "route_type": "b", "title": "3b"}]}],
        "scene_setting_list": [{"event_route_cd": "r", "progress": "1"}, {"event_route_cd": "r", "progress": "2"},
            {"event_route_cd": "x", "progress": "2"}, {"event_route_cd": "r", "progress": "b"}]}]})");

    // Each case holds the story status, the route type, the next ticket, and the chapter title and
    // progress expected. Statuses "0" and "1" both stay in chapter 1, but with ticket 1 the scene
    // settings move from progress "1" to "2". At status "3" the route type decides between the two
    // chapters numbered 3, and "b" gives "3b" and the setting "b".
    const std::tuple<const char*, const char*, int, const char*, const char*> cases[] = {
        {"0", "0", 1, "1", "1"}, {"1", "0", 1, "1", "2"}, {"2", "0", 2, "2", "2"}, {"3", "b", 1, "3b", "b"}};
    for (const auto& [storyStatus, routeType, nextTicketNo, chapter, progress] : cases)
    {
        results["event/user/status"] = JsonObject{
            {"event_route_cd", "r"}, {"event_chara_cd", "c"}, {"story_status", storyStatus}, {"route_type", routeType}};
        const auto& events = Enter();
        EXPECT_EQ(events.CurrentStoryChapter().value().title, chapter);
        const auto settings = events.GetCurrentSceneSettingInfo(nextTicketNo);
        // Route "x" also has a setting for progress "2", so a single result shows that the route
        // is compared too.
        ASSERT_EQ(settings.size(), 1u) << storyStatus;
        EXPECT_EQ(settings[0].progress, progress);
    }
}

TEST_F(EventManagers, AnEventThatTheMasterLacksIsFoundMissingAndTheScreenSaysItHasEnded)
{
    // A versus event with a route and a partner is entered first, so that there is a choice which
    // the missing event must not take over.
    Answer("event/mst", R"({"event_mst_list": [{"event_cd": "e", "event_type": "versus",
        "event_chara": [{"event_chara_cd": "c", "event_route_cd": "r", "select_route": {"route_type": "a"}}]}]})");
    Answer("event/user/status", R"({"entry_flg": 1, "user_status": 0})");
    Enter();
    // Both windows end well after Now. The events below can then be inactive only because the
    // master lacks them, not because their time is up.
    Answer("rookie/user/status", R"({"started_at": 1, "entry_ended_at": 2000000})");
    Answer("archive/event/list", R"({"active_event": {"ended_at": 2000000}})");
    for (const EventKind kind : {EventKind::ScenarioEvent, EventKind::RookieEvent, EventKind::ArchiveEvent})
    {
        auto& events = CommonEventManager::Instance();
        Await(events.Request("gone", kind));
        // A missing event is not a failed request: the answers arrived, and only the lookup of
        // "gone" found nothing.
        EXPECT_TRUE(events.IsSucceeded());
        EXPECT_FALSE(events.ScenarioEvent() || events.IsEventActive() || events.IsEventMstActive());
        // What was chosen in another event stays behind.
        EXPECT_TRUE(events.SelectRouteCd().empty() && !events.IsVersus() && !events.IsNotTransitionMypage());
        events.OnEventEndedError();
    }
    // Only the end of the text is compared, as that names the screen the player returns to: the
    // home page for scenario and rookie events, the list of past events for archive ones.
    const auto ending = [](const char* place) { return testing::EndsWith(std::string("即將返回") + place + "。"); };
    EXPECT_THAT(messages->shown, ElementsAre(ending("首頁"), ending("首頁"), ending("回憶活動一覽")));
}

TEST_F(EventManagers, RookieAndArchiveEventsGoByThePlayersOwnWindow)
{
    // The master's entry end of 1000 is long past, yet the event runs for a player who has
    // entered.
    Answer("rookie/mst", R"({"event_mst_list": [{"event_cd": "e", "entry_ended_at": 1000, "max_favorability_p": 5}]})");
    for (const int entered : {0, 1})
    {
        // Entry closed one before Now and the event ends at Now. Without an entry the player is
        // too late, with one the event is still active.
        results["rookie/user/status"] =
            JsonObject{{"entry_flg", entered}, {"started_at", 1}, {"entry_ended_at", Now - 1}, {"ended_at", Now}};
        const auto& events = Enter(EventKind::RookieEvent);
        EXPECT_EQ(events.IsEventActive(), entered == 1);
        EXPECT_TRUE(events.IsEventMstActive());
        EXPECT_FALSE(events.IsLovePoint());
    }
    // This getter gives the master's 1000, not the Now - 1 of the player's status.
    EXPECT_EQ(RookieEventManager::Instance().GetEntryEndedAt(), 1000);

    Answer("archive/mst", R"({"event_mst_list": [{"event_cd": "e"}]})");
    // An end of 0 means no entry into the archive event; an end equal to Now still counts as one.
    for (const int endedAt : {0, Now})
    {
        results["archive/event/list"] = JsonObject{{"active_event", JsonObject{{"ended_at", endedAt}}}};
        EXPECT_EQ(Enter(EventKind::ArchiveEvent).IsEventEntry(), endedAt == Now);
    }

    auto& events = CommonEventManager::Instance();
    // 5 is none of the kinds used above. The event is then not active, and ScenarioEvent() gives
    // the same event as the archive manager.
    events.SetupEvent("e", static_cast<EventKind>(5));
    EXPECT_FALSE(events.IsEventActive());
    EXPECT_EQ(events.ScenarioEvent(), ArchiveEventManager::Instance().ArchiveEvent());
}

TEST_F(EventManagers, ATouchEventFallsBackOnItsFirstRouteAndStage)
{
    // Collecting ended just before Now while the ranking ends at Now, so the event is active but
    // no longer open.
    Answer("collect/mst", R"({"collect_mst_list": [{"event_cd": "e", "event_type": "touch", "ended_at": 999999,
        "ranking_ended_at": 1000000, "use_unit_count": 3, "route_list": [
        {"route_cd": "2"}, {"route_cd": "10", "stage_list": [{"stage_no": 4}, {"stage_no": 5}]}]}]})");
    // The status names stage 9, which route "10" does not list, so its first stage, 4, is taken.
    // The 5 items got against a total of 10 do not come out as -5: the count stops at 0.
    Answer("collect/user/status", R"({"total_get_collect_count": 5, "total_collect_count": 10,
        "touch_route_list": [{"touch_route_cd": "10", "stage_no": 9}]})");

    auto& collect = CollectEventManager::Instance();
    Await(collect.Request("e"));
    EXPECT_EQ(collect.selectRoute->route_cd, "10");
    EXPECT_EQ(collect.selectRouteStage->stage_no, 4);
    EXPECT_TRUE(collect.IsAnyEventActive());
    EXPECT_FALSE(collect.IsAnyEventOpen());
    EXPECT_EQ(collect.CollectItemCount(), 0);
    EXPECT_EQ(collect.CollectUseCount(), 3);

    collect.OnRecoverableError(Api::WWWRecoverableError{.status = "3101"});
    EXPECT_THAT(messages->shown, ElementsAre(testing::HasSubstr("活動首頁")));
}

TEST_F(EventManagers, DeckSkillsSkipEmptySlotsAndKeepRepeats)
{
    constexpr auto Skill = Api::CardMst::SkillEventType::CollectEvent;
    Api::CardMst cards;
    cards.card_mst_list = {{.card_cd = "a", .chara_cd = "1", .skill_list = {{.event_cd = "e", .event_type = Skill}}},
                           {.card_cd = "b", .chara_cd = "1"},
                           {.card_cd = "c", .chara_cd = "2"}};
    // Slot 2 is empty and adds nothing. Cards "a" and "b" share character "1", who is therefore
    // listed twice, but only "a" has the skill, so the skill lists the character once.
    const Api::DeckGet::Deck deck{.card_list = {{1, "a"}, {2, ""}, {3, "b"}, {4, "c"}}};

    auto& collect = CollectEventManager::Instance();
    EXPECT_THAT(collect.GetDeckToCharaCdList(deck, cards), ElementsAre("1", "1", "2"));
    EXPECT_THAT(collect.GetSkillActiveCharaCd(Skill, "e", Now, deck, cards), ElementsAre("1"));

    const auto event = std::make_shared<CollectEventManager::EventRecord>();
    // Character "3" is not in the deck, which rules out the first combination. The second is
    // complete and comes back in its own order, "2" before "1", not in that of the deck.
    event->skill_bonus_list.combination_list = {{.chara_cd_list = {"1", "3"}}, {.chara_cd_list = {"2", "1"}}};
    collect.collectEvent = event;
    EXPECT_FALSE(collect.IsAnyCombinationSkillActive(deck, cards));
    // The manager shares this record, so the flag takes effect without assigning the event again.
    // Until it is set, even a complete combination does nothing.
    event->combinationskill_flg = 1;
    EXPECT_THAT(collect.GetCombinationSkillActiveCharaCdList(deck, cards), ElementsAre("2", "1"));
}

TEST_F(EventManagers, ThePartyNeedsACodeBeforeItCanRepeatItsRequest)
{
    auto& party = PartyEventManager::Instance();
    // Without a code the request reports an error and sends nothing.
    ExpectError("イベントコードが空");
    Await(party.Request());
    EXPECT_TRUE(TakeBatches().empty());

    // The rank counts only when the player is in the ranking; else the tally tells outside from not yet counted.
    const std::tuple<int, int, int, const char*> cases[] = {
        {12, 1, 0, "第12名"}, {1, 1, 1, "第1名"},   {1500, 1, 1, "第1500名"}, {0, 1, 1, "未上榜"},
        {-2, 1, 1, "未上榜"}, {12, 0, 1, "未上榜"}, {12, 0, 0, "統計中"},     {0, 1, 0, "統計中"}};
    // A rank of 0 or -2 is no rank even when rankin_flg is 1. With it, a tally of 1 reads as
    // outside the ranking and a tally of 0 as still being counted.
    for (const auto& [ranking, rankin, tally, text] : cases)
    {
        results["party/user/status"] =
            JsonObject{{"ranking", ranking}, {"rankin_flg", rankin}, {"ranking_tally_flg", tally}};
        // Only the first round passes the code; the later ones rely on the manager having kept it.
        Await(party.eventCd.empty() ? party.Request("e") : party.Request());
        EXPECT_EQ(party.DisplayRank(), text);
    }
}

TEST_F(EventManagers, RewardsOutdateOnlyTheListsThatTheyAddTo)
{
    using Api::UserApi;
    auto& api = Resolve<ApiRequestManager>();
    const std::vector<UserApi> lists{UserApi::PresentList, UserApi::LetterList, UserApi::StillList,
                                     UserApi::UserCollectionBadge};
    // Requests all four lists first, so that each is cached and a missing one below must have been
    // removed.
    Await(api.Request({.user = api.CreateUserRequestData({lists.begin(), lists.end()})}));

    // The reward holds one letter and nothing else. That outdates the letter list and also the
    // badges, while presents and stills stay cached.
    Common::Events::RemoveRewardCaches(api, {.letter_list = {{}}});
    std::vector<bool> cached;
    for (const UserApi list : lists)
        cached.push_back(api.IsCache(list));
    EXPECT_THAT(cached, ElementsAre(true, false, true, false));
}

TEST_F(EventManagers, ASavedStoryResultBelongsToItsRouteMissionAndKind)
{
    namespace Saved = Common::Events::ScenarioEventSaveCompleteTicketResult;
    const Api::EventStoryCompleteTicket result{
        .mission_cd = "M1", .route_clear_bonus = {"b"}, .favorability_list = {{.add_favorability_p = 3}}};

    Saved::Save("R1", result, EventKind::RookieEvent);
    // A result saved for a rookie event cannot be loaded, even with the same route, mission and
    // kind.
    EXPECT_FALSE(Saved::Load("R1", "M1", EventKind::RookieEvent));

    Saved::Save("R1", result, EventKind::ScenarioEvent);
    // Comparing the written records covers the nested lists as well as the mission code.
    EXPECT_EQ(WriteRecord(Saved::Load("R1", "M1", EventKind::ScenarioEvent).value()), WriteRecord(result));
    EXPECT_FALSE(Saved::Load("R1", "M2", EventKind::ScenarioEvent));
    EXPECT_FALSE(Saved::Load("R1", "M1", EventKind::ArchiveEvent));

    // Removing works whatever the kind: called for a rookie event, it also drops the result saved
    // for the scenario event.
    Saved::Remove(EventKind::RookieEvent);
    EXPECT_FALSE(Saved::Load("R1", "M1", EventKind::ScenarioEvent));
}

}

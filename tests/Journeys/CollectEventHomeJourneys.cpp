/*
 * Plays a simulated player through the home page of collect events, against a local server whose
 * clock, failures and saved entries the journeys set. A journey typically puts the event under
 * test first, edits the player's saved entry and then opens the page. What follows is checked from
 * two sides: the texts and controls the player can reach, and the requests and saved entry on the
 * server. The order matters, since prologue, guide, entry and landing page depend on what is
 * stored when the page opens. A parameterised test at the end checks the layout in ready-made
 * samples.
 */
#include "App/CollectEvent/CollectEventMypageController.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/CommonUI/Theme/Style.h"
#include "App/Navigation/CollectEvent.h"
#include "Engine/Data/Preferences.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

namespace
{

namespace TimeLog = App::Common::Utility::TimeLog;

constexpr char Home[] = "CollectEventMyPageScene";
/// The sample game's collect events: one of each kind, the plain one with a single route.
constexpr char Normal[] = "event_2";
constexpr char Vote[] = "event_4";
constexpr char Contribute[] = "event_5";
constexpr std::int64_t Day = 86400;

// Logs in and changes to the event's home page, and may be called again within a journey for a
// fresh visit. It returns once the scene is up, which says nothing of its content: a prologue, a
// dialog or a landing page may still follow, so callers wait for a text or control of their own.
void OpenHome(Playtest::Player& player, const std::string& eventCd)
{
    player.LogIn();
    App::Navigation::CollectEventMypage::ChangeScene(eventCd);
    player.Until(Home);
}

/// The veteran has not entered that event.
void Leave(Playtest::LocalServer& server, const std::string& eventCd)
{
    // The saved entries are keyed by "collect/" and the event code. Without its entry the player
    // counts as not joined, and the page offers Entry.
    server.Edit([eventCd](Sandbox::Call& call) { call.player.events.erase("collect/" + eventCd); });
}

TEST_F(Journey, APlainEventOfOneRouteIsEnteredAfterItsPrologueAndGivesItsFirstPresentAfterItsGuide)
{
    server.World().PutCollectEventFirst(Normal);
    player.LogIn();
    Leave(server, Normal);
    // Counted after the first login, so that the check below measures what opening the page adds
    // and not what came before.
    const int toastRequests = server.Count("panelmission/info");
    OpenHome(player, Normal);
    Playtest::UntilReading(player);
    // The rest of the start-up has run under the story: the panel toasts were asked for, and the page was timed.
    EXPECT_EQ(server.Count("panelmission/info"), toastRequests + 1);
    EXPECT_FALSE(TimeLog::End(TimeLog::EventKey::CollectEventMypage));
    Playtest::LeaveStory(player);
    player.UntilControl("Entry");
    // Leaving the story stores the event's code as read. Other journeys here set the same value
    // beforehand to go straight past the prologue.
    EXPECT_EQ(App::Common::User::UserConfig::GetCollectEventReadPrologueEventCd(), Normal);

    player.Tap("Entry");
    // One route: the page opens again as a first visit, chooses the route and reloads the status.
    player.UntilText("花店的午後的玩法");
    EXPECT_EQ(server.Last("collect/user/entry")["event_cd"], Normal);
    EXPECT_EQ(server.Last("collect/touch/select")["route_cd"], "route_1");
    player.Tap("下一步");
    player.Tap("下一步");
    player.Tap("關閉");
    player.UntilText("參加禮物");
    EXPECT_EQ(server.Last("collect/item/info")["type"], "get");
    EXPECT_TRUE(player.Sees("送妳「桔梗花」×30"));
    player.Tap("收下");
    player.Until("the dialog to close", [] { return Playtest::View::Dialogs().empty(); });
    EXPECT_TRUE(player.Sees("持有 30（一次用 1）"));
    EXPECT_EQ(server.Saved().events.at("collect/event_2").routeCd, "route_1");

    // Coming back is no first visit.
    OpenHome(player, Normal);
    player.UntilControl("UseItem");
    // Lets the page come to rest first: checked at once, the present could be missing only because
    // its dialog had not come up yet.
    player.Settle();
    EXPECT_FALSE(player.Sees("參加禮物"));
}

TEST_F(Journey, ItemsAreSpentForTheBonusesThatThePageShowsAndThenCounts)
{
    server.World().PutCollectEventFirst(Normal);
    OpenHome(player, Normal);
    player.UntilText("再交出 10 次，就能拿到下一個獎勵");
    player.Tap("UseItem");
    player.UntilText("使用道具");
    // The dialog starts at one unit, so 19 taps make 20. With one item to a unit, the request
    // below carries 20 as well.
    for (int unit = 1; unit < 20; ++unit)
        player.Tap("Plus");
    player.Tap("Positive");
    player.UntilText("使用了 20 次「桔梗花」。");
    EXPECT_EQ(server.Last("collect/item/use")["item_count"], 20);
    player.Tap("Close");
    // The early bonus first, then the collection bonus that 10 reached.
    player.UntilText("獲得「早鳥銀獎」！");
    player.Tap("NextBonus");
    player.UntilText("獲得收集獎勵！");
    Playtest::EventBonuses::CloseAll(player);
    player.UntilText("累計交出");
    player.UntilText("20 次");
    // The same text stood there before the use: 10 short of the bonus at 10, and now 30 - 20 = 10
    // short of the next. That is why the count of 20 is awaited first, as this line alone could
    // not show that the page had been updated.
    EXPECT_TRUE(player.Sees("再交出 10 次，就能拿到下一個獎勵")) << "The next one is at 30.";
    EXPECT_TRUE(player.Sees("持有 100（一次用 1）"));
    Playtest::EventBonuses::UntilTheBoxIsCounted(player);

    player.Tap("GetItem");
    player.UntilText("收集桔梗花的方法");
    EXPECT_TRUE(player.Sees("每天登入可以得到 5 枝"));
    EXPECT_TRUE(player.Sees("收到好友的 5 個讚"));
    player.Tap("History");
    player.Until("CollectEventCollectItemHistoryScene");
    EXPECT_EQ(server.Last("collect/item/history")["event_cd"], Normal);
}

TEST_F(Journey, TheSourcesStoryButtonChoosesAPartnerUnlessAStoryWaitsToBeFinished)
{
    using namespace Vestra::Story::Corvalis;
    server.World().PutCollectEventFirst(Normal);
    const auto tapStorySource = [&] {
        OpenHome(player, Normal);
        player.UntilControl("GetItem");
        player.Tap("GetItem");
        player.UntilText("收集桔梗花的方法");
        player.Tap("SourceStory");
    };
    // Having finished the partner's story, with nothing half read.
    player.LogIn();
    server.Edit([](Sandbox::Call& call) { call.player.stories[call.player.partner].reading.finished = true; });
    tapStorySource();
    player.Until("ChangePartnerScene");

    // A saved progression counts as a story left half read, and it turns the same button from the
    // partner choice to the story itself.
    TicketProgression(StoryKind::Epilogue, "chapter", "ticket", "1", 1).Save();
    tapStorySource();
    player.Until("StoryScene");
    // Removed by hand, so that the half-read story does not stay behind after the journey.
    TicketProgression::Remove();
}

TEST_F(Journey, AVoteEventLeadsToItsLandingPageUntilAHomeCharacterIsChosenAndThenTakesVotes)
{
    server.World().PutCollectEventFirst(Vote);
    // OpenHome returns on the event home first. The page then moves on by itself to the landing
    // page, because the entry has no home character.
    OpenHome(player, Vote);
    // Joined, but no home character yet.
    player.Until("CollectEventVoteLpScene");
    player.Tap("Commitment");
    player.Until("CollectEventVoteLpTotalScene");
    player.UntilText("應援企劃");
    player.Tap("GoodsTab");
    player.UntilText("※周邊的樣式可能有所調整。");
    player.Tap("HeaderBack");
    player.Until("CollectEventVoteLpScene");

    server.Edit([](Sandbox::Call& call) {
        auto& entry = call.player.events["collect/event_4"];
        entry.homeCharaCd = "vote_2";
        entry.shownCharaCd = "2";
    });
    OpenHome(player, Vote);
    player.UntilControl("UseItem");
    EXPECT_TRUE(player.Sees("累計投票"));
    EXPECT_TRUE(player.Sees("持有 120（10 張一票）"));
    player.Tap("UseItem");
    player.UntilText("要投票給誰呢？");
    player.Tap("Chara");
    player.Tap("Right/Positive");
    player.UntilText("要用 10 張彩紙為予澄投 1 票嗎？");
    player.Tap("Right/Positive");
    player.Tap("Close");
    player.UntilText("獲得投票獎勵！");
    Playtest::EventBonuses::CloseAll(player);
    player.UntilText("1 票");
    // The request counts items, not votes: 1 vote is 10 sheets. It goes to vote_1, the first cell,
    // although the home character is vote_2.
    EXPECT_EQ(server.Last("collect/item/use")["item_count"], 10);
    EXPECT_EQ(server.Last("collect/item/use")["collect_vote_chara_cd"], "vote_1");
    EXPECT_EQ(server.Last("collect/ranking/votestatus")["event_cd"], Vote);
    EXPECT_FALSE(player.Find<App::CollectEvent::CollectEventMypageController>()->IsOpeningSelectCharaUseItemModal());

    player.Tap("Ranking");
    player.Until("CollectEventRankingScene");
}

TEST_F(Journey, AVoteEventIsEnteredFromItsLandingPageAndLeadsToTheHomeCharacterChoice)
{
    server.World().PutCollectEventFirst(Vote);
    player.LogIn();
    Leave(server, Vote);
    App::Common::User::UserConfig::SetCollectEventReadPrologueEventCd(Vote);
    OpenHome(player, Vote);
    player.Until("CollectEventVoteLpScene");
    player.Tap("Entry");
    player.Until("CollectEventChangePartnerScene");
    EXPECT_EQ(server.Last("collect/user/entry")["event_cd"], Vote);
    EXPECT_TRUE(server.Saved().events.contains("collect/event_4"));
    // Joining makes the entry but leaves the home character empty, which is why the player is sent
    // on to choose one.
    EXPECT_TRUE(server.Saved().events.at("collect/event_4").homeCharaCd.empty());
}

TEST_F(Journey, TheVoteLandingPageOpensItsFinalResultsAtTheirTimeAndLeadsAnOutsiderHomeAfterThePlay)
{
    server.World().PutCollectEventFirst(Vote);
    player.LogIn();
    Leave(server, Vote);
    // Times are set relative to the tables' Today, so the journey does not depend on the day it
    // runs.
    const std::int64_t finalReportAt = server.World().Tables().Today() + 16 * Day;
    const std::string seenKey = std::string("VoteLastKey") + Vote;
    // A restart makes a new store.
    const auto seen = [&] { return App::Resolve<App::Preferences>().GetString(seenKey); };
    // Opens the landing page at a given moment. The clock is set before the restart and the login,
    // so that the app starts under the new time. The wait for Entry and the settling let the page
    // finish before anything is read from it.
    const auto openAt = [&](std::int64_t now) {
        server.World().SetClock(now);
        player.Restart();
        player.LogIn();
        App::Navigation::CollectEventVoteLp::ChangeScene(Vote);
        player.Until("CollectEventVoteLpScene");
        player.UntilControl("Entry");
        player.Settle();
    };

    // Logging in takes the clock on a little.
    openAt(finalReportAt - 600);
    EXPECT_FALSE(App::Resolve<App::Preferences>().HasKey(seenKey));
    EXPECT_FALSE(player.CanTap("LastAnnounce")) << "Not out yet, the final results stay shut.";

    // From their time on they are out, and the first time they were seen is kept.
    openAt(finalReportAt);
    const std::string firstSeen = seen();
    ASSERT_FALSE(firstSeen.empty());
    // At or after, not equal, as the login has moved the clock on since it was set.
    EXPECT_GE(std::stoll(firstSeen), finalReportAt);
    // An hour later a rewritten value would differ from the first, so equality shows that it was
    // left alone.
    openAt(finalReportAt + 3600);
    EXPECT_EQ(seen(), firstSeen);
    player.Tap("LastAnnounce");
    player.Until("CollectEventVoteLpTotalScene");

    // The play is over and the veteran never joined: the entry button leads to the home page.
    openAt(finalReportAt);
    player.Tap("Entry");
    player.Until(Home);
    // No entry may come of the tap: once the play is over, the button just leads on.
    EXPECT_FALSE(server.Saved().events.contains("collect/event_4"));
}

TEST_F(Journey, AContributeEventsFirstVisitLeavesTheCharacterToChanceAndShowsTheGuide)
{
    server.World().PutCollectEventFirst(Contribute);
    OpenHome(player, Contribute);
    player.UntilText("花束心意的玩法");
    // 999 is the code that leaves the choice to chance. The page sends it by itself on a first
    // visit, before the player has tapped anything.
    EXPECT_EQ(server.Last("collect/mypage/select")["collect_vote_chara_cd"], "999");
    player.Tap("下一步");
    player.Tap("關閉");
    player.UntilText("參加禮物");
    player.Tap("收下");
    player.Until("the dialog to close", [] { return Playtest::View::Dialogs().empty(); });
    const auto shown = server.Saved().events.at("collect/event_5").shownCharaCd;
    EXPECT_FALSE(shown.empty()) << "The random choice resolved into a character.";
    EXPECT_TRUE(player.Sees("累計交出"));

    // A contribution goes to a character of the player's choice.
    player.Tap("UseItem");
    player.Tap("Chara");
    player.Tap("Right/Positive");
    player.Tap("Right/Positive");
    player.Tap("Close");
    // One unit reaches no bonus yet.
    player.UntilText("再交出 1 次，就能拿到下一個獎勵");
    // One unit costs 5 items in this event, so a single contribution is sent as 5.
    EXPECT_EQ(server.Last("collect/item/use")["item_count"], 5);
    EXPECT_EQ(server.Last("collect/item/use")["collect_vote_chara_cd"], "gift_1");

    player.Tap("BonusList");
    player.Until("CollectEventBonusListScene");
}

TEST_F(Journey, AContributeEventsFirstVisitGoesOnFromAGoodChoiceThoughTheStatusAfterItFails)
{
    server.World().PutCollectEventFirst(Contribute);
    player.LogIn();
    // The failure is armed only when the choice is requested. Status requests before it still
    // succeed, and the refusal falls on the one that follows the choice.
    server.Watch([this](const Sandbox::LoggedRequest& request) {
        if (request.action == "collect/mypage/select")
            server.World().Fail("collect/user/status", "1002");
    });
    for (const char* line : {"1002", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    App::Navigation::CollectEventMypage::ChangeScene(Contribute);
    // The status's notice is shown, and the page asks for its own records all the same.
    player.Until("the page's request", [&] { return server.Count("collect/bonus/earlylist") > 0; });
    EXPECT_EQ(server.Last("collect/mypage/select")["collect_vote_chara_cd"], "999");
    player.UntilControl("ForcedNotice/Center/Positive");
}

TEST_F(Journey, ARefusedRandomChoiceTellsThePlayerAndLeavesThePageUsable)
{
    server.World().PutCollectEventFirst(Contribute);
    player.LogIn();
    server.World().Fail("collect/mypage/select", "3115");
    player.AllowError("3115");
    OpenHome(player, Contribute);
    player.UntilText("現在無法這麼做");
    player.Until("input", [] { return Playtest::View::TakesInput(); });
    // Settled before the last check, so that a guide or present dialog following the refusal would
    // have had time to appear.
    player.Settle();
    EXPECT_TRUE(player.CanTap("HeaderHelp")) << "The header is there to leave by. " << player.Describe();
    EXPECT_TRUE(Playtest::View::Dialogs().empty());
}

TEST_F(Journey, ARefusedEntryWithinThePlayPeriodIsToldAndKeepsTheEntryPage)
{
    server.World().PutCollectEventFirst(Normal);
    player.LogIn();
    Leave(server, Normal);
    App::Common::User::UserConfig::SetCollectEventReadPrologueEventCd(Normal);
    OpenHome(player, Normal);
    player.UntilControl("Entry");
    server.World().Fail("collect/user/entry", "3101");
    player.AllowError("3101");
    player.Tap("Entry");
    player.UntilText("現在無法這麼做");
    player.Until("input", [] { return Playtest::View::TakesInput(); });
    EXPECT_TRUE(player.CanTap("Entry")) << "Still in its play period, the page stays.";
}

TEST_F(Journey, AFirstVisitWhoseStatusAfterTheChoiceSaysNotJoinedShowsTheEntryPageWithoutTheFirstVisitDialogs)
{
    server.World().PutCollectEventFirst(Normal);
    player.LogIn();
    // The page chooses the one route for a player who has none, and the status after it reads as not joined.
    server.Watch([this](const Sandbox::LoggedRequest& request) {
        // Tied to the choice, so that the status read before it still says joined and the page
        // gets as far as choosing a route.
        if (request.action == "collect/touch/select")
            server.Inject(Sandbox::Fault::Types, "collect/user/status");
    });
    // First with the prologue, which hides the page, then without.
    for (const bool playsPrologue : {true, false})
    {
        // The route is emptied again for the second pass, because the page's choice in the first
        // one fills it. The entry itself stays, so the player still opens the page as one who has
        // joined.
        server.Edit(
            [](Sandbox::Call& call) { call.player.events.at(std::string("collect/") + Normal).routeCd.clear(); });
        OpenHome(player, Normal);
        // The first pass leaves the prologue marked as read, so the second opens without the
        // story.
        if (playsPrologue)
        {
            Playtest::UntilReading(player);
            Playtest::LeaveStory(player);
        }
        player.UntilControl("Entry");
        player.Settle();
        EXPECT_TRUE(Playtest::View::Dialogs().empty()) << playsPrologue << player.Describe();
        EXPECT_TRUE(player.CanTap("Entry")) << playsPrologue;
    }
    // Two choices, one for each pass, show that both really went the way of a first visit. Without
    // this the missing dialogs would prove little.
    EXPECT_EQ(server.Count("collect/touch/select"), 2);
    EXPECT_EQ(server.Count("collect/item/info"), 0) << "No first present is fetched for an event not joined.";
}

TEST_F(Journey, TheClockTakesThePageThroughTheTallyTheRankingAloneAndTheEnd)
{
    server.World().PutCollectEventFirst(Normal);
    // Moves to a time counted from Today and restarts, so that the app starts afresh under it. The
    // half days used below keep twelve hours away from a change of day: 15 * 86400 + 43200 is
    // 1339200 seconds, the middle of the day that begins 15 days after Today. The little that a
    // login adds cannot reach the next phase.
    const auto at = [&](std::int64_t seconds) {
        server.World().SetClock(server.World().Tables().Today() + seconds);
        player.Restart();
    };
    // The tally: the play period is over, the ranking is being counted.
    at(15 * Day + Day / 2);
    OpenHome(player, Normal);
    player.UntilControl("UseItem");
    player.Settle();
    EXPECT_TRUE(player.Sees("活動已經結束，排名公布中"));
    EXPECT_TRUE(player.Sees("統計中"));
    EXPECT_FALSE(player.CanTap("Schedule"));

    // The ranking alone: counted, and the veteran spent nothing.
    at(16 * Day + Day / 2);
    OpenHome(player, Normal);
    player.UntilText("未進入排名");

    // Over: the event-ended message leads to the home page.
    at(18 * Day + Day / 2);
    OpenHome(player, Normal);
    player.UntilText("目前不在活動期間內");
    player.Tap("MessageBox/Close");
    player.Until("MyPageScene");
}

/// Homes of kinds that name no route: the vote's, the flower event's and the plain event of one route.
class RoutelessHome : public Journey, public testing::WithParamInterface<const char*>
{
};

TEST_P(RoutelessHome, OpensItsStatusWithTheCounts)
{
    Playtest::AllSamples().at(GetParam()).Show(player);
    const auto home = player.Find<App::CollectEvent::CollectEventMypageController>();
    // Both rectangles are in world coordinates, so their upper edges can be subtracted. The gap
    // may be as large as the theme's S space, with 1 to spare.
    const App::Rect panel = home->Owner()->FindDescendant("EventStatus")->WorldBounds();
    const App::Rect counts = home->totalCountLabelText->Owner()->WorldBounds();
    // No empty row above them, only the panel's padding; the engine's y points up.
    EXPECT_LE(panel.Max().y - counts.Max().y, App::CommonUI::Theme::Space::S + 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoutelessHome,
                         testing::Values("CollectEventHomeVote", "CollectEventHomeContribute",
                                         "CollectEventMyPageScene"));

}

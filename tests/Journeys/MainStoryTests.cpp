// From the chapter list through paying, reading and the rewards, and on to the next ticket.
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Story.h"
#include "App/StoryScene/StoryList/StoryListSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"
#include "Journeys/Journey.h"
#include "Vestra/User/UserConfig.h"
#include "sandbox/Economy.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/StoryStates.h"

using namespace App;
using namespace Playtest;
namespace Name = SceneConst::Name;

namespace
{

// The confirming button of a dialog with two. That it can be tapped also serves as the sign that
// the next ticket is on offer.
constexpr char Yes[] = "Right/Positive";
constexpr char Unavailable[] = "這個功能目前尚未開放";

// Steps shared by the journeys through story "1". Progress and holdings are read from the server's
// saved player, so a check sees what was stored and not just what the screen shows.
class MainStory : public Journey
{
protected:
    Sandbox::Reading Reading() { return server.Saved().stories.at("1").reading; }

    /// Free, limited and normal tickets, and gems.
    std::array<std::int64_t, 4> Holdings()
    {
        // The four figures come from one copy of the player, so they belong to the same moment.
        const Sandbox::Player saved = server.Saved();
        return {saved.freeTickets.value, CountOf(saved, Sandbox::ItemCd::LimitedStoryTicket),
                CountOf(saved, Sandbox::ItemCd::StoryTicket), saved.Gems()};
    }

    /// Reads the ticket under way, and pages through its rewards until `isPast` them.
    void ReadThrough(const std::function<bool()>& isPast, int option = 1)
    {
        // The number of reward pages differs from ticket to ticket, so the loop asks `isPast`
        // before each tap and gives up after 20 pages.
        ReadToEnd(player, option);
        player.UntilControl("Next");
        for (int page = 0; page < 20 && !isPast(); ++page)
        {
            player.Tap("Next");
            // After the last page "Next" doesn't come back, so `isPast` has to end this wait too.
            player.Until("the next page", [&] { return isPast() || (player.CanTap("Next") && !View::IsLoading()); });
            player.Wait(1);
        }
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(isPast()) << player.Describe();
    }

    void ReadThroughTo(const char* control, int option = 1)
    {
        ReadThrough([&] { return player.CanTap(control); }, option);
    }

    void ExpectNoticeThenList()
    {
        player.UntilText(Unavailable);
        player.Until("the list",
                     [&] { return player.Find<StoryScene::StoryListSceneController>() && !View::IsLoading(); });
        player.Settle();
    }

    /// The first ticket is under way; pays for the next four as they are offered.
    void ReadOnToTheLastTicket()
    {
        // Begins at 2, as ticket 1 is being read. The last pass pays for ticket 5 but doesn't read
        // it, so the caller follows with a ReadThrough of its own.
        for (int ticketNo = 2; ticketNo <= 5; ++ticketNo)
        {
            ReadThroughTo(Yes);
            // The saved reading stands at the ticket on offer before that ticket is paid for.
            ASSERT_EQ(Reading().ticketNo, ticketNo);
            player.Tap(Yes);
        }
    }
};

}

// The veteran stands two tickets from the chapter's end: the first leads to the offer of episode
// 5, the second to the choice of routes.
TEST_F(MainStory, TheVeteranReadsTheChapterToItsEndAndIsOfferedTheRoutes)
{
    TapInStoryList(player);
    const auto before = Holdings();
    const int loveB = Reading().loveB;
    player.Tap(Yes);
    ReadThroughTo(Yes, /*option=*/2);
    EXPECT_EQ(Holdings()[0], before[0] - 1);
    EXPECT_GT(Reading().loveB, loveB);
    EXPECT_TRUE(player.Sees("第1章 第5話"));

    player.Tap(Yes);
    ReadThroughTo("RouteA");
    EXPECT_EQ(server.Last("story/completeticket")["ticket_cd"], "1_common_5");
    EXPECT_EQ(Holdings()[0], before[0] - 2);
    EXPECT_TRUE(server.Saved().cards.contains("card_1_3"));
    // The chapter is read to its end, so no ticket under way is left to load.
    EXPECT_FALSE(TicketProgression::Load());
}

TEST_F(MainStory, EachWayOfPayingIsUsedInItsTurn)
{
    SetReading(player, {.chapterCd = "1_common"});
    SetPurse(player, {.freeTickets = 1, .limitedTickets = 1, .tickets = 1, .gems = 15});
    // Each row has an offer's words and what Holdings() gives once that offer is paid and read.
    // The order is free, limited, normal, then gems, where 15 - 10 = 5 are left: too few for a
    // fifth offer.
    const std::pair<const char*, std::array<std::int64_t, 4>> turns[]{{"（免費）", {0, 1, 1, 15}},
                                                                      {"要使用限時故事券", {0, 0, 1, 15}},
                                                                      {"要使用故事券", {0, 0, 0, 15}},
                                                                      {"要使用寶石", {0, 0, 0, 5}}};
    TapInStoryList(player);
    for (const auto& [offer, left] : turns)
    {
        EXPECT_TRUE(player.Sees(offer)) << offer;
        player.Tap(Yes);
        ReadThroughTo(Yes);
        EXPECT_EQ(Holdings(), left) << offer;
    }
    EXPECT_TRUE(player.Sees("都不夠了"));
}

TEST_F(MainStory, AChosenRouteIsReadToItsEnding)
{
    AwaitRouteChoice(player, 2, 6);
    player.Open(Name::StoryScene);
    player.Tap("RouteB");
    player.Tap(Yes);
    // The route takes a second yes, given under the warning that the other can't be chosen
    // afterwards.
    player.UntilText("不能改選路線 A");
    player.Tap(Yes);
    ReadOnToTheLastTicket();
    ReadThrough([&] { return player.Sees("閱讀後日談"); });
    EXPECT_THAT(server.Saved().stories.at("1").clearedRoutes, testing::ElementsAre("b"));
    EXPECT_FALSE(player.Sees("路線 A・暖陽"));
}

TEST_F(MainStory, TheEpilogueButtonOfAClosingDialogIsNotTaken)
{
    AwaitEpilogueChoice(player, 14, 6);
    player.Open(Name::StoryScene);
    // The button's point is noted while the dialog is open, so that the later tap lands where the
    // button was without looking for it.
    const Vec2 read = player.UntilControl("ReadEpilogue").point;
    player.Tap("Dialog/Close");
    player.Tap(read);
    player.Settle();
    EXPECT_TRUE(View::TakesInput());
    EXPECT_EQ(View::Scene(), Name::StoryScene);
}

TEST_F(MainStory, TheEpilogueIsChosenResumedAndReadUntilANewPartnerIsDue)
{
    AwaitEpilogueChoice(player, 14, 6);
    player.Open(Name::StoryScene);
    player.Tap("ReadEpilogue");
    UntilReading(player);
    EXPECT_EQ(Reading().chapterCd, "1_ep_a");

    player.Restart();
    player.Open(Name::StoryScene);
    player.Tap("Left/Positive");
    UntilReading(player);
    // Neither the start of the epilogue nor its resumption goes through the main story's ticket
    // request.
    EXPECT_EQ(server.Count("story/validmain"), 0);

    // An empty scene takes the place of partner selection, so the epilogue's end is told by its
    // being loaded.
    Service<Scenes>().Register(Name::ChangePartnerScene, [] { return Node(); });
    Vestra::User::UserConfig::SetStoreReviewModalShowedFlg(true);
    ReadOnToTheLastTicket();
    ReadThrough([] { return Service<Scenes>().IsLoaded(Name::ChangePartnerScene); });
    EXPECT_TRUE(Reading().finished);
}

TEST_F(MainStory, ALeftStoryGoesHomeAndIsOfferedAgainInTheList)
{
    Service<Scenes>().Register(Name::MyPageScene, [] { return Node(); });
    TapInStoryList(player);
    player.Tap(Yes);
    LeaveStory(player);
    player.Until("the home page", [] { return Service<Scenes>().IsLoaded(Name::MyPageScene); });
    player.Open(Name::StoryScene);
    player.Tap("Left/Positive");
    UntilReading(player);
}

TEST_F(MainStory, TheEpilogueEndsInPartnerSelection)
{
    // The server's reading and the app's saved progression are put at the same place, ticket 5 of
    // "1_ep_b", so one ticket is left to read.
    SetReading(player, {.chapterCd = "1_ep_b", .ticketNo = 5, .route = "b"});
    TicketProgression(StoryKind::Epilogue, "1_ep_b", "1_ep_b_5", "", 5).Save();
    Vestra::User::UserConfig::SetStoreReviewModalShowedFlg(true);
    player.Open(Name::StoryScene);
    player.Tap("Left/Positive");
    ReadThrough([&] { return View::Scene() == Name::ChangePartnerScene; });
    player.Until(Name::ChangePartnerScene);
    EXPECT_TRUE(player.CanTap("MainSeason")) << "Nothing stands in the way of a new choice.";
}

TEST_F(MainStory, ARefusedFirstTicketLeavesTheListOnTheChosenRoute)
{
    for (const char* line : {"API Call Error", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    AwaitRouteChoice(player, 2, 6);
    player.Open(Name::StoryScene);
    // This reference turns false once its controller is gone, which is how the wait below tells
    // the new list from the old one.
    const auto outdated = player.Find<StoryScene::StoryListSceneController>();
    server.World().Fail("story/validmain", "1412");
    player.Tap("RouteB");
    player.Tap(Yes);
    player.UntilText("不能改選路線 A");
    player.Tap(Yes);
    player.Until("the refusal", [&] { return server.Count("story/validmain") == 1; });
    player.Settle();
    player.Tap("Close");
    player.Until("a new list", [&] { return !outdated; });
    player.UntilControl("HeaderMenu");
    EXPECT_FALSE(player.CanTap("RouteB"));
    EXPECT_FALSE(player.Sees("路線 A・暖陽"));
}

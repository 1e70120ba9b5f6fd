#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Const/SceneConst.h"
#include "Journeys/FooterTabs.h"
#include "Journeys/HandOverGaps.h"
#include "Journeys/Journey.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/RandomWalk.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Road.h"

using namespace App;
using namespace Playtest;
using Journeys::TapThroughTheGap;
namespace Name = SceneConst::Name;
namespace Tutorial = Sandbox::Tutorial;

namespace
{

/// Every button of the home page that the tutorial locks, by its name.
constexpr const char* HomeButtons[] = {
    "MYPAGE_BUTTON_PRESENT",
    "MYPAGE_BUTTON_NOTICE",
    "MYPAGE_BUTTON_PANEL_CHALLENGE",
    "MYPAGE_BUTTON_EXCHANGE_SHOP",
    "MYPAGE_BUTTON_AD_LIST",
    "MYPAGE_BUTTON_GEM_SHOP",
    "MYPAGE_BUTTON_STORY",
    "MYPAGE_BUTTON_MINIGAME",
    "MYPAGE_BUTTON_AVATAR",
    "MYPAGE_BUTTON_COMMU",
    "PrevCard",
    "NextCard",
    "FooterEvent",
    "FooterShop",
    "FooterCollection",
    "FooterGacha",
    "HeaderMenu",
};

void ExpectOnlyOpen(Player& player, std::string_view open)
{
    for (const char* button : HomeButtons)
        EXPECT_EQ(player.CanTap(button), button == open) << button;
}

using Road = NewPlayerJourney;

// Tapping alone, from the first start to the home page with everything open.
TEST_F(Road, ANewPlayerTapsFromTheFirstStartToTheEndOfTheTutorial)
{
    std::int64_t gold = 0;
    // Every screen of the first run lights its own tab or none, but for the tab just tapped on the way out.
    std::set<std::string> otherTabs;
    std::string lastLit;
    int framesLit = 0;
    player.afterFrame = [&] {
        std::string lit = View::TakesInput() ? Journeys::AnotherTabLit() : "";
        framesLit = !lit.empty() && lit == lastLit ? framesLit + 1 : 0;
        if (framesLit == Journeys::FramesOfAScreen)
            otherTabs.insert(lit);
        lastLit = std::move(lit);
    };
    WalkTheTutorial(player, [&](RoadStop stop) {
        switch (stop)
        {
        case RoadStop::PartnerChosen: EXPECT_EQ(server.Saved().tutorialId, Tutorial::PartnerChosen); break;
        case RoadStop::HomeBeforeTheDraw: ExpectOnlyOpen(player, "FooterGacha"); break;
        case RoadStop::FirstDrawn: EXPECT_EQ(server.Saved().tutorialId, Tutorial::GachaEnd); break;
        case RoadStop::MinigamePlayed: EXPECT_EQ(server.Saved().tutorialId, Tutorial::MinigameEnd); break;
        case RoadStop::HomeBeforeTheStory: ExpectOnlyOpen(player, "MYPAGE_BUTTON_STORY"); break;
        case RoadStop::FirstPresents: gold = server.Saved().gold; break;
        case RoadStop::End:
            EXPECT_EQ(server.Saved().tutorialId, Tutorial::End);
            EXPECT_EQ(player.Shortcuts(), 0);
            // The first presents' coins and the day's stamp's, which waits in the box beside them.
            EXPECT_EQ(server.Saved().gold, gold + 1000);
            for (const char* button : HomeButtons)
                EXPECT_TRUE(player.CanTap(button)) << button << "\n" << player.Describe();
            break;
        }
    });
    player.afterFrame = {};
    EXPECT_THAT(otherTabs, testing::IsEmpty());
}

/// What a hand-over of the first run leads to, and controls of the pages and dialogs beneath it, which the first run
/// must not let a tap reach before the next step stands: none where they have no control of their own, and those that
/// lead on where the way to the next step is tapped too, as through the draw's animation.
struct Gap
{
    HandOver handOver;
    std::string_view next;
    std::vector<std::string_view> beneath;
};

const Gap Gaps[] = {
    {HandOver::TermsAgreed, "Start", {"TakeOver"}},
    {HandOver::DownloadDone, "收件人該怎麼稱呼", {}},
    {HandOver::NameConfirmed, "歡迎回到汐燈鎮", {}},
    {HandOver::PrologueEnded, "故事大綱", {}},
    {HandOver::PartnerChosen, "Right/Positive", {"Peeping"}},
    {HandOver::PartnerConfirmed, "妳的故事開始了", {"Left/Negative"}},
    {HandOver::CardReceived, "歡迎來到汐燈鎮", {"Peeping"}},
    {HandOver::Welcomed, "第一張卡片", {"FooterGacha"}},
    {HandOver::DrawTopEntered, "轉蛋可以抽到卡片", {"TenDraw"}},
    {HandOver::DrawPaid, "自動合成", {"Skip", "TapArea", "Next"}},
    {HandOver::DeckEntered, "剛抽到的卡片", {}},
    {HandOver::DeckReady, "鎮上的大家都在等信", {}},
    {HandOver::MinigameLeft, "接下來回到首頁", {}},
    {HandOver::HomeAgain, "從「故事」繼續你們的故事吧", {"MYPAGE_BUTTON_STORY"}},
    {HandOver::StoryListEntered, "開始妳的故事", {}},
};

// A player who taps about between one step of the first run and the next still meets the next, and the road leads on
// to the end of the tutorial.
TEST_F(Road, EveryHandOverOfTheFirstRunHoldsInputUntilItsNextStep)
{
    std::set<HandOver> met;
    WalkTheTutorial(player, {}, [&](HandOver handOver) {
        const auto gap = std::ranges::find(Gaps, handOver, &Gap::handOver);
        ASSERT_NE(gap, std::end(Gaps)) << "a hand-over without its row: " << static_cast<int>(handOver);
        met.insert(handOver);
        TapThroughTheGap(player, gap->next, gap->beneath, std::to_string(static_cast<int>(handOver)));
    });
    EXPECT_EQ(met.size(), std::size(Gaps));
    EXPECT_EQ(server.Saved().tutorialId, Tutorial::End);
}

// Back on the home's first page of the tutorial leads on as its button does, to the arrow that the page promises.
TEST_F(Road, TheBackKeyOnTheHomesFirstPageShowsTheWayToTheDraw)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) { call.player.tutorialId = Tutorial::PartnerChosen; });
    player.Open(Name::MyPageScene);
    ASSERT_TRUE(player.Sees("第一張卡片"));
    player.Back();
    player.Settle();
    EXPECT_FALSE(player.Sees("第一張卡片"));
    EXPECT_TRUE(Resolve<Common::Chrome::FooterController>().footerGachaTutorialArrow->IsActive());
}

class RandomWalk : public NewPlayerJourney, public testing::WithParamInterface<std::uint32_t>
{
};

// A new player who taps at random from the first start, never waiting for a screen to settle, ends the tutorial.
TEST_P(RandomWalk, FromTheFirstStartEndsTheTutorial)
{
    constexpr int MostTaps = 500;
    const FirstRunWalk walk = WalkTheFirstRunAtRandom(player, GetParam(), MostTaps);
    EXPECT_TRUE(walk.home) << player.Describe();
    EXPECT_TRUE(walk.tutorialEnd) << "after " << walk.taps << " taps\n" << player.Describe();
}

// Seeds 10 and 19 tap yes as the first partner's question fades in and no after it, which once left the card's dialog
// dead.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, testing::Values<std::uint32_t>(1, 2, 3, 4, 10, 19));

class VeteransDay : public Journey
{
protected:
    /// Taps, letting each land before the next.
    void Taps(std::initializer_list<std::string_view> controls)
    {
        for (std::string_view control : controls)
        {
            player.Tap(control);
            player.Settle();
        }
    }
};

// A day of a returning player, every step of it tapped from the home page.
TEST_F(VeteransDay, GoesEverywhereFromTheHomePage)
{
    UntilHome(player);
    EXPECT_EQ(server.Count("loginstamp/save"), 1);
    EXPECT_EQ(server.Count("entryflash/read"), 1);

    // The next chapter of the story, read with a free ticket.
    const int readTickets = server.Count("story/completeticket");
    Taps({"MYPAGE_BUTTON_STORY", "Chapter", "Right/Positive"});
    ReadToEnd(player);
    player.UntilControl("Next");
    EXPECT_EQ(server.Count("story/completeticket"), readTickets + 1);
    GoHome(player);

    // Ten cards drawn with gems.
    const std::int64_t gems = server.Saved().Gems();
    Taps({"FooterGacha", "TenDraw", "Right/Positive"});
    UntilGachaResult(player);
    EXPECT_LT(server.Saved().Gems(), gems);
    // The duplicates' synthesis is told first.
    while (!player.CanTap("FooterMyPage"))
    {
        player.Tap(player.CanTap("Close") ? "Close" : "Center/Positive");
        player.Settle();
    }
    GoHome(player);

    // The deck gets a second card, saved on leaving.
    Taps({"HeaderMenu", "Card", "編組牌組", "card_2_5", "Position2"});
    player.Tap("HeaderBack");
    player.Until(Name::CardTopScene);
    EXPECT_EQ(server.Saved().decks.front().cards[1], "card_2_5");
    GoHome(player);

    // A round of the mini-game.
    const std::size_t plays = server.Saved().plays.size();
    Taps({"MYPAGE_BUTTON_MINIGAME", "OnePlay"});
    PlayMinigameThrough(player, "BoxRight");
    player.UntilText("要追蹤這位玩家嗎？");
    player.Tap("Dialog/Center/Positive");
    UntilMinigameResultEnds(player);
    EXPECT_EQ(server.Saved().plays.size(), plays + 1);
    player.Tap("TouchScreen");
    player.Until(Name::MinigameTopScene);
    GoHome(player);

    // The presents, all taken.
    const std::int64_t gold = server.Saved().gold;
    Taps({"MYPAGE_BUTTON_PRESENT", "ReceiveAll", "Right/Positive"});
    player.Tap("Center/Positive");
    EXPECT_GT(server.Saved().gold, gold);
    GoHome(player);

    // A story ticket bought for gold in the item shop.
    const std::int64_t goldBefore = server.Saved().gold;
    Taps({"FooterShop", "ItemShop"});
    player.UntilText("心之鑰");
    Taps({"Item_SIC_STORY_TICKET_GOLD/Buy", "Right/Positive"});
    player.UntilText("購買完成");
    // A toast of the mini-game's items may stand above it, with a close of its own.
    player.Tap("Dialog/Close");
    EXPECT_EQ(server.Saved().gold, goldBefore - 2000);
    GoHome(player);

    // The story event's home and its ranking.
    Taps({"EventEntrance", "Ranking"});
    player.Until(Name::ScenarioEventRankingScene);
    GoHome(player);

    // A character's stills in the collection.
    Taps({"FooterCollection", "Chara1", "插圖"});
    player.Until(Name::CollectionStillScene);
    GoHome(player);

    // The player's own profile.
    Taps({"HeaderMenu", "MyProfile"});
    player.Until(Name::MyProfileScene);
    EXPECT_TRUE(player.Sees(server.Saved().SearchCode()));
    GoHome(player);
    EXPECT_EQ(player.Shortcuts(), 0);
}

}

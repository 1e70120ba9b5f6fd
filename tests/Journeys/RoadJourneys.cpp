#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Const/SceneConst.h"
#include "Journeys/Journey.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/Reading.h"

using namespace App;
using namespace Playtest;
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

/// The newest card, the first of the deck editor's list below the positions.
std::string FirstCardOfTheList()
{
    for (const Control& control : View::Controls())
        if (const std::string name = control.path.substr(control.path.rfind('/') + 1); name.starts_with("card_"))
            return name;
    throw Failure("no card in the list");
}

class Road : public NewPlayerJourney
{
protected:
    void UntilTutorial(int tutorialId)
    {
        player.Until(fmt::format("tutorial {}", tutorialId), [&] { return server.Saved().tutorialId == tutorialId; });
    }
};

// Tapping alone, from the first start to the home page with everything open.
TEST_F(Road, ANewPlayerTapsFromTheFirstStartToTheEndOfTheTutorial)
{
    // The first start: the terms, the download with the opening movie, the name and the prologue.
    player.Tap("Attention");
    player.UntilText("第一條");
    UntilTitle(player);
    player.Tap("Start");
    player.Tap("Right/Positive");
    player.UntilText("100%");
    player.Tap("Next");
    player.Until(Name::NameEntryScene);
    player.Fill("Name", "海棠");
    player.Tap("Center/Positive");
    player.Tap("Right/Positive");
    player.Tap("開始故事");
    player.Tap("開始閱讀");
    ReadToEnd(player);
    player.Tap("Next");
    ReadToEnd(player);
    player.Tap("ChoosePartner");

    // The partner, and the home page that sends the player on to the gacha alone.
    player.Until(Name::ChangePartnerScene);
    ChooseFirstPartner(player, "予澄");
    EXPECT_EQ(server.Saved().tutorialId, Tutorial::PartnerChosen);
    player.UntilText("第一張卡片");
    player.Tap("Center/Positive");
    player.Settle();
    for (const char* button : HomeButtons)
        EXPECT_EQ(player.CanTap(button), std::string_view(button) == "FooterGacha") << button;

    // The first draw, on the house.
    player.Tap("FooterGacha");
    player.Until(Name::GachaScene);
    player.Tap("Center/Positive");
    player.Tap("Left/Negative");
    player.Tap("TenDraw");
    player.UntilText("這次不需要寶石。");
    player.Tap("Center/Positive");
    UntilGachaResult(player);
    EXPECT_EQ(server.Saved().tutorialId, Tutorial::GachaEnd);
    while (!player.CanTap("Next"))
    {
        player.Tap(player.CanTap("Close") ? "Close" : "Center/Positive");
        player.Settle();
    }
    player.Tap("Next");

    // The deck: the card just drawn goes second.
    player.Until(Name::DeckOrganizeEditScene);
    player.UntilText("剛抽到的卡片");
    player.Tap("Center/Positive");
    player.UntilText("先點選下方的新卡片");
    player.Tap("Center/Positive");
    player.Settle();
    player.Tap(FirstCardOfTheList());
    player.Settle();
    player.Tap("Position2");
    player.UntilText("牌組準備好了");
    player.Tap("Center/Positive");
    UntilTutorial(Tutorial::DeckEnd);

    // The mini-game's ten-play.
    player.Until(Name::MinigameTopScene);
    player.UntilText("鎮上的大家都在等信");
    player.Tap("Center/Positive");
    player.UntilText("先試試「連續送信」吧");
    player.Tap("Center/Positive");
    player.Tap("TenPlay");
    PlayMinigameThrough(player, "BoxLeft");
    UntilMinigameResultEnds(player);
    EXPECT_EQ(server.Saved().tutorialId, Tutorial::MinigameEnd);
    player.Tap("TouchScreen");
    player.UntilText("接下來回到首頁");
    player.Tap("Center/Positive");

    // Home, where the story alone leads on, and the story list that ends the tutorial.
    player.Until(Name::MyPageScene);
    player.UntilText("從「故事」繼續你們的故事吧");
    player.Tap("MessageBox/Close");
    player.Settle();
    for (const char* button : HomeButtons)
        EXPECT_EQ(player.CanTap(button), std::string_view(button) == "MYPAGE_BUTTON_STORY") << button;
    player.Tap("MYPAGE_BUTTON_STORY");
    player.Until(Name::StoryScene);
    player.Tap("Center/Positive");
    player.Tap("查看");
    player.Tap("Close");
    player.UntilControl("Chapter");
    UntilTutorial(Tutorial::End);

    // Back home, where the first presents wait, and then everything is open.
    player.Tap("FooterMyPage");
    player.Until(Name::MyPageScene);
    PassTheHomeQueue(player);
    player.Until(Name::PresentBoxScene);
    player.Tap("Center/Positive");
    player.Tap("略過");
    const std::int64_t gold = server.Saved().gold;
    player.Tap("ReceiveAll");
    player.Tap("Right/Positive");
    player.Tap("Center/Positive");
    EXPECT_EQ(server.Saved().gold, gold + 500);
    GoHome(player);
    for (const char* button : HomeButtons)
        EXPECT_TRUE(player.CanTap(button)) << button << "\n" << player.Describe();
}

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
    Taps({"Buy[1]", "Right/Positive"});
    player.UntilText("購買完成");
    player.Tap("Close");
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
}

}

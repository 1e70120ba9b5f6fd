/*
 * Walks through the bonus lists of story, partner, contribute and party events, each with its own
 * tabs and pages. A journey opens the list from the event's home, by direct navigation or by an
 * action, then switches tabs and checks texts, requests and rows. Two helpers read the live cells,
 * because emblems and leftover rows cannot be judged from the texts on screen.
 */
#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Api/Response/ActionParameter.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/EventBonusList/EventBonusListCells.h"
#include "App/EventBonusList/EventBonusListController.h"
#include "App/EventBonusList/ScenarioEventBonusListController.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/PartyEvent.h"
#include "App/Navigation/ScenarioEvent.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/SceneManager/DeepLinkManager.h"
#include "sandbox/Economy.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/View.h"

using namespace App;
using namespace Playtest;
namespace Name = App::SceneConst::Name;

namespace
{

/// The medal or emblem beside the label of each bonus row that shows, by the label.
std::map<std::string, std::string> RowEmblems(Player& player)
{
    std::map<std::string, std::string> emblems;
    for (const auto& row : player.FindShown<EventBonusList::EventBonusListRootCell>())
    {
        const Ref<SceneObject> shown = row->bonusEmblem->GetSelect();
        // A row with nothing selected, or with no image or sprite, is still entered with an empty
        // name, so it can be told from a row that is not shown. Rows with the same label overwrite
        // one another.
        const Ref<Image> image = shown ? shown->GetComponent<Image>() : nullptr;
        emblems[row->bonusLabelText->GetText()] = image && image->GetSprite() ? image->GetSprite()->name : "";
    }
    return emblems;
}

/// The rows that the partner pages have made.
int PartnerRows(Player& player)
{
    // The story event's bonus list must be open, since the result is used without a check.
    const auto list = player.Find<EventBonusList::ScenarioEventBonusListController>();
    int rows = 0;
    for (const auto& page : {list->partnerLovePBonusContent, list->partnerRankingBonusContent})
        for (const auto& child : page->Children())
            rows += child->IsActive() && child->GetComponent<EventBonusList::EventBonusListRootCell>() ? 1 : 0;
    return rows;
}

}

TEST_F(Journey, TheStoryEventsBonusListOpensFromItsHomeWithItsClearAndRankingPages)
{
    player.Open(Name::ScenarioEventMyPageScene);
    player.UntilText("程野路線");
    // The home may open with dialogs of its own, which are closed before the button beneath them
    // is tapped.
    Playtest::EventBonuses::CloseAll(player);
    player.Tap("BonusList");
    player.Until(Name::ScenarioEventBonusListScene);
    EXPECT_EQ(server.Last("event/bonus/specialitem")["event_cd"], "event_1");
    EXPECT_TRUE(player.Sees("活動限定的服飾，收下就能穿上。"));

    player.Tap("TabMiddle");
    player.UntilText("滿街燈火");
    // An early bonus shows its window, which has closed for a player who has not reached it.
    EXPECT_TRUE(player.Sees("活動前三天走到任一結局"));
    EXPECT_TRUE(player.Sees("已經截止"));
    EXPECT_TRUE(player.Sees("金幣×500"));
    // The rows' texts are there even in a list of no height; its scroll bar spans what the list shows.
    const auto bar = Playtest::View::FindControl("ScenarioEventBonusList");
    // Stops here with a description of the screen, as the next line reads the control's size.
    ASSERT_TRUE(bar) << player.Describe();
    EXPECT_GT(bar->rect.height, 600);

    player.Tap("TabRight");
    player.UntilText("點燈排行　第1名");
    EXPECT_TRUE(player.Sees("點燈排行　第2～100名"));
    // Each range wears the medal of its best place.
    EXPECT_THAT(RowEmblems(player), testing::IsSupersetOf({testing::Pair("點燈排行　第1名", "common_rank_1"),
                                                           testing::Pair("點燈排行　第2～100名", "common_rank_2")}));
    // A text from the middle tab must be gone, which shows that the tabs replace each other's
    // rows.
    EXPECT_FALSE(player.Sees("滿街燈火"));
    EXPECT_FALSE(player.CanTap("CategoryAll")) << "A ranking of the players alone has no categories.";

    player.Tap("HeaderBack");
    player.Until(Name::ScenarioEventMyPageScene);
}

TEST_F(Journey, APartnerEventsBonusListShowsEachPartnersPages)
{
    player.LogIn();
    Navigation::ScenarioEventBonusList::ChangeScene("event_2", EventKind::ScenarioEvent);
    player.Until(Name::ScenarioEventBonusListScene);
    EXPECT_EQ(server.Last("event/ranking/partnerstatus")["event_cd"], "event_2");
    // Without overall love-point rewards the love-point tab opens on the partners.
    player.Tap("TabMiddle");
    player.UntilControl("BonusPartner");
    EXPECT_TRUE(player.Find<EventBonusList::ScenarioEventBonusListController>()->IsLargeCell());
    // A tile that the list's edge cuts is narrower on screen than its twins.
    int tiles = 0;
    for (const Playtest::Control& control : Playtest::View::Controls())
        if (control.path.find("BonusPartner") != std::string::npos)
        {
            ++tiles;
            // A tile may differ by 1 from the full width of 229, so one that is cut by more than
            // that fails.
            EXPECT_NEAR(control.rect.width, 229, 1) << control.path << " shows whole";
        }
    EXPECT_EQ(tiles, 3);

    player.Tap("BonusPartner");
    player.UntilText("韓嶼的搭檔獎勵");
    EXPECT_TRUE(player.Sees("和韓嶼的搭檔點數達到 200")) << "as the event's home counts his points";
    EXPECT_TRUE(player.Sees("每多 500 點再拿一份")) << "A loop bonus shows its own words.";
    // One row for reaching 200 points and one for the bonus that repeats each 500.
    EXPECT_EQ(PartnerRows(player), 2);
    player.Tap("BackToPartners");
    player.UntilControl("BonusPartner");
    player.Tap("BonusPartner");
    player.UntilText("韓嶼的搭檔獎勵");
    // Rows added late would be missed by an early count, so everything comes to rest first.
    player.Settle();
    EXPECT_EQ(PartnerRows(player), 2) << "A second visit replaces the rows.";

    player.Tap("TabRight");
    player.UntilText("搭檔排行獎勵　第1～100名");
    player.Tap("CategoryPartner");
    player.UntilControl("BonusPartner");
    player.Tap("BonusPartner");
    player.UntilText("韓嶼的搭檔排行獎勵");
    EXPECT_TRUE(player.Sees("韓嶼的搭檔排行　第1～10名"));
    EXPECT_FALSE(player.Sees("景初的搭檔排行　第1～10名"));
    // The helper counts the love-point page too, so a single row also proves that the two from the
    // earlier visit are gone.
    EXPECT_EQ(PartnerRows(player), 1);
    player.Tap("CategoryAll");
    player.UntilText("搭檔排行獎勵　第1～100名");
    player.Settle();
    // Going back to the overall ranking must clear the partner's rows as well.
    EXPECT_EQ(PartnerRows(player), 0);
}

TEST_F(Journey, AContributeEventsBonusListHasFourTabsWithALetterAndAStoryReplay)
{
    // The rest of the journey relies on this event being put first, so a failure ends the test at
    // once.
    ASSERT_TRUE(server.World().PutCollectEventFirst("event_5"));
    // The player has been sent the letters that the event's bonuses give.
    server.Edit([](Sandbox::Call& call) {
        // Collects the letters from the event's own bonus data, so the player holds whichever ones
        // it lists. This happens before the login, so the session starts with them.
        const Sandbox::Row event =
            call.masters.Table("collect").Find("collect_mst_list", "event_cd", "event_5")["bonus_list"];
        for (const Sandbox::Row bonus : event.List("collection_bonus"))
            for (const Sandbox::Row letter : bonus.List("letter_list"))
                Keep(call, call.player.letters, letter.Text("letter_cd"));
    });
    player.LogIn();
    Navigation::CollectEventMypage::ChangeScene("event_5");
    player.Until(Name::CollectEventMyPageScene);
    player.Settle();
    // A first visit explains the event and gives its first present.
    player.UntilText("花束心意的玩法");
    player.Tap("下一步");
    player.Tap("關閉");
    player.UntilText("參加禮物");
    player.Tap("收下");
    // The bonus button is tapped only when no dialog is left open.
    player.Until("the dialog to close", [] { return View::Dialogs().empty(); });
    player.Tap("BonusList");
    player.Until(Name::CollectEventBonusListScene);
    EXPECT_EQ(server.Last("collect/bonus/earlylist")["event_cd"], "event_5");
    EXPECT_EQ(server.Last("collect/ranking/votestatus")["event_cd"], "event_5") << "A contribute event's votes count.";
    EXPECT_TRUE(player.Sees("早鳥銀獎"));

    player.Tap("TabStory");
    player.UntilText("燈油的味道");
    EXPECT_FALSE(player.Sees("玫瑰蝴蝶結")) << "The story tab shows only the stories.";
    player.Tap("閱讀故事");
    UntilReading(player);
    LeaveStory(player);
    player.Until(Name::CollectEventBonusListScene);
    // The story's title must show with no tap on a tab, so the list comes back on the tab that was
    // left.
    player.UntilText("燈油的味道");

    player.Tap("TabAvatar");
    player.UntilText("玫瑰蝴蝶結");

    player.Tap("TabLast");
    player.UntilText("閱讀信件");
    // The list keeps the letter as it found it, so each reading tells the server again.
    for (int reading = 1; reading <= 2; ++reading)
    {
        player.Tap("閱讀信件");
        player.UntilText("給 小晴");
        EXPECT_EQ(server.Count("letter/read"), reading);
        player.Tap("CloseLetter");
        player.Settle();
    }
    player.Tap("HeaderBack");
    player.Until(Name::CollectEventMyPageScene);
}

TEST_F(Journey, TheCollectBonusListOpenedByAnActionWithoutAnEventSaysTheEventIsOver)
{
    player.LogIn();
    // The action names the scene and nothing else, so the list opens without an event code.
    const auto action = ReadRecord<Api::ActionParameter>(JsonObject{{"scene_name", "collectevent_bonuslist"}});
    ActionRunner::Run(action, &Resolve<Vestra::SceneManager::DeepLinkManager>(), [] {});
    player.UntilText("活動已結束");
    player.Tap("Close");
    // With no event to go back to, closing the notice leads to the player's own page.
    player.Until(Name::MyPageScene);
}

TEST_F(Journey, ThePartyBonusListShowsItsEarlyRankingLevelAndPointBonuses)
{
    // The home page first gives the day's visit present.
    player.Open(Name::PartyEventMypageScene);
    player.UntilText("來訪禮物");
    player.Tap("Center/Positive");
    // Waits for the button after the visit present has been accepted, since the list is opened
    // from there.
    player.UntilControl("Bonuses");
    player.Settle();
    player.Tap("Bonuses");
    player.Until(Name::PartyEventBonusListScene);
    EXPECT_EQ(server.Last("party/bonus/earlylist")["event_cd"], "event_1");
    EXPECT_TRUE(player.Sees("限時達成獎勵"));
    EXPECT_TRUE(player.Sees("派對排行　第1～10名"));
    EXPECT_TRUE(player.Sees("活動結束時依派對點數的名次發送。"));

    // The two brackets give the same outfit, which the avatar tab shows once.
    player.Tap("TabAvatar");
    player.UntilText("汐燈");
    // The avatar tab keeps the label of the ranking that gives the outfit.
    EXPECT_TRUE(player.Sees("派對排行"));
    player.Tap("TabStory");
    player.Settle();
    EXPECT_FALSE(player.Sees("汐燈")) << "No bonus of the party rewards a story.";

    player.Tap("TabLast");
    player.UntilText("派對等級達到 3");
    EXPECT_TRUE(player.Sees("等級 6 之後，每 2,000 點再拿一份"));
    // Found while the last tab is open and used after the change to the first, as one controller
    // serves all the tabs.
    const auto list = player.Find<EventBonusList::EventBonusListController>();
    player.Tap("TabPickup");
    player.Settle();
    // Compared exactly, so a change of tab must put the list right at that end, not merely near
    // it.
    EXPECT_EQ(list->scrollRect->VerticalNormalizedPosition(), 1);
    // Leaves with Back instead of the header's button, and must still reach the event's home.
    player.Back();
    player.Until(Name::PartyEventMypageScene);
}

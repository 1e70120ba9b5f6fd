/*
 * Plays through the ranking pages of the partner, party and collect events and of the players
 * themselves, checking the screen against the requests the sandbox server received. Most journeys
 * open a scene by name, tap as a player would, then read the pager, the cells or the scene's
 * controller. The event's phase follows from how far the server's clock is advanced, which has to
 * happen before the scene is opened. The collect event also needs its event requested first when a
 * journey goes through the navigation classes, since without a current event the scene only
 * reports that it is over.
 */
#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Api/Response/ActionParameter.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Ranking/RankingListView.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Ranking/CollectEventRankingSceneController.h"
#include "App/Ranking/CollectEventVoteRankingSceneController.h"
#include "App/Ranking/PartyEventRankingSceneController.h"
#include "App/Ranking/RankingSceneController.h"
#include "App/Ranking/ScenarioEventRankingSceneController.h"
#include "Journeys/Journey.h"
#include "Vestra/SceneManager/DeepLinkManager.h"
#include "sandbox/Handlers/Events.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/View.h"

namespace
{

namespace Name = App::SceneConst::Name;
using App::Ref;
using App::CommonUI::Ranking::RankingCell;
using App::CommonUI::Ranking::RankingPager;

/// The rows that the page shows, by rank.
std::vector<int> ShownRanks(const Ref<RankingPager>& pager)
{
    std::vector<int> ranks;
    // Cells that exist but are inactive are skipped, so a last page that fills only half of its
    // cells yields 50 ranks and not 100.
    for (const Ref<RankingCell>& cell : pager->listView->cellList)
        if (cell->Owner()->IsActive())
            ranks.push_back(cell->Row().rank);
    return ranks;
}

TEST_F(Journey, APartnerEventsRankingPagesThroughItsTwoHundredAndFiftyPlayersAndShowsItsBorders)
{
    player.Open(Name::ScenarioEventRankingScene);
    EXPECT_EQ(server.Last("event/ranking/list")["limit"], 500);
    // At 100 rows a page, 250 players make pages of 100, 100 and 50.
    EXPECT_TRUE(player.Sees("1 / 3 頁"));
    // Without points the player stands outside the counted ranking.
    EXPECT_TRUE(player.Sees("未上榜"));
    const auto pager = player.Find<RankingPager>();
    EXPECT_EQ(ShownRanks(pager).size(), 100u);

    player.Tap("NextPage");
    player.Tap("NextPage");
    player.UntilText("3 / 3 頁");
    const std::vector<int> ranks = ShownRanks(pager);
    ASSERT_EQ(ranks.size(), 50u);
    // Two full pages come before this one, so it starts at 2 * 100 + 1 = 201 and runs to 250.
    EXPECT_EQ(ranks.front(), 201);
    EXPECT_FALSE(pager->rightButton->IsInteractable());
    player.Tap("PreviousPage");
    player.UntilText("2 / 3 頁");
    EXPECT_EQ(ShownRanks(pager).size(), 100u);

    player.Tap("Border");
    player.UntilText("活動排行的獎勵門檻");
    // The border rows take no tap.
    EXPECT_FALSE(player.CanTap("Dialog/Profile"));
    player.Tap("Close");
    player.Until("the borders to close", [&] { return Playtest::View::Dialogs().empty(); });
}

TEST_F(Journey, ALeaderCardsDetailCoversTheWholeRankingSoThatNoTabHidesItWhileItIsOpen)
{
    player.Open(Name::ScenarioEventRankingScene);
    player.Tap("LeaderCard");
    player.UntilText("卡片詳情");
    player.Settle();
    // The tabs and the header are still there under the detail, but must be out of reach. Back
    // then closes the detail and not the scene, which the tab check at the end confirms.
    EXPECT_FALSE(player.CanTap("TabChara"));
    EXPECT_FALSE(player.CanTap("HeaderBack"));
    player.Back();
    player.Until("the detail to close", [&] { return Playtest::View::Dialogs().empty(); });
    EXPECT_TRUE(player.CanTap("TabChara"));
}

TEST_F(Journey, APartnersTileOpensItsRankingAndBackReturnsToThePartnersTab)
{
    player.Open(Name::ScenarioEventRankingScene);
    player.Tap("TabChara");
    player.Tap("CharaLarge");
    player.Until(Name::ScenarioEventRankingCharaDetailScene);
    EXPECT_EQ(server.Last("event/ranking/partnerlist")["event_chara_cd"], "partner_4");
    EXPECT_TRUE(player.Sees("韓嶼"));
    EXPECT_TRUE(player.Sees("未上榜"));

    player.Tap("HeaderBack");
    player.Until(Name::ScenarioEventRankingScene);
    // Tab 1 is the partners' tab, chosen before the tile was tapped. The controller is looked up
    // only after the return, so this reads the scene that is now open.
    EXPECT_EQ(
        player.Find<App::Ranking::ScenarioEventRankingSceneController>()->view.categoryTabButton->GetSelectIndex(), 1);
    EXPECT_TRUE(player.CanTap("CharaLarge"));
}

TEST_F(Journey, ThePlayersOwnRowOpensTheOwnProfile)
{
    // The points are set before the scene opens, so the list it loads already has the player at
    // the top.
    server.Edit([](Sandbox::Call& call) { call.player.events["event/event_2"].points = 1'000'000; });
    player.Open(Name::ScenarioEventRankingScene);
    EXPECT_TRUE(player.Sees("第1名"));
    // Proves that the first cell is the player's own before its profile is tapped. Any other row
    // would lead to FriendProfileScene instead.
    EXPECT_EQ(player.Find<RankingPager>()->listView->cellList.front()->Row().friendSearchCode,
              std::string(server.Saved().SearchCode()));
    player.Tap("Profile");
    player.Until(Name::MyProfileScene);
}

TEST_F(Journey, PastItsEndTheRankingStillOpensWithItsLastStanding)
{
    // One day and an hour after the play has ended: the tally seen at 14 days is over and the
    // final standing is out.
    server.World().AdvanceClock(15 * Sandbox::Day + 3600);
    player.Open(Name::ScenarioEventRankingScene);
    EXPECT_TRUE(player.Sees("活動已經結束，以下是最終的排名。"));
    EXPECT_TRUE(player.Sees("1 / 3 頁"));
}

TEST_F(Journey, DuringTheTallyTheRankingShowsNoRows)
{
    // Exactly 14 days on, the play has ended and the counting has begun. The pager then falls back
    // to a single page and its borders cannot be opened.
    server.World().AdvanceClock(14 * Sandbox::Day);
    player.Open(Name::ScenarioEventRankingScene);
    EXPECT_TRUE(player.Sees("排名統計中"));
    EXPECT_TRUE(player.Sees("1 / 1 頁"));
    EXPECT_FALSE(player.Find<RankingPager>()->borderButton->IsInteractable());
}

TEST_F(Journey, ThePartysRankingShowsItsPagesAndBordersWithLeaderCards)
{
    player.Open(Name::PartyEventRankingScene);
    EXPECT_EQ(server.Last("party/ranking/list")["limit"], 500);
    EXPECT_TRUE(player.Sees("1 / 3 頁"));
    player.Tap("Border");
    player.UntilText("派對排行的獎勵門檻");
    EXPECT_TRUE(player.Sees("+3"));
}

TEST_F(Journey, ThePartysRankingPastItsEndDropsItsNoticeAndStillShowsItsRows)
{
    player.Open(Name::PartyEventRankingScene);
    EXPECT_TRUE(player.Sees("排名每隔一段時間更新"));
    // Into the ranking's own days, once the party has ended.
    server.World().AdvanceClock(15 * Sandbox::Day);
    // The scene is opened afresh so that it takes in the new time; the notice seen above belongs
    // to the running party only.
    player.Open(Name::PartyEventRankingScene);
    EXPECT_FALSE(player.Sees("排名每隔一段時間更新"));
    EXPECT_TRUE(player.Sees("1 / 3 頁"));
    EXPECT_TRUE(player.Find<RankingPager>()->borderButton->IsInteractable());
}

TEST_F(Journey, ThePlayerRankingOpensFromTheMenuWithTheOwnRanks)
{
    player.Open(Name::MovieListScene);
    player.Tap("HeaderMenu");
    player.Settle();
    player.Tap("Ranking");
    player.Until(Name::RankingScene);
    EXPECT_EQ(server.Last("friend/status")["friend_search_code"], server.Saved().SearchCode().c_str());
    // Only whether the lookup throws matters here. The content of the request is not checked.
    EXPECT_NO_THROW(server.Last("ranking/list"));
    EXPECT_TRUE(player.Sees("魅力・本週"));
    EXPECT_TRUE(player.Sees("統計"));
    const auto scene = player.Find<App::Ranking::RankingSceneController>();
    // Every list has to be filled on opening, including those whose tab is not selected yet.
    for (const auto& list : scene->listViewInfos)
        EXPECT_GT(list.Count, 100);
    player.Tap("RANKING_TAB_MINIGAME_TOTAL");
    player.Settle();
    // The notice about the weekly count has to vanish on the tab for totals, whose list is the one
    // at index 3.
    EXPECT_FALSE(scene->aggregateNotice->IsActive());
    EXPECT_TRUE(scene->listViewInfos[3].Parent->IsActive());
}

TEST_F(Journey, ARowOfThePlayerRankingOpensThatPlayersProfile)
{
    player.Open(Name::RankingScene);
    const auto scene = player.Find<App::Ranking::RankingSceneController>();
    // With false the search leaves out inactive cells, so the first one found is a row that shows.
    const auto rows = scene->listViewInfos[0].rows->Owner()->GetComponentsInChildren<RankingCell>(false);
    ASSERT_FALSE(rows.empty());
    const std::string code = rows.front()->Row().friendSearchCode;
    // The player's own row would open MyProfileScene, so the journey is only meaningful when the
    // first row is someone else's.
    ASSERT_NE(code, std::string(server.Saved().SearchCode()));
    const std::string nickname = rows.front()->Row().nickname;
    player.Tap("Profile");
    player.Until(Name::FriendProfileScene);
    player.UntilText(nickname);
    EXPECT_EQ(server.Last("friend/status")["friend_search_code"], code.c_str());
}

// A ranking of thousands costs little more than its records: only the rows that show are made, and bound anew as it
// scrolls, each opening what its own record names.
TEST_F(Journey, ThePlayerRankingMakesOnlyTheRowsThatShow)
{
    player.Open(Name::RankingScene);
    const auto scene = player.Find<App::Ranking::RankingSceneController>();
    const auto& info = scene->listViewInfos[0];
    ASSERT_GT(info.Count, 100);
    // With true the inactive cells count as well, so rows that were made and then hidden cannot
    // slip past the limit of 20.
    const auto made = [&] { return info.rows->Owner()->GetComponentsInChildren<RankingCell>(true).size(); };
    EXPECT_LT(made(), 20u);
    // Sixty drags of 600 units each are meant to reach the end of the list; the comparison with
    // the last record below fails if they do not.
    for (int fling = 0; fling < 60; ++fling)
        player.Drag({375, 1000}, {375, 400});
    player.Settle();
    EXPECT_LT(made(), 20u);
    const auto shown = info.rows->Owner()->GetComponentsInChildren<RankingCell>(false);
    // Cells are bound anew while scrolling, so their order among the children says nothing about
    // rank. The lowest row is found by its rank instead.
    const auto last = std::ranges::max(shown, {}, [](const auto& row) { return row->Row().rank; });
    EXPECT_EQ(last->Row().rank, info.rows->Data().back().rank);
    EXPECT_TRUE(player.Sees(last->Row().nickname));

    player.Tap("LeaderCard");
    player.Settle();
    EXPECT_EQ(Playtest::View::TopDialogKind(), "CardSimpleDetailModalContentItem");
}

TEST_F(Journey, TheCollectRankingCountsItemsInUnits)
{
    player.Open(Name::CollectEventRankingScene);
    EXPECT_EQ(server.Last("collect/ranking/list")["limit"], 500);
    EXPECT_TRUE(player.Sees("1 / 2 頁"));
    EXPECT_TRUE(player.Sees("使用次數"));
}

TEST_F(Journey, AVoteCharactersPlayersAreReachedAndBackIsTheRankingOnItsCharactersTab)
{
    player.LogIn();
    // The event has to be current before the scene changes. Otherwise the ranking would say that
    // the event is over and go home.
    Playtest::EventBonuses::Await(player, App::Resolve<App::CollectEventManager>().Request("event_4"));
    App::Navigation::CollectEventRanking::ChangeScene();
    player.Until(Name::CollectEventRankingScene);
    player.Tap("TabChara");
    player.Tap("Chara");
    player.Until(Name::CollectEventRankingCharaDetailScene);
    EXPECT_NO_THROW(server.Last("collect/ranking/votelist"));
    player.Tap("HeaderBack");
    player.Until(Name::CollectEventRankingScene);
    EXPECT_EQ(player.Find<App::Ranking::CollectEventRankingSceneController>()->view.categoryTabButton->GetSelectIndex(),
              1);
}

/// The players of a vote character's ranking, with the vote event made current as its home page does.
Ref<RankingPager> OpenVoteCharaRanking(Playtest::Player& player)
{
    player.LogIn();
    Playtest::EventBonuses::Await(player, App::Resolve<App::CollectEventManager>().Request("event_4"));
    App::Navigation::CollectEventRankingCharaDetail::ChangeScene({"vote_1"});
    player.Until(Name::CollectEventRankingCharaDetailScene);
    player.Settle();
    return player.Find<RankingPager>();
}

TEST_F(Journey, AVoteCharactersRankingIsFinalOnceThePlayHasEndedAndEmptyWhileItIsCounted)
{
    // The play is over, the ranking is not yet being counted.
    server.World().AdvanceClock(14 * Sandbox::Day + 3600);
    // One hour into the time after the play: the rows are final and the borders can still be
    // opened.
    auto pager = OpenVoteCharaRanking(player);
    EXPECT_TRUE(player.Sees("活動已經結束，以下是最終的排名。"));
    EXPECT_FALSE(player.Sees("為這位角色投出的票數，決定在這個排行的名次。"));
    EXPECT_FALSE(ShownRanks(pager).empty());
    EXPECT_TRUE(pager->borderButton->IsInteractable());

    // The advances add up to 15 days and an hour, which is within the counting of this event,
    // although the partner event is already final by then.
    server.World().AdvanceClock(Sandbox::Day);
    player.Restart();
    // The restart leaves the old pager behind, so the one found in the new scene has to replace
    // it.
    pager = OpenVoteCharaRanking(player);
    EXPECT_TRUE(player.Sees("排名統計中"));
    EXPECT_TRUE(player.Sees("1 / 1 頁"));
    EXPECT_FALSE(pager->listObject->IsActive());
    EXPECT_FALSE(pager->borderButton->IsInteractable());
}

TEST_F(Journey, TheVoteRankingListsTheCharactersAndTheirStreets)
{
    player.Open(Name::CollectEventVoteRankingScene);
    EXPECT_NO_THROW(server.Last("collect/ranking/votechara"));
    EXPECT_TRUE(player.CanTap("TabGroup"));
    const auto scene = player.Find<App::Ranking::CollectEventVoteRankingSceneController>();
    // Only one of the two views may be active at a time: the characters first, their streets after
    // the tab is tapped.
    EXPECT_TRUE(scene->soloView->IsActive()) << player.Describe();
    EXPECT_FALSE(scene->groupView->IsActive());
    player.Tap("TabGroup");
    player.Settle();
    EXPECT_TRUE(scene->groupView->IsActive());
    EXPECT_TRUE(player.Sees("港口"));
}

TEST_F(Journey, TheServersVoteRankingActionOpensTheVoteRankingOfItsEvent)
{
    // Sent where the event is open, as from its home page.
    player.LogIn();
    Playtest::EventBonuses::Await(player, App::Resolve<App::CollectEventManager>().Request("event_4"));
    // The action is read from JSON, as a server would send it, so the scene's name and parameters
    // go through the same parsing.
    const auto action = App::ReadRecord<App::Common::Api::ActionParameter>(App::JsonObject{
        {"scene_name", "collectevent_vote_ranking"}, {"scene_params", App::JsonObject{{"code", "event_4"}}}});
    App::ActionRunner::Run(action, &App::Resolve<Vestra::SceneManager::DeepLinkManager>(), [] {});
    player.Until(Name::CollectEventVoteRankingScene);
    // The code in the action's parameters must reach the request, so that the ranking belongs to
    // the event that was named.
    EXPECT_EQ(server.Last("collect/ranking/votechara")["event_cd"], "event_4");
    EXPECT_TRUE(player.CanTap("TabGroup"));
}

TEST_F(Journey, ACollectRankingOpenedWithoutACurrentEventSaysItIsOverAndGoesHome)
{
    player.LogIn();
    // No event has been requested since the login, so there is no current one. The scene must
    // explain this and lead to the home page once closed.
    App::Navigation::CollectEventRanking::ChangeScene();
    player.UntilText("活動已結束");
    player.Tap("Close");
    player.Until(Name::MyPageScene);
}

}

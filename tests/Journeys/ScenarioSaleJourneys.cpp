/*
 * Drives the scenario sale with a scripted player against a local server, and checks the text on
 * the screen as well as the requests and balances that the server recorded. Tests that need the
 * way back enter through the story shop with the fixture's helper; the others log in and navigate
 * to a sale by its code. The two rule tests at the end call static functions with plain numbers,
 * so they need neither player nor server.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/Scenariosale/ScenarioSaleListViewController.h"
#include "App/Shop/Scenariosale/ScenarioSaleSceneController.h"
#include "App/Shop/StoryShop/StoryShopSceneController.h"
#include "Journeys/Journey.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "sandbox/Economy.h"
#include "tools/playtest/Reading.h"

using namespace App;
using App::Shop::Scenariosale::ScenarioSaleListViewController;
using App::Shop::Scenariosale::ScenarioSaleSceneController;

namespace
{

class ScenarioSaleJourney : public Journey
{
protected:
    /// From the story shop's tab, so that the sale has the way back.
    void OpenFromTheStoryShop()
    {
        player.Open(SceneConst::Name::StoryShopScene);
        player.Tap("scenarioevent");
        player.Tap("Banner");
        player.Until(SceneConst::Name::ScenarioSaleScene);
    }
};

TEST_F(ScenarioSaleJourney, ASetIsBoughtForGemsAndTheSaleComesAgainWithItBoughtUp)
{
    // Taken before the purchase, so that the price of 200 is checked as a difference, whatever the
    // account starts with.
    const std::int64_t gemsBefore = server.Saved().Gems();
    OpenFromTheStoryShop();
    EXPECT_TRUE(player.Sees("販售期間"));
    player.Tap("Set");
    player.UntilText("夜間書店・上篇");
    player.Tap("Right/Positive");
    player.UntilText("購買完成");
    EXPECT_EQ(server.Last("shop/buyitem")["shop_item_cd"], "SIC_SCENARIO_1");
    EXPECT_EQ(server.Last("shop/buyitem")["buy_type"], 1);
    EXPECT_EQ(server.Saved().Gems(), gemsBefore - 200);

    player.Tap("Center/Positive");
    player.Until(SceneConst::Name::ScenarioSaleScene);
    // The scene has the same name before and after the reload, so this text is what tells the new
    // state from the old.
    player.UntilText("已售完");
    // The reload forgets the story shop, so the way back is the history's.
    EXPECT_FALSE(AppSceneManager::Instance()
                     .GetArgument<ScenarioSaleSceneController::SceneParam>()
                     ->storyShopSceneParameter.has_value());
}

TEST_F(ScenarioSaleJourney, TooLittleGoldStopsBeforeTheServerIsAsked)
{
    // Far below the 3,000 that the notice names, and set before the shop opens.
    server.Edit([](Sandbox::Call& call) { call.player.gold = 100; });
    OpenFromTheStoryShop();
    // Three sets fit at once, so the carousel has nothing to scroll.
    EXPECT_FALSE(player.CanTap("Right"));
    player.Tap("Set[2]");
    player.UntilText("書店的書籤");
    player.Tap("Right/Positive");
    player.UntilText("金幣不足");
    EXPECT_TRUE(player.Sees("3,000"));
    // The client refuses by itself: no buy request may have gone out.
    EXPECT_EQ(server.Count("shop/buyitem"), 0);
}

TEST_F(ScenarioSaleJourney, TheBackButtonReturnsToTheStoryShopsTab)
{
    OpenFromTheStoryShop();
    player.Tap("Back");
    player.Until(SceneConst::Name::StoryShopScene);
    // Reaching the scene does not tell which tab is open, so the controller's own state is checked
    // too.
    EXPECT_EQ(player.Find<Shop::StoryShop::StoryShopSceneController>()->GetSelectStoryCount(), 1);
    EXPECT_TRUE(player.Find<Shop::StoryShop::StoryShopSceneController>()->GetShopStory("scenarioevent").size() == 1);
}

TEST_F(ScenarioSaleJourney, TheDigestPlaysAndLeavesThePlayerInTheSale)
{
    OpenFromTheStoryShop();
    player.Tap("Digest");
    // The button vanishes once the digest takes over the screen. Leaving before that would act on
    // the sale itself.
    player.Until("the digest", [&] { return !player.CanTap("Digest"); });
    Playtest::LeaveStory(player);
    player.UntilControl("Digest");
    EXPECT_EQ(player.Find<ScenarioSaleSceneController>()->CurrentStatus(), ScenarioSaleSceneController::Status::Select);
}

TEST_F(ScenarioSaleJourney, ASaleThatIsNotRunningSendsThePlayerHome)
{
    player.LogIn();
    // No sale runs under this code, unlike "scenario_1", which the next test opens.
    Navigation::ScenarioSale::ChangeScene({.combinedsaleCd = "sale_1"});
    player.UntilText("這個故事禮包目前沒有販售");
    player.Tap("Center/Positive");
    player.Until(SceneConst::Name::MyPageScene);
}

TEST_F(ScenarioSaleJourney, ASetWithACardThePlayerOwnsSaysSoBeforeAndAfterItIsBought)
{
    player.LogIn();
    // Granted on the server before the scene opens, so that the sale already finds the card owned.
    server.Edit(
        [](Sandbox::Call& call) { Sandbox::GrantCard(call, call.masters.Present("card_2_4").Text("card_cd")); });
    Navigation::ScenarioSale::ChangeScene({.combinedsaleCd = "scenario_1"});
    player.Until(SceneConst::Name::ScenarioSaleScene);
    player.Tap("Set");
    player.UntilText("禮包裡有妳已擁有的卡片，重複的卡片會提升等級。");
    player.Tap("Right/Positive");
    player.UntilText("重複的卡片已提升等級。");
}

TEST(ScenarioSaleRules, TheScheduleShowsWhatTheSaleHas)
{
    using Key = ScenarioSaleSceneController::LocalizeKey;
    // Zero counts as missing. Both values give Format1 and the second alone gives Format2; without
    // the second there is no schedule, even if the first is set.
    EXPECT_EQ(ScenarioSaleSceneController::ScheduleKey(100, 200), Key::Format1);
    EXPECT_EQ(ScenarioSaleSceneController::ScheduleKey(0, 200), Key::Format2);
    EXPECT_EQ(ScenarioSaleSceneController::ScheduleKey(100, 0), std::nullopt);
    EXPECT_EQ(ScenarioSaleSceneController::ScheduleKey(0, 0), std::nullopt);
}

TEST(ScenarioSaleRules, ADragSettlesOnTheNearestWholeCellWithinTheCarousel)
{
    // With five cells of which three show, the target stays within 0 and 5 - 3 = 2. So 1.5 rounds
    // to 2 and 0.4 to 0, while 3.5 is held at 2 and -1 at 0.
    EXPECT_EQ(ScenarioSaleListViewController::SettledTarget(2.5f, 5, 3), 2);
    EXPECT_EQ(ScenarioSaleListViewController::SettledTarget(1.5f, 5, 3), 2);
    EXPECT_EQ(ScenarioSaleListViewController::SettledTarget(0.4f, 5, 3), 0);
    EXPECT_EQ(ScenarioSaleListViewController::SettledTarget(3.5f, 5, 3), 2);
    EXPECT_EQ(ScenarioSaleListViewController::SettledTarget(-1.0f, 5, 3), 0);
}

}

/*
 * Drives the story shop as a player would and checks how many stories are on show after changes of
 * tab, filter and scene. One journey follows a single scene parameter out to a sale and back
 * again, and the other opens the scene with no parameter at all.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/StoryShop/StoryShopSceneController.h"
#include "Journeys/Journey.h"
#include "Vestra/SceneManager/AppSceneManager.h"

using namespace App;

namespace
{

using StoryShopJourney = Journey;

TEST_F(StoryShopJourney, ASaleOpenedFromAFilteredTabComesBackToTheSameTabAndFilter)
{
    player.Open(SceneConst::Name::StoryShopScene);
    player.Tap("voice");
    player.Settle();
    const auto shop = player.Find<Shop::StoryShop::StoryShopSceneController>();
    EXPECT_EQ(shop->GetSelectStoryCount(), 1);

    player.Tap("Filter");
    player.Tap("Dialog/Chara3");
    player.Tap("Right/Positive");
    player.UntilText("目前沒有販售中的故事。");
    EXPECT_EQ(shop->GetSelectStoryCount(), 0);

    // The reopened dialog still has Chara3 ticked, so the second tap on it clears it before Chara2
    // is set. The filter that travels with the banner below is therefore "2" alone.
    player.Tap("Filter");
    player.Tap("Dialog/Chara3");
    player.Tap("Dialog/Chara2");
    player.Tap("Right/Positive");
    player.Settle();
    EXPECT_EQ(shop->GetSelectStoryCount(), 1);
    ASSERT_TRUE(player.CanTap("Banner"));
    player.Tap("Banner");
    player.Until(SceneConst::Name::CombinedSaleShopScene);
    const auto argument = AppSceneManager::Instance().GetArgument<Navigation::Combinedsale::SceneParam>();
    ASSERT_TRUE(argument && argument->storyShopSceneParameter);
    EXPECT_EQ(argument->code, "sale_2");
    EXPECT_EQ(argument->storyShopSceneParameter->category, "voice");
    EXPECT_THAT(argument->storyShopSceneParameter->filterCharaCdList, testing::ElementsAre("2"));

    Navigation::StoryShop::ChangeScene(*argument->storyShopSceneParameter);
    player.Until(SceneConst::Name::StoryShopScene);
    // The controller is looked up again because the shop scene was left and reopened after `shop`
    // was found.
    EXPECT_EQ(player.Find<Shop::StoryShop::StoryShopSceneController>()->GetSelectStoryCount(), 1);
    const auto& history = AppSceneManager::Instance().History();
    // Coming back must not stack a second entry for the shop in the history.
    EXPECT_EQ(std::ranges::count(history, std::string(SceneConst::Name::StoryShopScene),
                                 &AppSceneManager::Argument::sceneName),
              1);
}

TEST_F(StoryShopJourney, AServerDrivenOpeningWithoutAParameterShowsTheFirstTab)
{
    player.LogIn();
    AppSceneManager::Instance().AdditiveScene(SceneConst::Name::StoryShopScene, /*isAddScene=*/true);
    player.Until(SceneConst::Name::StoryShopScene);
    EXPECT_EQ(player.Find<Shop::StoryShop::StoryShopSceneController>()->GetSelectStoryCount(), 2);
}

}

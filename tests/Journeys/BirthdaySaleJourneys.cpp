#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Shop.h"
#include "Journeys/Journey.h"
#include "Vestra/SceneManager/AppSceneManager.h"

using namespace App;

namespace
{

using BirthdaySaleJourney = Journey;

TEST_F(BirthdaySaleJourney, ASetsBannerOpensTheSetSaleInBirthdayMode)
{
    player.Open(SceneConst::Name::MyBirthdayCombinedsaleTopScene);
    player.UntilText("販售期間");
    EXPECT_EQ(server.Last("shop/listcombinedsale")["sale_mst_type"], 2);
    player.Tap("Banner");
    player.Until(SceneConst::Name::CombinedSaleShopScene);
    const auto argument = AppSceneManager::Instance().GetArgument<Navigation::Combinedsale::SceneParam>();
    ASSERT_TRUE(argument);
    EXPECT_EQ(argument->code, "birthday_1");
    EXPECT_TRUE(argument->isBirthday);
}

TEST_F(BirthdaySaleJourney, AnotherBannerRunsItsActionAsItIs)
{
    player.Open(SceneConst::Name::MyBirthdayCombinedsaleTopScene);
    player.UntilText("販售期間");
    player.Tap("Banner[1]");
    player.Until(SceneConst::Name::StoryShopScene);
}

}

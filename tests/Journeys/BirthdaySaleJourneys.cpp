/*
 * Drives the birthday sale scene against the sandbox server, with the player's birthday moved into
 * or out of the current month. Each test logs in, edits the stored birthday and then opens the
 * scene, because what the scene shows depends on that date. From there the banners, or the notice,
 * decide where the player ends up.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Shop.h"
#include "Engine/Data/DateTime.h"
#include "Journeys/Journey.h"
#include "Vestra/SceneManager/AppSceneManager.h"

using namespace App;

namespace
{

class BirthdaySaleJourney : public Journey
{
protected:
    /// The birthday sale runs in the player's birth month.
    void OpenInTheBirthMonth()
    {
        player.LogIn();
        server.Edit([](Sandbox::Call& call) {
            // The month is taken at the sandbox's time offset; without it, the hours around a
            // month's end could fall in the neighbouring month.
            const DateTime today = DateTime::FromUnixSeconds(call.now + Sandbox::TimeZoneOffset);
            call.player.birthday = fmt::format("{:02}{:02}", today.Month(), 1);
        });
        player.Open(SceneConst::Name::MyBirthdayCombinedsaleTopScene);
        player.UntilText("販售期間");
    }
};

TEST_F(BirthdaySaleJourney, ASetsBannerOpensTheSetSaleInBirthdayMode)
{
    OpenInTheBirthMonth();
    EXPECT_EQ(server.Last("shop/listcombinedsale")["sale_mst_type"], 2);
    player.Tap("Banner");
    player.Until(SceneConst::Name::CombinedSaleShopScene);
    const auto argument = AppSceneManager::Instance().GetArgument<Navigation::Combinedsale::SceneParam>();
    ASSERT_TRUE(argument);
    EXPECT_EQ(argument->code, "birthday_1");
    EXPECT_TRUE(argument->isBirthday);
}

TEST_F(BirthdaySaleJourney, OutsideTheBirthMonthThePlayerIsToldAndSentHome)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) {
        const DateTime today = DateTime::FromUnixSeconds(call.now + Sandbox::TimeZoneOffset);
        // The next month, wrapping at the year's end: March gives 3 % 12 + 1 = 4, December 12 % 12
        // + 1 = 1.
        call.player.birthday = fmt::format("{:02}{:02}", today.Month() % 12 + 1, 1);
    });
    player.Open(SceneConst::Name::MyBirthdayCombinedsaleTopScene);
    player.UntilText("生日禮包的販售期間已經結束。");
    EXPECT_FALSE(player.CanTap("Banner"));
    player.Tap("Center/Positive");
    player.Until(SceneConst::Name::MyPageScene);
}

TEST_F(BirthdaySaleJourney, AnotherBannerRunsItsActionAsItIs)
{
    OpenInTheBirthMonth();
    player.Tap("Banner[1]");
    player.Until(SceneConst::Name::StoryShopScene);
}

}

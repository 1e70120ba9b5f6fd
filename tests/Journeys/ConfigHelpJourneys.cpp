/*
 * Checks the helpers that build the support and account deletion addresses, then drives the
 * settings, help and world view screens as a player would. The journeys share the player and
 * server of the Journey fixture: each opens a scene by name, taps controls by name and waits for a
 * scene, control or text before it looks at the outcome. Sound volume and opened addresses leave
 * no scene to wait for, so they are read straight from the sound manager and the desktop browser.
 */
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Const/SceneConst.h"
#include "App/ConfigHelp/ConfigHelpSceneController.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/DesktopSharing.h"
#include "Vestra/Sounds/MiddlewareManager.h"

using namespace App;
using namespace testing;
namespace Name = SceneConst::Name;

namespace
{

TEST(ConfigHelp, ThePurchaseCodeIsFourTimesTheCashAndFour)
{
    // 4 × 0 + 4 = 4, and below 4 × 25 + 4 = 104.
    EXPECT_EQ(Common::Api::PurchaseCode(0), 4);
    EXPECT_EQ(Common::Api::PurchaseCode(25), 104);
    // 0x40000000 is 2 to the 30th, so four times it is 2 to the 32nd, which leaves 0 in 32 bits,
    // and adding four gives 4.
    EXPECT_EQ(Common::Api::PurchaseCode(0x40000000), 4) << "It wraps in 32 bits.";
}

TEST(ConfigHelp, ANameStaysOnePathSegment)
{
    // A raw slash would split the name into two segments, so it must arrive as %2F and the space
    // as %20. The 104 is the purchase code of the last argument, 25.
    EXPECT_EQ(ConfigHelp::SupportAddress("http://h/c?", "AB12", "小 晴/2", 25),
              "http://h/c?AB12/%E5%B0%8F%20%E6%99%B4%2F2/104/");
    // An empty name is replaced by a fixed encoded text, so its segment never vanishes and the
    // code, 4 for an amount of 0, keeps its place.
    EXPECT_EQ(ConfigHelp::AccountDeleteAddress("http://h/", "AB12", "", 0),
              "http://h/accountdelete/index.html?/AB12/%E5%B0%9A%E6%9C%AA%E8%A8%AD%E5%AE%9A/4");
}

class Settings : public Journey
{
protected:
    const Platform::Desktop::DesktopSharing& Browser()
    {
        // The cast is to a reference, so a browser of another type throws std::bad_cast here
        // instead of handing back null.
        return dynamic_cast<Platform::Desktop::DesktopSharing&>(Resolve<Platform::IBrowser>());
    }
    static float Bgm() { return Vestra::Sounds::MiddlewareManager::Instance().Sound().Volume().Bgm(); }
};

TEST_F(Settings, TheVolumesAreKeptAfterARestart)
{
    player.Open(Name::ConfigHelpScene);
    player.Tap("SettingSound");
    const auto slider = player.UntilControl("Bgm");
    // Aims a fifth of the way along the slider and at half its height, so the volume should land
    // near 0.2.
    player.Tap(Vec2(slider.rect.x + slider.rect.width * 0.2f, slider.rect.y + slider.rect.height / 2));
    player.Settle();
    const float chosen = Bgm();
    // Anything from about 0.09 to 0.31 passes, which is why the value after the restart is
    // compared with the one read here and not with 0.2.
    EXPECT_NEAR(chosen, 0.2f, 0.11f);

    player.Restart();
    player.Open(Name::ConfigHelpScene);
    EXPECT_FLOAT_EQ(Bgm(), chosen);
}

TEST_F(Settings, AHelpPageLeadsBackToTheSettings)
{
    player.Open(Name::ConfigHelpScene);
    player.Tap("Help");
    player.Until("BasicWebviewScene");
    EXPECT_TRUE(player.Sees("遊戲說明"));
    player.Tap("HeaderBack");
    player.Until(Name::ConfigHelpScene);
}

// Back goes through the pages of the help first, as a browser's does, and leaves it from its index.
TEST_F(Settings, AHelpPageGoesBackThroughItsPagesBeforeLeaving)
{
    player.Open(Name::ConfigHelpScene);
    player.Tap("Help");
    player.Until("BasicWebviewScene");
    player.Tap("好感度");
    player.UntilText("好感度分為路線 A 與路線 B");
    player.Tap("HeaderBack");
    // The help's pages share one scene, so its name cannot tell them apart; the link found on the
    // index does.
    player.UntilControl("好感度");
    EXPECT_EQ(Playtest::View::Scene(), "BasicWebviewScene");
    player.Tap("好感度");
    player.UntilText("好感度分為路線 A 與路線 B");
    // The second round leaves the page with Back instead of the header's button, and both must
    // take the same path.
    player.Back();
    player.UntilControl("好感度");
    player.Wait(1);
    player.Back();
    player.Until(Name::ConfigHelpScene);
}

TEST_F(Settings, AFailedInquiryFormLeavesTheMenuUsable)
{
    player.AllowError("0001");
    player.Open(Name::ConfigHelpScene);
    server.World().Fail("user/contactus", "0001");
    // The entry is tapped only after the menu has been dragged up by 700.
    player.Drag({375, 1000}, {375, 300});
    player.Tap("InquiryForm");
    player.Settle();
    EXPECT_EQ(Playtest::View::Scene(), Name::ConfigHelpScene);
    EXPECT_TRUE(player.CanTap("InquiryForm")) << "It can be asked for again.";
}

TEST_F(Settings, TheSupportPageIsToldWhoAsks)
{
    player.Open(Name::ConfigHelpScene);
    player.Drag({375, 1000}, {375, 300});
    player.Tap("ContactUs");
    // The page opens outside the app, so the wait polls the addresses the browser has recorded
    // instead of a scene.
    player.Until("the browser", [&] { return !Browser().openedAddresses.empty(); });
    EXPECT_THAT(Browser().openedAddresses.back(), StartsWith(server.Url() + "/web/contact.html?"));
    // 4 is the purchase code of an amount of 0, and the trailing slash closes the last segment.
    EXPECT_THAT(Browser().openedAddresses.back(), EndsWith("/4/"));
}

TEST_F(Settings, TheWorldViewsPagesLeadBackToIt)
{
    player.Open(Name::WorldViewTopScene);
    player.Tap("Diagram");
    player.Until("BasicWebviewScene");
    EXPECT_TRUE(player.Sees("登場人物"));
    player.Tap("HeaderBack");
    player.Until(Name::WorldViewTopScene);
    // Tapping a second entry after the return shows that the menu still works, not just that its
    // scene is back.
    player.Tap("Glossary");
    player.Until("BasicWebviewScene");
    EXPECT_TRUE(player.Sees("小鎮辭典"));
}

}

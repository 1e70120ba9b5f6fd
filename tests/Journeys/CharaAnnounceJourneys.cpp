#include "App/CharaAnnouncePage/CharaAnnounceContent.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/CharaAnnounce.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/DesktopSharing.h"

using namespace App;
using namespace testing;
namespace Name = SceneConst::Name;
using App::CharaAnnouncePage::Panel;
using Disp = Panel::Disp;

namespace
{

Panel Stage(std::string code, Disp disp, std::int64_t start, std::int64_t end, std::string title = {})
{
    return {.announce_panel_cd = std::move(code),
            .title = std::move(title),
            .disp_type = disp,
            .started_at = start,
            .ended_at = end};
}

TEST(CharaAnnounce, EachPanelShowsOneStage)
{
    const std::vector<Panel> panels{
        Stage("a", Disp::Ended, 0, 10, "a ended"),
        Stage("a", Disp::Open, 10, 20, "a open"),
        Stage("b", Disp::Ended, 0, 30, "b later"),
        Stage("b", Disp::Ended, 0, 20, "b earlier"),
        Stage("b", Disp::Ended, 0, 30, "b last"),
        Stage("c", Disp::CommingSoon, 50, 60, "c later"),
        Stage("c", Disp::CommingSoon, 40, 60, "c first"),
        Stage("c", Disp::CommingSoon, 40, 70, "c second"),
        Stage("d", static_cast<Disp>(3), 0, 10, "d unknown"),
    };
    std::vector<std::string> titles;
    for (const Panel& panel : CharaAnnouncePage::ChoosePanels(panels))
        titles.push_back(panel.title);
    EXPECT_THAT(titles, ElementsAre("a open", "b last", "c first"));
}

class Announcement : public Journey
{
protected:
    Platform::Desktop::DesktopSharing& Browser()
    {
        return dynamic_cast<Platform::Desktop::DesktopSharing&>(Resolve<Platform::IBrowser>());
    }
};

TEST_F(Announcement, ANewPanelIsReportedSeenOnce)
{
    player.Open(Name::CharaAnnounceScene);
    player.Tap("Panel");
    player.UntilText("五年後的舊書店");
    EXPECT_EQ(server.Last("chara/announce/save")["announce_panel_cd"], "1");
    player.Tap("Close");
    player.Settle();
    player.Tap("Panel");
    player.UntilText("五年後的舊書店");
    EXPECT_EQ(server.Count("chara/announce/save"), 1);
}

TEST_F(Announcement, OnlyWebAddressesReachTheBrowser)
{
    player.Open(Name::CharaAnnounceScene);
    player.Tap("Twitter");
    player.Until("the browser", [&] { return !Browser().openedAddresses.empty(); });
    EXPECT_THAT(Browser().openedAddresses.back(), StartsWith(server.Url()));
    player.AllowError("Not a web address");
    EXPECT_FALSE(CharaAnnouncePage::OpenWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(CharaAnnouncePage::OpenWebAddress("javascript:alert(1)"));
    EXPECT_EQ(Browser().openedAddresses.size(), 1u);
}

TEST_F(Announcement, AnEndedAnnouncementLeadsHome)
{
    player.AllowError("3401");
    player.LogIn();
    Navigation::CharaAnnounce::ChangeScene("announce_gone");
    player.UntilText("消息已經結束");
    player.Tap("Close");
    player.Until(Name::MyPageScene);
}

TEST_F(Announcement, ThePrologueListsItsStories)
{
    player.Open(Name::CharaAnnounceScene);
    player.Tap("Prologue");
    player.UntilText("五年前的夏天");
    player.UntilControl("Read");
}

}

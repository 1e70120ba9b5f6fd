/*
 * Tests the announcement page, beginning with the rule that picks one panel for each code, which
 * needs no screen. The journeys then open the scene, tap its panels and links, and check what
 * reached the sandbox server or the recorded browser. Errors that a journey provokes are allowed
 * by name before they can occur. The last journey is a race against a fade, so the order of its
 * steps matters.
 */
#include "App/CharaAnnouncePage/CharaAnnounceContent.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/CharaAnnounce.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/DesktopSharing.h"
#include "tools/playtest/View.h"

using namespace App;
using namespace testing;
namespace Name = SceneConst::Name;
namespace View = Playtest::View;
using App::CharaAnnouncePage::Panel;
using Disp = Panel::Disp;

namespace
{

// Several panels share a code, so the title serves as a label that tells which of them was chosen.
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
    // For a, the open stage wins over the ended one. For b, the latest end wins, 30 over 20, and
    // of two equal ends the later in the list. For c, the earliest start wins, 40 over 50, and of
    // two equal starts the first in the list. The kind 3 of d is none of the stages used above,
    // and its panel is dropped.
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
    // ElementsAre checks the order too: one panel for each code, in the order in which the codes
    // first appear.
    EXPECT_THAT(titles, ElementsAre("a open", "b last", "c first"));
}

class Announcement : public Journey
{
protected:
    Platform::Desktop::DesktopSharing& Browser()
    {
        // The cast is to a reference, so it throws if another kind of browser is registered, and
        // the test fails here instead of reading a null pointer.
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
    // The panel was opened twice, yet the count stays at 1, because the second opening finds it
    // already seen.
    EXPECT_EQ(server.Count("chara/announce/save"), 1);
}

TEST_F(Announcement, OnlyWebAddressesReachTheBrowser)
{
    player.Open(Name::CharaAnnounceScene);
    player.Tap("Twitter");
    // The address is not there at once after the tap, and back() on an empty list would be
    // undefined, so the test waits for the first entry.
    player.Until("the browser", [&] { return !Browser().openedAddresses.empty(); });
    EXPECT_THAT(Browser().openedAddresses.back(), StartsWith(server.Url()));
    player.AllowError("Not a web address");
    EXPECT_FALSE(CharaAnnouncePage::OpenWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(CharaAnnouncePage::OpenWebAddress("javascript:alert(1)"));
    // The size is still that of the one tap, which proves that neither refused address got as far
    // as the browser.
    EXPECT_EQ(Browser().openedAddresses.size(), 1u);
}

TEST_F(Announcement, AnEndedAnnouncementLeadsHome)
{
    // Allowed before the scene is entered, because the request for the ended announcement is what
    // brings this error.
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

TEST_F(Announcement, NoStoryStartsOnTheWayToTheTitle)
{
    // A refused ticket puts up the common notice while the page fades in again behind it, its prologue open.
    for (const char* line : {"9999", "not error recovery", "想定外のエラー", "TicketMstが見つからない"})
        player.AllowError(line);
    player.Open(Name::CharaAnnounceScene);
    player.Tap("Prologue");
    // The place is kept, not the control: the notice and the fade cover the button later, and the
    // taps have to land where it was.
    const Vec2 read = player.UntilControl("Dialog/Read").point;
    server.World().Fail("story/ticket", "9999");
    player.Tap(read);

    // The notice is answered as soon as it takes taps, before the page is back, and the prologue is tapped as fast
    // as taps go on the way. A story read then would play over the title and hand back to the page, which is gone:
    // the title stayed covered for good.
    player.Until("the notice to take taps", [] { return View::TakesInput() && View::FindControl("返回標題"); });
    // Proves that the race really takes place: the page is still partly covered when the notice is
    // answered.
    EXPECT_GT(player.Find<CommonScene::LoadingDisplayController>()->CoverAlpha(), 0);
    player.Tap(View::FindControl("返回標題")->point);
    // The bound of 60 ends the loop if the title never comes, and the wait after it then reports
    // the failure.
    for (int taps = 0; taps < 60 && View::Scene() != Name::TitleScene; ++taps)
        player.Tap(read);
    player.Until(Name::TitleScene);
    // The one request is the refused ticket from the start, so none of the taps on the way began
    // another story.
    EXPECT_EQ(server.Count("story/ticket"), 1);
    player.Tap("同意");
    player.UntilControl("TitleScene/Start");
}

}

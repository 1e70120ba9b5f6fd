/*
 * Plays the news popups against the sandbox server and checks what the player can see or tap,
 * which requests the server counted and what the popup's close callback reported. Tests on
 * NewsJourney open the popup through ShowNews, whose callback appends to closes, so one list
 * gathers the closes of several openings in order. The private messages and event banners run on
 * the plain Journey and open their popups themselves. Most checks follow a Settle or an Until,
 * because a tap starts work that goes on over later frames.
 */
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/CommonUI/News/NewsPopupContent.h"
#include "App/CommonUI/News/NewsPopupController.h"
#include "App/CommonUI/News/PrivateNewsPopupController.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Data/Strings.h"
#include "Engine/UI/Node.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Toggle.h"
#include "Vestra/HTTPCommunication/INetworkNotices.h"

using namespace App;
using namespace App::CommonUI::News;
using namespace Playtest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{

struct NewsJourney : Journey
{
    // Logs in and opens the popup without waiting for its close: the callback runs later, when the
    // test leaves the popup, and Settle merely lets the opening come to rest. Calling it again
    // logs in anew.
    void ShowNews()
    {
        player.LogIn();
        auto& news = Resolve<NewsPopupController>();
        news.StartRoutine(news.Show({}, [this](bool byButton, int unread) { closes.emplace_back(byButton, unread); }));
        player.Settle();
    }

    // One entry for each close: whether a button did it, and how many articles stay unread. The
    // back key counts as a button. With nothing read the count is 3; after two reports to
    // news/read it is 3 - 2 = 1.
    std::vector<std::pair<bool, int>> closes;
};

}

TEST_F(NewsJourney, AnArticlesPageSendsActions)
{
    ShowNews();
    player.Tap("Notice");
    player.UntilText("謝謝妳來到汐燈鎮");
    EXPECT_EQ(server.Last("news/read")["id"], 1);

    // Another article leaves the popup open; another screen closes it.
    player.Tap("最近的活動");
    player.UntilText("老街已經掛上燈籠了");
    EXPECT_FALSE(player.Sees("謝謝妳來到汐燈鎮"));
    player.Back();
    player.Settle();
    EXPECT_THAT(closes, IsEmpty());

    player.Tap("Notice");
    player.Tap("觀看片頭影片");
    player.Until("MovieListScene");
    EXPECT_THAT(View::Dialogs(), IsEmpty());
    EXPECT_FALSE(player.Sees("謝謝妳來到汐燈鎮"));
    EXPECT_THAT(closes, ElementsAre(Pair(false, 1)));
    // Three articles were opened but two reported: opening the first one again sends nothing.
    EXPECT_EQ(server.Count("news/read"), 2);
}

TEST_F(NewsJourney, ANoticeHidesTheArticleThatWouldCoverItAndARetryShowsItAgain)
{
    player.AllowError("API Call Error3");
    ShowNews();
    player.Tap("Notice");
    player.UntilControl("最近的活動");

    // The request is dropped while the article is up, so the retry notice comes over an open
    // article; the retry gets through and gives the article back.
    server.Inject(Sandbox::Fault::Drop, "user/badge");
    UserBadgeManager::Instance().RefreshRequest(nullptr, nullptr);
    player.UntilControl("重試");
    EXPECT_FALSE(player.CanTap("最近的活動"));
    player.Tap("重試");
    player.UntilControl("最近的活動");

    Resolve<ICommonUIManager>().ShowResourceUpdateNotice();
    player.UntilControl("ForcedNotice/Center/Positive");
    EXPECT_FALSE(player.CanTap("最近的活動"));
}

TEST_F(NewsJourney, AnArticleOpenedUnderTheErrorNoticeStaysHiddenAndTheNoticeCanAlwaysBeAnswered)
{
    for (const char* line : {"API Call Error", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    // Opening the article reports it as read, and the refusal of that report raises the error
    // notice while the article is still on its way.
    server.World().Fail("news/read", "9999");
    ShowNews();
    player.Tap("Notice");
    player.UntilControl("ForcedNotice/Center/Positive");
    player.Wait(1);
    EXPECT_FALSE(player.CanTap("觀看片頭影片"));

    // Later failures find the notice open, while some screen has blocked input since: a refusal, and a request that
    // would be retried.
    auto& ui = Resolve<ICommonUIManager>();
    ui.InputNG();
    ui.ShowUncachedNetworkErrorNotice("9999");
    player.Wait(1);
    ui.InputNG();
    Resolve<Vestra::HTTPCommunication::INetworkNotices>().ShowNetworkRetryNotice(nullptr);
    // Input was blocked twice since the notice opened, so this tap lands only if showing a further
    // notice gives input back. One answer is enough for all of them and leads to the title.
    player.Tap("ForcedNotice/Center/Positive");
    player.Until("TitleScene");
}

TEST_F(NewsJourney, NotTodayIsKeptByTheCloseButtonUntilMidnight)
{
    const auto isChecked = [&] { return player.Find<NewsPopupContent>()->noDisplayToday->isOnFlag; };
    ShowNews();
    const std::string firstShown = Resolve<Preferences>().GetString("FirstNewsDisplay");
    EXPECT_NE(firstShown, "");
    player.Tap("NotToday");
    player.Back();
    player.Settle();
    // Ticking the box stores nothing by itself; leaving by the back key drops the choice.
    EXPECT_FALSE(Resolve<Preferences>().HasKey("NoDispTime"));

    ShowNews();
    player.Tap("NotToday");
    player.Tap("CloseNews");
    player.Settle();
    ShowNews();
    EXPECT_TRUE(isChecked());
    player.Back();
    player.Settle();

    // Thirteen hours, 13 * 3600 = 46800 seconds, reach midnight from a start at 11:00 or later,
    // and the stored choice lapses. The time of the first showing must outlive this.
    server.World().AdvanceClock(13 * 3600);
    ShowNews();
    EXPECT_FALSE(isChecked());
    EXPECT_EQ(Resolve<Preferences>().GetString("FirstNewsDisplay"), firstShown);
    EXPECT_THAT(closes, ElementsAre(Pair(true, 3), Pair(true, 3), Pair(true, 3)));
}

TEST_F(NewsJourney, ATabListsItsCategory)
{
    ShowNews();
    player.Tap("NEWS_TAB_INFORMATION");
    player.Step(2);
    EXPECT_TRUE(player.Sees("交流功能介紹"));
    EXPECT_FALSE(player.Sees("歡迎來到汐燈鎮"));
}

TEST_F(Journey, APrivateMessageIsReportedReadOnce)
{
    player.LogIn();
    const auto news = player.Place<PrivateNewsPopupController>(PrivateNewsPopupController::Make());
    // The same controller serves both visits and the message is opened in each, yet the server may
    // hear of it once.
    for (int visit = 0; visit < 2; ++visit)
    {
        news->StartRoutine(news->Init());
        player.Tap("Notice");
        player.UntilText("第三個花盆");
        player.Tap("Close");
        player.Tap("CloseNews");
        player.Settle();
    }
    EXPECT_EQ(server.Count("privatenews/read"), 1);
}

TEST_F(Journey, EventBannersCloseTheirPopupOnlyWhenTheyLeave)
{
    player.Open("MovieListScene");
    const auto& footer = Resolve<FooterController>();
    // Opening the events moves the footer to their tab, so the tab to return to is noted first.
    const FooterTab before = footer.CurrentSelect();
    player.Tap("FooterEvent");
    player.Tap("慢郵局今天也營業中");
    player.UntilText("謝謝妳來到汐燈鎮");
    player.Tap("Close");
    player.Settle();
    EXPECT_EQ(View::Dialogs().size(), 1);
    EXPECT_EQ(footer.CurrentSelect(), FooterTab::Event);

    player.Tap("再讀一次來到小鎮的那天");
    // Read straight after the tap, with no wait: the footer has its old tab back before the story
    // scene is awaited.
    EXPECT_EQ(footer.CurrentSelect(), before);
    player.Until("the story", [] { return View::Scene() == "SimpleStoryPlayerScene"; });
    EXPECT_THAT(View::Dialogs(), IsEmpty());
}

// Back goes one step: from the page that a notice opened to the notice, then to the list of events under it, and then
// to the screen, its header as it was.
TEST_F(Journey, APageOpenedFromUnderTwoDialogsLeadsBackThroughThem)
{
    player.Open("MovieListScene");
    // The screen's texts in one string, so the comparison at the end notices any that changed, not
    // just the header's.
    const std::string title = Strings::Join(View::Texts(), "|");
    player.Tap("FooterEvent");
    player.Tap("慢郵局今天也營業中");
    for (const bool byHeader : {true, false})
    {
        player.Tap("查看居民證");
        player.Until("BasicWebviewScene");
        byHeader ? player.Tap("HeaderBack") : player.Back();
        player.UntilText("謝謝妳來到汐燈鎮");
        player.Settle();
        EXPECT_EQ(View::Scene(), "MovieListScene");
        EXPECT_EQ(View::Dialogs().size(), 2);
    }
    player.Wait(1);
    player.Back();
    player.Settle();
    EXPECT_FALSE(player.Sees("謝謝妳來到汐燈鎮"));
    EXPECT_TRUE(player.Sees("慢郵局今天也營業中"));
    player.Wait(1);
    player.Back();
    player.Settle();
    EXPECT_THAT(View::Dialogs(), IsEmpty());
    EXPECT_EQ(Strings::Join(View::Texts(), "|"), title);
    player.Tap("HeaderBack");
    player.Until("the screen before", [] { return View::Scene() != "MovieListScene"; });
}

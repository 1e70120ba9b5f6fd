/*
 * Drives the home page as a player would: the queue of daily popups, the partner's cards, free
 * tickets, banners and the tutorial's gacha step. Most tests first run PassTheDailyQueue, because
 * the popups cover the page until they are closed; later visits on the same day then go straight
 * through UntilQueueEnds. Server counts show what was requested, while the page's own controller
 * tells the card, the tickets and the queue's state. The last two tests need no home page and tap
 * banners of a dialog that is closing.
 */
#include "App/Banner/BannerListController.h"
#include "App/Banner/BannerScrollViewController.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/UI/UI.h"
#include "App/MyPage/MyPageSceneController.h"
#include "App/MyPage/RoundModalController.h"
#include "App/Navigation/MyPage.h"
#include "Engine/Core/Ambient.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/Views/PageFooterContainerController.h"
#include "sandbox/Economy.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

class MyPageJourney : public Journey
{
protected:
    // The result of Find is not checked here, so call this only once the page is up.
    MyPage::MyPageSceneController& Home() { return *player.Find<MyPage::MyPageSceneController>(); }

    void UntilQueueEnds()
    {
        // Asked again and again while the scene may still be loading, hence the check for a
        // missing controller before the queue is asked.
        player.Until("the start-up popups to end", [this] {
            const auto home = player.Find<MyPage::MyPageSceneController>();
            return home && home->IsQueueFinished();
        });
        player.Settle();
    }

    /// The popups of the veteran's first visit of the day, in their order.
    void PassTheDailyQueue()
    {
        // The veteran used an item this morning, and the story event's fever is still lit.
        player.Open("MyPageScene");
        player.UntilControl("LoginBonus");
        player.Tap("LoginBonus");
        player.UntilText("累積登入 1 天");
        player.Tap("Continue");
        ReadToEnd(player);
        player.UntilText("今天不再顯示");
        // An article may lie open over the news list; it is closed first so that the tap on
        // CloseNews reaches its button.
        if (player.CanTap("NewsArticle/Dialog/Close"))
            player.Tap("NewsArticle/Dialog/Close");
        player.Tap("CloseNews");
        player.UntilText("活動加成中");
        player.Tap("Dialog/Close");
        // The veteran has no pass running, and is offered one once a month.
        player.UntilText("每天都能收到寶石的 30 天通行證");
        player.Tap("Dialog/Close");
        player.UntilText("限時特賣");
        player.Tap("Dialog/Close");
        player.UntilText("燈塔守夜禮包");
        player.Tap("Left/Negative");
        UntilQueueEnds();
    }
};

TEST_F(MyPageJourney, TheDailyPopupsComeOnceAndThePartnerGreets)
{
    PassTheDailyQueue();
    EXPECT_EQ(server.Count("loginstamp/save"), 1);
    EXPECT_EQ(server.Count("entryflash/read"), 1);
    // An assertion and not an expectation, since the next line dereferences the message.
    ASSERT_NE(Home().LastMessage(), nullptr);
    EXPECT_TRUE(player.Sees(Home().LastMessage()->message_text));
    EXPECT_EQ(server.Saved().counts.at("login/days"), 1);

    // A second visit on the same day: the popups stay away and the counts stay at 1.
    Navigation::MyPage::ChangeScene();
    player.Until("MyPageScene");
    UntilQueueEnds();
    EXPECT_FALSE(player.Sees("活動加成中"));
    EXPECT_FALSE(player.Sees("限時特賣"));
    EXPECT_FALSE(player.Sees("今天不再顯示"));
    EXPECT_FALSE(player.Sees("燈塔守夜禮包"));
    EXPECT_EQ(server.Count("loginstamp/save"), 1);
    EXPECT_EQ(server.Count("entryflash/read"), 1);
    EXPECT_TRUE(player.CanTap("MYPAGE_BUTTON_STORY"));
}

TEST_F(MyPageJourney, TheHomeTakesNoTapBetweenTheEntryStoryAndTheNextPopup)
{
    player.Open("MyPageScene");
    player.Tap("LoginBonus");
    player.UntilText("累積登入 1 天");
    player.Tap("Continue");
    ReadToEnd(player);
    bool wasOpen = false;
    player.Until("the news", [&] {
        // Once true it stays true, so a gap of a single check between the story and the news is
        // enough to fail the test. Looking only at the end would miss it.
        wasOpen = wasOpen || player.CanTap("MYPAGE_BUTTON_STORY");
        return player.Sees("今天不再顯示");
    });
    EXPECT_FALSE(wasOpen) << "A dialog opened then would lie under the news.";
}

TEST_F(MyPageJourney, ThePartnerCanBeSwipedAndTheInterfaceHidden)
{
    PassTheDailyQueue();
    EXPECT_EQ(Home().CardIndex(), 0);
    player.Drag({600, 420}, {200, 420});
    player.Settle();
    EXPECT_EQ(Home().CardIndex(), 1);
    // A drag to the right goes back a card: the first takes index 1 to 0, the second goes past the
    // start to 4, the last of five cards.
    player.Drag({150, 420}, {650, 420});
    player.Settle();
    player.Drag({150, 420}, {650, 420});
    player.Settle();
    EXPECT_EQ(Home().CardIndex(), 4) << "Back past the first card comes the last.";

    // Tapped by position, on the partner, because no control is left to name while the interface
    // is hidden. The same tap brings it back.
    player.Tap(Vec2{375, 420});
    player.Settle();
    EXPECT_TRUE(Home().IsHideUi());
    EXPECT_FALSE(player.CanTap("MYPAGE_BUTTON_PRESENT"));
    player.Tap(Vec2{375, 420});
    player.Settle();
    EXPECT_FALSE(Home().IsHideUi());
    EXPECT_TRUE(player.CanTap("MYPAGE_BUTTON_PRESENT"));
}

TEST_F(MyPageJourney, AHeldCardThatTheCardMasterLacksShowsItsStillWithoutWords)
{
    server.Edit([](Sandbox::Call& call) {
        call.player.cards["card_unlisted"] = {.at = call.now};
        // The unlisted card stands second, so one swipe to the left reaches it.
        call.player.homeCards = {"card_1_5", "card_unlisted"};
    });
    PassTheDailyQueue();
    player.Drag({600, 420}, {200, 420});
    player.Settle();
    EXPECT_EQ(Home().CardIndex(), 1);
    EXPECT_EQ(Home().bgImage->GetTexture()->name, "/detail/card_unlisted.jpg");
    EXPECT_FALSE(Home().messageObject->IsActive());
}

TEST_F(MyPageJourney, AFreeTicketComingBackIsCountedAndTheFifthHidesTheButton)
{
    PassTheDailyQueue();
    // A visit five seconds before the next ticket comes back, of which the page's start takes two or three.
    const auto visitWith = [this](int tickets) {
        server.Edit([tickets](Sandbox::Call& call) {
            call.player.freeTickets.value = tickets;
            // Puts the last return one full interval back, less five seconds, so the next ticket
            // is due five seconds from now.
            call.player.freeTickets.since = call.now - call.player.freeTickets.secondsPerPoint + 5;
        });
        player.Open("MyPageScene");
        UntilQueueEnds();
        EXPECT_EQ(Home().TicketCount(), tickets);
        // Together with the two or three seconds already spent, this passes the due time, and the
        // count must rise by one with the page left open.
        player.Wait(5);
    };
    visitWith(3);
    EXPECT_EQ(Home().TicketCount(), 4);
    // The last digit is left out, so a countdown from 03:59:50 to 03:59:59 passes and the test
    // does not hang on the exact second.
    EXPECT_TRUE(player.Sees("03:59:5")) << "The next ticket is a whole range away again.";
    EXPECT_TRUE(player.CanTap("FreeTicket"));

    visitWith(4);
    EXPECT_EQ(Home().TicketCount(), 5);
    EXPECT_FALSE(player.CanTap("FreeTicket"));
}

TEST_F(MyPageJourney, ABannerOpensItsAction)
{
    PassTheDailyQueue();
    // The strip moves on by itself; an arrow puts the first banner, the town's welcome, in view.
    const auto strip = player.Find<Banner::BannerScrollViewController>();
    // The limit keeps the loop from running on if the arrow does nothing; the assertion below then
    // reports it.
    for (int tries = 0; tries < 4 && strip->Index() != 1; ++tries)
        player.Tap("BannerLeft");
    ASSERT_EQ(strip->Index(), 1);
    player.Tap("BannerCarousel/Banner");
    player.UntilControl("NewsArticle/Dialog/Close");
    EXPECT_TRUE(player.Sees("歡迎來到汐燈鎮"));
}

TEST_F(MyPageJourney, TheBannerStripAsksForEachFrameOfItsSlideAndHoldsNoneAfterIt)
{
    PassTheDailyQueue();
    const auto strip = player.Find<Banner::BannerScrollViewController>();
    const auto& dots = player.Find<Banner::BannerListController>()->bannerFooterPagingIconController->Icons();
    const auto litDot = [&] {
        // The position of the first lit dot, or the number of dots if none is lit.
        return std::ranges::find_if(dots, [](const auto& dot) { return dot->onIconImage->IsActive(); }) - dots.begin();
    };
    // The drawing check's pacer takes the frames asked for before this sees them.
    const bool seesAsks = DrawCheck::EveryFromEnvironment() == 0;
    // Drops a request left from before, so that the count starts with the slide.
    SelfPacedScope::TakeAskedFrame();
    float position = strip->HorizontalNormalizedPosition();
    std::uint64_t unpaced = SelfPacedScope::RevisionOfTheUnpaced();
    auto dot = litDot();
    int moved = 0, asked = 0, unpacedChanges = 0, dotsLitWhileMoving = 0;
    // Runs after each frame that the waits below play. It holds references to the locals here, so
    // it is cleared before they go out of scope.
    player.afterFrame = [&] {
        const bool isMoving = std::exchange(position, strip->HorizontalNormalizedPosition()) != position;
        const bool isUnpaced = std::exchange(unpaced, SelfPacedScope::RevisionOfTheUnpaced()) != unpaced;
        const bool isLit = std::exchange(dot, litDot()) != dot;
        asked += SelfPacedScope::TakeAskedFrame();
        moved += isMoving;
        unpacedChanges += isMoving && isUnpaced;
        dotsLitWhileMoving += isMoving && isLit;
    };
    const int index = strip->Index();
    player.Until("the strip to slide on", [&] { return strip->Index() != index; });
    // The index has changed by now; the extra second lets the slide run out, so that its last
    // frame and the newly lit dot are counted.
    player.Wait(1);
    player.afterFrame = {};
    EXPECT_GT(moved, 5);
    EXPECT_EQ(unpacedChanges, 0) << "Neither the slide nor the dot it lights holds the frames after it.";
    EXPECT_EQ(dotsLitWhileMoving, 1) << "The next dot is lit in the slide's last frame.";
    // With 20 moving frames, 19 requests are expected. Where the pacer has taken them first, the
    // count says nothing and is not checked.
    if (seesAsks)
        EXPECT_EQ(asked, moved - 1) << "Each frame of the slide asks for the next but the last.";
}

TEST_F(MyPageJourney, AtTheGachaStepOnlyTheGachaLeadsOn)
{
    server.Edit([](Sandbox::Call& call) { call.player.tutorialId = 1101; });
    player.Open("MyPageScene");
    player.UntilText("第一張卡片");
    player.Tap("Center/Positive");
    player.Settle();
    const auto& footer = Resolve<FooterController>();
    EXPECT_TRUE(footer.footerGachaTutorialArrow->IsActiveInHierarchy());
    EXPECT_TRUE(player.CanTap("FooterGacha"));
    // The swipe arrow is in the list as well: even changing the partner's card is locked at this
    // step.
    for (const char* locked : {"FooterEvent", "FooterShop", "FooterCollection", "MYPAGE_BUTTON_STORY",
                               "MYPAGE_BUTTON_MINIGAME", "MYPAGE_BUTTON_PRESENT", "PrevCard"})
        EXPECT_FALSE(player.CanTap(locked)) << locked;
    // The daily queue has not reached the login bonus and will not finish here, so UntilQueueEnds
    // cannot be used in this test.
    EXPECT_EQ(server.Count("loginstamp/save"), 0);
    EXPECT_FALSE(Home().IsQueueFinished()) << "The player follows the arrow.";
}

TEST_F(Journey, ARoundBannerTappedWhileItsDialogClosesOpensNothingAndLeavesInputFree)
{
    player.LogIn();
    const auto dialog = player.Place<MyPage::RoundModalController>(MyPage::RoundModalController::Make());
    dialog->Show({.code = "sample", .imageURLModalMypage = server.Url() + "/web/harbour.jpg"}, {});
    // The point is kept while the dialog is open, so that the later tap lands on the same spot
    // whatever the closing dialog does with its controls.
    const Vec2 banner = player.UntilControl("RoundBanner").point;
    player.Tap("Close");
    // There is no Settle after Close on purpose of the test: the tap has to fall while the dialog
    // is still closing.
    player.Tap(banner);
    player.Settle();
    EXPECT_NE(View::Scene(), "BasicWebviewScene");
}

TEST_F(Journey, AFeverBannerTappedWhileItsDialogClosesStillOpensItsEvent)
{
    AllSamples().at("MyPageCollectFever").Show(player);
    const Vec2 banner = player.UntilControl("FeverBanner").point;
    // The same quick pair of taps as above, with the opposite result: the fever banner's event
    // scene must open.
    player.Tap("Close");
    player.Tap(banner);
    player.Until("CollectEventMyPageScene");
}

}

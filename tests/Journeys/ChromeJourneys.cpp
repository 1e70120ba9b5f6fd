/*
 * Tests what surrounds the screens: menu, header, footer, login bonus, tutorial pages, notices and
 * the input lock they share. Most journeys log in or open a scene, drive a manager or a controller
 * directly, and check the result through the player and the sandbox server. Many turn on order,
 * such as a lock set before a notice or a second request made while the first still runs. Dialogs
 * that no scene opens by itself are placed by hand, and their routines are run to the end before
 * the next step.
 */
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/MyPageRequests.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonScene/MenuModalController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/EventTop/EventTopPopupController.h"
#include "App/LoginBonus/LoginBonusController.h"
#include "App/Navigation/Title.h"
#include "Engine/Scene/Application.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/Recorder.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

using namespace App;
using CommonScene::MenuModalController;
using LoginBonus::LoginBonusController;

namespace
{

struct ChromeJourney : Journey
{
    // Settles after the tap, so that the menu has finished opening and its links can be tapped.
    void OpenMenu()
    {
        player.Open("MovieListScene");
        player.Tap("HeaderMenu");
        player.Settle();
    }

    // Steps the game until the routine has ended, so a test can go on as if it had called a plain
    // function. The routine must not wait for a tap, as nothing taps meanwhile.
    void Run(Routine routine)
    {
        const RoutineHandle handle = Resolve<ApiRequestManager>().StartRoutine(std::move(routine));
        player.Until("the routine's end", [&] { return !handle.IsRunning(); });
    }

    // Static, so that lambdas that capture nothing can call it as well.
    static bool IsMenuOpen() { return Resolve<MenuModalController>().IsOpen(); }

    /// The screen being left releases input in every frame, as one that gets ready on the way would; it gets none
    /// until the title has set up, which then starts as ever.
    void ExpectTheTitleAloneToTakeInput()
    {
        auto& ui = Resolve<ICommonUIManager>();
        // One frame passes in each round, through the Step in the loop's head, so the release of
        // input is tried again in every frame on the way.
        for (int frames = 0; Playtest::View::Scene() != SceneConst::Name::TitleScene; player.Step())
        {
            // Ends the wait after 600 frames, so a title that never comes fails the test instead
            // of hanging it.
            ASSERT_LT(++frames, 600) << "the title never came";
            ui.InputOK();
            // The release has to be without effect as long as the way to the title lasts;
            // otherwise the old screen could be tapped while it goes.
            ASSERT_FALSE(ui.IsInput());
        }
        // The scene's name is there before the title is ready. This waits for its set-up, and the
        // start button then proves that input has come back.
        player.Until(SceneConst::Name::TitleScene);
        player.Tap("同意");
        player.UntilControl("TitleScene/Start");
    }
};

TEST_F(ChromeJourney, AMenuLinkChangesTheSceneAndTheMenuGoesWithTheOldOne)
{
    OpenMenu();
    EXPECT_EQ(Resolve<MenuModalController>().presentBoxBadge->BadgeNum(), 11);
    player.Tap("Menu/Movie");
    EXPECT_TRUE(IsMenuOpen());
    // The link leads to the scene already open, so its name alone would not show that anything
    // changed. The menu is still open right after the tap, and its going marks the change.
    player.Until("the menu to go", [] { return !IsMenuOpen(); });
    player.Until("MovieListScene");
    EXPECT_TRUE(player.CanTap("HeaderMenu"));
}

TEST_F(ChromeJourney, ClosingTheMenuTwiceKeepsTheScreensBackKey)
{
    int backs = 0;
    player.Open("MovieListScene");
    // Set before the menu opens, so this is the handler the menu has to give back when it closes.
    Resolve<VestraAppManager>().SetBackKeyEvent([&] { ++backs; });
    player.Tap("HeaderMenu");
    player.Settle();
    player.Back();
    // Comes while the close begun by the back key may still be running. A second close must not
    // put the back key in order twice and lose the screen's handler.
    Resolve<MenuModalController>().Close(true);
    player.Wait(1.2);
    EXPECT_FALSE(IsMenuOpen());
    player.Back();
    // Exactly 1: the first press went to the menu and the second to the screen. 0 would mean a
    // lost handler, 2 that the menu let the first one through.
    EXPECT_EQ(backs, 1);
}

TEST_F(ChromeJourney, ThePartnerStaysWhileAStoryIsSuspended)
{
    using namespace Vestra::Story::Corvalis;
    OpenMenu();
    // Saved while the menu is already open, so the check has to be made at the tap and not when
    // the menu opens.
    TicketProgression(StoryKind::Normal, "chapter", "ticket", "scene", 1).Save();
    player.Tap("Menu/ChangePartner");
    player.UntilText("讀到一半");
    EXPECT_TRUE(IsMenuOpen());
}

TEST_F(ChromeJourney, TheMenuShowsOnlyStampedCardsAndLeavesTheScreensPackages)
{
    OpenMenu();
    player.Tap("Menu/LoginStamps");
    // Fetches the cards without stamping one. The tap after it shows that knowing a card is not
    // enough for the menu to show it.
    Api::LoginstampGetRequest cards;
    Run(cards.Request());
    player.Tap("Menu/LoginStamps");
    player.Settle();
    EXPECT_FALSE(Resolve<MenuModalController>().IsLoginBonusConfShow());

    // This request stamps the card, and from here on the same menu button opens it.
    Api::LoginstampSaveRequest stamp;
    Run(stamp.Request("stamp_1"));
    auto& packages = Resolve<PackageDataManager>();
    // Stands for a package that the screen below the menu has loaded for itself, without the
    // automatic unloading.
    Run(packages.LoadPackageCoroutine({Package::TextureItem}));
    player.Tap("Menu/LoginStamps");
    player.UntilText("金幣+500");
    EXPECT_FALSE(player.CanTap("LoginBonus"));
    player.Tap("LoginBonus");
    player.UntilControl("Menu/Close");
    EXPECT_FALSE(Resolve<MenuModalController>().IsLoginBonusConfShow());

    // A load with isAutoUnload clears out what was left to be unloaded. The card's own textures go
    // with it, while those loaded for the screen stay.
    Run(packages.LoadPackageCoroutine({Package::TextureChara}, {.isAutoUnload = true}));
    EXPECT_TRUE(packages.IsLoadPackage(Package::TextureItem));
    EXPECT_FALSE(packages.IsLoadPackage(Package::TextureLoginStamp));
}

TEST(LoginBonus, TodayWrapsRoundTheCard)
{
    const struct
    {
        int panels, loginCount;
        bool isConfMode;
        // Without isConfMode the count leaves today out, so today is count % panels + 1: 13 of 7
        // gives 6 + 1 = 7, and 14 gives 1 again. With it the count already holds today, so 1 gives
        // 1 and 0 gives 0. A card without panels gives 0, where the remainder would divide by
        // zero.
        int today;
    } cases[] = {{7, 0, false, 1}, {7, 13, false, 7}, {7, 14, false, 1},
                 {7, 1, true, 1},  {7, 0, true, 0},   {0, 3, false, 0}};
    for (const auto& [panels, loginCount, isConfMode, today] : cases)
    {
        LoginBonusController::LoginStamp stamp{.login_count = loginCount};
        // Only the number of panels matters to the result, so empty ones will do.
        stamp.panels.resize(panels);
        EXPECT_EQ(LoginBonusController::TodayNo(stamp, isConfMode), today) << panels << ' ' << loginCount;
    }
}

TEST_F(ChromeJourney, AStampCardWithoutPanelsOrRecordsStillOpensAndCloses)
{
    using Stamp = LoginBonusController::LoginStamp;
    // Its codes for voice and letter have no record, and its second panel has a type of no known
    // item. The screen must pass over these and still open.
    const Stamp unknown{.cd = "stamp_1",
                        .panels = {{.no = 1, .voice_cd = "gone", .item_type = "letter", .letter_cd = "gone"},
                                   {.no = 2, .item_type = "other"}}};
    player.AllowError("VoiceCd:gone");
    player.LogIn();
    for (const Stamp& stamp : {Stamp{.cd = "stamp_1"}, unknown})
    {
        bool isClosed = false;
        const auto screen = player.Place<LoginBonusController>(LoginBonusController::Make());
        // The masters are empty as well, so nothing the card names can be looked up in them.
        Run(screen->InitAndShow(
            std::make_shared<LoginBonus::LoginBonusMasters>(), stamp, [&] { isClosed = true; }, false));
        player.UntilControl("LoginBonus");
        player.Back();
        // Set by the callback handed over above, which shows that the back key closes the card
        // even when there is nothing on it.
        EXPECT_TRUE(isClosed);
    }
}

TEST_F(ChromeJourney, OneRetryResendsEveryWaitingCallAndPutsTheLockBack)
{
    player.AllowError("API Call Error3");
    player.LogIn();
    auto& ui = Resolve<ICommonUIManager>();
    // Run once with input open and once with it blocked, since the notice has to take taps in both
    // cases and then restore what it found.
    for (const bool wasInput : {true, false})
    {
        int answers = 0;
        wasInput ? ui.InputOK() : ui.InputNG();
        // Three drops for three calls, so each of them fails once and waits for the same notice.
        server.Inject(Sandbox::Fault::Drop, "user/badge", 3);
        for (int i = 0; i < 3; ++i)
            UserBadgeManager::Instance().RefreshRequest(nullptr, [&] { ++answers; });
        player.Tap("重試");
        // A single tap on the retry must bring three answers. A call that was not sent again would
        // leave the count short and end the wait in a failure.
        player.Until("all three answers", [&] { return answers == 3; });
        EXPECT_EQ(ui.IsInput(), wasInput);
    }
}

TEST_F(ChromeJourney, AScreenThatGetsReadyBehindARetryNoticeKeepsItsInput)
{
    player.AllowError("API Call Error3");
    player.LogIn();
    auto& ui = Resolve<ICommonUIManager>();
    // Input is blocked when the notice comes up and released by the screen while it is open.
    // Putting back the state from before the notice would lock the screen for good.
    ui.InputNG();
    server.Inject(Sandbox::Fault::Drop, "user/badge");
    UserBadgeManager::Instance().RefreshRequest(nullptr, nullptr);
    player.UntilControl("重試");
    ui.InputOK();
    player.Tap("重試");
    // Leaves time for the answer to arrive, as a lock put back too late would show only then.
    player.Wait(2);
    EXPECT_TRUE(ui.IsInput());
}

TEST_F(ChromeJourney, AScreenThatStartsToLoadBehindARetryNoticeLeavesItsButtonWorking)
{
    player.AllowError("API Call Error3");
    player.LogIn();
    auto& ui = Resolve<ICommonUIManager>();
    server.Inject(Sandbox::Fault::Drop, "user/badge");
    UserBadgeManager::Instance().RefreshRequest(nullptr, nullptr);
    player.UntilControl("重試");
    // The notice has finished opening before the lock is set, so the check below is about the lock
    // and not about a button still on its way in.
    player.Settle();
    ui.InputNG();
    EXPECT_TRUE(player.CanTap("重試"));
    player.Tap("重試");
    player.Wait(2);
    // The retry worked under the lock, yet the lock is still there afterwards, because the loading
    // screen asked for it.
    EXPECT_FALSE(ui.IsInput());
}

TEST_F(ChromeJourney, ARetryNoticeDoesNotReplaceTheWayBackToTheTitle)
{
    player.AllowError("API Call Error3");
    player.LogIn();
    Resolve<ICommonUIManager>().ShowCanNotReadResourceNotice();
    server.Inject(Sandbox::Fault::Drop, "user/badge");
    UserBadgeManager::Instance().RefreshRequest(nullptr, nullptr);
    // A fixed time, since the thing to be proved is that no retry notice appears, and an absence
    // gives nothing to wait for.
    player.Wait(2);
    EXPECT_FALSE(player.Sees("重試"));
    EXPECT_TRUE(player.CanTap("ForcedNotice/Center/Positive"));
}

TEST_F(ChromeJourney, AScreenLeftByANoticeForTheTitleTakesNoInputOnTheWay)
{
    player.Open("MovieListScene");
    Resolve<ICommonUIManager>().ShowCanNotReadResourceNotice();
    player.Tap("ForcedNotice/Center/Positive");
    // Leaving by the notice and leaving by the call in the next test must keep the same lock, so
    // both end in the same check.
    ExpectTheTitleAloneToTakeInput();
}

TEST_F(ChromeJourney, AScreenLeftForTheTitleTakesNoInputOnTheWay)
{
    player.Open("MovieListScene");
    Navigation::Title::Return();
    ExpectTheTitleAloneToTakeInput();
}

TEST_F(ChromeJourney, BadgesAreCompensatedEveryFiveMinutesAtMost)
{
    player.LogIn();
    auto& badges = UserBadgeManager::Instance();
    // The seconds add up and the count is a running total. At 0 the first pull compensates, at 298
    // nothing is added, and at 298 + 4 = 302 the 300 seconds of five minutes are over and the
    // second one comes.
    for (const auto& [seconds, compensations] : {std::pair(0, 1), {298, 1}, {4, 2}})
    {
        player.Host().SkipTime(seconds);
        Run(badges.Pull());
        EXPECT_EQ(server.Count("user/compensate"), compensations);
    }

    // The total joins three counts, 2 + 1 + 3 = 6, and an event_flg of 2 does not count as set.
    badges.UserBadgeUpdate({.friend_ = 2, .friend_count = 1, .not_read_message_count = 3, .event_flg = 2});
    EXPECT_EQ(badges.friendTotal.Get(), 6);
    EXPECT_FALSE(badges.eventFlg.Get());
}

TEST_F(ChromeJourney, ThePartnerCallsALapsedPlayerBack)
{
    player.LogIn();
    auto& pending = dynamic_cast<Platform::Desktop::Recorder&>(Resolve<Platform::ILocalNotifications>()).notifications;
    Resolve<ApiRequestManager>().Get<Api::UserStatus>();
    // Pausing the app is what schedules the reminders. at() throws for an id that was not
    // scheduled, so a missing one fails the test too.
    player.Host().SetPaused(true);
    for (const int id : {100, 101, 102, 103})
        EXPECT_THAT(pending.at(id).message, testing::StartsWith("江予澄"));
    player.Host().SetPaused(false);
    // Coming back withdraws them, so a player who has returned is not called again.
    EXPECT_FALSE(pending.contains(100));
}

TEST_F(ChromeJourney, ATutorialPageSpeaksAndRunsOnlyThePressedButtonsAction)
{
    player.LogIn();
    std::string pressed;
    const auto dialog = player.Place<TutorialInfoModalController>(TutorialInfoModalController::Make());
    Run(dialog->Init());
    dialog->SetUpToShowTwoButton(
        {"title", "text", "1", "1_select_1"}, [&] { pressed += "yes"; }, "yes", [&] { pressed += "no"; }, "no");
    // A few frames are enough for the voice to start, and it is checked before the button ends it.
    player.Step(3);
    auto& sound = Resolve<Vestra::Sounds::MiddlewareManager>().Sound();
    EXPECT_TRUE(sound.IsPlaying(Vestra::Sounds::SoundChannelKind::Voice));
    player.Tap("Left/Negative");
    // The tap alone does not run the action yet. It follows within the second waited below, and of
    // the two buttons only the pressed one adds its word.
    EXPECT_EQ(pressed, "");
    player.Wait(1);
    EXPECT_EQ(pressed, "no");
    // The voice sheet is let go with the page, so its line can no longer be played.
    EXPECT_FALSE(sound.IsSoundAvailable("VOICE_COMMON/1_select_1"));
}

// A page's buttons lead on, to the next step of a flow or to what the page promises; the back key takes that way too.
TEST_F(ChromeJourney, TheBackKeyTakesATutorialPagesWayOn)
{
    player.LogIn();
    std::string pressed;
    // The button's text is captured by value, because the action runs long after press has
    // returned. Only pressed is shared, so it collects the words in the order in which the actions
    // ran.
    const auto press = [&](const char* button) { return [&pressed, button] { pressed += button; }; };
    const auto dialog = player.Place<TutorialInfoModalController>(TutorialInfoModalController::Make());
    const TutorialPage page{"title", "翻到下一頁之前", "1", "1_select_1"};
    const std::function<void()> forms[] = {
        [&] { dialog->SetUpToShow(page, press("next")); },
        [&] { dialog->SetUpToShowTwoButton(page, press("yes"), "yes", press("no"), "no"); },
        [&] { dialog->SetUpToShowCloseButton(page, "VOICE_MYPAGE_1", press("award")); },
    };
    for (const auto& open : forms)
    {
        // The same dialog is set up anew for each form, so a callback left over from the form
        // before would show in the collected words.
        Run(dialog->Init());
        open();
        player.Settle();
        ASSERT_TRUE(player.Sees(page.text));
        player.Back();
        player.Wait(1);
        EXPECT_FALSE(player.Sees(page.text));
    }
    // Adds up as "next" + "no" and nothing from the third form: there the back key acts as the
    // close button, which drops the action for "award".
    EXPECT_EQ(pressed, "nextno") << "the one button, the left one of two, and the close button's close";
}

TEST_F(ChromeJourney, AVoicePageSpeaksFromTheHomePagesSheetAndItsCloseButtonDropsEverySheet)
{
    using Vestra::Sounds::SoundChannelKind;
    player.LogIn();
    bool isFollowedUp = false;
    const auto dialog = player.Place<TutorialInfoModalController>(TutorialInfoModalController::Make());
    Run(dialog->Init());
    dialog->SetUpToShowCloseButton({"title", "text", "1", "1_home_1"}, "VOICE_MYPAGE_1", [&] { isFollowedUp = true; });
    player.Step(3);
    auto& sound = Resolve<Vestra::Sounds::MiddlewareManager>().Sound();
    // The sheet's name stands before the line, which proves that the voice comes from the sheet
    // passed in and not from the common one.
    EXPECT_TRUE(sound.IsPlaying(SoundChannelKind::Voice, "VOICE_MYPAGE_1/1_home_1"));
    EXPECT_TRUE(player.Sees("下一步"));
    player.Tap("Dialog/Close");
    player.Wait(1);
    // Closing is not going on, so the action of the other button must not run.
    EXPECT_FALSE(isFollowedUp);
    EXPECT_FALSE(sound.IsSoundAvailable("VOICE_MYPAGE_1/1_home_1"));
    // The common sheet goes too, although this page spoke from another one.
    EXPECT_FALSE(sound.IsSoundAvailable("VOICE_COMMON/1_select_1"));
}

TEST_F(ChromeJourney, ThePurchaseNoticeChangesItsTextInPlace)
{
    player.LogIn();
    const auto notice = player.Place<TokushohoPopupController>(TokushohoPopupController::Make());
    notice->SetupToShow();
    player.UntilControl("CloseNotice");
    // Set up again while it is still open. The text has to change in the same popup, and a single
    // close must then be enough.
    notice->SetupToShow(TokushohoPopupController::TokushohoType::Subscription);
    player.UntilText("自動續訂");
    player.Tap("CloseNotice");
    player.Wait(1);
    EXPECT_FALSE(notice->commonPopupController->IsShowing());
}

TEST_F(ChromeJourney, TheEventTopClosesOnlyForABannerThatLeavesAndGivesTheTabBack)
{
    player.Open("StoryScene");
    // A reference to the live footer, so later reads see its current tab, while the tab from
    // before the popup is kept as a copy.
    const auto& footer = Resolve<FooterController>();
    const FooterTab before = footer.CurrentSelect();
    const auto isOpen = [popup = player.Find<EventTopPopupController>()] { return popup->frame->IsShowing(); };

    player.Tap("FooterEvent");
    player.UntilText("重要通知");
    EXPECT_EQ(footer.CurrentSelect(), FooterTab::Event);
    player.Tap("EventTop/Banner"); // The news opens over it.
    player.UntilControl("NewsArticle/Dialog/Close");
    // The back key closes the news alone. The popup beneath has to be there still, with its
    // banners ready for taps.
    player.Back();
    player.UntilControl("EventTop/Banner");
    EXPECT_TRUE(isOpen());

    player.Tap("EventTop/Banner[3]"); // The gacha, which leaves the screen.
    player.Until("the popup's close", [&] { return !isOpen(); });
    // The tab selected before the popup comes back when the popup closes, even though the banner
    // leads to another screen.
    EXPECT_EQ(footer.CurrentSelect(), before);
}

TEST_F(ChromeJourney, TheEventHomesShowTheHeaderWithoutItsBand)
{
    namespace Name = SceneConst::Name;
    for (const std::string& home : {Name::ScenarioEventMyPageScene, Name::PartyEventMypageScene,
                                    Name::CollectEventMyPageScene, Name::CollectEventVoteLpScene})
    {
        // The header and the footer are looked up again after each change of scene, so their state
        // is the one set for that home.
        player.Open(home);
        const auto& header = Resolve<Common::Chrome::HeaderController>();
        EXPECT_TRUE(header.IsShown()) << home;
        EXPECT_FALSE(header.background->IsActive()) << home;
        const auto& footer = Resolve<Common::Chrome::FooterController>();
        // The footer's band is expected on the vote scene alone; on the other three it has to be
        // hidden like the header's.
        EXPECT_EQ(footer.background->IsActive(), home == Name::CollectEventVoteLpScene) << home;
    }
}

TEST_F(ChromeJourney, TheCharacterViewEndsOnTheLastImageAskedFor)
{
    using Vestra::Story::Driver::CharacterImage2D;
    player.LogIn();
    const auto view = player.Place<CharacterViewController>(Theme::Layer().Add(CharacterView()));
    view->Show("1");
    // Asked for while the first image may still be loading. The later request has to win,
    // whichever of the two finishes first.
    view->ShowCustomCode("2", "2_1_2_sm");
    player.Until("the image", [&] { return view->IsReady(); });
    // One more frame, so that an image replaced in the last one is gone before the images are
    // counted.
    player.Step();
    const auto images = view->Owner()->GetComponentsInChildren<CharacterImage2D>();
    ASSERT_EQ(images.size(), 1u);
    // The custom code is split at its last part: "2_1_2_sm" gives the image "2_1_2" and the
    // expression "sm".
    EXPECT_EQ(images[0]->Name(), "2_1_2");
    EXPECT_EQ(images[0]->ExpressionName(), "sm");
    // The package is needed only while the image is being made, so it must not stay loaded once
    // the view is ready.
    EXPECT_FALSE(Resolve<PackageDataManager>().IsLoadPackage(Package::TextureStoryChara));
}

}

TEST_F(Journey, AMessageShownOverAnOpenOneReleasesTheInputBlockedMeanwhile)
{
    player.LogIn();
    auto& messages = Resolve<TextModalController>();
    auto& ui = Resolve<ICommonUIManager>();
    messages.ShowMessageTwoButton(ModalSize::Small, "確認", "要返回標題畫面嗎？", "是", "否");
    player.UntilText("要返回標題畫面嗎？");
    player.Settle();

    // As a screen does that blocks input for a request and then tells its outcome.
    ui.InputNG();
    messages.ShowMessageOneButton(ModalSize::Small, "加速恢復", "得到了一張免費故事券。", "確定");
    player.UntilText("得到了一張免費故事券。");
    // The lock was set after the first message had opened, so the second one has to release it
    // itself, or its button could not be tapped.
    EXPECT_TRUE(ui.IsInput());
    player.Tap("確定");
    // One answer empties the list, so the first message does not wait underneath for an answer of
    // its own.
    player.Until("the close", [] { return Playtest::View::Dialogs().empty(); });
}

TEST_F(Journey, ADialogSetUpAgainWhileItOpensStaysWithTheScreenThatAskedForIt)
{
    // The event mission explains itself in a dialog after its start card. Quick taps on the card and the back key
    // leave for the title as that dialog opens, and the title asks a player who never agreed to the terms in the
    // same dialog before it has opened.
    Playtest::AllSamples().at("EventMissionFromTheStory").Show(player);
    player.Wait(1.5);
    // The point is kept, because the later taps fall where the card's button was even when the
    // card has gone.
    const Vec2 next = player.UntilControl("MissionStart/Next").point;
    // The numbers are the frames let pass before each tap. Most taps follow at once, and one comes
    // two frames later, so that they fall into the change from the card to the dialog.
    for (const int frames : {0, 0, 2, 0})
    {
        player.Step(frames);
        player.Tap(next);
    }
    player.Back();
    player.Until(SceneConst::Name::TitleScene);
    // The terms can be agreed to only if the dialog now belongs to the title. Had it gone with the
    // screen that was left, this tap would find nothing.
    player.Tap("同意");
    player.UntilControl("TitleScene/Start");
}

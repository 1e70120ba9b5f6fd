/*
 * Plays the story list from outside, as a logged-in player who taps controls and reads texts,
 * against a sandbox server whose saved account the tests can edit. A test sets up purse, reading
 * position or resume point, opens the list, walks through its dialogs, and then judges the outcome
 * by the requests the server counted, the account it saved or the scene that was reached. Setup
 * usually precedes the opening, because the list decides from that state which dialogs to offer.
 * Other features' scenes can be replaced by empty nodes, so that the handover and its argument can
 * be checked.
 */
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/User/UserConfig.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/ItemSelect.h"
#include "App/Navigation/Mission.h"
#include "App/StoryScene/StoryList/StoryListSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "sandbox/Economy.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/StoryStates.h"

using namespace App;
using namespace Playtest;
using StoryScene::StoryListSceneController;
namespace Name = SceneConst::Name;

namespace
{

constexpr char Yes[] = "Right/Positive";
constexpr char No[] = "Left/Negative";

class StoryList : public Journey
{
protected:
    StoryList() { player.LogIn(); }

    void Open() { player.Open(Name::StoryScene); }
    // Asks the server's saved data anew on each call, so it shows the state after the latest
    // request. Story "1" must already have an entry, since at() does not create one.
    Sandbox::Reading Reading() { return server.Saved().stories.at("1").reading; }
    /// With the answers that the veteran gave in the common chapter.
    void StartOnRouteA()
    {
        // The argument is built before SetReading runs, so Reading() still yields the old answers.
        // Without them a reread of the common chapter would have no earlier choices to repeat.
        SetReading(player, {.chapterCd = "1_a", .ticketNo = 2, .route = "a", .loveA = 9, .answers = Reading().answers});
    }

    /// Taps, and waits for another feature's screen, in whose place an empty one stands.
    void TapToLeaveFor(const char* control, const char* sceneName)
    {
        Service<Scenes>().Register(sceneName, [] { return Node(); });
        player.Tap(control);
        player.Until(sceneName, [&] { return Service<Scenes>().IsLoaded(sceneName); });
    }

    template <class Parameter>
    static Parameter Argument()
    {
        return Resolve<AppSceneManager>().GetArgumentOrDefault<Parameter>();
    }

    void AllowServerErrors()
    {
        for (const char* line : {"API Call Error", "not error recovery", "想定外のエラー"})
            player.AllowError(line);
    }

    void OpenCoolDown()
    {
        // An empty purse can pay for nothing, which makes the chapter's dialog offer the speed-up
        // instead. The advert is loaded beforehand so that callers can go on to watch it.
        SetPurse(player, {});
        AdUtility::LoadRewardedAd();
        TapInStoryList(player);
        player.Tap("加速恢復");
        player.UntilText("下一張免費故事券");
    }
};

}

TEST_F(StoryList, AShortageLeadsToTheGemShopAndCancellingDoesNothing)
{
    // One gem short: with ten gems and nothing else the list does offer the story, as the next
    // test shows.
    SetPurse(player, {.gems = 9});
    TapInStoryList(player);
    EXPECT_TRUE(player.Sees("都不夠了"));
    player.Tap(No);
    player.Tap("Chapter");
    TapToLeaveFor(Yes, Name::GemShopScene);
    EXPECT_EQ(server.Count("story/validmain"), 0);
}

TEST_F(StoryList, TheServerMayRefuseWhatTheListThoughtAffordable)
{
    AllowServerErrors();
    SetPurse(player, {.gems = 10});
    TapInStoryList(player);
    player.Tap("交易須知");
    player.Tap("CloseNotice");
    // The purse changes behind the open dialog, which was built for ten gems. Yes therefore still
    // asks to pay with gems, and the server finds none, although a free ticket would now do.
    SetPurse(player, {.freeTickets = 1});
    player.Tap(Yes);
    player.UntilText("寶石不夠");
    player.Tap("Close");

    server.World().Fail("story/validmain", "0108");
    Open();
    player.Tap("Chapter");
    player.Tap(Yes);
    player.UntilText("沒有可以使用的故事券");
    // This handle turns false once the controller it points to is gone. It is taken before the
    // dialog closes, since afterwards it might already point to the rebuilt list and the wait
    // would never end.
    const auto stale = player.Find<StoryListSceneController>();
    player.Tap("Close");
    player.Until("a new list", [&] { return !stale; });
    player.UntilControl("Chapter");
}

TEST_F(StoryList, AFailedLoadKeepsTheResumePoint)
{
    AllowServerErrors();
    // Without the list's data the scene cannot judge whether this resume point still fits, so a
    // failed request must not be taken as a reason to drop it.
    TicketProgression(StoryKind::Epilogue, "1_ep_a", "1_ep_a_1", "", 1).Save();
    server.World().Fail("story/list", "9001");
    Navigation::Story::ChangeScene();
    player.UntilText("9001");
    player.Wait(1);
    EXPECT_TRUE(TicketProgression::Load());
}

TEST_F(StoryList, AStoryThatWasLeftIsOfferedAgainAndPaidWithGemsWhenOnlyLimitedTicketsRemain)
{
    TapInStoryList(player);
    player.Tap(Yes);
    ReadUntilChoice(player);
    player.Restart();
    SetPurse(player, {.limitedTickets = 1, .gems = 10});

    Open();
    player.Tap("Close");
    player.Tap("Chapter");
    player.Tap("Left/Positive");
    UntilReading(player);
    // The first reading sent this request as well, so the last one is the one that tells how the
    // second was paid.
    EXPECT_EQ(server.Last("story/validmain")["pay_type"], "gem");
}

TEST_F(StoryList, AResumePointThatNoLongerFitsIsDropped)
{
    // Three ways not to fit: a ticket before the current fourth one, a chapter code that does not
    // match the ticket's, and a premium story that has not been opened.
    for (const TicketProgression& stale : {TicketProgression(StoryKind::Normal, "1_common", "1_common_3", "", 3),
                                           TicketProgression(StoryKind::Normal, "2_common", "1_common_4", "", 4),
                                           TicketProgression(StoryKind::Premium, "1_common", "1_premium_1", "", 4)})
    {
        stale.Save();
        Open();
        EXPECT_FALSE(TicketProgression::Load()) << stale.ticketCode;
        EXPECT_TRUE(player.CanTap("Chapter"));
    }
}

TEST_F(StoryList, APendingMissionBlocksTheStory)
{
    SetReading(player, {.chapterCd = "1_common", .ticketNo = 3, .loveA = 5, .loveB = 1, .missionCd = "avatar_1"});
    TapInStoryList(player);
    EXPECT_TRUE(player.Sees("換裝任務"));
    TapToLeaveFor(Yes, Name::MissionScene);
    const auto param = Argument<Navigation::Mission::SceneParam>();
    EXPECT_EQ(std::tie(param.missionCode, param.lovePointA, param.lovePointB), std::tuple("avatar_1", 5, 1));
}

TEST_F(StoryList, TheFirstAnnouncementIsExplainedOnceAndPointsToTheLoveItems)
{
    SetReading(player, {.chapterCd = "1_common", .ticketNo = 4, .loveA = 2});
    ForgetFirstUse(player, "storyListCardFlg");
    TapInStoryList(player);
    player.Tap("Center/Positive");
    player.Tap("查看");
    player.UntilText("關於卡片");
    player.Tap("Close");
    player.Tap(No);

    player.Tap("Chapter");
    TapToLeaveFor("LovePointUp", Name::ItemSelectScene);
    EXPECT_EQ(server.Count("tutorial/savefirstuse"), 1);
}

TEST_F(StoryList, ASkippedAnnouncementTutorialIsSavedAndGoesStraightToTheDialog)
{
    SetReading(player, {.chapterCd = "1_common", .ticketNo = 4, .loveA = 2});
    ForgetFirstUse(player, "storyListCardFlg");
    TapInStoryList(player);
    player.Tap("Center/Positive");
    player.Tap("略過");
    player.UntilText("本章結束前");
    EXPECT_FALSE(player.Sees("關於卡片"));
    EXPECT_EQ(server.Count("tutorial/savefirstuse"), 1);
}

TEST_F(StoryList, TheFirstPointOfViewStoryIsBoughtWithTheTutorialsKey)
{
    UntilThePovKeyGift(player);
    player.Tap("Center/Positive");
    player.UntilText("要使用 1 把");
    player.Tap(Yes);
    UntilReading(player);
    EXPECT_EQ(server.Last("story/unlockspecial")["pay_type"], "key");
    EXPECT_EQ(Sandbox::CountOf(server.Saved(), Sandbox::ItemCd::Key), 0);
}

TEST_F(StoryList, APointOfViewStoryBoughtWithGemsIsReadAgainAndResumedForFree)
{
    // A point of view story costs 30 gems: 35 before, 5 after. What is left could not pay for it
    // again, so the two later readings succeed only if they are free.
    SetPurse(player, {.gems = 35});
    TapInStoryList(player, "Pov");
    player.Tap(Yes);
    UntilReading(player);
    EXPECT_EQ(server.Saved().Gems(), 5);

    TapInStoryList(player, "Pov");
    player.Tap("再讀一次");
    UntilReading(player);

    // Set by hand, this point makes the list offer the bought story on opening. The final count of
    // one covers all three readings.
    TicketProgression(StoryKind::Pov, "1_common", "1_pov_1", "", 4).Save();
    Open();
    player.Tap("從頭開始");
    ReadToEnd(player);
    player.UntilControl("Next");
    EXPECT_EQ(server.Count("story/unlockspecial"), 1);
}

TEST_F(StoryList, ThePremiumOutfitOpensItsStory)
{
    StartOnRouteA();
    Open();
    player.Tap("Premium");
    player.Tap(Yes);
    UntilReading(player);
    EXPECT_EQ(server.Last("story/validspecial")["ticket_cd"], "1_premium_1");
}

TEST_F(StoryList, ARereadPlaysTheWholeChapterForNothing)
{
    StartOnRouteA();
    const int freeTickets = server.Saved().freeTickets.value;
    TapInStoryList(player);
    player.Tap("重讀");
    for (int ticketNo = 1; ticketNo <= 5; ++ticketNo)
    {
        const std::string ticketCd = fmt::format("1_common_{}", ticketNo);
        // The number of ticket requests tells how far the reread has come: the third request means
        // that ticket three is up. Waiting for it keeps ReadToEnd from acting on the ticket that
        // has just ended.
        player.Until(ticketCd, [&] { return server.Count("story/ticket") == ticketNo; });
        EXPECT_EQ(server.Last("story/ticket")["ticket_cd"], ticketCd.c_str());
        ReadToEnd(player);
    }
    player.UntilControl("1_a/Chapter");
    EXPECT_TRUE(player.CanTap("HeaderBack"));
    EXPECT_EQ(server.Saved().freeTickets.value, freeTickets);
    // Counts cannot be negative, so a sum of zero means that neither request was sent.
    EXPECT_EQ(server.Count("story/completeticket") + server.Count("story/answerscene"), 0);

    player.Tap("Voice");
    EXPECT_TRUE(Resolve<SystemSoundManager>().IsPlaying(Vestra::Sounds::SoundChannelKind::Voice));
    const auto list = player.Find<StoryListSceneController>();
    player.Back();
    player.Until("the back key to leave the list", [&] { return !list; });
}

TEST_F(StoryList, ARereadReplaysTheChoicesOfTheFirstReading)
{
    StartOnRouteA();
    // The stored answer for ticket four is option 2. In the table below its number is the other
    // option, 1, which is picked if the question is asked after all; then the expected line never
    // comes.
    server.Edit([](Sandbox::Call& call) { call.player.stories["1"].reading.answers["1_common_4"] = {"4", 2}; });
    // The line that follows each answer; a choice that is asked again takes the other option and misses it.
    const std::map<int, std::pair<const char*, int>> answered{
        {1, {"這裡有一百二十七級階梯", 2}}, {3, {"不要離開", 2}}, {4, {"一起？", 1}}};
    TapInStoryList(player);
    player.Tap("重讀");
    for (int ticketNo = 1; ticketNo <= 5; ++ticketNo)
    {
        player.Until("the next ticket", [&] { return server.Count("story/ticket") == ticketNo; });
        if (const auto line = answered.find(ticketNo); line != answered.end())
            ReadUntilText(player, line->second.first, line->second.second);
        ReadToEnd(player);
    }
    player.UntilControl("1_a/Chapter");
    EXPECT_EQ(server.Count("story/answerscene"), 0);
}

TEST_F(StoryList, ARereadWithoutTicketsComesBackToTheList)
{
    StartOnRouteA();
    Open();
    const auto cell = player.Find<StoryScene::ChapterViewCell>();
    // This copies the cell's data, empties the ticket list in the copy and hands it back, so that
    // the cell holds a chapter with nothing to play. The server's data stay as they are.
    StoryScene::ChapterCellItem item = cell->Item();
    item.status.master.ticket_list.clear();
    cell->UpdateContent(item);

    player.Tap("1_common/Chapter");
    player.Tap("重讀");
    // Open caused the first list request; the second shows that the scene loaded its list again
    // instead of waiting for a ticket.
    player.Until("the request", [&] { return server.Count("story/list") == 2; });
    player.UntilControl("1_a/Chapter");
}

TEST_F(StoryList, AReadChapterHandsOutItsBonusAndShowsItsGifts)
{
    StartOnRouteA();
    server.Edit([](Sandbox::Call& call) {
        Sandbox::Keep(call, call.player.letters, "letter_1_2");
        Sandbox::GrantCard(call, "card_1_3");
    });
    const auto presents = server.Saved().presents.size();
    TapInStoryList(player, "Bonus");
    player.Tap("Center/Positive");
    player.UntilText("已經送到禮物盒");
    EXPECT_EQ(server.Saved().presents.size(), presents + 1);
    player.Tap("Close");

    player.Tap("1_a/Letter");
    player.Tap("CloseLetter");
    EXPECT_TRUE(server.Saved().letters.at("letter_1_2").read);

    player.Tap("1_common/Card");
    player.Settle();
    EXPECT_THAT(View::Dialogs(), testing::SizeIs(1));
}

TEST_F(StoryList, ARouteHeaderFoldsItsChapters)
{
    StartOnRouteA();
    Open();
    player.Tap("Route");
    EXPECT_FALSE(player.Sees("一千盞燈"));
    player.Tap("Route");
    player.UntilControl("1_a/Chapter");
}

TEST_F(StoryList, TheCollectionOpensNoReadDialog)
{
    Navigation::Story::ChangeScene(true, {{.charaCode = "1"}});
    player.Tap("1_common/Chapter");
    player.Wait(1);
    EXPECT_THAT(View::Dialogs(), testing::IsEmpty());
    EXPECT_FALSE(player.CanTap("HeaderHelp"));
}

TEST_F(StoryList, ALockedRouteLeadsToItsLoveItems)
{
    AwaitRouteChoice(player, 6, 2);
    Open();
    // Route A stands at 6 points and 4 are missing, which puts the threshold at 10; route B has 2.
    EXPECT_TRUE(player.Sees("還差 4 點"));
    EXPECT_FALSE(player.CanTap("RouteAUp"));
    player.Tap("Close");
    player.Tap("1_a/Chapter");
    player.Tap("RouteB");
    player.Tap(No);
    player.Tap("RouteB");
    TapToLeaveFor(Yes, Name::ItemSelectScene);
    EXPECT_EQ(Argument<Navigation::ItemSelect::SceneParam>().itemType, Navigation::ItemSelect::ItemType::LovePointB);
}

TEST_F(StoryList, GivingUpTheEpilogueIsAskedTwiceAndLeadsToANewPartner)
{
    AwaitEpilogueChoice(player, 19, 0);
    // Any value but zero would do here: the check at the end wants to see it reset to zero.
    Common::User::UserConfig::SetSpecialCombinedSaleModalLastShowTimestamp(77);
    Open();
    EXPECT_FALSE(player.CanTap("ReadEpilogue"));
    // The first round agrees to the first question and refuses the second, which leads back to the
    // choice. The second round agrees to both.
    for (const char* control : {"GiveUp", Yes, No, "GiveUp", Yes, Yes})
        player.Tap(control);
    TapToLeaveFor("選擇夥伴", Name::ChangePartnerScene);
    EXPECT_TRUE(Reading().finished);
    EXPECT_TRUE(Argument<Navigation::ChangePartner::SceneParam>().isStoreReviewShow);
    EXPECT_EQ(Common::User::UserConfig::GetSpecialCombinedSaleModalLastShowTimestamp(), 0);
}

// While the epilogue's choice waits, the route's chapters are all read: one is offered again as a reread, since the
// server would refuse to read it anew and the common notice would send the player to the title.
TEST_F(StoryList, WhileTheEpilogueWaitsARouteIsOfferedAsARereadAlone)
{
    AwaitEpilogueChoice(player, 19, 0);
    Open();
    player.Tap("Close");
    player.Tap("1_a/Chapter");
    player.Settle();
    EXPECT_THAT(View::DialogKinds(), testing::ElementsAre("RereadConfirmModal"));
    EXPECT_EQ(server.Count("story/validmain"), 0);
}

TEST_F(StoryList, AFinishedStoryGoesStraightToPartnerSelection)
{
    SetReading(player, {.chapterCd = "1_ep_a", .route = "a", .finished = true});
    // The account changed on the server after login, so cached answers from before could still
    // show the old reading.
    Resolve<ApiRequestManager>().AllRemoveCache();
    Service<Scenes>().Register(Name::ChangePartnerScene, [] { return Node(); });
    Navigation::Story::ChangeScene();
    player.Until("partner selection", [] { return Service<Scenes>().IsLoaded(Name::ChangePartnerScene); });
    // The story scene must not stay in the history, or going back from partner selection could
    // lead into it again.
    EXPECT_FALSE(Resolve<AppSceneManager>().GetSceneHistory(Name::StoryScene));
}

TEST_F(StoryList, WithoutPartnerSelectionAFinishedStoryShowsItsList)
{
    SetReading(player, {.chapterCd = "1_ep_a", .route = "a", .finished = true});
    Resolve<ApiRequestManager>().AllRemoveCache();
    player.Open(Name::StoryScene);
    EXPECT_TRUE(player.CanTap("HeaderMenu"));
}

TEST_F(StoryList, AGivenUpStoryLeadsToPartnerSelection)
{
    SetReading(player, {.chapterCd = "1_a", .ticketNo = 5, .route = "a", .loveA = 10, .finished = true});
    Resolve<ApiRequestManager>().AllRemoveCache();
    server.ClearRequests();
    Open();
    player.Until(Name::ChangePartnerScene);
    // The shared prefix covers both story/validmain and story/validspecial.
    EXPECT_TRUE(std::ranges::none_of(server.Requests(),
                                     [](const auto& request) { return request.action.starts_with("story/valid"); }));
}

TEST_F(StoryList, TheFirstVisitEndsTheTutorial)
{
    server.Edit([](Sandbox::Call& call) { call.player.tutorialId = 1104; });
    Resolve<ApiRequestManager>().AllRemoveCache();
    Open();
    player.Tap("Center/Positive");
    player.Tap("查看");
    player.Tap("Close");
    player.UntilControl("Chapter");
    player.Settle();
    EXPECT_EQ(server.Saved().tutorialId, Sandbox::Tutorial::End);
}

TEST_F(StoryList, TheFirstSpeedUpIsExplainedBeforeTheCoolDown)
{
    SetPurse(player, {});
    ForgetFirstUse(player, TutorialFirstInfoManager::KeyName(FirstTutorialType::Advertisement));
    TapInStoryList(player);
    player.Tap("加速恢復");
    player.UntilText("等不及下一張故事券嗎");
    player.Tap("Center/Positive");
    player.UntilText("中途關閉不會獲得獎勵");
    // One save now and still one after the second speed-up: the flag keeps the explanation from
    // returning.
    EXPECT_EQ(server.Count("tutorial/savefirstuse"), 1);
    player.Tap("Close");
    player.UntilText("下一張免費故事券");

    player.Tap("Close");
    player.Tap("Chapter");
    player.Tap("加速恢復");
    player.UntilText("下一張免費故事券");
    EXPECT_EQ(server.Count("tutorial/savefirstuse"), 1);
}

TEST_F(StoryList, AnAdvertBringsAFreeTicket)
{
    OpenCoolDown();
    player.Tap("WatchAds");
    player.Tap("FinishAdvert");
    player.UntilText("得到了一張");
    const auto stale = player.Find<StoryListSceneController>();
    player.Tap("確定");
    player.Until("a new list", [&] { return !stale; });
    player.Tap("Chapter");
    player.UntilText("（免費）");
}

TEST_F(StoryList, ARefusedAdvertRewardLeavesAWorkingListThatHearsNoMoreAdverts)
{
    AllowServerErrors();
    OpenCoolDown();
    server.World().Fail("adnetwork/save", "3202");
    player.Tap("WatchAds");
    player.Tap("FinishAdvert");
    player.Tap("確定");
    player.UntilControl("Chapter");
    // The advert's event is reached through AdUtility and not through the list, so a handler left
    // behind would still be called for later adverts.
    EXPECT_FALSE(AdUtility::RewardedAd().onRewardedAdReceivedRewardEvent.HasListeners());
}

TEST_F(StoryList, AnAdvertThatFailsSaysWhy)
{
    for (const auto& [code, message] : {std::pair(1023, "沒有可以觀看的廣告"), std::pair(527, "（527）")})
    {
        OpenCoolDown();
        player.Settle();
        AdUtility::RewardedAd().onRewardedAdFailedToDisplayEvent.Raise("", code);
        player.UntilText(message);
        player.Tap("確定");
        player.UntilControl("Chapter");
    }
}

TEST_F(StoryList, TheCoolDownEndsWhileItsDialogIsOpen)
{
    OpenCoolDown();
    // A small value lets the timer run out while the dialog is still open; closing it with the
    // back key must then load the list anew.
    Resolve<ICommonUIManager>().SetGlobalCoolDownTimer(1);
    player.UntilText("恢復了");
    const auto stale = player.Find<StoryListSceneController>();
    player.Back();
    player.Until("a new list", [&] { return !stale; });
}

/*
 * Starts story tickets directly in the play scene, without the list's dialogs, and follows them to
 * the completion screen, back to the list or out to another scene. Two pieces of kept state steer
 * these paths: the resume point in TicketProgression, and a stored completion result that can take
 * the place of a server request. Tests prepare that state, play and read, wait for the controller
 * of the next mode, and then check what was kept, what was cleared and what the server was asked.
 * Some run the common player on its own, outside the story scene.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/Navigation/Mission.h"
#include "App/StoryScene/SaveCompleteTicketResult.h"
#include "App/StoryScene/StoryList/StoryListSceneController.h"
#include "App/StoryScene/StorySceneController.h"
#include "App/StoryScene/TicketComplete/SpecialStoryCompleteControllers.h"
#include "App/StoryScene/TicketComplete/StoryCompleteController.h"
#include "Engine/Scene/Scenes.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/Story/Driver/StoryDriver.h"
#include "tools/playtest/Reading.h"

using namespace App;
using namespace App::StoryScene;
using namespace Playtest;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class StoryPlay : public Journey
{
protected:
    StoryPlay() { player.LogIn(); }

    static MainSceneData CurrentTicket()
    {
        // Matches the saved position of the account after login: completing this ticket moves the
        // reading on from 4 to 5.
        return {.charaCode = "1", .chapterCode = "1_common", .ticketCode = "1_common_4", .ticketNoInChapter = 4};
    }

    void Play(const MainSceneData& data = CurrentTicket())
    {
        Navigation::Story::ChangeToPlayScene(data);
        UntilReading(player);
    }

    template <class Mode>
    void UntilMode()
    {
        player.Until("the next mode", [&] { return static_cast<bool>(player.Find<Mode>()); });
        player.Settle();
    }

    void AllowServerErrors()
    {
        for (const char* line : {"API Call Error", "not error recovery", "想定外のエラー"})
            player.AllowError(line);
    }

    /// Puts an empty screen in the place of another feature's.
    static void StandIn(const char* sceneName)
    {
        Service<Scenes>().Register(sceneName, [] { return Node(); });
    }

    void UntilLoaded(const char* sceneName)
    {
        player.Until(sceneName, [&] { return Service<Scenes>().IsLoaded(sceneName); });
    }

    /// As if the ticket had been completed before, with that result.
    static void KeepResult(const Api::StoryCompleteTicket& result)
    {
        // Has to be called before the ticket is completed. The result is stored under chapter and
        // ticket number, and the player then takes it instead of sending story/completeticket.
        SaveCompleteTicketResult::Save("1_common", 4, result);
    }

    Vestra::Story::Driver::NovelContext& Context()
    {
        return player.Find<Vestra::Story::Driver::StoryDriver>()->Context();
    }
    static auto& Sound() { return Vestra::Sounds::MiddlewareManager::Instance().Sound(); }
    static bool IsTenderMusicPlaying()
    {
        return Sound().IsPlaying(Vestra::Sounds::SoundChannelKind::Bgm, "STORY_BGM/tender");
    }
};

TEST_F(StoryPlay, ReadsATicketWithItsChoiceAndCompletesIt)
{
    const auto before = server.Saved();
    Play();
    ReadUntilText(player, "燈");
    ReadUntilChoice(player);
    EXPECT_TRUE(IsTenderMusicPlaying());
    EXPECT_EQ(TicketProgression::Load()->sceneCode, "4");

    ReadToEnd(player, 2);
    UntilMode<StoryCompleteController>();
    EXPECT_EQ(server.Saved().stories.at("1").reading.ticketNo, 5);
    EXPECT_EQ(server.Count("story/answerscene"), 1);
    EXPECT_EQ(server.Last("story/answerscene")["selection"], 2);
    EXPECT_EQ(server.Saved().freeTickets.value, before.freeTickets.value - 1);
    // Completion clears what the reading kept: the resume point, the loaded music and the
    // parameter in the scene history.
    EXPECT_FALSE(TicketProgression::Load());
    EXPECT_FALSE(Sound().IsSoundAvailable("STORY_BGM/tender"));
    EXPECT_FALSE(Resolve<AppSceneManager>().GetCurrentSceneHistory()->param);
}

TEST_F(StoryPlay, ResumesAfterARestartWithBacklogAndMusic)
{
    Play();
    ReadUntil(player, "the third scene", [] { return TicketProgression::Load()->sceneCode == "3"; });
    player.Restart();
    player.LogIn();

    MainSceneData data = CurrentTicket();
    data.sceneCode = TicketProgression::Load()->sceneCode;
    Play(data);
    player.Wait(1);
    // Resuming at scene 3 does not start with an empty log: the two rows passed before are rebuilt
    // and the music is playing again. The size is asserted, not just expected, since the next line
    // reads the first row.
    const auto& backlog = Context().textLog.Rows();
    ASSERT_EQ(backlog.size(), 2);
    EXPECT_THAT(backlog[0].text, HasSubstr("父親走的那年"));
    EXPECT_TRUE(IsTenderMusicPlaying());
}

TEST_F(StoryPlay, LeavingKeepsTheResumePoint)
{
    StandIn(SceneConst::Name::MyPageScene);
    Play();
    player.Back();
    player.Tap("Return");
    UntilLoaded(SceneConst::Name::MyPageScene);
    EXPECT_EQ(TicketProgression::Load()->ticketCode, "1_common_4");
    EXPECT_EQ(server.Count("story/completeticket"), 0);
}

TEST_F(StoryPlay, ExplainsTheFirstChoiceOnce)
{
    server.Edit([](Sandbox::Call& call) { call.player.firstUses.clear(); });
    Play();
    ReadUntilChoice(player);
    player.UntilText("關於選項");
    player.Tap("Center/Positive");
    player.Tap("Close");
    player.UntilControl("Choice1");
    EXPECT_THAT(server.Saved().firstUses, ElementsAre("storyChoicesFlg"));
    ReadToEnd(player);
    UntilMode<StoryCompleteController>();
}

TEST_F(StoryPlay, ARefusedCompletionLeadsBackToTheChapters)
{
    AllowServerErrors();
    // The failure is armed before reading but strikes when the ticket ends. Since the completion
    // was refused, the resume point must survive.
    server.World().Fail("story/completeticket", "0108");
    Play();
    ReadToEnd(player);
    player.Tap("Center/Positive");
    UntilMode<StoryListSceneController>();
    EXPECT_TRUE(TicketProgression::Load());
}

TEST_F(StoryPlay, AMissionThatHoldsTheStoryUpOpensItsScene)
{
    StandIn(SceneConst::Name::MissionScene);
    // Of the two missions avatar_1 is the one that stops the story; route_1 alone lets it go on,
    // as the ending test shows.
    KeepResult(
        {.ticket_order_no = 4, .total_love_p_a = 3, .total_love_p_b = 7, .mission_list = {{"avatar_1"}, {"route_1"}}});
    Play();
    ReadToEnd(player);
    UntilLoaded(SceneConst::Name::MissionScene);
    player.Step();

    const auto param = Resolve<AppSceneManager>().GetArgumentOrDefault<Navigation::Mission::SceneParam>();
    EXPECT_EQ(param.missionCode, "avatar_1");
    EXPECT_EQ(param.lovePointA, 7);
    EXPECT_EQ(param.lovePointB, 3);
    EXPECT_EQ(server.Count("story/completeticket"), 0);
    // The mission is still open, so the result stays stored for when the story continues. It
    // belongs to ticket 4 alone, and asking for 5 finds nothing.
    EXPECT_TRUE(SaveCompleteTicketResult::Load("1_common", 4));
    EXPECT_FALSE(SaveCompleteTicketResult::Load("1_common", 5));
}

TEST_F(StoryPlay, ClearingBothRoutesOpensTheLastStoryOnTheWay)
{
    server.Edit([](Sandbox::Call& call) { call.player.stories["1"].epilogueRoutes = {"a", "b"}; });
    KeepResult({.mission_list = {{"complete_1"}}});
    Play();
    ReadToEnd(player);
    UntilMode<StoryCompleteController>();
    // complete_1 needs no screen: it is reported to the server on the way and the completion
    // screen follows.
    EXPECT_EQ(server.Count("story/completemission"), 1);
}

TEST_F(StoryPlay, AnEndingPlaysBeforeTheCompletionScreen)
{
    KeepResult({.mission_list = {{"route_1"}}, .ending_story_ticket_cd = "1_comp_1"});
    Play();
    ReadToEnd(player);
    // The ending is a second story after the ticket, so the test waits for reading to begin again.
    // Leaving it early still leads to the completion screen, which belongs to the main ticket
    // 1_common_4 and not to the ending 1_comp_1.
    UntilReading(player);
    EXPECT_EQ(Context().uiMode, UIMode::Movie);

    player.Back();
    player.Tap("Return");
    UntilMode<StoryCompleteController>();
    EXPECT_EQ(player.Find<TicketCompleteSceneContext>()->ticketCode, "1_common_4");
    EXPECT_FALSE(SaveCompleteTicketResult::Load("1_common", 4));
}

TEST_F(StoryPlay, ASideStoryKeepsItsChoicesAndLeavesNoResumePoint)
{
    Play();
    // Playing the main ticket set a resume point. It is removed first, so that the final check
    // speaks for the side story alone.
    TicketProgression::Remove();
    player.Find<StorySceneController>()->ChangeMode(
        StorySceneId::PovStoryPlay, MainSceneData{.storyKind = StoryKind::Pov, .ticketCode = "1_common_1"});
    ReadToEnd(player);

    // That ticket has a choice but is no side story, so its completion screen goes on to the list.
    UntilMode<StoryListSceneController>();
    EXPECT_EQ(server.Count("story/completeticket"), 0);
    EXPECT_EQ(server.Count("story/answerscene"), 0);
    EXPECT_FALSE(TicketProgression::Load());
}

TEST_F(StoryPlay, APovStoryLeftInTheCollectionCountsAsRead)
{
    Play();
    // The handle tells when the main story's player is gone; leaving earlier could act on the
    // wrong story.
    const auto mainStory = player.Find<StoryPlayerControllerBase>();
    player.Find<StorySceneController>()->ChangeMode(
        StorySceneId::PovStoryPlay,
        MainSceneData{
            .storyKind = StoryKind::Pov, .charaCode = "1", .ticketCode = "1_pov_1", .isCollectionMode = true});
    player.Until("the switch", [&] { return !mainStory; });
    LeaveStory(player);

    UntilMode<PovStoryCompleteController>();
    EXPECT_TRUE(player.Sees(LanguageManager::Instance().LocalizeText("STORY_COMPLETE_GOTO_STRATEGY_BUTTON")));
}

TEST_F(StoryPlay, ARereadTakesTheEarlierChoiceWithoutAsking)
{
    // Copies of a Completion share their state: the lambda completes its own copy and the test
    // asks this one.
    const Completion skipped;
    const auto reread = player.Place<CommonStoryPlayerController>(CommonStoryPlayerController::Make().Hidden());
    reread->SetUIMode(UIMode::Reread);
    reread->SetSelectionId(2);
    reread->Play("1_common_4", [skipped] { skipped.Complete(); });
    reread->SetActive(true);

    // Option 1 would be taken if the question came up, and then the line that follows the kept
    // choice 2 would not be reached.
    ReadUntilText(player, "一起？", /*option=*/1);
    player.Tap("RereadSkip");
    player.Until("the callback", [&] { return skipped.IsDone(); });
    EXPECT_EQ(server.Count("story/answerscene"), 0);
    EXPECT_FALSE(TicketProgression::Load());
}

TEST_F(StoryPlay, AFailedLoadLeavesTheSceneToTheErrorNotice)
{
    AllowServerErrors();
    server.World().Fail("letter/mst", "9001");
    Navigation::Story::ChangeToPlayScene(CurrentTicket());
    player.UntilText("9001");
    player.Wait(1);
    EXPECT_FALSE(player.Find<StoryPlayerControllerBase>());
}

TEST_F(StoryPlay, TheCommonPlayerGivesTheScreenBack)
{
    const auto opener = player.Place(Theme::Screen(Backdrop::Paper));
    const auto play = [&](const std::string& ticketCd, const Completion& done) {
        // The made node serves as a template for the instance that plays, and goes out of scope
        // with this lambda.
        const Node original = CommonStoryPlayerController::Make();
        Instantiate(original.Get<CommonStoryPlayerController>())->Play(ticketCd, opener, [done] { done.Complete(); });
        EXPECT_FALSE(opener->IsActive());
    };
    const auto expectBack = [&](const Completion& done) {
        player.Until("the callback", [&] { return done.IsDone(); });
        player.Step();
        EXPECT_TRUE(opener->IsActive());
        EXPECT_FALSE(player.Find<StoryPlayerControllerBase>());
    };

    // Three endings, read through, left early and unknown ticket, must each call back and show the
    // opener again; otherwise the screen would stay hidden.
    const Completion read, left, unknown;
    play("1_common_1", read);
    ReadToEnd(player);
    expectBack(read);
    EXPECT_EQ(server.Count("story/answerscene"), 0);

    play("2_common_1", left);
    LeaveStory(player);
    expectBack(left);

    AllowServerErrors();
    player.AllowError("TicketMstが見つからない");
    play("no_such_ticket", unknown);
    expectBack(unknown);
}

}

TEST_F(StoryPlay, ACompletionFromAnotherScreenShowsItsRewardsAndLeavesTheListInTheHistory)
{
    // The result is handed in by the caller, so the completion screen shows it without asking the
    // server to complete the ticket.
    Navigation::Story::ChangeToTicketCompleteScene("1", "1_common_3", "",
                                                   {.chapter_order_no = 1,
                                                    .ticket_order_no = 3,
                                                    .last_ticket_order_no = 5,
                                                    .use_ticket_item_count = -1,
                                                    .use_gem_count = -1,
                                                    .still_cd = "still_1_1"});
    player.UntilText("點燈時刻");
    EXPECT_FALSE(Resolve<AppSceneManager>().GetCurrentSceneHistory()->param);
    EXPECT_EQ(server.Count("story/completeticket"), 0);
}

TEST_F(StoryPlay, AModeWithoutAScreenFallsBackToTheTitle)
{
    player.Open(SceneConst::Name::StoryScene);
    const auto shell = player.Find<StorySceneController>();
    // With its row removed, the mode has no prefab to show, and the scene gives up and loads the
    // title.
    std::erase_if(shell->prefabs, [](const StoryScenePrefabInfo& row) { return row.scene == StorySceneId::PlayStory; });
    player.AllowError("プレハブが設定されていない");
    shell->ChangeMode(StorySceneId::PlayStory, CurrentTicket());
    UntilLoaded(SceneConst::Name::TitleScene);
}

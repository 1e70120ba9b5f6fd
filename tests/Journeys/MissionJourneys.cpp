/*
 * Plays the mission scene from start to end with a simulated player against a sandbox server, for
 * parameter missions, avatar missions and no mission. A test first shapes the saved game, mostly
 * through Hold, then enters the scene and taps through it. Hold logs the player in, so it comes
 * before OpenMission and before edits such as ForgetFirstUse. Results are checked on both sides:
 * texts and controls on the screen, then requests and saved state on the server.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/MissionScene/GaugeView.h"
#include "App/Navigation/Mission.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/AtlasImage.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/User/UserConfig.h"
#include "sandbox/Call.h"
#include "sandbox/Handlers/Story.h"
#include "tools/playtest/StoryStates.h"

#include <algorithm>

using namespace App;
constexpr const char* MissionSceneName = SceneConst::Name::MissionScene;

namespace
{

class MissionJourney : public Journey
{
protected:
    /// The partner's story held up by a mission of that kind, and the player's points since then.
    void Hold(const std::string& kind, std::int64_t pointsGained = 0)
    {
        player.LogIn();
        server.Edit([&](Sandbox::Call& call) {
            Sandbox::OpenMission(call, kind);
            // Added to the points the player already has, so the mission's own progress is exactly
            // pointsGained: 1000 clears the parameter mission, 70 leaves it 930 short.
            call.player.minigamePoints += pointsGained;
        });
    }

    void OpenMission(bool isStartScreen = false)
    {
        // With isStartScreen the title card comes first and has to be passed with
        // MissionStart/Next; without it the mission view can be used at once.
        Navigation::Mission::ChangeScene(Navigation::Mission::SceneParam{.isStartScreen = isStartScreen});
        player.Until(MissionSceneName);
        player.Settle();
    }

    /// Next ignores a press that follows another within a second.
    void TapNext(std::string_view control)
    {
        player.Wait(1.5);
        player.Tap(control);
        player.Settle();
    }

    /// The digits that the gauge shows, hundreds first.
    std::string Percentage()
    {
        std::string digits;
        const auto gauge = player.Find<MissionScene::GaugeView>();
        // The list holds the units first, so it is walked backwards. Inactive images are skipped,
        // which gives "50" and not a padded "050". The digit is the last character of the sprite's
        // name.
        for (auto place = gauge->numberImageList.rbegin(); place != gauge->numberImageList.rend(); ++place)
            if ((*place)->Owner()->IsActive())
                digits += (*place)->SpriteName().back();
        return digits;
    }

    // Read from the server's save, so it shows what a request really changed and not what the
    // screen believes.
    std::string Pending() { return server.Saved().stories.at("1").reading.missionCd; }
};

}

TEST_F(MissionJourney, AParameterMissionFromTheStoryOpensWithItsCardAndClearsWithEnoughPoints)
{
    Hold("parameter", 1000);
    OpenMission(/*isStartScreen=*/true);
    EXPECT_TRUE(player.Sees("心意的考驗")) << "the title card";
    // Set by the arrival with isStartScreen; the test below enters without it and expects the
    // check to stay false.
    EXPECT_TRUE(Vestra::User::UserConfig::GetParameterMissionCanClearCheck("1", "parameter_1"));
    TapNext("MissionStart/Next");
    EXPECT_TRUE(player.Sees("已達成條件！"));
    EXPECT_EQ(Percentage(), "100");
    EXPECT_TRUE(player.Sees("妳的心意，我都收到了。來吧。")) << "the partner's line for a clearable mission";

    player.Tap("Challenge");
    player.UntilText("任務達成");
    EXPECT_EQ(server.Last("story/completemission")["mission_cd"], "parameter_1");
    EXPECT_EQ(Pending(), "");
    using Vestra::Sounds::SoundChannelKind;
    EXPECT_TRUE(
        Vestra::Sounds::MiddlewareManager::Instance().Sound().IsPlaying(SoundChannelKind::Bgm, "BUILDIN_SE/2503"))
        << "the clear jingle plays in the music's place";
    TapNext("MissionClear/Next");
    player.Until(SceneConst::Name::StoryScene);
    EXPECT_EQ(server.Count("story/completetickethistory"), 1) << "no result was kept for the ticket before";
}

TEST_F(MissionJourney, AParameterMissionStillShortTellsWhatIsMissingAndLeadsToTheMinigame)
{
    Hold("parameter", 70);
    OpenMission();
    // 1000 points required since the mission began, less the 70 gained, leaves 930.
    EXPECT_TRUE(player.Sees("還差 930 點"));
    // The 70 gained points alone would be 7 percent of 1000; the gauge reads 50 because points
    // from before the mission count too.
    EXPECT_EQ(Percentage(), "50") << "of all the points required, not only those since the mission began";
    EXPECT_FALSE(player.CanTap("Challenge"));
    EXPECT_FALSE(Vestra::User::UserConfig::GetParameterMissionCanClearCheck("1", "parameter_1"))
        << "only the arrival from the story marks the notice";
    player.Tap("Minigame");
    player.Until(SceneConst::Name::MinigameTopScene);
}

TEST_F(MissionJourney, WithoutAMissionTheStoryOpens)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) {
        // Before the chapter's announcements, with nothing pending.
        call.player.stories["1"].reading.missionCd.clear();
        call.player.stories["1"].reading.ticketNo = 2;
    });
    Navigation::Mission::ChangeScene();
    player.Until(SceneConst::Name::StoryScene);
}

// The mini-game's mission button, with no mission, opens the story list, whose back must lead out.
TEST_F(MissionJourney, WithoutAMissionTheStoryListsBackLeadsToWhereTheButtonWas)
{
    // The button shows for a mission that is gone by the time the mission scene asks for it.
    Hold("parameter");
    player.Open(SceneConst::Name::MinigameTopScene);
    player.Tap("Mission");
    // The edit has to stand between the tap and the wait: the button needs the mission to be
    // there, and the scene must then find it gone.
    server.Edit([](Sandbox::Call& call) {
        call.player.stories["1"].reading.missionCd.clear();
        call.player.stories["1"].reading.ticketNo = 2;
    });
    player.Until(SceneConst::Name::StoryScene);
    player.Settle();
    // Back must skip the mission scene: with no mission pending it would only open the story
    // again, and the player could not get out.
    player.Tap("HeaderBack");
    player.Until(SceneConst::Name::MinigameTopScene);
}

TEST_F(MissionJourney, AnAvatarMissionIsBoughtWornAndChallengedForItsBonusStory)
{
    Hold("avatar");
    OpenMission();
    EXPECT_TRUE(player.Sees("晴空洋裝"));
    // Apply opens the try view, where nothing is bought yet; Buy is pressed there.
    player.Tap("PremiumApply");
    player.Settle();
    player.Tap("Buy");
    // This confirms the purchase; the same button pressed again below closes the notice of it,
    // after which the outfit is put on.
    player.Tap("Dialog/Right/Positive");
    player.UntilText("購買完成");
    player.Tap("Dialog/Right/Positive");
    player.UntilText("換裝完成");
    EXPECT_EQ(server.Count("avatar/save"), 1);
    player.Tap("Next");
    player.UntilText("穿著特別服飾挑戰任務嗎？");
    player.Tap("Dialog/Right/Positive");
    player.UntilText("任務達成");
    // 1 stands for a challenge in the premium outfit, 0 for one in the normal outfit, and the
    // bonus story that follows differs with it.
    EXPECT_EQ(server.Last("story/completemission")["select_avatar"], 1);
    TapNext("MissionClear/Next");
    player.UntilText("妳今天……和平常不一樣。");
}

TEST_F(MissionJourney, AnAvatarMissionsFirstVisitExplainsItAndGivesGems)
{
    Hold("avatar");
    // Must come before OpenMission, since the explanation starts as the scene opens.
    ForgetFirstUse(player, "avatarMissionFlg");
    // Taken before the scene opens, because the gift is already saved by the time its dialog
    // shows.
    const auto gemsBefore = server.Saved().Gems();
    OpenMission();
    player.Tap("Center/Positive");
    player.UntilText("可以先試穿");
    player.Tap("略過");
    player.UntilText("初次任務禮物");
    EXPECT_EQ(server.Saved().Gems(), gemsBefore + 50);
    player.Tap("Dialog/Center/Positive");
    player.Settle();
    EXPECT_TRUE(player.CanTap("PremiumApply"));
}

TEST_F(MissionJourney, AnOwnedNormalOutfitIsWornAndLeadsToItsOwnBonusStory)
{
    Hold("avatar");
    OpenMission();
    player.Tap("NormalTab");
    player.Settle();
    EXPECT_TRUE(player.Sees("海風草帽")) << "owned already: no price";
    player.Tap("NormalApply");
    player.Settle();
    EXPECT_EQ(server.Count("shop/buyitem"), 0);
    // The second press puts the outfit on; the first leads only to the try view, and no purchase
    // is made on the way.
    player.Tap("NormalApply");
    player.UntilText("換裝完成");
    player.Tap("Next");
    player.UntilText("穿著一般服飾挑戰任務嗎？");
    player.Tap("Dialog/Right/Positive");
    player.UntilText("任務達成");
    EXPECT_EQ(server.Last("story/completemission")["select_avatar"], 0);
    // The save also keeps which outfit cleared the mission, here "n" for the normal one.
    EXPECT_EQ(server.Saved().stories.at("1").clearedMissions.at("avatar_1"), "n");
    TapNext("MissionClear/Next");
    player.UntilText("帽子……差點就被風帶走了。");
}

TEST_F(MissionJourney, BackOnATryViewReturnsToItsTabAndOnTheTopToTheStory)
{
    Hold("avatar");
    OpenMission();
    player.Tap("PremiumApply");
    player.Settle();
    EXPECT_TRUE(player.Sees("試穿特別服飾"));
    // Each Back gets the same pause as a press of Next, so that it is not taken for a repeat of
    // the press before.
    player.Wait(1.5);
    player.Back();
    player.Settle();
    EXPECT_TRUE(player.CanTap("PremiumApply")) << "the top view again";
    player.Wait(1.5);
    player.Back();
    player.Until(SceneConst::Name::StoryScene);
}

TEST_F(MissionJourney, AParameterMissionsFirstVisitExplainsItAndOffersTheGuide)
{
    Hold("parameter");
    ForgetFirstUse(player, "parameterMissionFlg");
    OpenMission();
    player.Tap("Center/Positive");
    player.UntilText("要看看任務的說明嗎？");
    player.Tap("查看");
    player.Settle();
    // The explanation counts as seen on the server too, so a later visit does not start with it.
    EXPECT_TRUE(Sandbox::Has(server.Saved().firstUses, "parameterMissionFlg"));
    EXPECT_TRUE(player.Sees("好評任務說明")) << "the help page";
}

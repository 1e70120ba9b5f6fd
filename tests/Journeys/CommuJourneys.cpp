/*
 * Plays through the character rooms: level-up stories, rewards, letters, spoken messages and limit
 * breaks. CommuJourney extends the common fixture with steps for entering a room, receiving a
 * reward and reading the room's current message. The tests prepare the server before they enter,
 * so the room is built from the prepared state. What happens next is checked on the room's
 * controller, in the sound channels and in the server's saved player.
 */
#include "App/Common/Api/Request/MyPageRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Commu/CommuRoomSceneController.h"
#include "App/Navigation/Commu.h"
#include "App/Navigation/Story.h"
#include "Engine/UI/ScrollRect.h"
#include "Journeys/Journey.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "sandbox/Economy.h"
#include "tools/playtest/Reading.h"

using namespace App;
using namespace Playtest;
using testing::ElementsAre;
using Vestra::Sounds::SoundChannelKind;

namespace
{

// The item whose count decides the limit break here: one is left after the break in room 1, while
// holding just one is too few in room 3.
constexpr char Shell[] = "nml_commu_limit_break_001_001";

class CommuJourney : public Journey
{
protected:
    // Goes directly to the room without passing the list, and returns as soon as the scene is up,
    // without settling.
    void Enter(const std::string& charaCd)
    {
        player.LogIn();
        Navigation::Commu::ChangeToRoomScene(charaCd);
        player.Until("CommuRoomScene");
    }

    // Works only for a reward that is ready and not yet taken, since tapping one already received
    // opens its details instead. The name must appear before Continue is tapped, and a second
    // passes before the caller's next step.
    void Receive(std::string_view reward, std::string_view name)
    {
        player.Tap(reward);
        player.UntilText(name);
        player.Tap("Continue");
        player.Wait(1);
    }

    /// The player stands at level 10 in room 1, and has seen its story.
    void ReachTheCap(const Sandbox::Codes& received = {})
    {
        server.Edit([&](Sandbox::Call& call) {
            // Replaces the whole record of room 1. The shown level equals the level reached, so no
            // level-up story plays on entering. Without an argument, no reward counts as received.
            call.player.commu["1"] = {.points = 180, .shownLevel = 10, .receivedBonuses = received};
        });
    }

    // Looks the controller up at each call, so no test holds one across a story that takes the
    // player out of the room. The result is dereferenced at once, so the room has to be on screen.
    Commu::CommuRoomSceneController& Room() { return *player.Find<Commu::CommuRoomSceneController>(); }
    // Returns a copy, so a test can keep the old text and compare it after the room has moved on.
    std::string Message() { return Room().messages->messageText->GetText(); }
    static bool IsPlaying(SoundChannelKind channel) { return Resolve<SystemSoundManager>().IsPlaying(channel); }
};

TEST_F(CommuJourney, ALevelUpPlaysItsStoryOnce)
{
    player.Open("CommuListScene");
    EXPECT_TRUE(player.Sees("升級"));
    player.Tap("Room2");
    ReadToEnd(player);
    player.UntilControl("Message");
    EXPECT_EQ(server.Saved().commu["2"].shownLevel, 2);
    EXPECT_TRUE(player.Sees("見面會點頭的鄰居"));
    EXPECT_TRUE(IsPlaying(SoundChannelKind::Voice));
    EXPECT_TRUE(IsPlaying(SoundChannelKind::Bgm));

    player.Tap("HeaderBack");
    player.Until("CommuListScene");
    EXPECT_FALSE(player.Sees("升級"));
    player.Tap("Room2");
    // This time the message is reached without a story to read, and the request count below is
    // still 1.
    player.UntilControl("Message");
    EXPECT_EQ(server.Count("commu/chara/read"), 1);
}

TEST_F(CommuJourney, TheFirstVisitEndsInTheHelpPage)
{
    // Forgets all first uses, so the list greets the player as new. The visit is then recorded
    // once as commuFlg, and room 1 can be entered normally.
    server.Edit([](Sandbox::Call& call) { call.player.firstUses.clear(); });
    player.Open("CommuListScene");
    player.UntilText("小晴，");
    player.Tap("Center/Positive");
    player.Tap("查看");
    player.UntilText("親密點數");
    EXPECT_THAT(server.Saved().firstUses, ElementsAre("commuFlg"));
    player.Tap("Close");
    player.Tap("Room1");
    player.UntilControl("Message");
}

TEST_F(CommuJourney, PresentsArriveAndThenShowTheirDetails)
{
    ReachTheCap();
    // Taken before the room is entered, so the ticket count below can be checked as a difference
    // of 3 and not as a fixed total.
    const Sandbox::Player before = server.Saved();
    Enter("1");
    Receive("Reward2", "故事券×3");
    Receive("Reward6", "Lv.6 獎勵");
    Receive("Reward8", "Lv.8 獎勵");

    Sandbox::Player after = server.Saved();
    EXPECT_THAT(after.commu["1"].receivedBonuses, ElementsAre("commu_1_2", "commu_1_6", "commu_1_8"));
    EXPECT_EQ(CountOf(after, Sandbox::ItemCd::StoryTicket), CountOf(before, Sandbox::ItemCd::StoryTicket) + 3);
    EXPECT_TRUE(after.cards.contains("card_1_4"));
    EXPECT_EQ(after.avatars.back().code, "avatar_dress");

    Room().bonusScrollRect->SetVerticalNormalizedPosition(1);
    // All three were received above, so these taps must open one dialog each and send no further
    // request. The count at the end stays at 3.
    for (const char* reward : {"Reward2", "Reward6", "Reward8"})
    {
        player.Tap(reward);
        player.Settle();
        EXPECT_THAT(View::Dialogs(), testing::SizeIs(1)) << reward;
        player.Back();
        player.Settle();
    }
    player.UntilControl("Message");
    EXPECT_EQ(server.Count("commu/bonus/receive"), 3);
}

TEST_F(CommuJourney, ALetterOpensAsSoonAsItIsReceived)
{
    // The chapter's letter is already read: the room sends one of its own.
    server.Edit([](Sandbox::Call& call) {
        Keep(call, call.player.letters, "letter_1_1");
        call.player.letters["letter_1_1"].read = true;
    });
    Enter("1");
    Receive("Reward3", "已放進妳的收藏");
    EXPECT_FALSE(server.Saved().letters.at("letter_1_3").read);
    // The first opening marks the letter as read and the second finds it read already, so two
    // openings give one letter/read request. Receiving the letter does not mark it, as the check
    // before the loop shows.
    for (int reading = 0; reading < 2; ++reading)
    {
        player.Tap("Reward3");
        player.UntilText("燈室的備品");
        player.Tap("CloseLetter");
    }
    EXPECT_TRUE(server.Saved().letters.at("letter_1_3").read);
    EXPECT_EQ(server.Count("letter/read"), 1);
}

TEST_F(CommuJourney, AfterAReceivedStoryTheMessagesRestUntilTapped)
{
    Enter("1");
    Receive("Reward4", "已放進妳的收藏");
    EXPECT_TRUE(server.Saved().specialStories.contains("1_commu"));
    player.Tap("Reward4");
    ReadToEnd(player);
    player.UntilControl("Message");
    EXPECT_TRUE(IsPlaying(SoundChannelKind::Bgm));

    const std::string message = Message();
    // Twenty seconds is twice the pause after which messages normally change, so an unchanged text
    // shows that the room is resting and not merely slow.
    player.Wait(20);
    EXPECT_EQ(Message(), message);
    player.Tap("Message");
    EXPECT_NE(Message(), message);
    EXPECT_TRUE(IsPlaying(SoundChannelKind::Voice));

    // Leaving the story early must also return to a working room, where another reward can still
    // be received.
    player.Tap("Reward4");
    LeaveStory(player);
    Receive("Reward2", "故事券×3");
}

TEST_F(CommuJourney, MessagesFollowTenSecondsAfterEachVoiceAndWrap)
{
    Enter("1");
    const std::string first = Message();
    player.Until("the voice's end", [] { return !IsPlaying(SoundChannelKind::Voice); });
    // Counted from the end of the voice: at 9.5 seconds the message is unchanged, and at 10.5 it
    // has moved on. With the two taps that follow, this makes three steps, which lead back to the
    // first message.
    player.Wait(9.5);
    EXPECT_EQ(Message(), first);
    player.Wait(1);
    EXPECT_NE(Message(), first);
    player.Tap("Message");
    player.Tap("Message");
    EXPECT_EQ(Message(), first);

    Navigation::Commu::ChangeScene();
    player.Until("CommuListScene");
    player.Wait(0.5);
    EXPECT_FALSE(IsPlaying(SoundChannelKind::Voice));
}

TEST_F(CommuJourney, MessagesGoOnSilentlyUnderTheLoginStamps)
{
    Enter("1");
    Api::LoginstampSaveRequest stamp;
    Room().StartRoutine(stamp.Request("stamp_1"));
    player.Tap("HeaderMenu");
    player.Tap("Menu/LoginStamps");
    player.UntilControl("LoginBonus");
    for (int round = 0; round < 2; ++round)
    {
        // The captured text is taken when the lambda is created, at the start of each round, while
        // Message() inside it reads the current one. The wait therefore ends at the next change,
        // and two rounds show that the messages keep going without a voice.
        player.Until("the next message", [&, shown = Message()] { return Message() != shown; });
        EXPECT_FALSE(IsPlaying(SoundChannelKind::Voice));
    }

    player.Tap("LoginBonus");
    player.Until("a voice", [] { return IsPlaying(SoundChannelKind::Voice); });
}

TEST_F(CommuJourney, ALimitBreakCostsItsItemsAndRaisesTheCap)
{
    // The player stands at the cap of 10 with these five rewards received, and the reward list
    // then opens at position 0. Reward15 lies beyond the cap, so its hint asks for the limit break
    // first.
    ReachTheCap({"commu_1_2", "commu_1_3", "commu_1_4", "commu_1_6", "commu_1_8"});
    Enter("1");
    EXPECT_EQ(Room().bonusScrollRect->VerticalNormalizedPosition(), 0);
    player.Tap("Reward15");
    player.UntilText("需要先突破");
    player.Tap("Left/Negative");

    player.Tap("Limitbreak");
    player.Tap("確定");
    ReadToEnd(player);
    player.UntilText("提高到 Lv.15");
    player.Tap("Continue");
    EXPECT_EQ(server.Saved().commu["1"].limitBreakCd, "promise_1");
    EXPECT_EQ(CountOf(server.Saved(), Shell), 1);

    player.Wait(1);
    // The cap is now 15 and the player is still at level 10, so neither another break nor the MAX
    // mark may show. Reward15 stays locked, but its hint now names the level instead of the break.
    EXPECT_FALSE(player.CanTap("Limitbreak"));
    EXPECT_FALSE(player.Sees("MAX"));
    player.Tap("Reward15");
    player.UntilText("達到 Lv.15");
    EXPECT_FALSE(player.Sees("需要先突破"));
}

/// The popup that the limit break's story ends in takes the back key from the room, and gives it back when it closes.
TEST_F(CommuJourney, AfterTheLimitBreaksStoryTheBackKeyClosesItsPopupAndThenLeavesTheRoom)
{
    ReachTheCap({"commu_1_2", "commu_1_3", "commu_1_4", "commu_1_6", "commu_1_8"});
    Enter("1");
    player.Tap("Limitbreak");
    player.Tap("確定");
    ReadToEnd(player);
    player.UntilText("提高到 Lv.15");
    player.Settle();
    player.Back();
    player.Settle();
    EXPECT_FALSE(player.Sees("提高到 Lv.15"));
    player.Wait(1.2);
    player.Back();
    // Any scene other than the room will do, since the test is about leaving and not about where
    // the back key leads.
    player.Until("the room to be left",
                 [] { return Playtest::View::Scene() != App::SceneConst::Name::CommuRoomScene; });
}

TEST_F(CommuJourney, ALimitBreakCannotBeDecidedWithoutItsItems)
{
    // One item is not enough. The dialog still opens and names the shortage, and only its positive
    // choice is blocked.
    server.Edit([](Sandbox::Call& call) { call.player.items[Shell] = 1; });
    Enter("3");
    player.Tap("Limitbreak");
    player.UntilControl("Left/Negative");
    EXPECT_TRUE(player.Sees("道具不足"));
    EXPECT_FALSE(player.CanTap("Right/Positive"));
}

TEST_F(CommuJourney, AMissingStoryOfThePartnerLeadsToTheMainStory)
{
    // The reward is marked as received without giving the story, so tapping it offers the way to
    // the main story.
    ReachTheCap({"commu_1_4"});
    Enter("1");
    player.Tap("Reward4");
    player.Tap("前往故事");
    player.Until("StoryScene");
}

TEST_F(CommuJourney, AMissingStoryOfAnotherCharacterWaitsForTheSuspendedOne)
{
    server.Edit([](Sandbox::Call& call) { call.player.commu["3"].receivedBonuses = {"commu_3_4"}; });
    Enter("3");
    // A half-read story stands in the way of changing partner. The caution has to appear instead
    // of the change, and closing it must return to the running room.
    TicketProgression(StoryKind::Normal, "1_common", "1_common_4", "1", 4).Save();
    player.Tap("Reward4");
    player.Tap("更換夥伴");
    player.UntilText("讀到一半");
    player.Tap("MessageBox/Close");
    player.UntilControl("Message");
}

TEST_F(CommuJourney, ARefusedLevelUpLeavesTheRoomToTheErrorNotice)
{
    for (const char* line : {"API Call Error", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    // Room 2 has a level-up waiting, so entering it sends this request. When it is refused, the
    // room has to stop in its End state with its rewards out of reach, and it must not go on to
    // ask for the story's ticket.
    server.World().Fail("commu/chara/read", "9999");
    Enter("2");
    EXPECT_EQ(Room().currentStatus, Commu::CommuRoomSceneController::Status::End);
    EXPECT_FALSE(player.CanTap("Reward2"));
    EXPECT_EQ(server.Count("story/ticket"), 0);
}

}

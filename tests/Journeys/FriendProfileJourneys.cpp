/*
 * Plays the profile scene of another player: how it is reached from the lists, the card rental or
 * a bare code, and what follow, like, message and block do there. Results are checked on screen
 * and, where they are stored, in the server's saved player. OpenFromFollowers brings a test to the
 * profile of H0000101, so a test that needs other follows or blocks edits the server before it
 * calls that. Messages are closed before the next tap on the profile.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/FriendProfile.h"
#include "Journeys/Journey.h"
#include "sandbox/Call.h"

#include <gmock/gmock.h>

using namespace App;

namespace
{

namespace Name = App::Common::Const::SceneConst::Name;

class FriendProfileJourney : public Journey
{
protected:
    /// From the follower list, whose first row is 阿海.
    void OpenFromFollowers()
    {
        player.Open(Name::FriendFollowerListScene);
        player.UntilText("阿海");
        player.Tap("Player/Avatar");
        player.Until(Name::FriendProfileScene);
        // The scene can be up before its data is; the code on screen tells that the profile has
        // come in.
        player.UntilText("H0000101");
    }
};

TEST_F(FriendProfileJourney, AFollowerIsFollowedLikedAndShowsStoryAndDeck)
{
    OpenFromFollowers();
    EXPECT_GE(server.Count("story/status"), 1);
    EXPECT_TRUE(player.Sees("12/50"));
    player.Tap("Follow");
    player.Settle();
    EXPECT_THAT(server.Saved().follows, testing::ElementsAre("H0000101"));
    EXPECT_TRUE(player.Sees("互相追蹤"));
    // The count goes from 12 to 13 with this follow and back to 12 with the unfollow further down.
    EXPECT_TRUE(player.Sees("13/50"));

    player.Tap("Like");
    player.UntilText("送出讚了");
    EXPECT_EQ(server.Saved().social.sentLikes.count("H0000101"), 1u);
    EXPECT_TRUE(player.Sees("37")) << "the count of the server's answer";
    player.Settle();
    EXPECT_FALSE(player.CanTap("Like")) << "a second like the same day is not offered";

    player.Tap("StoryStatus");
    player.UntilText("江予澄");
    player.Tap("Close");
    player.Settle();
    player.Tap("DeckCard2");
    player.Settle();
    player.Tap("Dialog/Close");
    player.Settle();

    player.Tap("Unfollow");
    player.Settle();
    EXPECT_TRUE(server.Saved().follows.empty());
    EXPECT_TRUE(player.Sees("12/50"));

    player.Tap("HideProfile");
    player.Settle();
    EXPECT_FALSE(player.CanTap("Follow")) << "the avatar alone";
    EXPECT_FALSE(player.CanTap("HeaderBack"));
    // With the panel hidden, this control is the way to bring the others back.
    player.Tap("ShowPanel");
    player.Settle();
    EXPECT_TRUE(player.CanTap("Follow"));
}

TEST_F(FriendProfileJourney, OnlyAMutualFollowerGetsAMessage)
{
    OpenFromFollowers();
    // Nobody is followed yet, so this player is a follower but not a mutual one, and the message
    // is refused.
    player.Tap("Message");
    player.UntilText("只能留言給互相追蹤的玩家");
    player.Tap("Close");
    player.Settle();

    player.Tap("Follow");
    player.Settle();
    player.Tap("Message");
    player.UntilControl("Message");
    player.Fill("Message", "謝謝追蹤");
    player.Tap("Right/Positive");
    player.UntilText("留言已送出");
    EXPECT_EQ(server.Last("friendmessage/send")["friend_search_code"], "H0000101");
}

TEST_F(FriendProfileJourney, APlayerIsBlockedAndLetGoAgain)
{
    // Starts from a mutual follow, so that the block has something to end.
    server.Edit([](Sandbox::Call& call) { call.player.follows = {"H0000101"}; });
    OpenFromFollowers();
    player.Tap("Block");
    player.UntilText("要封鎖這位玩家嗎");
    player.Tap("Right/Positive");
    player.UntilText("已將這位玩家加入封鎖名單");
    EXPECT_THAT(server.Saved().social.blacklist, testing::Contains("H0000101"));
    // The test sends no unfollow: the follow goes with the block.
    EXPECT_TRUE(server.Saved().follows.empty());
    player.Tap("Center/Positive");
    player.Settle();
    EXPECT_FALSE(player.Sees("互相追蹤")) << "blocking ends the follows both ways";

    player.Tap("Unblock");
    player.UntilText("要解除對這位玩家的封鎖嗎");
    player.Tap("Right/Positive");
    player.UntilText("已將這位玩家移出封鎖名單");
    player.Tap("Close");
    player.Settle();
    EXPECT_THAT(server.Saved().social.blacklist, testing::Not(testing::Contains("H0000101")));
    EXPECT_TRUE(player.CanTap("Block"));
}

TEST_F(FriendProfileJourney, AFullBlacklistRefusesWithItsOwnText)
{
    player.AllowError("0301");
    server.Edit([](Sandbox::Call& call) {
        // Ten entries make the list full; the single letters are mere fillers. H0000101 must not
        // be among them, or the profile would offer Unblock instead of Block.
        call.player.social.blacklist = {"H0000105", "a", "b", "c", "d", "e", "f", "g", "h", "i"};
    });
    OpenFromFollowers();
    player.Tap("Block");
    player.UntilText("要封鎖這位玩家嗎");
    player.Tap("Right/Positive");
    player.UntilText("封鎖名單已滿");
    player.Tap("Close");
    player.Settle();
    // The refusal must leave the button as it was, since the player is not blocked.
    EXPECT_TRUE(player.CanTap("Block"));
}

TEST_F(FriendProfileJourney, EveryListOpensTheProfile)
{
    player.Open(Name::FriendBlackListScene);
    player.UntilText("老周");
    player.Tap("Player/Avatar");
    player.Until(Name::FriendProfileScene);
    player.UntilText("H0000105");
    EXPECT_TRUE(player.CanTap("Unblock")) << "a blocked player's profile offers to let them go";
    // The back leads to the list that the profile was opened from, not to a fixed scene.
    player.Tap("HeaderBack");
    player.Until(Name::FriendBlackListScene);

    player.Open(Name::FriendSearchScene);
    player.UntilText("阿海");
    player.Tap("Player/Avatar");
    player.Until(Name::FriendProfileScene);
    player.UntilText("H0000101");

    player.Open(Name::LikeListScene);
    player.UntilText("芷晴");
    player.Tap("Player/Avatar");
    player.Until(Name::FriendProfileScene);
    player.UntilText("H0000104");
}

TEST_F(FriendProfileJourney, AGuestOfTheRentalIsShownAndTheBackLeadsToTheRental)
{
    player.Open(Name::MinigameTopScene);
    player.Tap("SupportCard");
    player.Until(Name::MinigameCardRentalScene);
    player.Settle();
    player.Tap("Player/Avatar");
    player.Until(Name::FriendProfileScene);
    // The test does not fix who the guest is, so it waits for the label of the ID and not for a
    // code.
    player.UntilText("好友 ID");
    player.Tap("HeaderBack");
    player.Until(Name::MinigameCardRentalScene);
}

TEST_F(FriendProfileJourney, AnUnknownPlayerIsAMessageAndTheWayBack)
{
    player.AllowError("0321");
    player.Open(Name::FriendTopScene);
    player.Settle();
    // Goes straight to the scene with a code that the server does not know. The top was opened and
    // settled first, so that there is a scene to come back to once the message is closed.
    Navigation::FriendProfile::ChangeScene("H0009999");
    player.UntilText("目前無法查看這位玩家的個人檔案");
    player.Tap("Close");
    player.Until(Name::FriendTopScene);
}

}

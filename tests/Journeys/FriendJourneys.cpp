#include "App/Common/Const/SceneConst.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/Friend/FriendHistorySceneController.h"
#include "App/Navigation/Friend.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "sandbox/Call.h"

using namespace App;

namespace
{

namespace Name = App::Common::Const::SceneConst::Name;

TEST_F(Journey, TheFriendTopLeadsToTheLists)
{
    player.Open(Name::FriendTopScene);
    player.Tap("FollowerList");
    player.Until(Name::FriendFollowerListScene);
    player.Tap("HeaderBack");
    player.Until(Name::FriendTopScene);
    player.Tap("Blacklist");
    player.Until(Name::FriendBlackListScene);
}

TEST_F(Journey, AFollowerIsFollowedBackAndRemoved)
{
    player.Open(Name::FriendFollowerListScene);
    player.UntilText("阿海");
    player.Tap("Player/Follow");
    player.Settle();
    EXPECT_EQ(server.Count("friend/follow"), 1);
    EXPECT_TRUE(player.Sees("互相追蹤"));

    player.Tap("Player/RemoveFollower");
    player.UntilText("要把這位玩家從追蹤者中移除嗎");
    player.Tap("Right/Positive");
    player.Settle();
    EXPECT_EQ(server.Count("friend/delete"), 1);
}

TEST_F(Journey, TheFollowListSortsAndFiltersAndStopsFollowing)
{
    server.Edit([](Sandbox::Call& call) { call.player.follows = {"H0000101", "H0000102", "H0000103"}; });
    player.Open(Name::FriendFollowListScene);
    player.UntilText("阿海");
    player.Tap("Filter");
    player.Settle();
    EXPECT_TRUE(player.Sees("互相追蹤"));
    player.Tap("Filter");
    player.Settle();
    player.Tap("Player/Unfollow");
    player.Settle();
    EXPECT_EQ(server.Count("friend/cancel"), 1);
    EXPECT_EQ(server.Saved().follows.size(), 2u);
}

TEST_F(Journey, AnEmptyFollowListSaysSoOnce)
{
    server.Edit([](Sandbox::Call& call) { call.player.follows.clear(); });
    player.Open(Name::FriendFollowListScene);
    player.UntilText("還沒有追蹤任何人");
    EXPECT_FALSE(player.CanTap("Sort"));
}

TEST_F(Journey, ABlockIsLiftedFromTheBlacklist)
{
    player.Open(Name::FriendBlackListScene);
    player.UntilText("老周");
    player.Tap("Unblock");
    player.UntilText("要解除對這位玩家的封鎖嗎");
    player.Tap("Right/Positive");
    player.UntilText("已將這位玩家移出封鎖名單");
    player.Tap("Close");
    player.UntilText("沒有封鎖中的玩家");
    EXPECT_TRUE(server.Saved().social.blacklist.empty());
}

TEST_F(Journey, ASearchFindsAPlayerByCodeAndRefusesOwnAndMalformedCodes)
{
    player.Open(Name::FriendSearchScene);
    player.UntilText("阿海");
    player.Tap("FRIEND_SEARCH_TAB_SEARCH");
    player.Fill("SearchId", server.Saved().SearchCode());
    player.Tap("SearchButton");
    player.UntilText("這是妳自己的 ID");
    player.Fill("SearchId", "H-0104");
    player.Tap("SearchButton");
    player.UntilText("找不到這個 ID 的玩家");
    EXPECT_EQ(server.Count("friend/status"), 0);
    player.Fill("SearchId", "H0000104");
    player.Tap("SearchButton");
    player.UntilText("芷晴");
    player.Tap("Player/Follow");
    player.Settle();
    EXPECT_THAT(server.Saved().follows, testing::ElementsAre("H0000104"));
}

TEST_F(Journey, TheMessageHistorysTabsSwitchOnlyOnceItIsReady)
{
    using History = Friend::FriendHistorySceneController;
    player.LogIn();
    Navigation::FriendHistory::ChangeScene();
    player.Until("the tabs, while the history fades in", [&] {
        const auto history = player.Find<History>();
        return history && history->CurrentStatus() == History::Status::Initalize &&
               history->tabButtonGroup->GetSelectIndex() == 0;
    });
    const auto history = player.Find<History>();
    history->tabAllButton->onClick.Raise();
    player.Settle();
    EXPECT_TRUE(history->tabMyButton->IsSelected());
    EXPECT_TRUE(history->myListView->IsActive());
    EXPECT_FALSE(history->allListView->IsActive());

    player.Tap("全部");
    player.Settle();
    EXPECT_TRUE(history->tabAllButton->IsSelected());
    EXPECT_TRUE(history->allListView->IsActive());
    EXPECT_FALSE(history->myListView->IsActive());
}

// What a name may not hold, a message may not either: the player is told so and has the text back to mend.
TEST_F(Journey, AMessageThatTheServerRefusesIsToldAndGivenBackToMend)
{
    server.Edit([](Sandbox::Call& call) { call.player.follows = {"H0000103"}; });
    player.Open(Name::FriendHistoryScene);
    player.UntilText("今天的燈塔好漂亮");
    const std::size_t before = server.Saved().social.messages.size();
    player.AllowError("API Call Error: 0203");
    player.Tap("Received/Reply");
    player.Fill("Message", "明天\u202E見");
    player.Tap("Right/Positive");
    player.UntilText("留言裡有無法使用的詞");
    player.Tap("Close");
    EXPECT_EQ(player.UntilControl("Message").text, "明天\u202E見");
    EXPECT_EQ(server.Saved().social.messages.size(), before);
}

TEST_F(Journey, MessagesAreRepliedToAndDeleted)
{
    server.Edit([](Sandbox::Call& call) { call.player.follows = {"H0000103"}; });
    player.Open(Name::FriendHistoryScene);
    player.UntilText("今天的燈塔好漂亮");
    player.Tap("Received/Reply");
    player.Fill("Message", "明天 見");
    player.Tap("Right/Positive");
    player.UntilText("留言已送出");
    EXPECT_EQ(server.Last("friendmessage/send")["message"], "明天\u00A0見");
    player.Tap("Close");
    player.Settle();

    player.Tap("DeleteMode");
    player.Tap("Received/Check");
    player.Tap("DeleteOk");
    player.UntilText("要刪除選取的留言嗎");
    player.Tap("Right/Positive");
    player.UntilText("留言已刪除");
    player.Tap("Close");
    player.Settle();
    EXPECT_EQ(server.Count("friendmessage/delete"), 1);
    EXPECT_EQ(server.Saved().social.messages.size(), 3u) << "one deleted, one sent";
}

}

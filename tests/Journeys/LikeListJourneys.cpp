/*
 * Taps through the like list's tabs and buttons, and compares what the screen says with the
 * requests that reached the server. Each test opens the scene and waits for 芷晴, a row of the
 * received tab, so that its first tap finds the rows there.
 */
#include "App/Common/Const/SceneConst.h"
#include "Journeys/Journey.h"
#include "sandbox/Call.h"

using namespace App;

namespace
{

namespace Name = App::Common::Const::SceneConst::Name;

TEST_F(Journey, ALikeFromTheListAndThenToAWholeTab)
{
    player.Open(Name::LikeListScene);
    player.UntilText("芷晴");
    EXPECT_EQ(server.Count("friend/like/read"), 1);
    player.Tap("Received/Player/Like");
    player.UntilText("送出讚了");
    EXPECT_EQ(server.Last("friend/like/send")["friend_list"].as_array().size(), 1u);
    EXPECT_FALSE(server.Last("friend/like/send").contains("list_type"));

    player.Settle();
    player.Tap("LikeAll");
    // Waits for the request's count, as the first like has already shown the notice's words.
    player.Until("the second like", [this] { return server.Count("friend/like/send") == 2; });
    player.Settle();
    const auto all = server.Last("friend/like/send");
    EXPECT_EQ(all.at("list_type"), "receive");
    ASSERT_EQ(all.at("friend_list").as_array().size(), 2u) << "芷晴 was liked just now";
    EXPECT_EQ(all.at("friend_list").as_array()[0].as_object().at("friend_search_code"), "H0000103")
        << "春生, the received tab's last row, comes first";
    // One from the single like and two from the whole tab: 1 + 2 = 3.
    EXPECT_EQ(server.Saved().social.sentLikes.size(), 3u);

    player.Tap("LikeAll");
    player.UntilText("這裡的玩家今天都已經按過讚了");
    EXPECT_EQ(server.Count("friend/like/send"), 2) << "nobody left: no request";
}

TEST_F(Journey, TheSentTabShowsTheNewLikeAndAnEmptyTabSaysSo)
{
    player.Open(Name::LikeListScene);
    player.UntilText("芷晴");
    player.Tap("LIKE_LIST_TAB_MUTUAL");
    player.UntilText("這裡還沒有玩家");
    player.Tap("LIKE_LIST_TAB_SEND");
    player.Settle();
    EXPECT_FALSE(player.Sees("芷晴"));
    player.Tap("LIKE_LIST_TAB_RECEIVED");
    player.Tap("Received/Player/Like");
    player.UntilText("送出讚了");
    player.Tap("LIKE_LIST_TAB_SEND");
    player.Settle();
    EXPECT_TRUE(player.Sees("芷晴")) << "the sent tab is rebuilt from the new list";
}

TEST_F(Journey, ALikeAfterMidnightReloadsTheListAndSendsNothing)
{
    player.Open(Name::LikeListScene);
    player.UntilText("芷晴");
    // Only the server's clock moves on; the list on the screen is still the day before's.
    server.World().AdvanceClock(Sandbox::Day);
    player.Tap("Received/Player/Like");
    player.UntilText("新的一天開始了");
    player.Tap("Center/Positive");
    player.Settle();
    EXPECT_EQ(server.Count("friend/like/send"), 0);
    // One load as the scene opened, the other for the new day.
    EXPECT_EQ(server.Count("friend/like/list"), 2);
}

}

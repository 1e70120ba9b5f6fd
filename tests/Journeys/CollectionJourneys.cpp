#include "App/Common/Const/SceneConst.h"
#include "Journeys/Journey.h"
#include "sandbox/Economy.h"

using namespace App;

TEST_F(Journey, TheCollectionLeadsToACharactersMenuAndTheCommonOne)
{
    player.Open(SceneConst::Name::CollectionTopScene);
    EXPECT_GE(server.Count("user/collectionbadge"), 1);

    player.Tap("Chara1");
    player.Until(SceneConst::Name::CollectionSelectScene);
    player.Settle();
    EXPECT_TRUE(player.CanTap("Strategy")) << "the partner's story list";
    EXPECT_TRUE(player.CanTap("Card"));
    EXPECT_FALSE(player.CanTap("Title")) << "titles belong to the common entry";

    player.Back();
    player.Until(SceneConst::Name::CollectionTopScene);
    player.Settle();
    player.Tap("Chara1001");
    player.Until(SceneConst::Name::CollectionSelectScene);
    player.Settle();
    EXPECT_TRUE(player.CanTap("Title"));
    EXPECT_TRUE(player.CanTap("Still"));
    EXPECT_FALSE(player.CanTap("Card"));
    EXPECT_FALSE(player.CanTap("Letter"));
}

TEST_F(Journey, StillsAreReportedSeenOnceAndOpenFullScreen)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) { Keep(call, call.player.stills, "still_5_1"); });
    player.Open(SceneConst::Name::CollectionStillScene);
    player.Settle();
    EXPECT_EQ(server.Count("still/read"), 0) << "the sample opens a character without unseen stills";

    server.Edit([](Sandbox::Call& call) { call.player.stills["still_5_1"].read = false; });
    player.Tap("FooterCollection");
    player.Until(SceneConst::Name::CollectionTopScene);
    player.Settle();
    player.Tap("Chara5");
    player.Until(SceneConst::Name::CollectionSelectScene);
    player.Settle();
    player.Tap("Still");
    player.Until(SceneConst::Name::CollectionStillScene);
    player.Settle();
    EXPECT_EQ(server.Count("still/read"), 1);
    EXPECT_TRUE(player.Sees("1/1"));

    player.Tap("Still_still_5_1");
    player.UntilText("蠟筆處方");
    player.Tap("StillDetail");
    player.Settle();
    player.Tap("StillDetail");
    player.Settle();
    player.Back();
    player.Settle();
    EXPECT_TRUE(player.CanTap("Acquired"));

    player.Tap("HeaderBack");
    player.Until(SceneConst::Name::CollectionSelectScene);
    player.Settle();
    EXPECT_EQ(server.Saved().stills.at("still_5_1").read, true);
}

TEST_F(Journey, AStillThatIsNotOwnedTellsHowToGetIt)
{
    player.LogIn();
    player.Open(SceneConst::Name::CollectionStillScene);
    player.Tap("Still_still_1_a");
    player.UntilText("取得方式");
    EXPECT_EQ(server.Count("still/read"), 0);
}

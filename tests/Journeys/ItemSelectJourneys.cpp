/*
 * Drives the item selection scene with a whole client against a sandbox server, and checks both
 * what the player sees and what the server was sent or has saved. The scene is reached in two
 * ways: from a mission's item button, or directly by kind through the fixture's `Open`. Where a
 * test needs special server data, it edits it before the scene opens, so that the scene starts
 * from that state.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/ItemSelect.h"
#include "App/Navigation/Mission.h"
#include "Journeys/Journey.h"
#include "sandbox/Call.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Story.h"

using namespace App;
using Navigation::ItemSelect::ItemType;

namespace
{

class ItemSelectJourney : public Journey
{
protected:
    void Open(ItemType kind)
    {
        player.LogIn();
        Navigation::ItemSelect::ChangeScene(kind);
        player.Until(SceneConst::Name::ItemSelectScene);
        player.Settle();
    }
};

}

TEST_F(ItemSelectJourney, AMissionsItemsAreUsedFromTheirSceneAndTheMissionCountsThem)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) { Sandbox::OpenMission(call, "parameter"); });
    Navigation::Mission::ChangeScene();
    player.Until(SceneConst::Name::MissionScene);
    player.Tap("Item");
    player.Until(SceneConst::Name::ItemSelectScene);
    player.Settle();
    EXPECT_TRUE(player.Sees("提升好評點數"));
    EXPECT_TRUE(player.Sees("好評禮盒"));
    // Read before the item is used, so that the last check compares with this player's own start
    // and needs no fixed amount.
    const auto points = server.Saved().minigamePoints;
    player.Tap("Use");
    player.Tap("Dialog/Right/Positive");
    player.Settle();
    EXPECT_EQ(server.Last("item/use")["item_cd"], "nml_minigame_p_001_001");
    EXPECT_GT(server.Saved().minigamePoints, points);
}

TEST_F(ItemSelectJourney, WithoutItemsOfTheKindItOpensOnTheShop)
{
    player.LogIn();
    // Must come before `Open`, so that the scene finds nothing to use when it chooses its first
    // tab.
    server.Edit([](Sandbox::Call& call) { call.player.items.erase("nml_minigame_p_001_001"); });
    Open(ItemType::FriendShip);
    EXPECT_TRUE(player.Sees("15")) << "the shop's price";
    player.Tap("UseTab");
    player.Settle();
    EXPECT_TRUE(player.Sees("目前沒有可以使用的道具。"));
    player.Tap("BuyTab");
    player.Tap("Buy");
    player.Tap("Dialog/Right/Positive");
    player.Settle();
    EXPECT_EQ(server.Last("shop/buyitem")["shop_item_cd"], "SIC_CHARM");
}

TEST_F(ItemSelectJourney, TheLovePointKindsShowTheGauge)
{
    Open(ItemType::LovePointA);
    EXPECT_TRUE(player.Sees("提升好感度"));
    EXPECT_TRUE(player.Sees("暖陽小瓶"));
    EXPECT_FALSE(player.Sees("月光小瓶")) << "route B's item raises another kind";
}

#include "App/Common/Const/SceneConst.h"
#include "Journeys/Journey.h"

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

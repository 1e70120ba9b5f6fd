/*
 * Checks two static rules of the avatar shop without building a scene: which parts of a price are
 * shown for a pair of amounts, and which companion follows from two character codes.
 */
#include "App/Shop/MyAvatarShop/MyAvatarShopSceneController.h"

#include <gtest/gtest.h>

using App::Shop::MyAvatarShop::AvatarStatusViewController;
using App::Shop::MyAvatarShop::MyAvatarShopSceneController;

TEST(AvatarShopRulesTest, ThePriceShowsBothOneOrNothing)
{
    using Shape = AvatarStatusViewController::PriceShape;
    EXPECT_EQ(AvatarStatusViewController::ShapeOf(20, 2000), Shape::Double);
    EXPECT_EQ(AvatarStatusViewController::ShapeOf(60, 0), Shape::Gem);
    EXPECT_EQ(AvatarStatusViewController::ShapeOf(0, 3000), Shape::Gold);
    EXPECT_EQ(AvatarStatusViewController::ShapeOf(0, 0), Shape::None);
}

TEST(AvatarShopRulesTest, TheCompanionIsTheFirstCharacterThatIsNotTheCommonOne)
{
    EXPECT_EQ(MyAvatarShopSceneController::CompanionCharaCd("3", "2"), "3");
    EXPECT_EQ(MyAvatarShopSceneController::CompanionCharaCd("1001", "2"), "2");
    // Neither an empty code nor 1001 is accepted, so the result falls back to 1.
    EXPECT_EQ(MyAvatarShopSceneController::CompanionCharaCd("", "1001"), "1");
}

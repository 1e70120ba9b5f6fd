#include "App/Avatar/AvatarSellSceneController.h"
#include "App/Avatar/RoomPlacementControls.h"

#include <gtest/gtest.h>

using namespace App::Avatar;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

namespace
{

TEST(RoomPlacement, ADraggedItemFollowsThePointerWithinTheRoomInFrontOfEverything)
{
    struct Case
    {
        Vec2 pointer;
        Vec2 screen;
        Vec3 room;
    };
    const Case cases[] = {
        {{375, 667}, {750, 1334}, {0, 667, -50}},
        {{0, 0}, {750, 1334}, {-375, 0, -50}},
        {{-40, -40}, {750, 1334}, {-375, 0, -50}},
        {{800, 1400}, {750, 1334}, {375, 1334, -50}},
        // A screen of twice the pixels reads the same room; an odd width halves to the whole pixel below.
        {{750, 1334}, {1500, 2668}, {0, 667, -50}},
        {{375, 0}, {751, 1334}, {0, 0, -50}},
    };
    for (const Case& c : cases)
    {
        const Vec3 room = TransformController::RoomPoint(c.pointer, c.screen);
        EXPECT_FLOAT_EQ(room.x, c.room.x) << c.pointer.x << " on " << c.screen.x;
        EXPECT_FLOAT_EQ(room.y, c.room.y) << c.pointer.y << " on " << c.screen.y;
        EXPECT_FLOAT_EQ(room.z, c.room.z);
    }
}

TEST(RoomPlacement, TheButtonPanelHoldsItsLowerLeftEdgesAndNotItsUpperRightOnes)
{
    const Rect panel{100, 50, 200, 80};
    struct Case
    {
        Vec2 point;
        bool isInside;
    };
    const Case cases[] = {
        {{100, 50}, true},   {{299.9f, 129.9f}, true}, {{300, 60}, false},
        {{150, 130}, false}, {{99.9f, 60}, false},     {{150, 49.9f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenPanel::Contains(panel, c.point), c.isInside) << c.point.x << ", " << c.point.y;
    EXPECT_FALSE(ScreenPanel::Contains(Rect(), {0, 0})) << "before the panel is known";
}

TEST(AvatarSell, ThePreviewTakesTheItemsCharmOffAndAddsItAsGold)
{
    const auto item = [](int charm) {
        return std::make_shared<UserAvatarItem>(
            UserAvatarItem{.mst = App::Common::Api::AvatarMst::Avatar{.charm_value = charm}});
    };
    const auto preview = AvatarSellSceneController::PreviewOf({item(70), item(50)}, 500, 1000);
    EXPECT_EQ(std::pair(preview.beforeCharmValue, preview.afterCharmValue), std::pair(500, 380));
    EXPECT_EQ(preview.beforeGold, 1000);
    EXPECT_EQ(preview.afterGold, 1120);

    // Gold beyond 32 bits stays whole.
    EXPECT_EQ(AvatarSellSceneController::PreviewOf({item(1)}, 0, 5'000'000'000).afterGold, 5'000'000'001);
}

}

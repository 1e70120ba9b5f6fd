/*
 * Checks the helpers for scene objects, fades, canvas scale, safe areas and scroll positions.
 * Expected sizes are in canvas units, so the safe area test depends on the same scale rule as the
 * canvas test. Fades and destruction are spread over frames, and those tests step the engine
 * between their expectations.
 */
#include "Engine/Scene/Screen.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"
#include "Platform/Desktop/DesktopActivity.h"
#include "Support/PlatformTest.h"
#include "Vestra/Utilities/CanvasGroupExtention.h"
#include "Vestra/Utilities/SafeAreaFitter.h"
#include "Vestra/Utilities/SceneObjectExtension.h"
#include "Vestra/Utilities/ScreenManager.h"
#include "Vestra/Utilities/ScrollRectUtil.h"

namespace Vestra::Utilities
{

using SceneHelpersTest = PlatformTest;

TEST_F(SceneHelpersTest, ChildrenAreListedByLevelAndLeaveAtOnce)
{
    const auto root = SceneObject::Create("Root");
    const auto a = SceneObject::Create("A", root);
    const auto a1 = SceneObject::Create("A1", a);
    const auto b = SceneObject::Create("B", root);
    // Both children come before the grandchild.
    EXPECT_TRUE(SceneObjectExtension::EnumChildren(root) == (std::vector{a, b, a1}));

    SceneObjectExtension::DestroyAllChildren(root);
    // The children leave their parent at once, but the references turn empty after the next frame.
    EXPECT_EQ(root->ChildCount(), 0);
    Step();
    EXPECT_FALSE(a || a1 || b);
}

TEST_F(SceneHelpersTest, FadeCallsBackAFrameAfterItsTarget)
{
    const auto group = SceneObject::Create("Group")->AddComponent<CanvasGroup>();
    Step();
    int calls = 0;
    CanvasGroupExtention::FadeIn(group, 1, group, [&] { ++calls; });
    // No frame has passed yet: the group is already at its target, so the callback runs within the
    // call.
    EXPECT_EQ(calls, 1);

    CanvasGroupExtention::FadeOut(group, 0.5f, group, [&] { ++calls; });
    // The limit is a little above the 0.5 of the fade, to allow for frames that do not end exactly
    // on it. The callback is still outstanding when alpha reaches 0.
    ASSERT_TRUE(StepUntil([&] { return group->Alpha() == 0; }, 0.6f));
    EXPECT_EQ(calls, 1);
    Step();
    EXPECT_EQ(calls, 2);
}

TEST_F(SceneHelpersTest, CanvasScaleFollowsTheSideThatIsShortOfTheReference)
{
    using ScreenManager::DeviceWidthType;
    // The larger of 750 / width and 1334 / height wins, so the canvas is never smaller than 750 by
    // 1334. For 1080 by 1920 these are 0.6944 and 0.6948, so the height decides by a hair. A tie
    // counts as Vertical.
    const std::tuple<Vec2, float, DeviceWidthType> cases[] = {
        {{1080, 1920}, 1334.0f / 1920, DeviceWidthType::Horizontal},
        {{1080, 2400}, 750.0f / 1080, DeviceWidthType::Vertical},
        {{750, 1334}, 1, DeviceWidthType::Vertical},
    };
    for (const auto& [size, scale, widthType] : cases)
    {
        Service<Screen>().SetSize(size);
        EXPECT_FLOAT_EQ(ScreenManager::GetCanvasScale(), scale) << size.x << " x " << size.y;
        EXPECT_EQ(ScreenManager::CurrentWidthType(), widthType) << size.x << " x " << size.y;
    }
}

TEST_F(SceneHelpersTest, SafeAreaMovesEachKindOfRectangle)
{
    Service<Screen>().SetSize({1500, 3000});
    Service<Screen>().SetSafeArea({0, 20, 1500, 2880});
    // The scale is 750 / 1500 = 0.5. The safe area ends at 2900, which leaves 100 pixels or 50
    // units at the top. At the bottom the inset of 60 outweighs the 20 of the safe area and gives
    // 30 units.
    Resolve<Platform::Desktop::DesktopActivity>().systemBarsBottomInset = 60;
    const auto fitted = [](SafeAreaFitter::FitType type, Vec2 min, Vec2 max) {
        auto object = SceneObject::Create("Bar");
        // The anchors come first because the results are read without a step in between, and they
        // decide whether a bar grows or has its edge moved.
        object->SetAnchors(min, max);
        object->AddComponent<SafeAreaFitter>(type);
        return object;
    };

    using enum SafeAreaFitter::FitType;
    EXPECT_FLOAT_EQ(fitted(Header, {0, 1}, {1, 1})->SizeDelta().y, 50);
    EXPECT_FLOAT_EQ(fitted(Header, {0.5f, 0}, {0.5f, 1})->OffsetMax().y, -50);
    EXPECT_FLOAT_EQ(fitted(Footer, {0, 0}, {1, 1})->OffsetMin().y, 30);
    const auto content = fitted(MainContent, {0, 0}, {1, 0.5f});
    // 60 / 3000 = 0.02. The upper anchor already lies below the unsafe strip and stays.
    EXPECT_EQ(content->AnchorMin(), Vec2(0, 0.02f));
    EXPECT_EQ(content->AnchorMax(), Vec2(1, 0.5f));
}

TEST_F(SceneHelpersTest, ScrollPositionOfAnItem)
{
    const SceneObjectPtr view = SceneObject::Make();
    view->SetSize({400, 500});
    const auto scroll = view->AddComponent<ScrollRect>();
    SceneObject cell;
    cell.SetSize({90, 90});
    const VerticalLayoutGroup list({.spacing = 10});
    const GridLayoutGroup grid({.cellSize = {90, 290}, .spacing = 10});

    using ScrollRectUtil::GetScrollNormalizedPosition;
    // Each cell counts with its spacing, 90 + 10, so 20 cells make 2000 and leave 1500 to scroll
    // in a view of 500. Item 5 starts at 500: 1 - 500 / 1500 = 0.667. Item 19 starts at 1900, past
    // the end, and is held at 0. Five cells just fill the view, which gives 1.
    EXPECT_NEAR(GetScrollNormalizedPosition(5, 20, *scroll, list, cell), 0.667f, 0.001f);
    EXPECT_EQ(GetScrollNormalizedPosition(19, 20, *scroll, list, cell), 0);
    EXPECT_EQ(GetScrollNormalizedPosition(0, 5, *scroll, list, cell), 1);
    // Four columns of 100 fit in 400, so ten items make three rows of 300, with 400 to scroll.
    // Item 5 is in the second row: 1 - 300 / 400 = 0.25.
    EXPECT_FLOAT_EQ(GetScrollNormalizedPosition(5, 10, *scroll, grid), 0.25f);
}

}

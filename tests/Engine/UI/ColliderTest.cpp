/*
 * Presses and taps screen points around a box collider and reads what its press handler logged.
 * The fixture places the box, then steps once before a test begins.
 */
#include "Engine/Render/BoxCollider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerHandlers.h"
#include "Support/UiTest.h"

using namespace Engine;

namespace
{

class PressLog : public Component, public IPointerPressHandler
{
public:
    void OnPointerDown(const PointerEvent& event) override
    {
        events.push_back(fmt::format("down {}", event.position.x));
    }
    void OnPointerUp(const PointerEvent& event) override { events.push_back(fmt::format("up {}", event.position.x)); }

    std::vector<std::string> events;
};

class ColliderTest : public UiTest
{
protected:
    ColliderTest()
    {
        const auto item = SceneObject::Create("Item");
        // Centred at 300, 600 and 100 pixels wide, the box spans x 250 to 350. Sizes and offsets
        // are in world units, hence the division by pixels per unit.
        item->SetLocalPosition(Camera::ScreenToWorld({300, 600}));
        collider = item->AddComponent<BoxCollider2D>();
        collider->SetSize(Vec2(100, 100) / Camera::DefaultPixelsPerUnit());
        log = item->AddComponent<PressLog>();
        Service<EventSystem>();
        Step();
    }

    Ref<BoxCollider2D> collider;
    Ref<PressLog> log;
};

TEST_F(ColliderTest, ThePressThatBeganOnTheBoxEndsThereWhereverItIsReleased)
{
    Press({320, 590});
    MoveTo({600, 100});
    Release();
    EXPECT_THAT(log->events, testing::ElementsAre("down 320", "up 600"));
}

TEST_F(ColliderTest, APressBesideTheBoxOrOnADisabledOneReachesNothingAndSelectsNothing)
{
    Tap(Vec2{360, 600});
    // The box now spans x 350 to 450, so the tap at its former centre misses. The last tap, at
    // 400, would hit if the collider were enabled.
    collider->SetOffset(Vec2(100, 0) / Camera::DefaultPixelsPerUnit());
    Tap(Vec2{300, 600});
    collider->SetEnabled(false);
    Tap(Vec2{400, 600});
    EXPECT_TRUE(log->events.empty());
    EXPECT_FALSE(Service<EventSystem>().Selected());
}

}

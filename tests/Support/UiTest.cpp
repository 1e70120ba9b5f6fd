/*
 * Plays a finger on a canvas by pushing pointer events to the input service. A frame runs after
 * each event, so one is handled before the next arrives.
 */
#include "Support/UiTest.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Scene/Input.h"

using namespace Engine;

UiTest::UiTest() : canvas(AddLasting(Node().With<Canvas>())) {}

Ref<SceneObject> UiTest::Show(const Node& node)
{
    const Ref<SceneObject> object = canvas->AddChild(node);
    Step();
    return object;
}

Vec2 UiTest::CenterOf(const SceneObject& object)
{
    return Camera::WorldToScreen(Vec3(object.WorldBounds().Center(), 0));
}

Rect UiTest::PlaceOf(const SceneObject& object)
{
    const Rect own = object.WorldBounds(), parent = object.Parent()->WorldBounds();
    const auto round = [](float value) { return std::round(value * 10) / 10; };
    // World y points up, so the distance down is the parent's top minus the object's own: tops at
    // 100 and 80 give 20. Rounding to tenths lets tests compare exact numbers despite float error.
    return {round(own.x - parent.x), round(parent.Max().y - own.Max().y), round(own.width), round(own.height)};
}

void UiTest::Press(Vec2 point)
{
    Service<Input>().Push(PointerInput{PointerInput::Kind::Down, point});
    Step();
}

void UiTest::MoveTo(Vec2 point)
{
    Service<Input>().Push(PointerInput{PointerInput::Kind::Move, point});
    Step();
}

void UiTest::Release()
{
    // The finger lifts where the last event left it.
    Service<Input>().Push(PointerInput{PointerInput::Kind::Up, Service<Input>().PointerPosition()});
    Step();
}

void UiTest::Tap(Vec2 point)
{
    Press(point);
    Release();
}

void UiTest::Drag(Vec2 from, Vec2 by)
{
    Press(from);
    MoveTo(from + by / 2.0f);
    MoveTo(from + by);
    Step(15);
    Release();
}

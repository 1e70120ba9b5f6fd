#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine
{
class BoxCollider2D;
}

namespace App::Avatar
{

/// The screen rectangle of a panel, its lower left corner included and its upper right one not. The zero rectangle
/// holds nothing.
struct ScreenPanel
{
    /// From the world corners of the panel, seen through the camera (or the default view).
    static Rect Of(const SceneObject& panel, const Ref<Camera>& camera);
    static bool Contains(const Rect& rect, Vec2 point);
};

/// A tap on a room view, while its scene has no control selected, runs the room's action for it.
class ModeChangeController : public Component, public IPointerPressHandler
{
public:
    void Initialize(Action action) { onClickAction = std::move(action); }
    Ref<BoxCollider2D> ActionCollider() const { return actionCollider; }

    void OnPointerUp(const PointerEvent& event) override;

    Ref<BoxCollider2D> actionCollider;
    Action onClickAction;

private:
    void OnCreated() override;
};

/// While its view is being moved, a press on it drags it: the view's origin follows the pointer over the room, in
/// front of every placed item, and the room's buttons hide until the finger lifts.
class TransformController : public Component, public IPointerPressHandler
{
public:
    void Initialized(const Ref<Camera>& uiCamera, const Ref<SceneObject>& btnPanel);
    bool isTouchInsideBtnPanel(Vec2 position) const;
    /// The room position for a pointer on a screen of that size.
    static Vec3 RoomPoint(Vec2 pointer, Vec2 screen);
    Ref<BoxCollider2D> ActionCollider() const { return actionCollider; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float ScreenWidth;
    float ScreenHeight;
    Ref<BoxCollider2D> actionCollider;
    bool isAction = false;
    Vec3 movedPos{0};
    Rect guiScreenRect;
    Ref<SceneObject> transPanel;

    TransformController();

private:
    void OnCreated() override;
    void OnFrame() override;
};

/// A short tap anywhere on the room, outside its buttons, puts the moving item where the finger was.
class MoveByTouchController : public Component, public IPointerPressHandler
{
public:
    static constexpr int MinimumMoveDist = 15;

    Ref<Camera> UICamera() const { return uiCamera; }
    Ref<SceneObject> UntouchableRect() const { return untouchableRect; }
    bool IsTouchInsideBtnPanel(Vec2 position) const;
    void MoveObject2DToScreenPoint(const Ref<SceneObject>& target, Vec2 position) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<BoxCollider2D> collider;
    Ref<Camera> uiCamera;
    Ref<SceneObject> RoomItemTransform;
    Ref<SceneObject> untouchableRect;
    Ref<SceneObject> sizeRect;
    Vec3 preTouchPos{0};

private:
    void OnStart() override;

    bool isPressInsidePanel = false;
};

}

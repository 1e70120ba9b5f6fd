/*
 * Turns presses on the screen into actions and positions in the room. One component runs an action
 * when its view is tapped, one drags its own object from press to release, and one moves a chosen
 * object to the point of a short tap. The last two ignore presses that start on the button panel,
 * which they test through the same screen rectangle helper.
 */
#include "App/Avatar/RoomPlacementControls.h"

#include "App/Common/Avatar/AvatarConst.h"
#include "Engine/Render/BoxCollider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Layout.h"
#include "Vestra/Utilities/ScreenManager.h"

namespace App::Avatar
{

namespace
{

namespace AvatarConst = Common::Avatar::AvatarConst;

// Falls back to the collider on the component's own object when none was assigned, and switches it
// on. The result is still null if the object has none.
Ref<BoxCollider2D> TakeCollider(Component& owner, Ref<BoxCollider2D> given)
{
    if (!given)
        given = owner.Owner()->GetComponent<BoxCollider2D>();
    if (given)
        given->SetEnabled(true);
    return given;
}

}

Rect ScreenPanel::Of(const SceneObject& panel, const Ref<Camera>& camera)
{
    // A panel shown this frame has its size only once it is laid out.
    Layout::Flush();
    const auto corners = panel.WorldCorners();
    const Vec2 first = Camera::WorldToScreen(corners[0], camera);
    const Vec2 third = Camera::WorldToScreen(corners[2], camera);
    return {first.x, first.y, third.x - first.x, third.y - first.y};
}

bool ScreenPanel::Contains(const Rect& rect, Vec2 point)
{
    // The explicit test against the default rectangle covers a panel that was never measured.
    return rect != Rect() && rect.Contains(point);
}

void ModeChangeController::OnCreated()
{
    actionCollider = TakeCollider(*this, actionCollider);
}

void ModeChangeController::OnPointerUp(const PointerEvent&)
{
    if (IsEnabled() && !Service<EventSystem>().Selected() && onClickAction)
        onClickAction();
}

TransformController::TransformController()
    : ScreenWidth(Vestra::Utilities::ScreenManager::StandardScreenWidth),
      ScreenHeight(Vestra::Utilities::ScreenManager::StandardScreenHeight)
{
}

void TransformController::OnCreated()
{
    actionCollider = TakeCollider(*this, actionCollider);
}

void TransformController::Initialized(const Ref<Camera>& uiCamera, const Ref<SceneObject>& btnPanel)
{
    // Measured once, here: a later move or resize of the panel is not noticed until this runs
    // again. Without a panel the rectangle stays as it was.
    if (btnPanel)
        guiScreenRect = ScreenPanel::Of(*btnPanel, uiCamera);
}

bool TransformController::isTouchInsideBtnPanel(Vec2 position) const
{
    return ScreenPanel::Contains(guiScreenRect, position);
}

Vec3 TransformController::RoomPoint(Vec2 pointer, Vec2 screen)
{
    // X is measured from the middle of the screen and y from its bottom edge. On a screen 1000
    // wide, a pointer at 250 gives minus a quarter of the panel width. On an odd width such as
    // 1001 the half is 500, so the right edge would land slightly outside the panel, and the clamp
    // pulls it back.
    const float half = std::floor(screen.x / 2);
    const float x = std::clamp(AvatarConst::DrawPanelWidth * (pointer.x - half) / screen.x,
                               -AvatarConst::DrawPanelWidth / 2, AvatarConst::DrawPanelWidth / 2);
    const float y = std::clamp(pointer.y * AvatarConst::DrawPanelHeight / screen.y, 0.0f, AvatarConst::DrawPanelHeight);
    return {x, y, AvatarConst::TempZ};
}

void TransformController::OnPointerDown(const PointerEvent& event)
{
    if (!IsEnabled() || !transPanel)
        return;
    if (!isTouchInsideBtnPanel(event.position))
        isAction = true;
    transPanel->SetActive(!isAction);
}

void TransformController::OnPointerUp(const PointerEvent&)
{
    if (!IsEnabled() || !transPanel)
        return;
    isAction = false;
    transPanel->SetActive(true);
}

void TransformController::OnFrame()
{
    if (!isAction)
        return;
    // The pointer is polled each frame instead of taken from an event, so the view keeps following
    // between press and release.
    movedPos = RoomPoint(Service<Input>().PointerPosition(), Service<Screen>().Size());
    Owner()->SetLocalPosition(movedPos);
}

void MoveByTouchController::OnStart()
{
    if (sizeRect && collider)
        collider->SetSize(sizeRect->Size());
}

bool MoveByTouchController::IsTouchInsideBtnPanel(Vec2 position) const
{
    // Without a camera the room is seen through the default view, as `TransformController` takes it.
    if (!untouchableRect)
        return false;
    return ScreenPanel::Contains(ScreenPanel::Of(*untouchableRect, uiCamera), position);
}

void MoveByTouchController::OnPointerDown(const PointerEvent& event)
{
    // Remembered until the release, so that a press which began on a button cannot move the item
    // wherever the finger lifts.
    isPressInsidePanel = IsTouchInsideBtnPanel(event.position);
    if (!RoomItemTransform || isPressInsidePanel)
        return;
    preTouchPos = Vec3(event.position, 0);
}

void MoveByTouchController::OnPointerUp(const PointerEvent& event)
{
    if (!RoomItemTransform || isPressInsidePanel)
        return;
    // The limit itself is excluded. From (100, 100) to (108, 106) is 10 and moves the item; to
    // (109, 112) is exactly 15 and does not.
    if (glm::distance(Vec3(event.position, 0), preTouchPos) < MinimumMoveDist)
        MoveObject2DToScreenPoint(RoomItemTransform, event.position);
}

void MoveByTouchController::MoveObject2DToScreenPoint(const Ref<SceneObject>& target, Vec2 position) const
{
    const Vec3 world = Camera::ScreenToWorld(position, uiCamera);
    // Only x and y change; the target keeps its own depth and so its place before or behind other
    // items.
    target->SetWorldPosition({world.x, world.y, target->WorldPosition().z});
}

}

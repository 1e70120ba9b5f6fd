#include "Engine/Render/Canvas.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Revision.h"
#include "Engine/Scene/Screen.h"

namespace Engine
{

float CanvasScaler::PixelsPerUnit(Vec2 pixels) const
{
    const Vec2 ratio = pixels / referenceResolution;
    if (mode == Mode::Expand)
        return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object)
{
    const Ref<Canvas> outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.GetComponent<Canvas>();
}

void Canvas::SetSortingOrder(int order)
{
    SetLook(*this, sortingOrder, order);
    SetOverridesSorting(true);
}

void Canvas::SetOverridesSorting(bool value)
{
    SetLook(*this, overridesSorting, value);
}

void Canvas::SetCamera(Ref<Camera> value)
{
    SetLook(*this, camera, std::move(value));
    FitToScreen();
}

void Canvas::SetScaler(const CanvasScaler& value)
{
    scaler = value;
    FitToScreen();
}

bool Canvas::IsRoot() const
{
    const SceneObject& object = *Owner();
    return !(object.Parent() && RootOf(*object.Parent())) && object.GetComponent<Canvas>().Get() == this;
}

Rect Canvas::PixelRect() const
{
    return RootOf(*Owner())->ScreenRect();
}

float Canvas::PixelsPerUnit() const
{
    return scaler.PixelsPerUnit(ScreenRect().Size());
}

Rect Canvas::ScreenRect() const
{
    return Rect::FromCorners({0, 0}, camera ? camera->Resolution() : Service<Screen>().Size());
}

void Canvas::OnCreated()
{
    FitToScreen();
}

void Canvas::OnEnabled()
{
    FitToScreen();
}

void Canvas::OnParentChanged()
{
    FitToScreen();
}

void Canvas::OnLateFrame()
{
    const Runtime& runtime = Runtime::Current();
    if (IsStillFitted())
    {
        // What held until now holds from now: the next look needs only the changes made after this one.
        (*fitted)->revision = runtime.Revision();
        return HoldWhileStill();
    }
    const std::uint64_t before = runtime.Revision();
    FitToScreen();
    // A fit that changed nothing holds until the tree, the screen, or the place of the canvas or its camera changes.
    if (runtime.Revision() != before)
        fitted = std::nullopt;
    else
    {
        fitted = Fitted{before, ScreenRect(), CameraPixelsPerUnit()};
        HoldWhileStill();
    }
}

void Canvas::HoldWhileStill()
{
    // The screen, and so a running camera without a target, changes size only with the structure. A camera that is
    // not running takes a target unannounced.
    if (camera && (!camera->IsActiveAndEnabled() || camera->TargetTexture()))
        return;
    const Ref<SceneObject> followed = camera ? camera->Owner() : nullptr;
    HoldLateFrameHookWhileStill({Owner().Get(), followed.Get()});
}

bool Canvas::IsStillFitted() const
{
    const auto& found = *fitted;
    if (!found || found->screen != ScreenRect() || found->cameraPixelsPerUnit != CameraPixelsPerUnit())
        return false;
    const Runtime& runtime = Runtime::Current();
    const auto isStill = [&](const SceneObject& object) {
        return object.IsActiveInHierarchy() && !runtime.MayHaveMoved(object, found->revision);
    };
    const Ref<SceneObject> followed = camera ? camera->Owner() : nullptr;
    return isStill(*Owner()) && (!followed || isStill(*followed));
}

float Canvas::CameraPixelsPerUnit() const
{
    return camera ? camera->PixelsPerUnit() : 0;
}

void Canvas::FitToScreen()
{
    const Ref<SceneObject> object = Owner();
    // A template may yet be put inside another canvas.
    if (!object || object->IsDormant() || !IsRoot())
        return;
    const float pixelsPerUnit = PixelsPerUnit();
    const float scale = pixelsPerUnit / (camera ? camera->PixelsPerUnit() : Camera::DefaultPixelsPerUnit());
    object->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    object->SetPivot(Vec2(0.5f));
    object->SetSizeDelta(ScreenRect().Size() / pixelsPerUnit);
    object->SetLocalScale(Vec3(scale));

    const bool followsCamera = camera && camera->Owner() && !camera->Owner()->IsBelow(*object);
    object->SetWorldPosition(followsCamera ? Vec3(Vec2(camera->Owner()->WorldPosition()), 0) : Vec3(0));
}

}

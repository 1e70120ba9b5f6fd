/*
 * Maps between world units and pixels, for a given camera or for a default view when there is
 * none. Both directions use the one matrix from `Projection`, built afresh at each call from the
 * target's size, the scale and the owner's position.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Revision.h"
#include "Engine/Scene/Screen.h"

namespace Engine
{

namespace
{

// At 800 by 600 with 100 pixels a unit and the eye at the origin, (1, 0, 0) lands at x 500. With
// distance 10, the same point at z 10 gets w 2 and x 900, so 450: half as far from the centre.
Mat4 Projection(Vec2 resolution, float pixelsPerUnit, Vec2 eye, std::optional<float> perspectiveDistance)
{
    const Vec2 centre = resolution / 2.0f;
    const float shrink = perspectiveDistance ? 1 / *perspectiveDistance : 0;
    return {Vec4(pixelsPerUnit, 0, 0, 0), Vec4(0, pixelsPerUnit, 0, 0), Vec4(centre * shrink, 1, shrink),
            Vec4(centre - eye * pixelsPerUnit, 0, 1)};
}

Mat4 WorldToPixelsOf(const Ref<Camera>& camera)
{
    return camera ? camera->WorldToPixels() : Camera::DefaultWorldToPixels();
}

}

Ref<Camera> Camera::Main()
{
    for (const Ref<Camera>& camera : Runtime::Current().Root().GetComponentsInChildren<Camera>(false))
    {
        if (camera->isMain && camera->IsActiveAndEnabled())
            return camera;
    }
    return {};
}

Vec3 Camera::ScreenToWorld(Vec2 point, const Ref<Camera>& camera)
{
    // Depth zero stands for the world's plane z = 0, where w stays 1 even in perspective, so no
    // division is needed.
    return glm::inverse(WorldToPixelsOf(camera)) * Vec4(point, 0, 1);
}

Vec2 Camera::WorldToScreen(Vec3 point, const Ref<Camera>& camera)
{
    const Vec4 projected = WorldToPixelsOf(camera) * Vec4(point, 1);
    // In perspective, w is zero at z = -distance, so the point must not lie there.
    return Vec2(projected) / projected.w;
}

Mat4 Camera::DefaultWorldToPixels()
{
    return Projection(Service<Screen>().Size(), DefaultPixelsPerUnit(), Vec2(0), std::nullopt);
}

float Camera::DefaultPixelsPerUnit()
{
    return CanvasScaler().PixelsPerUnit(Service<Screen>().Size());
}

void Camera::SetDepth(int value)
{
    SetLook(*this, depth, value);
}

void Camera::SetClearColor(std::optional<Color> value)
{
    SetLook(*this, clearColor, value);
}

void Camera::SetCullingMask(std::uint32_t value)
{
    SetLook(*this, cullingMask, value);
}

void Camera::SetPerspectiveDistance(std::optional<float> value)
{
    SetLook(*this, perspectiveDistance, value);
}

void Camera::SetTargetTexture(TexturePtr value)
{
    SetLook(*this, targetTexture, std::move(value));
}

void Camera::Render()
{
    // Without a target texture this does nothing.
    if (targetTexture)
        Service<Renderer>().Defer(DrawList::ForCamera(*this), targetTexture);
}

Vec2 Camera::Resolution() const
{
    return targetTexture ? targetTexture->Size() : Service<Screen>().Size();
}

float Camera::PixelsPerUnit() const
{
    if (!targetTexture)
        return DefaultPixelsPerUnit();
    // A texture 256 high showing 8 units gives 32 pixels a unit; an unset or non-positive height
    // gives one.
    return targetViewHeight && *targetViewHeight > 0 ? static_cast<float>(targetTexture->Height()) / *targetViewHeight
                                                     : 1.0f;
}

Mat4 Camera::WorldToPixels() const
{
    return Projection(Resolution(), PixelsPerUnit(), Owner()->WorldPosition(), perspectiveDistance);
}

}

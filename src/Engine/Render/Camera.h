#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace Engine
{

/// A view of the world, centred on its object, that can be switched on and off (`SetEnabled`).
/// It draws the canvases that name it and the world drawables on the layers that it takes. What has no camera is
/// drawn at depth 0, as by a camera at the origin. Cameras of the same depth share one sorting order.
class Camera final : public Component
{
public:
    /// The enabled camera that is marked `isMain`, if any.
    static Ref<Camera> Main();

    /// Screen points are pixels from the lower left corner. Without a camera these use the default view.
    static Vec3 ScreenToWorld(Vec2 point, const Ref<Camera>& camera = {});
    static Vec2 WorldToScreen(Vec3 point, const Ref<Camera>& camera = {});

    static Mat4 DefaultWorldToPixels();
    static float DefaultPixelsPerUnit();

    /// Higher depths are drawn later.
    int Depth() const { return depth; }
    void SetDepth(int value);

    /// Fills the picture before anything of this depth is drawn.
    std::optional<Color> ClearColor() const { return clearColor; }
    void SetClearColor(std::optional<Color> value);

    /// One bit for each render layer.
    void SetCullingMask(std::uint32_t value);
    bool Takes(int layer) const { return (cullingMask >> layer & 1) != 0; }

    /// With a distance, things shrink as their z grows: by half at that distance behind the plane z = 0.
    void SetPerspectiveDistance(std::optional<float> value);

    /// With a target the camera draws into it, one pixel for each world unit, and not onto the screen.
    const TexturePtr& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(TexturePtr value);
    /// With a height of the world, a target of any size shows that much of it, scaled to fit its height.
    void SetTargetViewHeight(std::optional<float> worldUnits) { targetViewHeight = worldUnits; }
    /// Draws into the target texture as things stand now, even when disabled.
    void Render();

    /// The size of what it draws into.
    Vec2 Resolution() const;
    float PixelsPerUnit() const;
    Mat4 WorldToPixels() const;

    bool isMain = false;

private:
    int depth = 0;
    std::optional<Color> clearColor;
    std::uint32_t cullingMask = 0;
    std::optional<float> perspectiveDistance;
    TexturePtr targetTexture;
    std::optional<float> targetViewHeight;
};

}

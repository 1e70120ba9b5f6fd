#pragma once

#include "Engine/Render/Drawable.h"

namespace Engine
{

class Camera;

/// One walk over the scene tree: which drawables a picture shows, where, and in what order.
/// It points into the tree, so it must be used before anything changes.
struct SceneSurvey
{
    static constexpr int NoMask = -1;

    struct Order
    {
        int depth;
        int sortingLayer;
        int sortingOrder;
        float nearness;

        auto operator<=>(const Order&) const = default;
    };

    /// What kind of drawable an entry holds.
    enum class Kind
    {
        Interface,
        World,
        /// A post-processing volume, which draws over what is behind it.
        Effect,
    };

    struct Entry
    {
        Drawable* drawable;
        Kind kind;
        Camera* camera;
        Mat4 toPixels;
        float pixelsPerUnit;
        Order order;
        Rect clip;
        /// The innermost stencil mask over it, as an index into `masks`.
        int mask;
        float groupAlpha;
        bool blocksRaycasts;
        /// A mask's shape, which is not itself shown.
        bool isHidden;
    };

    static SceneSurvey OfScreen();
    /// What a camera with a target texture sees.
    static SceneSurvey OfCamera(Camera& camera);

    Vec2 resolution;
    /// The backmost first.
    std::vector<Entry> entries;
    /// The shapes of the stencil masks, each after those around it.
    std::vector<Entry> masks;
    /// The cameras that draw into this picture.
    std::vector<Camera*> cameras;
    /// The enabled cameras that draw into textures instead.
    std::vector<Camera*> otherCameras;
};

/// The upright bounds in pixels of a box in local space.
Rect ProjectBounds(const Mat4& toPixels, Vec3 min, Vec3 max);
Vec2 Project(const Mat4& toPixels, Vec3 point);

}

#pragma once

#include "Engine/Render/Drawable.h"

#include <optional>
#include <span>

namespace Engine
{

class Camera;

/// One walk over the scene tree: which drawables a picture shows, where, and in what order.
/// It points into the tree, so it must be used, or renewed, before anything else changes.
struct SceneSurvey
{
    static constexpr int NoMask = -1;

    /// How a camera, or the default view, sees the world.
    struct View
    {
        Camera* camera;
        Mat4 worldToPixels;
        float pixelsPerUnit;
        int depth;

        bool operator==(const View&) const = default;
    };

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
        /// Its place in the walk over the tree, before sorting.
        std::size_t visit;
    };

    /// What an object inherits from those above it.
    struct Inherited
    {
        Mat4 toWorld{1};
        /// Null while the canvas's camera does not draw into this picture.
        const View* view = nullptr;
        bool isInCanvas = false;
        float pixelsPerUnit = 1;
        int sortingLayer = 0;
        int sortingOrder = 0;
        float z = 0;
        Rect clip;
        int mask = NoMask;
        float alpha = 1;
        bool blocksRaycasts = true;
    };

    /// What the objects above a renewed object passed on to it. What of it is drawn changes only by a restyle of one
    /// of them, which forgets what is kept for the objects below, or by a change that has the survey taken anew.
    struct Above
    {
        const SceneObject* object;
        Inherited state;
        /// The index of `state`'s view among the survey's views, which a renewal copies.
        std::optional<std::size_t> view;
        /// The first of `masks` below it, where its own would be numbered from.
        std::size_t firstMask;
    };

    /// Of the entries and masks, those that a renewal changed.
    struct Renewal
    {
        std::vector<std::size_t> entries;
        std::vector<std::size_t> masks;
    };

    static SceneSurvey OfScreen();
    /// What a camera with a target texture sees.
    static SceneSurvey OfCamera(Camera& camera);

    /// Where nothing has changed since the survey but that these objects, and what lies below them, have moved,
    /// changed colour or changed their triangles, brings the entries up to date in place. Gives nothing when that
    /// changed what the survey holds or how its entries are sorted, or moved a camera: the survey must then be taken
    /// again.
    std::optional<Renewal> Renew(std::span<const Ref<SceneObject>> restyled);

    Vec2 resolution;
    /// The backmost first.
    std::vector<Entry> entries;
    /// The shapes of the stencil masks, each after those around it.
    std::vector<Entry> masks;
    /// The cameras that draw into this picture.
    std::vector<Camera*> cameras;
    /// The enabled cameras that draw into textures instead.
    std::vector<Camera*> otherCameras;
    /// The default view first, if the picture has one, then one for each of `cameras`.
    std::vector<View> views;
    /// The index of each visit's entry, in the order of the walk.
    std::vector<std::size_t> byVisit;
    /// The drawable of each visit, in the order of the walk: finding one there reads no entry.
    std::vector<const Drawable*> visited;
    /// For the objects renewed last, so that renewing one again walks only it and what lies below it, the most recent
    /// last.
    std::vector<Above> above;

private:
    /// What the objects above one pass on to it, kept or found now; null where they draw nothing or it is not on the
    /// tree.
    const Above* PassedTo(const SceneObject& object);
};

/// The upright bounds in pixels of a box in local space.
Rect ProjectBounds(const Mat4& toPixels, Vec3 min, Vec3 max);
Vec2 Project(const Mat4& toPixels, Vec3 point);

}

#pragma once

#include "Engine/Core/SceneObject.h"

namespace Engine
{

class Camera;

/// How a root canvas maps its units to pixels.
struct CanvasScaler
{
    enum class Mode
    {
        /// The whole reference area is visible, and the canvas grows along one axis.
        Expand,
        /// The width (`match` 0) or the height (`match` 1) is that of the reference.
        MatchWidthOrHeight,
    };

    float PixelsPerUnit(Vec2 pixels) const;

    Vec2 referenceResolution{750, 1334};
    Mode mode = Mode::Expand;
    float match = 0;
};

/// The root of an interface. A root canvas keeps its object over the whole screen, centred on the world's origin;
/// with the default scaler its units are world units. A canvas inside another only serves to override the order.
class Canvas final : public Component
{
public:
    /// The outermost canvas that the object lies in, if any.
    static Ref<Canvas> RootOf(const SceneObject& object);

    /// Higher orders are drawn later. Canvases of the same order follow the order of the scenes and their trees.
    int SortingOrder() const { return sortingOrder; }
    /// In a nested canvas this also switches `OverridesSorting` on.
    void SetSortingOrder(int order);

    /// A nested canvas that overrides is drawn at its own order, and outside the masks of its parents.
    bool OverridesSorting() const { return overridesSorting; }
    void SetOverridesSorting(bool value);

    /// With a camera, the canvas is drawn at that camera's depth and only while it is enabled. Without one it is
    /// always drawn, at depth 0. A nested canvas's camera counts only when it overrides the sorting.
    const Ref<Camera>& GetCamera() const { return camera; }
    void SetCamera(Ref<Camera> value);

    const CanvasScaler& Scaler() const { return scaler; }
    void SetScaler(const CanvasScaler& value);

    bool IsRoot() const;
    /// Pixels for one unit of the root canvas.
    /// The pixels that the root canvas covers.
    Rect PixelRect() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnParentChanged() override;
    void OnLateFrame() override;

private:
    /// What a fit that changed nothing depended on, beyond the tree and the places of its object and its camera.
    struct Fitted
    {
        std::uint64_t revision;
        Rect screen;
        float cameraPixelsPerUnit;
    };

    /// These two as if this canvas were the root.
    float PixelsPerUnit() const;
    Rect ScreenRect() const;
    float CameraPixelsPerUnit() const;
    void FitToScreen();
    bool IsStillFitted() const;
    void HoldWhileStill();

    int sortingOrder = 0;
    bool overridesSorting = false;
    Ref<Camera> camera;
    CanvasScaler scaler;
    Transient<std::optional<Fitted>> fitted;
};

}

#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

namespace Engine
{

struct BakedGeometry;

/// Anything that the renderer shows: images and texts as well as meshes, sprites and particles.
/// It is drawn after its parent and its elder siblings, by the canvas that it lies in.
class Drawable : public Component
{
public:
    /// Multiplies the colours of the geometry. Changing it rebuilds nothing.
    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// A second multiplier, which leaves the colour to its owner: a button's pressed or disabled look.
    Color Tint() const { return tint; }
    void SetTint(Color value);

    /// Null for the default material. A copy of the object shares it.
    const MaterialPtr& GetMaterial() const { return material.value; }
    void SetMaterial(MaterialPtr value);
    /// The material, first cloned if this drawable may be sharing it.
    const MaterialPtr& OwnMaterial();

    /// What `BuildGeometry` would give has changed.
    void Invalidate();
    /// What `BuildGeometry` would give has changed, most likely in its triangles alone, as a text's words: the renderer
    /// then makes only this object's part of the picture again, where that is all that changed.
    void Reshape();

    /// Whether a pointer at this point of the object's own space is on the drawable. By default, inside its rectangle.
    virtual bool Contains(Vec2 localPoint) const;

    /// For the renderer: the geometry, rebuilt if it was invalidated or the rectangle or pixel density changed.
    const std::shared_ptr<const BakedGeometry>& Bake(float pixelsPerUnit);

    /// Takes pointer events, and keeps them from whatever lies behind.
    bool raycastTarget = false;

protected:
    /// Gives the triangles, in the object's own space. Called only for what is about to be drawn.
    virtual void BuildGeometry(Geometry& geometry) = 0;

    /// While building: screen pixels for one unit of the canvas, to rasterise glyphs sharply.
    float PixelsPerUnit() const { return bakedDensity; }

    /// Geometry that depends on the size of a texture is rebuilt when a picture is loaded into it. Call while building.
    void DependOnSizeOf(const TexturePtr& texture);
    /// The same for geometry that depends on what a texture shows, as on the colour of some of its texels: it is
    /// rebuilt whenever the picture changes.
    void DependOnPixelsOf(const TexturePtr& texture);

private:
    struct SizeDependency
    {
        std::weak_ptr<Texture> texture;
        Vec2 size;
        std::optional<std::uint64_t> version;
    };

    /// A copy gets its own clone of a material that the original owns.
    struct MaterialSlot
    {
        MaterialSlot() = default;
        MaterialSlot(const MaterialSlot& other);

        MaterialPtr value;
        bool isOwned = false;
    };

    bool IsBakeCurrent(float pixelsPerUnit) const;

    Color color;
    Color tint;
    MaterialSlot material;

    std::shared_ptr<const BakedGeometry> baked;
    Rect bakedRect;
    float bakedDensity = 1;
    std::vector<SizeDependency> sizeDependencies;
};

/// A drawable that is not part of the interface. It is ordered by sorting layer, then by sorting order and then from
/// far (high z) to near, and on a render layer of its own it is shown by the cameras that take that layer.
class WorldDrawable : public Drawable
{
public:
    /// Without one, it has the order of the canvas that it lies in, and that canvas's masks apply.
    std::optional<int> SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(std::optional<int> order);

    /// One of `SortingLayers`; empty for the layer of the canvas that it lies in.
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name);

private:
    std::optional<int> sortingOrder;
    std::string sortingLayerName;
};

}

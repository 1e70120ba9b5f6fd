/*
 * Keeps a drawable's colours, material and baked geometry, and decides when that geometry must be
 * built again. Invalidating drops the baked geometry, and the next call of `Bake` builds it anew
 * through `BuildGeometry`. While building, a subclass may register textures, whose size or version
 * is then compared on later calls along with the rectangle and pixel density.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/BakedGeometry.h"
#include "Engine/Render/Revision.h"

namespace Engine
{

Drawable::MaterialSlot::MaterialSlot(const MaterialSlot& other)
    : value(other.isOwned ? other.value->Clone() : other.value), isOwned(other.isOwned)
{
}

void Drawable::SetColor(Color value)
{
    SetPaint(*this, color, value);
}

void Drawable::SetTint(Color value)
{
    SetPaint(*this, tint, value);
}

void Drawable::SetMaterial(MaterialPtr value)
{
    // Goes before the move below, as it needs both the old and the new material. Setting the owned
    // material again keeps it owned; a different one counts as shared.
    material.isOwned = material.isOwned && value == material.value;
    SetLook(*this, material.value, std::move(value));
}

const MaterialPtr& Drawable::OwnMaterial()
{
    // The flag is set and its old value tested at once, so a second call gives the same clone.
    if (!std::exchange(material.isOwned, true))
        material.value = material.value ? material.value->Clone() : Material::Create();
    return material.value;
}

void Drawable::Invalidate()
{
    SetLook(*this, baked, nullptr);
}

void Drawable::Reshape()
{
    if (Detail::Change(*this, baked, {}))
        RequestRepaint(*this);
}

bool Drawable::Contains(Vec2 localPoint) const
{
    return Owner()->LocalRect().Contains(localPoint);
}

const std::shared_ptr<const BakedGeometry>& Drawable::Bake(float pixelsPerUnit)
{
    if (IsBakeCurrent(pixelsPerUnit))
        return baked;
    bakedRect = Owner()->LocalRect();
    bakedDensity = pixelsPerUnit;
    // Cleared before building, since `BuildGeometry` registers its textures afresh.
    sizeDependencies.clear();
    CatchAndLog("building geometry", [this] {
        Geometry geometry;
        BuildGeometry(geometry);
        baked = std::make_shared<BakedGeometry>(std::move(geometry));
    });
    // A failed build leaves the former geometry in place; empty geometry stands in only where
    // there was none, so the result is never null.
    if (!baked)
        baked = std::make_shared<BakedGeometry>(Geometry());
    return baked;
}

bool Drawable::IsBakeCurrent(float pixelsPerUnit) const
{
    const auto isUnchanged = [](const SizeDependency& dependency) {
        const TexturePtr texture = dependency.texture.lock();
        // A texture that no longer exists makes the geometry stale too.
        return texture && texture->Size() == dependency.size &&
               (!dependency.version || texture->Version() == *dependency.version);
    };
    return baked && bakedDensity == pixelsPerUnit && bakedRect == Owner()->LocalRect() &&
           std::ranges::all_of(sizeDependencies, isUnchanged);
}

void Drawable::DependOnSizeOf(const TexturePtr& texture)
{
    if (texture)
        sizeDependencies.push_back({texture, texture->Size()});
}

void Drawable::DependOnPixelsOf(const TexturePtr& texture)
{
    if (texture)
        sizeDependencies.push_back({texture, texture->Size(), texture->Version()});
}

void WorldDrawable::SetSortingOrder(std::optional<int> order)
{
    SetLook(*this, sortingOrder, order);
}

void WorldDrawable::SetSortingLayerName(std::string name)
{
    SetLook(*this, sortingLayerName, std::move(name));
}

}

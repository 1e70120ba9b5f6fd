/*
 * Adds moved, single-coloured copies of a graphic's surfaces in front of them in the list, so that
 * they lie behind. Changes to an effect invalidate the graphics on its object, which then build
 * their geometry anew.
 */
#include "Engine/UI/Shadow.h"

#include "Engine/UI/Graphic.h"

#include <numbers>

namespace Engine
{

namespace
{

Geometry::Surface Silhouette(Geometry::Surface surface, Vec2 offset, Color color)
{
    surface.hasOwnColor = true;
    for (Vertex& vertex : surface.mesh.vertices)
    {
        vertex.position += Vec3(offset, 0);
        // Both alphas count: a half transparent shadow of a half transparent vertex gets 0.25.
        vertex.color = color.WithAlpha(color.a * vertex.color.a);
    }
    return surface;
}

}

void Shadow::ApplyAll(const SceneObject& object, Geometry& geometry)
{
    // Collected apart, so that a second effect copies the graphic alone and not the first one's
    // copies.
    std::vector<Geometry::Surface> behind;
    for (const Ref<Shadow>& effect : object.GetComponents<Shadow>())
    {
        if (!effect->IsEnabled())
            continue;
        for (const Vec2 offset : effect->Offsets())
        {
            for (const Geometry::Surface& surface : geometry.surfaces)
                behind.push_back(Silhouette(surface, offset, effect->color));
        }
    }
    geometry.surfaces.insert(geometry.surfaces.begin(), behind.begin(), behind.end());
}

void Shadow::SetColor(Color value)
{
    if (std::exchange(color, value) != value)
        Redraw();
}

void Shadow::SetDistance(Vec2 value)
{
    if (std::exchange(distance, value) != value)
        Redraw();
}

void Shadow::Redraw() const
{
    if (!Owner())
        return;
    for (const Ref<Graphic>& graphic : Owner()->GetComponents<Graphic>())
        graphic->Invalidate();
}

// Goes round an ellipse in steps of 45 degrees: a distance of (1, -1) gives (1, 0), then about
// (0.71, -0.71), then (0, -1).
std::vector<Vec2> Outline::Offsets() const
{
    constexpr int Directions = 8;
    std::vector<Vec2> offsets;
    for (int i = 0; i < Directions; ++i)
    {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / Directions;
        offsets.push_back(Distance() * Vec2(std::cos(angle), std::sin(angle)));
    }
    return offsets;
}

}

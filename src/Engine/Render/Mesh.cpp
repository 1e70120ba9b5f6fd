/*
 * Appends shapes as triangles whose indices count from the vertices already there, so that one
 * mesh can hold many.
 */
#include "Engine/Render/Mesh.h"

namespace Engine
{

Mesh Mesh::Quad(Rect area, Rect uv, Color color)
{
    Mesh mesh;
    mesh.AddQuad(area, uv, color);
    return mesh;
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // After 4 vertices, these are 4, 5, 6 and 6, 7, 4, sharing the diagonal from lower left to
    // upper right.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddQuad(Rect area, Rect uv, Color color)
{
    const auto corner = [&](Vec2 at) {
        return Vertex{Vec3(area.Min() + area.Size() * at, 0), uv.Min() + uv.Size() * at, color};
    };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

Mesh& Geometry::With(const TexturePtr& texture, bool hasOwnColor)
{
    // Only the last surface is compared, which keeps the drawing order: textures A, B, A make
    // three surfaces. Adding one may invalidate references returned earlier.
    if (surfaces.empty() || surfaces.back().texture != texture || surfaces.back().hasOwnColor != hasOwnColor)
        surfaces.push_back({.texture = texture, .hasOwnColor = hasOwnColor});
    return surfaces.back().mesh;
}

}

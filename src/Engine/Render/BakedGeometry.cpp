/*
 * Takes a finished geometry apart into surfaces and works out their bounds, hash, opacity and
 * shape once, moving the textures and meshes.
 */
#include "Engine/Render/BakedGeometry.h"

#include "Engine/Render/Hasher.h"

namespace Engine
{

namespace
{

bool IsUprightQuad(const Mesh& mesh)
{
    constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 2, 3, 0};
    if (mesh.vertices.size() != 4 || !std::ranges::equal(mesh.indices, QuadIndices))
        return false;
    // Corner 1 must lie straight above or below corner 0: (0,0), (0,2), (3,2), (3,0) passes,
    // (0,0), (3,0), (3,2), (0,2) does not.
    const Vec3 first = mesh.vertices[0].position, opposite = mesh.vertices[2].position;
    return first.z == opposite.z && mesh.vertices[1].position == Vec3(first.x, opposite.y, first.z) &&
           mesh.vertices[3].position == Vec3(opposite.x, first.y, first.z);
}

}

// Members initialise in the order they are declared, so `mesh` is filled before the others read
// it; `at(0)` throws when there are no vertices.
BakedGeometry::Surface::Surface(TexturePtr surfaceTexture, Mesh surfaceMesh)
    : texture(std::move(surfaceTexture)), mesh(std::move(surfaceMesh)), min(mesh.vertices.at(0).position), max(min),
      hash(Hasher().AddAll<Vertex>(mesh.vertices).AddAll<std::uint32_t>(mesh.indices).Value()), isSolid(true),
      isRectangle(IsUprightQuad(mesh))
{
    if (std::ranges::max(mesh.indices) >= mesh.vertices.size())
        throw std::out_of_range("a triangle names a vertex that the mesh lacks");
    for (const Vertex& vertex : mesh.vertices)
    {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
        isSolid = isSolid && vertex.color.a >= 1;
    }
}

BakedGeometry::BakedGeometry(Geometry geometry) : snapsToPixels(geometry.snapsToPixels)
{
    for (Geometry::Surface& surface : geometry.surfaces)
    {
        // The constructor takes the largest index, which an empty list does not have.
        if (!surface.mesh.indices.empty())
            surfaces.emplace_back(std::move(surface.texture), std::move(surface.mesh)).hasOwnColor =
                surface.hasOwnColor;
    }
}

}

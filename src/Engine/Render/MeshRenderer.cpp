/*
 * Keeps a mesh and copies it into the geometry at each build.
 */
#include "Engine/Render/MeshRenderer.h"

namespace Engine
{

void MeshRenderer::SetMesh(Mesh value)
{
    mesh = std::move(value);
    Reshape();
}

void MeshRenderer::BuildGeometry(Geometry& geometry)
{
    geometry.With(nullptr) = mesh;
}

}

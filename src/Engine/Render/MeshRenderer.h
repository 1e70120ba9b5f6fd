#pragma once

#include "Engine/Render/Drawable.h"

namespace Engine
{

/// Shows a mesh with its material's main texture.
class MeshRenderer : public WorldDrawable
{
public:
    void SetMesh(Mesh value);

protected:
    void BuildGeometry(Geometry& geometry) override;

private:
    Mesh mesh;
};

}

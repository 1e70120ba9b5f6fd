#pragma once

#include "Engine/Render/Mesh.h"

namespace Engine
{

/// Geometry that no longer changes, with what the renderer needs to know of it in every frame.
struct BakedGeometry
{
    struct Surface
    {
        Surface(TexturePtr texture, Mesh mesh);

        TexturePtr texture;
        Mesh mesh;
        Vec3 min, max;
        std::uint64_t hash;
        /// No vertex is translucent.
        bool isSolid;
        /// It is one upright quad, which fills its bounds.
        bool isRectangle;
        bool hasOwnColor = false;
    };

    explicit BakedGeometry(Geometry geometry);

    std::vector<Surface> surfaces;
    bool snapsToPixels;
};

}

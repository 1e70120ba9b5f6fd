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

        /// Where its triangles draw when drawn texel for texel from a texture with a clear border round what each
        /// takes, as text is: found for one placement and kept, as a fading text is asked about in every frame.
        struct BorderedInk
        {
            Mat4 toPixels;
            Vec2 textureSize;
            int border;
            /// None where it is not drawn texel for texel.
            std::optional<PixelRect> pixels;
        };
        mutable std::optional<BorderedInk> borderedInk;
    };

    explicit BakedGeometry(Geometry geometry);

    std::vector<Surface> surfaces;
    bool snapsToPixels;
};

}

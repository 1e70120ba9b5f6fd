#pragma once

#include "Engine/Render/Texture.h"

#include <array>

namespace Engine
{

struct Vertex
{
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

/// Triangles in the local space of the object that shows them.
struct Mesh
{
    static constexpr Rect WholeTexture{0, 0, 1, 1};

    static Mesh Quad(Rect area, Rect uv = WholeTexture, Color color = Color::White());

    /// Corners in the order lower left, upper left, upper right, lower right.
    void AddQuad(const std::array<Vertex, 4>& corners);
    void AddQuad(Rect area, Rect uv = WholeTexture, Color color = Color::White());
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// What one drawable shows: meshes with their textures, drawn in order.
struct Geometry
{
    struct Surface
    {
        /// Null stands for the material's main texture, or else plain white.
        TexturePtr texture;
        Mesh mesh;
        /// Only the alpha of the drawable's colour applies to it, as to a word in a colour tag.
        bool hasOwnColor = false;
    };

    /// The mesh to append to for this texture: the last one, or a new one when that has another texture.
    Mesh& With(const TexturePtr& texture, bool hasOwnColor = false);

    std::vector<Surface> surfaces;
    /// Moves the object's origin onto a whole pixel, which keeps glyphs sharp.
    bool snapsToPixels = false;
};

}

/*
 * Paints the built-in particle shapes as white pictures whose alpha holds the shape. `TextureOf`
 * looks in a shared map and calls `Paint` on a miss; `Paint` asks `Coverage` for the alpha at each
 * pixel centre. Hard-edged shapes pass a rough signed distance to `Inside`.
 */
#include "Engine/Render/ParticleShapes.h"

namespace Engine
{

namespace
{

constexpr int Side = 64;

/// Coverage from a distance that is negative inside the shape.
float Inside(float distance)
{
    // The edge fades over one pixel, 2 / 64 wide: 1 at a distance of -1/64, 0 at 1/64.
    return Clamp01(0.5f - distance * Side / 2);
}

float Heart(Vec2 at)
{
    // The root of |x| lifts the sides of a circle: its top is near 0.51 at x = 0 but 0.75 at x =
    // 0.4, which leaves the dip.
    const Vec2 lobe(std::abs(at.x), (at.y + 0.12f) * 1.15f - std::sqrt(std::abs(at.x)) * 0.62f + 0.08f);
    return Inside(glm::length(lobe) - 0.8f);
}

float Petal(Vec2 at)
{
    const float width = 0.52f + 0.2f * at.y;
    const float body = glm::length(Vec2(at.x / width, at.y / 0.92f)) - 1;
    const float notch = at.y - 0.68f - std::abs(at.x) * 1.2f;
    // The larger distance wins, so a point must be within the body and below the V-shaped notch.
    return Inside(std::max(body * 0.6f, notch));
}

/// `at` runs from -1 to 1 on both axes, y up.
float Coverage(ParticleShape shape, Vec2 at)
{
    const float radius = glm::length(at);
    const float glow = std::pow(Clamp01(1 - radius), 2.0f);
    switch (shape)
    {
    case ParticleShape::Glow: return Clamp01(glow * 1.6f);
    case ParticleShape::Disc: return glm::smoothstep(0.95f, 0.6f, radius);
    case ParticleShape::Ring: return Inside(std::abs(radius - 0.86f) - 0.04f) + 0.25f * radius * Inside(radius - 0.86f);
    case ParticleShape::Sparkle:
        return Clamp01((1 - std::sqrt(std::abs(at.x)) - std::sqrt(std::abs(at.y))) * 5 + 0.3f) + glow * 0.6f;
    case ParticleShape::Streak: return Clamp01(1 - std::abs(at.x)) * Clamp01((1 - std::abs(at.y)) * 2);
    case ParticleShape::Petal: return Petal(at);
    case ParticleShape::Heart: return Heart(at);
    case ParticleShape::Leaf: return Inside(glm::length(Vec2(std::abs(at.x) + 0.75f, at.y)) - 1.2f);
    }
    return 0;
}

TexturePtr Paint(ParticleShape shape)
{
    Bitmap bitmap(Side, Side);
    for (int y = 0; y < Side; ++y)
    {
        for (int x = 0; x < Side; ++x)
        {
            // Row 0 gets the highest y, 63.5 / 32 - 1 = 0.98.
            const Vec2 at = (Vec2(x, Side - 1 - y) + 0.5f) / (Side / 2.0f) - 1.0f;
            bitmap.Set(x, y, Color::White().WithAlpha(Coverage(shape, at)));
        }
    }
    // As a file, the shape is decoded again for a device made again, which lacks its pixels.
    return Texture::FromFile(bitmap.EncodePng());
}

struct ShapeTextures
{
    std::map<ParticleShape, TexturePtr> textures;
};

}

TexturePtr TextureOf(ParticleShape shape)
{
    TexturePtr& texture = Service<ShapeTextures>().textures[shape];
    if (!texture)
        texture = Paint(shape);
    return texture;
}

}

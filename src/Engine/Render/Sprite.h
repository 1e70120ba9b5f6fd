#pragma once

#include "Engine/Render/Texture.h"

namespace Engine
{

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The edges of a sprite that do not stretch, in canvas units.
struct SpriteBorder
{
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A region of a texture with a size on the canvas.
struct Sprite
{
    /// At this density one pixel is one canvas unit.
    static constexpr float ReferencePixelsPerUnit = 100;

    /// A sprite over the whole texture, whatever size that comes to have.
    static SpritePtr Create(TexturePtr texture, float pixelsPerUnit = ReferencePixelsPerUnit);
    /// A built-in sprite; null when there is none of that name.
    static SpritePtr Find(std::string_view name);

    /// In canvas units.
    Vec2 Size() const { return texture ? texture->Size() * uv.Size() * unitsPerPixel : Vec2(0); }

    std::string name;
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
    Vec2 unitsPerPixel{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
};

/// The built-in sprites of one folder of the art. A default one is no atlas and holds nothing.
class SpriteAtlas
{
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }

    /// Null when this atlas has no sprite of that name.
    SpritePtr GetSprite(std::string_view spriteName) const;

    bool operator==(const SpriteAtlas&) const = default;

private:
    std::string name;
};

}

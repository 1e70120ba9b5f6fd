#pragma once

#include "Engine/Render/DamageTracker.h"
#include "Engine/Render/IdleTextures.h"

namespace Engine
{

/// Keeps the screen's picture in a texture, and redraws only what has changed. Reach it with `Service<Renderer>()`.
class Renderer
{
public:
    /// Brings the picture up to date, and gives the number of its pixels that were redrawn.
    int DrawFrame();
    /// The regions that the last `DrawFrame` changed, with rows counted from the bottom.
    const std::vector<PixelRect>& Redrawn() const { return redrawn; }
    /// Null before the first frame.
    const TexturePtr& Picture() const { return picture; }

    /// Draws a list into a texture before anything else is next drawn or read.
    void Defer(DrawList list, const TexturePtr& target);
    void DrawDeferred();

private:
    struct Deferred
    {
        DrawList list;
        std::weak_ptr<Texture> target;
    };

    TexturePtr picture;
    DamageTracker damage;
    IdleTextures idleTextures;
    std::vector<PixelRect> redrawn;
    std::uint64_t drawnRevision = 0;
    std::vector<Deferred> deferred;
};

}

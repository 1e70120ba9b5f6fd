#pragma once

#include "Engine/Render/DrawList.h"

namespace Engine
{

/// Pictures that have left the screen go back to being files, so that a cache of them costs what their files do.
class IdleTextures
{
public:
    /// Call it before the list is drawn: what is new in it then takes the memory of what has gone. `offscreen` are
    /// shown too, through textures drawn from them. True when a picture about as large as the screen is new in it.
    bool Sweep(const DrawList& list, std::span<const TexturePtr> offscreen = {});

private:
    /// The last shown at the back.
    std::vector<std::weak_ptr<Texture>> decoded;
};

}

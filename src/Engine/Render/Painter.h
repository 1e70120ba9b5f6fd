#pragma once

#include "Engine/Render/Device.h"
#include "Engine/Render/DrawList.h"

namespace Engine
{

/// Draws regions of a list into a texture, in as few calls and touching as few pixels as it can.
class Painter
{
public:
    Painter(const DrawList& list, TexturePtr target, Color background);

    /// A region's rows count from the bottom.
    void Paint(PixelRect region);

    /// Whether an effect has yet to see the picture before it, which takes a painting of the whole.
    static bool NeedsWholePicture(const DrawList& list);

private:
    /// The frontmost item that hides all the region behind it.
    std::optional<std::size_t> FindCover(PixelRect region) const;
    void Queue(const DrawItem& item, PixelRect region, bool cutsOut = false);
    void Flush();
    void UseMask(int next, PixelRect region);
    void DrawMaskShapes(int innermost, PixelRect region);
    void MakeSoftCopy(const DrawItem& effect);

    Device& device = Device::Current();
    const DrawList& list;
    TexturePtr target;
    Color background;
    Device::Brush brush;
    std::vector<Device::Vertex> triangles;
    std::vector<Device::Vertex> transformed;
    int mask = DrawItem::NoMask;
};

}

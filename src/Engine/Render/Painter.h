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
    /// Where an opaque item hides what lies behind it.
    struct Cover
    {
        std::size_t index;
        PixelRect area;
        /// Effects that must be renewed before it in the list: they see what it hides.
        std::size_t staleBefore;
    };

    /// The frontmost item that hides all the region behind it.
    std::optional<std::size_t> FindCover(PixelRect region) const;
    /// Those of the items from `first` on that hide some of the region.
    std::vector<Cover> CoversIn(PixelRect region, std::size_t first) const;
    /// Whether items later than the one at `index` together hide all of `area`, as two pictures side by side do.
    static bool IsHiddenLater(std::span<const Cover> covers, std::size_t index, std::size_t staleUpTo, PixelRect area);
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

#include "Engine/Text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr int PageSide = 1024;
constexpr int MostPages = 6;
/// A clear margin, drawn with the glyph, so that its edge is not cut when it lies between pixels.
constexpr int Margin = 1;
constexpr int ShelfStep = 4;

}

const GlyphAtlas::Entry& GlyphAtlas::Find(FontFace& face, std::uint32_t glyph, float pixelSize)
{
    pixelSize = std::clamp(std::round(pixelSize * 4) / 4, 1.0f, LargestPixelSize);
    const std::tuple key(glyph, pixelSize, &face);
    if (const auto found = entries.find(key); found != entries.end())
        return found->second;

    Entry entry = Store(face.Rasterise(glyph, pixelSize));
    return entries[key] = std::move(entry);
}

GlyphAtlas::Entry GlyphAtlas::Store(const FontFace::Image& image)
{
    const int width = image.width + 2 * Margin;
    const int height = image.height + 2 * Margin;
    if (image.coverage.empty() || width > PageSide || height > PageSide)
        return {};

    const PixelRect region = Reserve(width, height);
    page->Append({region.x + Margin, region.y + Margin, image.width, image.height}, image.coverage);
    const Vec2 corner(image.left - Margin, image.top + Margin - height);
    return {page, page->UvOf(region), Rect::FromCorners(corner, corner + Vec2(width, height))};
}

PixelRect GlyphAtlas::Reserve(int width, int height)
{
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& s) { return s.height == shelfHeight && s.used + width <= PageSide; });
    if (shelf == shelves.end())
    {
        const auto top = [&] { return shelves.empty() ? 0 : shelves.back().y + shelves.back().height; };
        if (!page || top() + shelfHeight > PageSide)
            TurnPage();
        shelf = shelves.insert(shelves.end(), {.y = top(), .height = shelfHeight});
    }
    return {std::exchange(shelf->used, shelf->used + width), shelf->y, width, height};
}

void GlyphAtlas::TurnPage()
{
    // Texts on screen keep their old pages alive, so starting over disturbs nothing.
    if (++pageCount > MostPages)
    {
        entries.clear();
        pageCount = 1;
    }
    shelves.clear();
    page = Texture::Create(PageSide, PageSide, TextureFormat::Alpha8);
    page->name = "Glyphs";
}

}

#include "Engine/Text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// A clear margin, drawn with the glyph, so that its edge is not cut when it lies between pixels.
constexpr int Margin = 1;
constexpr int ShelfStep = 4;

}

const GlyphAtlas::Entry& GlyphAtlas::Find(FontFace& face, std::uint32_t glyph, float pixelSize)
{
    pixelSize = std::clamp(std::round(pixelSize * 4) / 4, 1.0f, LargestPixelSize);
    const std::tuple key(glyph, pixelSize, &face);
    if (const auto found = entries.find(key); found != entries.end())
    {
        NoteAsked(found->second.page);
        return found->second;
    }

    Entry entry = Store(face, glyph, pixelSize);
    return entries[key] = std::move(entry);
}

void GlyphAtlas::NoteAsked(const TexturePtr& texture)
{
    if (const auto page = std::ranges::find(pages, texture, &Page::texture); page != pages.end())
        page->askedAt = trims;
}

void GlyphAtlas::Trim()
{
    DropUndrawn();
    // Those that no text has asked for since the last trim go first, the longest unasked first.
    while (pages.size() > KeptPages)
    {
        const auto stalest = std::ranges::min_element(pages, {}, &Page::askedAt);
        if (stalest->askedAt == trims)
            break;
        Retire(stalest);
    }
    ++trims;
}

void GlyphAtlas::DropUndrawn()
{
    std::erase_if(pages, [this](const Page& page) {
        // Geometry that draws from a page holds it, beside the page itself and the page's own entries.
        if (page.texture.use_count() > page.glyphs + 1)
            return false;
        ForgetGlyphsOf(page);
        return true;
    });
}

void GlyphAtlas::Retire(std::vector<Page>::iterator page)
{
    ForgetGlyphsOf(*page);
    // The pixels go at once, on the device too, and the new size has the geometry that still draws from it rebuilt.
    page->texture->Load(Bitmap(1, 1));
    pages.erase(page);
}

void GlyphAtlas::ForgetGlyphsOf(const Page& page)
{
    std::erase_if(entries, [&](const auto& entry) { return entry.second.page == page.texture; });
}

GlyphAtlas::Entry GlyphAtlas::Store(FontFace& face, std::uint32_t glyph, float pixelSize)
{
    const FontFace::Image image = face.Rasterise(glyph, pixelSize);
    const int width = image.width + 2 * Margin;
    const int height = image.height + 2 * Margin;
    if (image.coverage.empty() || width > PageSide || height > PageSide)
        return {};

    const PixelRect region = Reserve(width, height);
    Page& page = pages.back();
    const PixelRect at{region.x + Margin, region.y + Margin, image.width, image.height};
    page.texture->Append(at, image.coverage);
    page.placed->push_back({&face, glyph, pixelSize, at});
    ++page.glyphs;
    page.askedAt = trims;
    const Vec2 corner(image.left - Margin, image.top + Margin - height);
    return {page.texture, page.texture->UvOf(region), Rect::FromCorners(corner, corner + Vec2(width, height))};
}

PixelRect GlyphAtlas::Reserve(int width, int height)
{
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    const auto fits = [&](const Shelf& s) { return s.height == shelfHeight && s.used + width <= PageSide; };
    const auto top = [&] {
        const std::vector<Shelf>& shelves = pages.back().shelves;
        return shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    };
    if (pages.empty() || (std::ranges::none_of(pages.back().shelves, fits) && top() + shelfHeight > PageSide))
        TurnPage();

    std::vector<Shelf>& shelves = pages.back().shelves;
    auto shelf = std::ranges::find_if(shelves, fits);
    if (shelf == shelves.end())
        shelf = shelves.insert(shelves.end(), {.y = top(), .height = shelfHeight});
    return {std::exchange(shelf->used, shelf->used + width), shelf->y, width, height};
}

void GlyphAtlas::TurnPage()
{
    DropUndrawn();
    // Texts on screen keep their old pages alive, so starting over disturbs nothing.
    if (pages.size() >= MostPages)
    {
        entries.clear();
        pages.clear();
    }
    const TexturePtr texture = Texture::Create(PageSide, PageSide, TextureFormat::Alpha8);
    texture->name = "Glyphs";
    texture->clearBorder = Margin;
    const auto placed = std::make_shared<std::vector<Placed>>();
    texture->KeepOnlyOnDevice([page = std::weak_ptr(texture), placed] {
        if (const TexturePtr texture = page.lock())
            DrawAgain(*texture, *placed);
    });
    pages.push_back({texture, placed, {}, 0, trims});
}

void GlyphAtlas::DrawAgain(Texture& page, const std::vector<Placed>& placed)
{
    for (const Placed& glyph : placed)
        page.Append(glyph.at, glyph.face->Rasterise(glyph.glyph, glyph.pixelSize).coverage);
}

}

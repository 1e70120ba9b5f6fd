#pragma once

#include "Engine/Render/Texture.h"
#include "Engine/Text/FontFace.h"

#include <map>
#include <tuple>

namespace Engine
{

/// The rasterised glyphs of all texts, on a few shared pages. Reach it with `Service<GlyphAtlas>()`.
/// Geometry that draws from a page should depend on its size: a page that the atlas lets go while something still
/// draws from it shrinks to nothing, and the geometry is rebuilt from glyphs rasterised again.
/// The pages' pixels are kept only on the device; a device made again has them rasterised again, in their places.
class GlyphAtlas
{
public:
    /// Larger glyphs are drawn enlarged.
    static constexpr float LargestPixelSize = 256;
    static constexpr int PageSide = 1024;
    /// What a screen may need at most. Beyond it the atlas starts over, and the pages that texts on screen draw from
    /// stay theirs until they are rebuilt.
    static constexpr std::size_t MostPages = 6;
    /// The pages that `Trim` keeps at most, but for those that texts have asked for since the last trim.
    static constexpr std::size_t KeptPages = 2;

    struct Entry
    {
        /// Null for a glyph that draws nothing.
        TexturePtr page;
        Rect uv;
        /// In pixels from the pen, y up.
        Rect box;
    };

    /// The entry is valid until the next call.
    const Entry& Find(FontFace& face, std::uint32_t glyph, float pixelSize);

    /// Lets go of the pages that no geometry draws from any more, and then of those that no text has asked for the
    /// longest, down to `KeptPages`, with their glyphs, which are rasterised again when next asked for. Call it once a
    /// screen has gone, such as at a scene change: the glyphs of every screen that a player has seen would otherwise
    /// stay for good. Not while geometry is being built.
    void Trim();

    std::size_t PageCount() const { return pages.size(); }

private:
    struct Shelf
    {
        int y = 0, height = 0, used = 0;
    };

    /// A glyph as a page holds it, to be drawn there again.
    struct Placed
    {
        FontFace* face;
        std::uint32_t glyph;
        float pixelSize;
        PixelRect at;
    };

    struct Page
    {
        TexturePtr texture;
        /// Shared with the texture, which may outlive the page, as long as something still draws from it.
        std::shared_ptr<std::vector<Placed>> placed;
        /// Only the newest page takes new glyphs.
        std::vector<Shelf> shelves;
        /// The entries that hold the texture.
        long glyphs = 0;
        /// The number of trims before a text last asked for one of its glyphs.
        std::uint64_t askedAt = 0;
    };

    void NoteAsked(const TexturePtr& texture);
    void DropUndrawn();
    void Retire(std::vector<Page>::iterator page);
    void ForgetGlyphsOf(const Page& page);

    Entry Store(FontFace& face, std::uint32_t glyph, float pixelSize);
    PixelRect Reserve(int width, int height);
    void TurnPage();
    static void DrawAgain(Texture& page, const std::vector<Placed>& placed);

    std::map<std::tuple<std::uint32_t, float, FontFace*>, Entry> entries;
    std::vector<Page> pages;
    std::uint64_t trims = 0;
};

}

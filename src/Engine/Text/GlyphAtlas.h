#pragma once

#include "Engine/Render/Texture.h"
#include "Engine/Text/FontFace.h"

#include <map>
#include <tuple>

namespace Engine
{

/// The rasterised glyphs of all texts, on a few shared pages. Reach it with `Service<GlyphAtlas>()`.
class GlyphAtlas
{
public:
    /// Larger glyphs are drawn enlarged.
    static constexpr float LargestPixelSize = 256;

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

private:
    struct Shelf
    {
        int y = 0, height = 0, used = 0;
    };

    Entry Store(const FontFace::Image& image);
    PixelRect Reserve(int width, int height);
    void TurnPage();

    std::map<std::tuple<std::uint32_t, float, FontFace*>, Entry> entries;
    TexturePtr page;
    std::vector<Shelf> shelves;
    int pageCount = 0;
};

}

/*
 * Finds installed fonts for code points through fontconfig, gives HarfBuzz what it needs to
 * measure them and draws their glyphs with FreeType. `For` asks a store that each thread has for
 * itself, which keeps one face per file and index and remembers earlier choices. Shaping needs
 * only the mapped file; the first `Rasterise` opens the outlines, and `CloseUnused` drops them
 * again for faces that have not drawn since its last call.
 */
#include "Engine/Text/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Engine
{
namespace
{

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* FontconfigText(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

class InstalledFonts
{
public:
    FontFace& Main(FontFamily family, bool bold)
    {
        // Two slots per family, regular then bold: a family numbered 1 in bold takes slot 3, the
        // last of the four.
        FontFace*& face = mainFaces[static_cast<int>(family) * 2 + bold];
        if (!face)
            face = Match(Describe(family, bold));
        if (!face)
            throw std::runtime_error("no font is installed: the game needs Noto Sans CJK and Noto Serif CJK");
        return *face;
    }

    /// Null when no font has the code point.
    FontFace* Fallback(char32_t codePoint)
    {
        // A code point that no font has is remembered as null, so that the search through the
        // fonts is not repeated for it.
        const auto [entry, isNew] = fallbacks.try_emplace(codePoint);
        if (isNew)
        {
            // Regular sans whatever style the caller wants, since the code point alone is the key.
            const Pattern pattern = Describe(FontFamily::Sans, false);
            FcCharSet* wanted = FcCharSetCreate();
            FcCharSetAddChar(wanted, codePoint);
            FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted);
            FcCharSetDestroy(wanted);
            // Fontconfig answers with the nearest font even when it lacks the code point, so the
            // face itself is asked.
            if (FontFace* face = Match(pattern); face && face->Has(codePoint))
                entry->second = face;
        }
        return entry->second;
    }

    std::map<std::pair<std::string, int>, FontFace>& Faces() { return faces; }

private:
    static Pattern Describe(FontFamily family, bool bold)
    {
        Pattern pattern(FcPatternCreate(), FcPatternDestroy);
        const char* name = family == FontFamily::Serif ? "Noto Serif CJK TC" : "Noto Sans CJK TC";
        FcPatternAddString(pattern.get(), FC_FAMILY, FontconfigText(name));
        FcPatternAddString(pattern.get(), FC_LANG, FontconfigText("zh-tw"));
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
        FcPatternAddBool(pattern.get(), FC_COLOR, FcFalse);
        return pattern;
    }

    // The user's substitution rules are left out, so that a layout measures the same on every machine.
    FontFace* Match(const Pattern& pattern)
    {
        FcResult result;
        const Pattern match(FcFontMatch(config.get(), pattern.get(), &result), FcPatternDestroy);
        FcChar8* path = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
            return nullptr;
        int index = 0;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

        const std::pair<std::string, int> key(reinterpret_cast<const char*>(path), index);
        // Different patterns can lead to the same file and index, and then share one face.
        if (!faces.contains(key))
        {
            const SharedBytes file = SharedBytes::Map(key.first);
            if (!file)
                return nullptr;
            faces.try_emplace(key, file, index);
        }
        return &faces.at(key);
    }

    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    // A map never moves its values, so the pointers in the two members below stay good as faces
    // are added.
    std::map<std::pair<std::string, int>, FontFace> faces;
    std::array<FontFace*, 4> mainFaces{};
    std::map<char32_t, FontFace*> fallbacks;
};

InstalledFonts& Fonts()
{
    thread_local InstalledFonts fonts;
    return fonts;
}

}

FontFace& FontFace::For(FontFamily family, bool bold, char32_t codePoint)
{
    InstalledFonts& fonts = Fonts();
    FontFace& main = fonts.Main(family, bold);
    // When no font has the code point, the main face is used after all and draws its glyph for
    // missing letters.
    FontFace* fallback = main.Has(codePoint) ? nullptr : fonts.Fallback(codePoint);
    return fallback ? *fallback : main;
}

void FontFace::CloseUnused()
{
    for (auto& [file, face] : Fonts().Faces())
    {
        // Reading the mark clears it, so a face that has drawn survives this call and goes at the
        // next unless it draws again.
        if (!std::exchange(face.hasDrawn, false))
        {
            face.outlines.reset();
            // Newly opened outlines have no size yet; with the old value kept, `Rasterise` would
            // skip setting it.
            face.currentPixelSize = 0;
        }
    }
}

FontFace::FontFace(SharedBytes bytes, int index) : file(std::move(bytes)), index(index)
{
    // The blob points into `file` without copying. `file` is declared before `shaper` and so is
    // destroyed after it.
    hb_blob_t* blob = hb_blob_create(file.View().data(), file.View().size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, index);
    shaper = {hb_font_create(face), hb_font_destroy};
    unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    // The font holds the face and the face holds the blob, so these two references can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

bool FontFace::Has(char32_t codePoint) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper.get(), codePoint, &glyph);
}

bool FontFace::OpenOutlines()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    FT_Face face = nullptr;
    const std::string_view bytes = file.View();
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), index, &face);
    // Closing the library closes its face.
    outlines = {face, [library](FT_Face) { FT_Done_FreeType(library); }};
    // After a failure the pointer is null but still owns the library, which closes once the
    // pointer is replaced or reset.
    return face != nullptr;
}

FontFace::Image FontFace::Rasterise(std::uint32_t glyph, float pixelSize)
{
    hasDrawn = true;
    if (!outlines && !OpenOutlines())
        return {};
    // FreeType takes 64ths of a point, and at 72 dots per inch a point is a pixel: 20.25 pixels
    // become 1296.
    if (std::exchange(currentPixelSize, pixelSize) != pixelSize)
        FT_Set_Char_Size(outlines.get(), 0, std::lround(pixelSize * 64), 72, 72);
    if (FT_Load_Glyph(outlines.get(), glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_GlyphSlot slot = outlines->glyph;
    Image image{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), slot->bitmap_left,
                slot->bitmap_top};
    for (int y = 0; y < image.height; ++y)
    {
        // FreeType's rows may be padded beyond the width, so each is found by the pitch and copied
        // without its padding.
        const std::uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

}

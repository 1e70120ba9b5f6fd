#pragma once

#include "Engine/Data/SharedBytes.h"
#include "Engine/Text/TextStyle.h"

#include <cstdint>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace Engine
{

/// One face of an installed font. Its file is mapped when it is first asked for and stays for the thread's life; its
/// outlines are open only while it draws.
class FontFace
{
public:
    /// A glyph's coverage, the top row first.
    struct Image
    {
        int width = 0, height = 0;
        /// From the pen to the upper left corner, y up.
        int left = 0, top = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// The face that draws this code point: the family's own, or else any installed one that has it.
    /// Throws when the system has no fonts at all.
    static FontFace& For(FontFamily family, bool bold, char32_t codePoint);

    /// Closes the outlines of this thread's faces that have drawn no glyph since the last call, to be opened again for
    /// the next glyph that they draw. Call it once a screen has gone, such as at a scene change: a face that one screen
    /// drew would otherwise keep its outlines for good.
    static void CloseUnused();

    FontFace(SharedBytes file, int index);

    bool Has(char32_t codePoint) const;
    hb_font_t* Shaper() const { return shaper.get(); }
    /// The shaper's units in one type size.
    float UnitsPerEm() const { return unitsPerEm; }

    Image Rasterise(std::uint32_t glyph, float pixelSize);
    bool HasOutlinesOpen() const { return outlines != nullptr; }

private:
    bool OpenOutlines();

    SharedBytes file;
    int index;
    float unitsPerEm;
    std::shared_ptr<hb_font_t> shaper;
    /// Opened for the first glyph drawn: measuring does not need it.
    std::shared_ptr<FT_FaceRec_> outlines;
    float currentPixelSize = 0;
    bool hasDrawn = false;
};

}

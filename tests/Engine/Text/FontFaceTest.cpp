/*
 * Rasterises one glyph before and after its face drops its outlines, expecting equal size, offsets
 * and coverage.
 */
#include "Engine/Text/FontFace.h"

#include "Engine/Text/ShapedText.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

TEST(FontFaceTest, OutlinesUnusedSinceTheLastCloseAreOpenedAgainToDraw)
{
    const ShapedText::Glyph glyph = ShapedText::Of("永", {})->glyphs.at(0);
    FontFace& face = *glyph.face;
    const auto draw = [&](float pixelSize) {
        const FontFace::Image image = face.Rasterise(glyph.id, pixelSize);
        return std::tuple(image.width, image.height, image.left, image.top, image.coverage);
    };
    draw(25);
    const auto drawn = draw(40);

    FontFace::CloseUnused();
    EXPECT_TRUE(face.HasOutlinesOpen());
    // The first close spares the face because it drew since the last one; with no drawing in
    // between, this one closes it.
    FontFace::CloseUnused();
    EXPECT_FALSE(face.HasOutlinesOpen());

    EXPECT_EQ(draw(40), drawn);
    EXPECT_TRUE(face.HasOutlinesOpen());
}

}

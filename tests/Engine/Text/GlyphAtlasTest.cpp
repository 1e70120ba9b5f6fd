#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Data/Unicode.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Text.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace
{

/// One glyph at the largest size, where a page holds only a few.
Geometry LargeGlyph(char32_t codePoint)
{
    std::string text;
    Unicode::Append(text, codePoint);
    Geometry geometry;
    TextLayout(text, {.size = GlyphAtlas::LargestPixelSize, .wrap = false}, {}).AddTo(geometry, 1);
    return geometry;
}

/// Holds the glyphs of a run of ideographs, a page or more of them.
std::vector<Geometry> LargeGlyphs(char32_t first, int count)
{
    std::vector<Geometry> glyphs;
    for (char32_t codePoint = first; codePoint < first + count; ++codePoint)
        glyphs.push_back(LargeGlyph(codePoint));
    return glyphs;
}

class GlyphAtlasTest : public EngineTest
{
protected:
    GlyphAtlasTest() { canvas->AddComponent<Canvas>(); }

    Ref<SceneObject> ShowWords()
    {
        const auto object = SceneObject::Create("Text", canvas);
        object->SetSize({600, 200});
        const auto text = object->AddComponent<Text>();
        text->SetStyle({.size = 100, .alignment = TextAnchor::MiddleCenter, .wrap = false});
        text->SetText("永遠<b>和平</b>");
        return object;
    }

    /// Small glyphs drawn several times enlarged, so that filtering reads the pixels around each.
    Ref<SceneObject> ShowEnlargedWords()
    {
        const auto object = SceneObject::Create("Enlarged", canvas);
        object->SetSize({100, 30});
        object->SetAnchoredPosition({0, -250});
        object->SetLocalScale({6, 6, 1});
        const auto text = object->AddComponent<Text>();
        text->SetStyle({.size = 13, .alignment = TextAnchor::MiddleCenter, .wrap = false});
        text->SetText("晨光港灣");
        return object;
    }

    Bitmap Drawn()
    {
        Step();
        return Graphics::CaptureScreen();
    }

    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    GlyphAtlas& atlas = Service<GlyphAtlas>();
};

TEST_F(GlyphAtlasTest, LetsGoOfPagesNothingDrawsAndDrawsTheirGlyphsAgainAlike)
{
    const auto words = ShowWords();
    const Bitmap drawn = Drawn();
    atlas.Trim();
    ASSERT_EQ(atlas.PageCount(), 1u);

    DestroyImmediate(words);
    ASSERT_NE(Drawn().pixels, drawn.pixels);
    atlas.Trim();
    EXPECT_EQ(atlas.PageCount(), 0u);

    ShowWords();
    EXPECT_EQ(Drawn().pixels, drawn.pixels);
    EXPECT_EQ(atlas.PageCount(), 1u);
}

TEST_F(GlyphAtlasTest, GlyphsAddedToAPageOnTheDeviceDrawAsThoseUploadedWithIt)
{
    const auto words = ShowWords();
    Drawn();
    const auto enlarged = ShowEnlargedWords();
    const Bitmap added = Drawn();
    ASSERT_EQ(atlas.PageCount(), 1u);

    DestroyImmediate(words);
    DestroyImmediate(enlarged);
    Drawn();
    atlas.Trim();
    ASSERT_EQ(atlas.PageCount(), 0u);
    ShowWords();
    ShowEnlargedWords();
    EXPECT_EQ(Drawn().pixels, added.pixels);
}

TEST_F(GlyphAtlasTest, ADeviceMadeAgainDrawsEveryTextAlike)
{
    Device::Current();
    // Devices of the context made current, as a window's are.
    std::shared_ptr<Device> device = Device::ForWindow();
    ShowWords();
    Drawn();
    // Glyphs added once the page is on the device, where its pixels are kept alone.
    ShowEnlargedWords();
    const Bitmap drawn = Drawn();
    ASSERT_EQ(atlas.PageCount(), 1u);

    device.reset();
    device = Device::ForWindow();
    EXPECT_EQ(Graphics::CaptureScreen().pixels, drawn.pixels);
    // Back to the off-screen device, which holds none of it either.
    device.reset();
    EXPECT_EQ(Graphics::CaptureScreen().pixels, drawn.pixels);
}

TEST_F(GlyphAtlasTest, TrimsThePagesLongestUnaskedForWhileTextOnScreenDrawsRight)
{
    ShowWords();
    const Bitmap drawn = Drawn();
    const std::vector<Geometry> held = LargeGlyphs(U'一', 40);
    const TexturePtr wordsPage = held.front().surfaces.at(0).texture, newest = held.back().surfaces.at(0).texture;
    ASSERT_GT(atlas.PageCount(), GlyphAtlas::KeptPages + 1);
    // All were asked for since the last trim.
    atlas.Trim();
    ASSERT_GT(atlas.PageCount(), GlyphAtlas::KeptPages + 1);

    // The newest page is asked for again and stays; the words' page, which nothing asked for, goes, and the words are
    // rasterised again.
    LargeGlyph(U'一' + 39);
    atlas.Trim();
    EXPECT_EQ(atlas.PageCount(), GlyphAtlas::KeptPages);
    EXPECT_EQ(wordsPage->Size(), Vec2(1, 1));
    EXPECT_EQ(newest->Size(), Vec2(GlyphAtlas::PageSide));
    EXPECT_EQ(Drawn().pixels, drawn.pixels);
    EXPECT_EQ(LargeGlyph(U'一' + 39).surfaces.at(0).texture, newest);
}

TEST_F(GlyphAtlasTest, StartsOverBeyondItsBoundWhileEveryPageIsDrawn)
{
    const std::vector<Geometry> held = LargeGlyphs(U'一', 200);
    EXPECT_LE(atlas.PageCount(), GlyphAtlas::MostPages);
    // Glyphs asked for again after a start over come from the newest pages, and those held keep theirs.
    EXPECT_NE(LargeGlyph(U'一').surfaces.at(0).texture, held.front().surfaces.at(0).texture);
    EXPECT_EQ(held.front().surfaces.at(0).texture->Size(), Vec2(GlyphAtlas::PageSide));
}

}

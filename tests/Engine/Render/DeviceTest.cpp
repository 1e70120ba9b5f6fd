/*
 * Checks what a device does with draws, copies and read-backs, and what it keeps of textures that
 * were let go. Tests cover a target with a quad of two triangles, read the target back and compare
 * pixels, or compare the heap in use before and after. `Cover` replaces what the target held, so
 * its result depends on the picture alone, while `DrawEach` draws one picture over another. The
 * device outlives the cases run on it and keeps released textures for some frames, so the tests
 * about that hold on to their textures or finish frames to control what is left.
 */
#include "Engine/Render/Device.h"

#include "Engine/Core/Random.h"
#include "Engine/Render/RenderTest.h"
#include "Engine/Render/TexelBlend.h"

#include <malloc.h>

namespace Engine
{

namespace
{

using DeviceTest = RenderTest;

std::size_t HeapInUse()
{
    // Large blocks are mapped by themselves and counted in `hblkhd` rather than `uordblks`;
    // without them, the buffers of large pictures could go unnoticed.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Covers the whole target with each picture in turn, as a frame of many pictures does.
void DrawEach(Device& device, Texture& target, std::span<const TexturePtr> pictures)
{
    device.SetTarget(target);
    // Maps a corner from -1..1 to texture coordinates 0..1: (-1, -1) takes (0, 0) and (1, 1) takes
    // (1, 1). The six corners below make two triangles that share the diagonal between those two.
    const auto corner = [](float x, float y) { return Device::Vertex{{x, y}, {(x + 1) / 2, (y + 1) / 2}, Vec4(1)}; };
    const std::array quad{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, -1), corner(1, 1), corner(-1, 1)};
    // The pictures from `Pictures` are opaque, so the target ends up showing the last one.
    for (const TexturePtr& picture : pictures)
        device.Draw({.texture = picture.get(), .tints = false, .scissor = {0, 0, target.Width(), target.Height()}},
                    quad);
}

std::vector<TexturePtr> Pictures(int count)
{
    std::vector<TexturePtr> pictures;
    // The red channel tells the pictures apart: picture 23 has 23/64 and picture 47 has 47/64.
    // Each takes 256 x 256 x 4 bytes, a quarter of a megabyte. From 65 pictures on, red would pass
    // 1.
    for (int index = 0; index < count; ++index)
        pictures.push_back(Texture::FromBitmap(Bitmap(256, 256, Color{index / 64.0f, 0.5f, 1, 1})));
    return pictures;
}

/// Covers the whole target with the picture, unblended.
void Cover(Device& device, Texture& target, Texture& picture)
{
    device.SetTarget(target);
    const auto corner = [](float x, float y) { return Device::Vertex{{x, y}, {(x + 1) / 2, (y + 1) / 2}, Vec4(1)}; };
    const std::array quad{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, -1), corner(1, 1), corner(-1, 1)};
    // Replacing also overwrites alpha, so a translucent picture reaches the target as it is,
    // whatever lay there before.
    device.Draw({.texture = &picture,
                 .blend = BlendMode::Replace,
                 .tints = false,
                 .scissor = {0, 0, target.Width(), target.Height()}},
                quad);
}

TexturePtr Plain(Color color)
{
    // One colour all over, so stretching it across a target of another size leaves every pixel the
    // same.
    return Texture::FromBitmap(Bitmap(4, 4, color));
}

// Each case starts with red drawn into a target, then changes one thing that a device remembering
// its bindings could miss: the contents, the picture or the target.
TEST_F(DeviceTest, WhatIsBoundAlreadyIsNotBoundAgainButAChangeBehindItIsDrawn)
{
    /// After red covered a target, what covers which target next.
    struct Case
    {
        const char* name;
        // Takes the pointers by reference so that a case can drop the loop's own hold on a
        // texture, which deletes it before its successor is made.
        std::function<std::pair<TexturePtr, TexturePtr>(TexturePtr& red, TexturePtr& target)> next;
        Color expected;
    };
    const std::vector<Case> cases{
        {"the same picture into another target",
         [](TexturePtr& red, TexturePtr&) { return std::pair(red, Texture::CreateTarget(8, 8)); }, Red},
        {"the same picture into the same target after drawing into another",
         [](TexturePtr& red, TexturePtr& target) {
             // Both textures are temporaries that go at the end of this statement, so the target
             // bound last no longer exists when the first one is drawn into again.
             Cover(Device::Current(), *Texture::CreateTarget(8, 8), *Plain(Blue));
             return std::pair(red, target);
         },
         Red},
        {"the same picture updated since",
         [&](TexturePtr& red, TexturePtr& target) {
             const Bitmap blue(4, 4, Blue);
             // The texture stays the same object and only its texels change, so a draw that relied
             // on the texture being bound already must still show the new ones.
             red->Update({0, 0, 4, 4}, blue.pixels);
             return std::pair(red, target);
         },
         Blue},
        {"another picture, which may take the name of the one deleted",
         [&](TexturePtr& red, TexturePtr& target) {
             // Reset before the blue picture is made: in the other order both would exist at once
             // and could not share a name.
             red.reset();
             return std::pair(Plain(Blue), target);
         },
         Blue},
        {"into another target, which may take the name of the one deleted",
         [&](TexturePtr& red, TexturePtr& target) {
             target.reset();
             return std::pair(red, Texture::CreateTarget(8, 8));
         },
         Red},
    };
    Device& device = Device::Current();
    for (const Case& change : cases)
    {
        // Made anew for each case, since some cases reset or update them.
        TexturePtr red = Plain(Red), target = Texture::CreateTarget(8, 8);
        Cover(device, *target, *red);
        // Read as it is, not through a drawing, which binds textures of its own.
        ASSERT_THAT(device.Read(*target).At(4, 4), IsAbout(Red)) << change.name;

        const auto [picture, into] = change.next(red, target);
        Cover(device, *into, *picture);
        EXPECT_THAT(device.Read(*into).At(4, 4), IsAbout(change.expected)) << change.name;
    }
}

TEST_F(DeviceTest, AnOpaquePictureAtAnOpacityBlendsAsIfTintedAtThatAlpha)
{
    Device& device = Device::Current();
    const TexturePtr target = Texture::CreateTarget(8, 8);
    device.SetTarget(*target);
    device.Clear({0, 0, 8, 8}, Color{0, 0, 1, 0.5f});
    const TexturePtr red = Texture::FromBitmap(Bitmap(4, 4, Color{1, 0, 0, 1}));
    const auto corner = [](float x, float y) { return Device::Vertex{{x, y}, {(x + 1) / 2, (y + 1) / 2}, Vec4(1)}; };
    const std::array quad{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, -1), corner(1, 1), corner(-1, 1)};
    // The vertices are white and tinting is off, so the opacity alone fades the red. Blue keeps
    // 0.5 x 0.75 = 0.375, and dividing by the new alpha gives the colour expected below: 0.25 /
    // 0.625 = 0.4 red and 0.375 / 0.625 = 0.6 blue.
    device.Draw({.texture = red.get(), .tints = false, .opacity = 0.25f, .scissor = {0, 0, 8, 8}}, quad);

    // Premultiplied: 0.25 red over half of blue, whose alpha goes from 0.5 to 0.625.
    EXPECT_THAT(Graphics::ReadPixels(target).At(4, 4), IsAbout(Color{0.4f, 0, 0.6f, 0.625f}));
}

TEST_F(DeviceTest, TexelsBlendedInMemoryAreThePixelsThatTheRendererBlends)
{
    // Every texel value against every value under it: a texel's alpha and channels along a row, what lies under it
    // down the columns, white in some rows as a glyph's texels are, and under them opaque or translucent.
    constexpr int Side = 256;
    Bitmap texels(Side, Side), opaque(Side, Side), translucent(Side, Side);
    for (int y = 0; y < Side; ++y)
    {
        for (int x = 0; x < Side; ++x)
        {
            const float along = static_cast<float>(x) / 255, down = static_cast<float>(y) / 255;
            texels.Set(x, y, y % 4 == 0 ? Color(1, 1, 1, along) : Color(1, down, 1 - down, along));
            // 37 and 53 are odd, so multiplying by them modulo 256 visits each value from 0 to 255
            // once over the 256 rows, in an order unlike that of the other channels.
            opaque.Set(x, y, Color(down, 1 - down, static_cast<float>((37 * y) & 255) / 255, 1));
            translucent.Set(x, y, Color(1, 0.5f, 0.25f, static_cast<float>((53 * y + 7) & 255) / 255));
        }
    }
    Device& device = Device::Current();
    const PixelRect whole{0, 0, Side, Side};
    // Drawn into a target rather than used as uploaded, so that what is blended and what it is
    // blended over are textures that were rendered to.
    const auto onDevice = [&](const Bitmap& picture) {
        const TexturePtr target = Texture::CreateTarget(Side, Side);
        Cover(device, *target, *Texture::FromBitmap(picture));
        return target;
    };
    const auto inMemory = [&](Texture& picture) {
        TexelBlend::Pixels pixels{whole, std::vector<std::uint32_t>(Side * Side)};
        device.ReadLikeWindow(picture, whole, pixels.rows.data(), Side);
        return pixels;
    };
    const TexturePtr copy = onDevice(texels), target = Texture::CreateTarget(Side, Side);
    copy->filter = TextureFilter::Point;
    // Read from the very texture drawn below, so that both ways of blending start from the same
    // rounded texels and can be compared exactly.
    const TexelBlend::Pixels from = inMemory(*copy);
    const std::array unders{onDevice(opaque), onDevice(translucent)};

    std::vector<Color> tints{Color::White(), Color(1, 1, 1, 0.5f), Color(0.1f, 0.12f, 0.2f, 0.7f)};
    for (int step = 0; step < 60; ++step)
    {
        // After the three fixed tints, the white ones land on odd places and the coloured ones on
        // even places. As `at % 2` picks what lies under, these white tints meet the translucent
        // picture and the coloured ones the opaque. Adding one tint before them swaps that.
        tints.push_back(Color(1, 1, 1, Random::Value()));
        tints.push_back(Color(Random::Value(), Random::Value(), Random::Value(), Random::Value()));
    }
    const auto corner = [](float x, float y, Vec4 tint) {
        return Device::Vertex{{x, y}, {(x + 1) / 2, (y + 1) / 2}, tint};
    };
    for (std::size_t at = 0; at < tints.size(); ++at)
    {
        const Color& color = tints[at];
        // The tint is premultiplied: half-transparent white becomes 0.5 in all four channels. The
        // vertices and `TexelBlend::Tint` get the same value.
        const Vec4 tint = Vec4(color.r, color.g, color.b, 1) * color.a;
        Texture& under = *unders[at % 2];
        // The draw goes onto a copy, because `under` has to stay as it was for the blending in
        // memory below and for later tints.
        device.Copy(under, whole, *target, {0, 0});
        device.SetTarget(*target);
        const std::array quad{corner(-1, -1, tint), corner(1, -1, tint), corner(1, 1, tint),
                              corner(-1, -1, tint), corner(1, 1, tint),  corner(-1, 1, tint)};
        device.Draw({.texture = copy.get(), .filters = false, .scissor = whole}, quad);

        TexelBlend::Pixels blended = inMemory(under);
        TexelBlend::Blend(blended, whole, from, {0, 0}, TexelBlend::Tint(tint));
        const TexelBlend::Pixels drawn = inMemory(*target);
        // Compares every pixel exactly, with no tolerance. The reported position counts along rows
        // of 256: 515 is column 3 of row 2.
        const auto differs = std::ranges::mismatch(blended.rows, drawn.rows);
        EXPECT_EQ(differs.in1, blended.rows.end())
            << "tint " << at << " at " << differs.in1 - blended.rows.begin() << ": " << std::hex << *differs.in1
            << " blended, " << *differs.in2 << " drawn";
    }
}

TEST_F(DeviceTest, AFrameOfManyPicturesInTwoTargetsLeavesNothingOfThemBehindOnceFinished)
{
    Device& device = Device::Current();
    const TexturePtr first = Texture::Create(64, 64), second = Texture::Create(64, 64);
    // A first, smaller frame in both targets, finished and read back, so that whatever is
    // allocated once and then kept is already counted in `before`.
    DrawEach(device, *first, Pictures(2));
    DrawEach(device, *second, Pictures(2));
    device.FinishFrame();
    Graphics::ReadPixels(first);

    const std::size_t before = HeapInUse();
    {
        // The scope ends before the heap is measured again, so the pictures' own pointers are gone
        // and only what the device still held would count. The first target ends on picture 23 and
        // the second on picture 47, as the colours checked at the end show.
        const std::vector<TexturePtr> pictures = Pictures(48);
        DrawEach(device, *first, std::span(pictures).first(24));
        DrawEach(device, *second, std::span(pictures).last(24));
        device.FinishFrame();
    }
    // The pictures alone took 12 MB.
    EXPECT_LT(HeapInUse(), before + (1 << 20));

    EXPECT_THAT(Graphics::ReadPixels(first).At(32, 32), IsAbout(Color{23 / 64.0f, 0.5f, 1}));
    EXPECT_THAT(Graphics::ReadPixels(second).At(32, 32), IsAbout(Color{47 / 64.0f, 0.5f, 1}));
}

/// Texels that each tell where they are: red across, green up.
Bitmap Gradient(int size)
{
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
            bitmap.Set(x, y, Color{static_cast<float>(x) / size, static_cast<float>(y) / size, 0.5f});
    }
    return bitmap;
}

/// Puts a picture of one colour on the device, and lets it go.
void LetGoOfPicture(Device& device, PixelSize size, Color color)
{
    // Drawing it is what puts it on the device; the pointer then goes at the end of the function,
    // which releases the texture.
    const TexturePtr picture = Texture::FromBitmap(Bitmap(size.width, size.height, color));
    Cover(device, *Texture::CreateTarget(4, 4), *picture);
}

bool IsClear(const Bitmap& bitmap)
{
    // Tests the colour channels as well as alpha, so leftover colour under zero alpha does not
    // pass as clear.
    return std::ranges::all_of(bitmap.pixels, [](std::uint8_t channel) { return channel == 0; });
}

TEST_F(DeviceTest, AClearTextureReadsClearWhereAPictureOfItsSizeWasLetGo)
{
    Device& device = Device::Current();
    const std::vector<std::pair<const char*, TexturePtr (*)(int, int)>> makers{
        {"a target", Texture::CreateTarget},
        {"a texture", [](int width, int height) { return Texture::Create(width, height); }},
    };
    for (const auto& [name, make] : makers)
    {
        {
            const TexturePtr covered = make(600, 500);
            Cover(device, *covered, *Plain(Red));
            EXPECT_THAT(device.Read(*covered).At(300, 250), IsAbout(Red)) << name;
        }
        // The red texture went at the end of the scope above and the blue one goes here, both of
        // the size asked for next. Texels left over from either would show in the new texture.
        LetGoOfPicture(device, {600, 500}, Blue);
        EXPECT_TRUE(IsClear(device.Read(*make(600, 500)))) << name;
    }
}

TEST_F(DeviceTest, AReleasedTextureIsTakenOnlyAtItsSizeAndLayoutForAFewFrames)
{
    Device& device = Device::Current();
    const bool isBgra = device.SupportsBgra();
    const PixelSize size{600, 500};
    /// What is released, and what is then asked for after as many frames.
    struct Case
    {
        const char* name;
        std::vector<PixelSize> released;
        PixelSize asked;
        bool isBgra;
        int frames;
        bool isTaken;
    };
    // At four bytes a texel, each of the three large ones takes about 6.4 MB, some 19 MB together:
    // the first let go is no longer there, while the last still is.
    const std::vector<Case> cases{
        {"the same", {size}, size, isBgra, 1, true},
        {"another size", {size}, {600, 501}, isBgra, 0, false},
        {"another layout", {size}, size, !isBgra, 0, false},
        {"a small one", {{100, 100}}, {100, 100}, isBgra, 0, false},
        {"many frames later", {size}, size, isBgra, 10, false},
        {"the first of three too large to keep together",
         {{1600, 1000}, {1600, 1001}, {1600, 1002}},
         {1600, 1000},
         isBgra,
         0,
         false},
        {"the last of them", {{1600, 1000}, {1600, 1001}, {1600, 1002}}, {1600, 1002}, isBgra, 0, true},
    };
    for (const Case& test : cases)
    {
        for (const PixelSize released : test.released)
            LetGoOfPicture(device, released, Red);
        for (int frame = 0; frame < test.frames; ++frame)
            device.FinishFrame();
        const unsigned taken = device.TakeReleased(test.asked, test.isBgra);
        EXPECT_EQ(taken != 0, test.isTaken) << test.name;
        // Given back so that the frames finished below let it go as well; taken and not returned,
        // it would belong to nobody.
        if (taken != 0)
            device.Release(taken, test.asked, test.isBgra);
        // None is left for the next case.
        for (int frame = 0; frame < 10; ++frame)
            device.FinishFrame();
        EXPECT_EQ(device.TakeReleased(test.asked, test.isBgra), 0u) << test.name;
    }

    // Trimming the heap hands back what is kept too.
    LetGoOfPicture(device, size, Red);
    Heap::Trim();
    EXPECT_EQ(device.TakeReleased(size, isBgra), 0u);
}

TEST_F(DeviceTest, APictureInTheTextureOfOneLetGoShowsItsOwnTexelsAndOneOfAnotherSizeLeavesItKept)
{
    Device& device = Device::Current();
    LetGoOfPicture(device, {600, 600}, Red);
    Bitmap same = Gradient(600);
    // A clear texel must replace the red held there before, just as a coloured one does.
    same.Set(0, 0, Color::Clear());
    const std::vector<Bitmap> bitmaps{Gradient(520), same};
    // Keeps every texture alive until the final check. Otherwise the 600 x 600 picture would
    // itself be released, and `TakeReleased` would find it.
    std::vector<TexturePtr> held;
    for (const Bitmap& bitmap : bitmaps)
    {
        const TexturePtr target = Texture::CreateTarget(bitmap.width, bitmap.height);
        const TexturePtr picture = Texture::FromBitmap(bitmap);
        held.insert(held.end(), {target, picture});
        Cover(device, *target, *picture);
        const Bitmap drawn = device.Read(*target);
        for (const glm::ivec2 at : {glm::ivec2{0, 0}, {1, 0}, {300, 250}, {bitmap.width - 1, bitmap.height - 1}})
        {
            // The drawing reads back with its rows the other way up: row 0 of the larger bitmap is
            // found in row 599.
            EXPECT_THAT(drawn.At(at.x, bitmap.height - 1 - at.y), IsAbout(bitmap.At(at.x, at.y)))
                << bitmap.width << " at " << at.x << ", " << at.y;
        }
    }
    // The picture of its size took the texture let go.
    EXPECT_EQ(device.TakeReleased({600, 600}, device.SupportsBgra()), 0u);
}

TEST_F(DeviceTest, ACopyPutsTheRegionWithinBothTexturesAtItsPlace)
{
    struct Case
    {
        const char* name;
        std::function<TexturePtr()> source, target;
    };
    const auto picture = [] { return Texture::FromBitmap(Gradient(8)); };
    const auto likeWindow = [&] {
        const TexturePtr target = Texture::CreateTarget(8, 8);
        Cover(Device::Current(), *target, *picture());
        return target;
    };
    // Filled with pure blue, which the gradient, whose blue is 0.5, never contains, so a pixel not
    // copied can be told from a copied one.
    const auto blankPicture = [] { return Texture::FromBitmap(Bitmap(8, 8, Blue)); };
    const auto blankLikeWindow = [] {
        const TexturePtr target = Texture::CreateTarget(8, 8);
        Cover(Device::Current(), *target, *Plain(Blue));
        return target;
    };
    const Case cases[] = {
        {"between pictures", picture, blankPicture},
        {"between pictures laid out like a window", likeWindow, blankLikeWindow},
    };
    // From a corner past the source's right edge and into one past the target's bottom edge.
    const PixelRect region{5, 1, 4, 3};
    const glm::ivec2 to{1, 6};
    Device& device = Device::Current();
    for (const Case& test : cases)
    {
        const TexturePtr source = test.source(), target = test.target();
        const Bitmap from = device.Read(*source);
        device.Copy(*source, region, *target, to);
        const Bitmap copied = device.Read(*target);
        // Regions count rows from the bottom, read pictures from the top.
        for (int y = 0; y < 8; ++y)
        {
            for (int x = 0; x < 8; ++x)
            {
                // Goes back from a target pixel to the source pixel it would come from: (1, 6)
                // gives (5, 1) and (3, 7) gives (7, 2), both copied, while (4, 6) gives (8, 1),
                // outside the source. So three columns and two rows are copied out of the four by
                // three asked for.
                const glm::ivec2 at = glm::ivec2(x, y) - to + glm::ivec2(region.x, region.y);
                const bool isCopied = region.Intersection({0, 0, 8, 8}).Contains({at.x, at.y, 1, 1});
                EXPECT_THAT(copied.At(x, 7 - y), IsAbout(isCopied ? from.At(at.x, 7 - at.y) : Blue))
                    << test.name << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(DeviceTest, ACopyComesAfterTheDrawsBeforeItAndBeforeThoseAfter)
{
    Device& device = Device::Current();
    const TexturePtr target = Texture::CreateTarget(8, 8), kept = Texture::CreateTarget(8, 8);
    Cover(device, *target, *Plain(Red));
    device.Copy(*target, {0, 0, 8, 8}, *kept, {0, 0});
    Cover(device, *target, *Plain(Blue));
    // Only the left half is put back. It would come out blue had the first copy waited until after
    // the blue draw, and green had this one waited until after the green draw.
    device.Copy(*kept, {0, 0, 4, 8}, *target, {0, 0});
    Cover(device, *kept, *Plain(Green));

    const Bitmap restored = device.Read(*target);
    EXPECT_THAT(restored.At(1, 4), IsAbout(Red));
    EXPECT_THAT(restored.At(6, 4), IsAbout(Blue));
    EXPECT_THAT(device.Read(*kept).At(1, 4), IsAbout(Green));
}

TEST_F(DeviceTest, ACopyFromATextureHeldOtherwiseConvertsItsTexels)
{
    Device& device = Device::Current();
    const std::vector<std::uint8_t> alpha(64, 128);
    const TexturePtr mask = Texture::FromRawData(8, 8, TextureFormat::Alpha8, alpha), target = Plain(Blue);
    // Fills the middle 2 x 2 of a 4 x 4 target, which is the same whether rows are counted from
    // the top or the bottom; the corner stays blue. A coverage of 128 out of 255 reads as about
    // 0.5.
    device.Copy(*mask, {0, 0, 2, 2}, *target, {1, 1});
    const Bitmap copied = device.Read(*target);
    // Its one channel is red, unswizzled, as a blit reads it.
    EXPECT_THAT(copied.At(2, 2), IsAbout(Color{0.5f, 0, 0, 1}));
    EXPECT_THAT(copied.At(0, 0), IsAbout(Blue));
}

}

}

/*
 * Follows a picture from file bytes to texels on the device: decoding, preparing, uploading,
 * drawing and reading back. Small helpers build the inputs, as bitmaps, PNG and JPEG files or
 * altered headers, and the tests compare what comes out with values worked out by hand or by a
 * plain texel loop. Graphics::ReadPixels brings texels back, and some tests call it midway to get
 * past the upload before they go on. TextureStorage::preparesBlueFirst is static and so shared;
 * where the order matters, it is set just before each texture is made.
 */
#include "Engine/Data/Checksum.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/RenderTest.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextureStorage.h"

#include <spng.h>
#include <turbojpeg.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <random>

namespace Engine
{

namespace
{

using TextureTest = RenderTest;

Bitmap RedOverBlue()
{
    // Row 0 of a bitmap is its top row, so red lies above blue and a flipped picture shows at
    // once.
    Bitmap bitmap(1, 2, Blue);
    bitmap.Set(0, 0, Red);
    return bitmap;
}

TEST_F(TextureTest, PngSurvivesARoundTripAndDamagedFilesAreRefused)
{
    Bitmap bitmap = RedOverBlue();
    EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng()), bitmap);
    // The first round trip is of an opaque bitmap; this translucent texel makes the second file
    // carry alpha too.
    bitmap.Set(0, 1, Green.WithAlpha(0.5f));
    const std::string file = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(file), bitmap);

    // Nothing at all, a PNG cut at 40 bytes, just past its signature and IHDR (8 + 25 = 33), and a
    // JPEG signature with no JPEG behind it.
    for (const std::string& damaged : {std::string(), file.substr(0, 40), std::string("\xFF\xD8\xFF junk")})
        EXPECT_FALSE(Bitmap::Decode(damaged));
    // The argument holds the file's bytes, not a path, so this is a picture of four meaningless
    // bytes.
    EXPECT_FALSE(Texture::FromFile("junk"));
}

// JPEG drops alpha and is lossy, so tests compare such a file with its own decoded picture, not
// with the bitmap given here.
std::string JpegOf(const Bitmap& bitmap)
{
    const std::unique_ptr<void, decltype(&tjDestroy)> context(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // With a null buffer and no flags, TurboJPEG allocates the output itself, so it has to be
    // released with tjFree once copied. The pitch of 0 stands for rows packed without padding.
    tjCompress2(context.get(), bitmap.pixels.data(), bitmap.width, 0, bitmap.height, TJPF_RGBA, &bytes, &size,
                TJSAMP_420, 90, 0);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    tjFree(bytes);
    return file;
}

/// A PNG file of the picture's colour channels, alpha too where the type has it, with an interlacing or a transparent
/// colour where given.
std::string PngOf(const Bitmap& bitmap, std::uint8_t colourType, std::uint8_t interlacing,
                  std::optional<Color> transparent = std::nullopt)
{
    const std::size_t channels = colourType == SPNG_COLOR_TYPE_TRUECOLOR ? 3 : 4;
    std::vector<std::uint8_t> rows;
    // Pixels are four bytes each, red first; for a true colour file the first three of every four
    // are kept, so rows.size() matches what the header promises the encoder.
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4)
        rows.insert(rows.end(), &bitmap.pixels[at], &bitmap.pixels[at] + channels);
    std::string file;
    // Called by the encoder for each piece of output; returning 0 reports success and lets it go
    // on.
    const auto append = [](spng_ctx*, void* out, void* bytes, std::size_t size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
        return 0;
    };
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_set_png_stream(context.get(), append, &file);
    spng_ihdr header{.width = static_cast<std::uint32_t>(bitmap.width),
                     .height = static_cast<std::uint32_t>(bitmap.height),
                     .bit_depth = 8,
                     .color_type = colourType,
                     .interlace_method = interlacing};
    spng_set_ihdr(context.get(), &header);
    // The transparent colour goes in after the header, whose colour type decides whether one is
    // allowed, and before encoding, which writes the chunks out.
    if (transparent)
    {
        // Adding 0.5 before truncating gives back the exact byte, where a product such as
        // 126.99999 would otherwise fall to 126. The colour must match a texel's exactly to make
        // it transparent.
        const auto level = [](float channel) { return static_cast<std::uint16_t>(channel * 255 + 0.5f); };
        spng_trns trns{.red = level(transparent->r), .green = level(transparent->g), .blue = level(transparent->b)};
        spng_set_trns(context.get(), &trns);
    }
    const int error = spng_encode_image(context.get(), rows.data(), rows.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    EXPECT_EQ(error, 0) << spng_strerror(error);
    return file;
}

/// Rows and columns of their own colours, the top three rows translucent unless it is opaque, of a size that no
/// interlacing pass fills alone.
Bitmap RowsAndColumns(bool isOpaque)
{
    Bitmap picture(13, 11);
    for (int y = 0; y < picture.height; ++y)
    {
        // At (4, 5) this gives 4/12 red, 5/10 green, 9 % 3 = 0 blue and alpha 1. Red grows with
        // the column and green with the row, so a swapped, flipped or shifted texel shows as a
        // difference.
        for (int x = 0; x < picture.width; ++x)
            picture.Set(x, y, Color(x / 12.0f, y / 10.0f, (x + y) % 3 / 2.0f, y < 3 && !isOpaque ? 0.5f : 1));
    }
    return picture;
}

// Works on its own copy, exchanging bytes 0 and 2 of each pixel; green and alpha stay in place.
Bitmap WithRedAndBlueSwapped(Bitmap bitmap)
{
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4)
        std::swap(bitmap.pixels[at], bitmap.pixels[at + 2]);
    return bitmap;
}

/// The file with another size in its header, and nothing else changed: a PNG's IHDR, with its checksum, or a JPEG's
/// frame header.
std::string WithHeaderSize(std::string file, PixelSize size)
{
    // Writes the value's lowest bytes with the highest first, as both formats store numbers: 8192
    // in four bytes becomes 0, 0, 0x20, 0.
    const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int index = 0; index < bytes; ++index)
            file[at + index] = static_cast<char>(value >> ((bytes - 1 - index) * 8) & 0xFFu);
    };
    if (file.starts_with("\x89PNG"))
    {
        // A PNG has 8 bytes of signature, 4 of chunk length and 4 of chunk type, so the width is
        // at 16 and the height at 20.
        put(16, static_cast<std::uint32_t>(size.width), 4);
        put(20, static_cast<std::uint32_t>(size.height), 4);
        // The checksum covers the chunk's type and its 13 bytes of data, 17 from byte 12, and is
        // stored right after them at 29. It has to be worked out after both sizes are written, or
        // the header would be refused as damaged.
        put(29, Crc32(0, std::string_view(file).substr(12, 17)), 4);
        return file;
    }
    // After the two marker bytes come two of length and one of sample precision, so the height is
    // at 5 and the width at 7, in the reverse order of a PNG.
    const std::size_t frame = file.find("\xFF\xC0");
    put(frame + 5, static_cast<std::uint32_t>(size.height), 2);
    put(frame + 7, static_cast<std::uint32_t>(size.width), 2);
    return file;
}

TEST_F(TextureTest, APictureLargerThanItsPlaceShowsIsRefusedFromItsHeaderBeforeItIsDecoded)
{
    const Bitmap picture(30, 20, Red);
    const std::string png = picture.EncodePng(), jpeg = JpegOf(picture);
    struct Case
    {
        std::string file;
        // The size limit is inclusive and holds for width and height separately: 30 x 20 fits into
        // 30 x 20, but not into 29 x 20 or 30 x 19.
        PixelSize largest;
        bool isTaken;
    };
    const Case cases[] = {
        {png, {30, 20}, true},
        {png, {29, 20}, false},
        {png, {30, 19}, false},
        {jpeg, {30, 20}, true},
        {jpeg, {30, 19}, false},
        // Headers that ask for 256 MB from a few hundred bytes: refused by their place, and taken, to be decoded only
        // when drawn, by one that has room for anything.
        {WithHeaderSize(png, {8192, 8192}), {720, 720}, false},
        {WithHeaderSize(jpeg, {8192, 8192}), {720, 720}, false},
        {WithHeaderSize(png, {8192, 8192}), Texture::AnySize, true},
        {WithHeaderSize(jpeg, {8192, 8192}), Texture::AnySize, true},
    };
    for (const auto& [file, largest, isTaken] : cases)
    {
        SCOPED_TRACE(fmt::format("{} bytes in {} x {}", file.size(), largest.width, largest.height));
        const TexturePtr texture = Texture::Create();
        EXPECT_EQ(texture->Load(file, largest), isTaken);
        // A newly created texture is expected to be no wider than one texel, so a greater width
        // tells that Load took on the picture's size.
        EXPECT_EQ(texture->Width() > 1, isTaken) << "a picture refused leaves the texture as it was";
        EXPECT_EQ(Texture::FromFile(file, largest) != nullptr, isTaken);
    }
}

TEST_F(TextureTest, APictureReadBottomRowOrBlueFirstHoldsTheTexelsOfOneReadTopAndRedFirst)
{
    const Bitmap picture = RowsAndColumns(false), opaque = RowsAndColumns(true);
    const std::string png = picture.EncodePng();
    const std::string interlaced = PngOf(picture, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, SPNG_INTERLACE_ADAM7);
    const std::string interlacedOpaque = PngOf(opaque, SPNG_COLOR_TYPE_TRUECOLOR, SPNG_INTERLACE_ADAM7);
    for (const std::string& file : {png, opaque.EncodePng(), interlaced, interlacedOpaque, JpegOf(opaque)})
    {
        // The plain decoding is the reference for the other orders, so the loss in a JPEG plays no
        // part in the comparison.
        const std::optional<Bitmap> asRead = Bitmap::Decode(file);
        ASSERT_TRUE(asRead);
        for (const auto [order, channels] : {std::pair(RowOrder::BottomFirst, ChannelOrder::RedFirst),
                                             {RowOrder::TopFirst, ChannelOrder::BlueFirst},
                                             {RowOrder::BottomFirst, ChannelOrder::BlueFirst}})
        {
            // Flipping rows and swapping channels are independent, so the expected picture can be
            // built from the reference in either sequence.
            Bitmap expected = channels == ChannelOrder::BlueFirst ? WithRedAndBlueSwapped(*asRead) : *asRead;
            if (order == RowOrder::BottomFirst)
                expected.FlipRows();
            EXPECT_EQ(Bitmap::Decode(AsBytes(file), order, channels), expected)
                << file.size() << " " << (order == RowOrder::BottomFirst) << (channels == ChannelOrder::BlueFirst);
        }
    }
    for (const std::string& file : {png, interlaced})
    {
        // The last 12 bytes of a PNG are its end chunk, so cutting 20 also takes 8 from the chunk
        // before it. The damage shows only late in decoding, and the file must still be refused.
        const std::string cut = file.substr(0, file.size() - 20);
        EXPECT_FALSE(Bitmap::Decode(AsBytes(cut), RowOrder::BottomFirst));
        EXPECT_FALSE(Bitmap::Decode(AsBytes(cut), RowOrder::BottomFirst, ChannelOrder::BlueFirst));
    }
}

TEST_F(TextureTest, OnlyAFileWithoutAlphaOrATransparentColourIsKnownOpaqueAndItsTexelsAreThoseOfItsDecodedPicture)
{
    const Bitmap picture = RowsAndColumns(false), opaque = RowsAndColumns(true);
    struct Case
    {
        std::string file;
        bool mayHoldAlpha;
    };
    // The answer hangs on what the file declares, not on its pixels: an alpha channel filled with
    // 255, or a transparent colour beside three channels, still counts as possible alpha.
    const Case cases[] = {
        {picture.EncodePng(), true},
        {PngOf(opaque, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, SPNG_INTERLACE_NONE), true},
        {PngOf(opaque, SPNG_COLOR_TYPE_TRUECOLOR, SPNG_INTERLACE_NONE, opaque.At(4, 5)), true},
        {opaque.EncodePng(), false},
        {PngOf(opaque, SPNG_COLOR_TYPE_TRUECOLOR, SPNG_INTERLACE_ADAM7), false},
        {JpegOf(opaque), false},
        {JpegOf(Bitmap(24, 24, Red)), false},
    };
    for (const auto& [file, mayHoldAlpha] : cases)
    {
        EXPECT_EQ(Bitmap::MayHoldAlpha(AsBytes(file)), mayHoldAlpha) << file.size();
        const std::optional<Bitmap> decoded = Bitmap::Decode(file);
        ASSERT_TRUE(decoded);
        // The rule runs one way only: a file known to be opaque must decode opaque, but one that
        // may hold alpha can turn out opaque as well.
        EXPECT_TRUE(mayHoldAlpha || decoded->IsOpaque()) << file.size();
        // Prepared red first, or blue first as the device holds it, the device holds the texels of the decoded
        // picture, and the colour of its plain middle.
        for (const bool blueFirst : {false, true})
        {
            // Set again for the second texture below, so that both are prepared in the same order
            // whatever happens to the shared flag in between.
            TextureStorage::preparesBlueFirst = blueFirst;
            const TexturePtr fromFile = Texture::FromFile(file);
            EXPECT_EQ(fromFile->Storage().IsOpaque(), decoded->IsOpaque()) << file.size() << " " << blueFirst;
            // Texel (6, 5) is the middle of a 13 x 11 picture. The result is an optional, so the
            // comparison below also demands that both textures agree on whether there is an
            // answer.
            const std::optional<Color> plain = fromFile->Storage().PlainColourOf({6, 5, 1, 1});
            TextureStorage::preparesBlueFirst = blueFirst;
            const TexturePtr fromBitmap = Texture::FromBitmap(*decoded);
            EXPECT_EQ(plain, fromBitmap->Storage().PlainColourOf({6, 5, 1, 1})) << file.size() << " " << blueFirst;
            EXPECT_EQ(Graphics::ReadPixels(fromFile), Graphics::ReadPixels(fromBitmap))
                << file.size() << " " << blueFirst;
        }
    }
    // For bytes that cannot be told, the answer is the cautious one, that there may be alpha. The
    // last of these ends within the header, which takes 33 bytes with the signature.
    for (const std::string& notOne : {std::string(), std::string("junk"), picture.EncodePng().substr(0, 20)})
        EXPECT_TRUE(Bitmap::MayHoldAlpha(AsBytes(notOne))) << notOne.size();
}

/// Leaves blocks of that size filled with the byte and free, for the next ones of that size to take.
void LeaveFreed(std::size_t bytes, std::uint8_t fill)
{
    constexpr int Blocks = 8;
    // The pointers are volatile so that the compiler cannot see that what is freed is what was
    // filled, and drop the filling or the allocation as having no effect.
    std::array<std::uint8_t* volatile, Blocks> blocks{};
    for (auto& block : blocks)
    {
        block = static_cast<std::uint8_t*>(std::malloc(bytes));
        std::memset(block, fill, bytes);
    }
    // Freed only once all are taken; freeing each in turn could hand the same block out eight
    // times.
    for (auto& block : blocks)
        std::free(block);
}

TEST_F(TextureTest, ADecodedPictureIsWrittenWholeWhateverTheMemoryItTakesHeld)
{
    const Bitmap picture = RowsAndColumns(false), opaque = RowsAndColumns(true);
    const std::string jpeg = JpegOf(opaque);
    const std::string files[] = {
        picture.EncodePng(),
        opaque.EncodePng(),
        PngOf(picture, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, SPNG_INTERLACE_ADAM7),
        PngOf(opaque, SPNG_COLOR_TYPE_TRUECOLOR, SPNG_INTERLACE_ADAM7),
        PngOf(opaque, SPNG_COLOR_TYPE_TRUECOLOR, SPNG_INTERLACE_NONE, opaque.At(4, 5)),
        jpeg,
        // Cut short, it is still shown, its missing part filled in by the decoder.
        jpeg.substr(0, jpeg.size() - 16),
    };
    // The size of a decoded picture's pixels, 13 x 11 x 4 = 572 bytes, so that the freed blocks
    // suit the decoder's own allocation.
    const std::size_t bytes = static_cast<std::size_t>(picture.width) * picture.height * 4;
    for (const std::string& file : files)
    {
        for (const RowOrder order : {RowOrder::TopFirst, RowOrder::BottomFirst})
        {
            for (const ChannelOrder channels : {ChannelOrder::RedFirst, ChannelOrder::BlueFirst})
            {
                // A byte that decoding leaves unwritten would be 0 in the first picture and 255 in
                // the second, so comparing the two finds it without knowing the right value.
                LeaveFreed(bytes, 0);
                const std::optional<Bitmap> overZeros = Bitmap::Decode(AsBytes(file), order, channels);
                LeaveFreed(bytes, 0xFF);
                const std::optional<Bitmap> overOnes = Bitmap::Decode(AsBytes(file), order, channels);
                ASSERT_TRUE(overZeros && overOnes) << file.size();
                EXPECT_EQ(*overZeros, *overOnes) << file.size() << " " << int(order) << " " << int(channels);
            }
        }
    }
}

TEST_F(TextureTest, ATextureFilledLaterShowsAtItsNewSizeAndUpright)
{
    const TexturePtr texture = Texture::Create();
    // Without blending between the two rows, each half of the sprite shows one pure colour.
    texture->filter = TextureFilter::Point;
    // The sprite is made while the texture is still without a picture, so it has to follow the
    // size that Load brings later.
    canvas->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(texture, 1));
    EXPECT_THAT(Seen({0, 80}), IsAbout(Color::Black()));

    ASSERT_TRUE(texture->Load(RedOverBlue().EncodePng()));
    // Red is the top row of the picture and must show above the centre, blue below it.
    EXPECT_THAT(Seen({0, 80}), IsAbout(Red));
    EXPECT_THAT(Seen({0, -80}), IsAbout(Blue));
}

TEST_F(TextureTest, RegionsAreUpdatedBeforeAndAfterTheUpload)
{
    const TexturePtr texture = Texture::Create(3, 2, TextureFormat::Alpha8);
    const std::array<std::uint8_t, 2> coverage{255, 128};
    // The region is one texel wide and two high, so the second byte lands at (0, 1): 128 / 255 is
    // about half coverage, and this format reads back as white with that alpha.
    texture->Append({0, 0, 1, 2}, coverage);
    EXPECT_THAT(Graphics::ReadPixels(texture).At(0, 1), IsAbout(Color::White().WithAlpha(0.5f)));

    // Now the same two bytes form a row, at (1, 0) and (2, 0). Texel (1, 1) was never written and
    // must stay clear.
    texture->Update({1, 0, 2, 1}, coverage);
    const Bitmap read = Graphics::ReadPixels(texture);
    EXPECT_THAT(read.At(1, 0), IsAbout(Color::White()));
    EXPECT_THAT(read.At(1, 1), IsAbout(Color::Clear()));
    // Columns 2 and 3 are asked for, but the texture has only 0 to 2.
    EXPECT_THROW(texture->Update({2, 0, 2, 1}, coverage), std::out_of_range);
}

TEST_F(TextureTest, RawFormatsAreReadAndShortDataIsRefused)
{
    struct Case
    {
        TextureFormat format;
        std::vector<std::uint8_t> block;
        // How many copies of the block fill 8 x 8 texels: 64 where a block is one texel, 4 where
        // it covers 4 x 4.
        int blocks;
        Color expected;
    };
    const Case cases[] = {
        {TextureFormat::Rgba32, {0, 255, 0, 128}, 64, Green.WithAlpha(0.5f)},
        {TextureFormat::Etc2Rgb, {0xFF, 0, 0, 0, 0, 0, 0, 0}, 4, Red},
        {TextureFormat::Etc2Rgba8, {128, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0}, 4, Blue.WithAlpha(0.5f)},
        {TextureFormat::PvrtcRgb4, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0xFC, 0x1F, 0x80}, 4, Blue},
        {TextureFormat::PvrtcRgba4, {0, 0, 0, 0, 0, 0x4F, 0x1F, 0x80}, 4, Red.WithAlpha(0.53f)},
    };
    for (const Case& test : cases)
    {
        std::vector<std::uint8_t> data;
        for (int i = 0; i < test.blocks; ++i)
            data.insert(data.end(), test.block.begin(), test.block.end());
        EXPECT_THAT(Graphics::ReadPixels(Texture::FromRawData(8, 8, test.format, data)).At(3, 5),
                    IsAbout(test.expected));
        // One byte less than the format needs at this size is enough to give no texture.
        data.pop_back();
        EXPECT_FALSE(Texture::FromRawData(8, 8, test.format, data));
    }
}

TEST_F(TextureTest, WhereTwoRegionsDifferIsFoundBeforeTheUploadAndRememberedAfter)
{
    // Two frames of 4 x 5 side by side, the right one with two texels changed, and one by a step.
    Bitmap bitmap(8, 5, Green);
    bitmap.Set(5, 1, Red);
    bitmap.Set(7, 3, Red.WithAlpha(0.5f));
    bitmap.Set(6, 4, Color(0, 254 / 255.0f, 0, 1));
    const TexturePtr texture = Texture::FromBitmap(bitmap);
    const PixelRect left{0, 0, 4, 5}, right{4, 0, 4, 5};
    struct Case
    {
        PixelRect one, other;
        int tolerance;
        // Relative to the regions' own corner. An empty rectangle means no difference, while no
        // value means that the two cannot be compared.
        std::optional<PixelRect> difference;
    };
    // Within the right frame the changed texels are (1, 1), (3, 3) and (2, 4), which span columns
    // 1 to 3 and rows 1 to 4, hence {1, 1, 3, 4}. The last is off by a single step of green, so a
    // tolerance of 1 drops it and the height falls to 3. The final two cases have no answer: one
    // region is narrower than the other, and one reaches column 8 of a texture 8 wide.
    const Case cases[] = {
        {left, right, 0, PixelRect{1, 1, 3, 4}},
        {left, right, 1, PixelRect{1, 1, 3, 3}},
        {right, left, 1, PixelRect{1, 1, 3, 3}},
        {left, left, 0, PixelRect{}},
        {{0, 3, 4, 2}, {4, 3, 4, 2}, 0, PixelRect{2, 0, 2, 2}},
        {{0, 3, 4, 2}, {4, 3, 4, 2}, 255, PixelRect{}},
        {left, {4, 0, 3, 5}, 0, std::nullopt},
        {left, {5, 0, 4, 5}, 0, std::nullopt},
    };
    for (const auto& [one, other, tolerance, difference] : cases)
        EXPECT_EQ(texture->DifferenceBetween(one, other, tolerance), difference) << one.y << other.x << tolerance;

    // From here on only answers already given are known: tolerance 1 was asked above and is
    // repeated, tolerance 2 was not and has none.
    Graphics::ReadPixels(texture);
    EXPECT_EQ(texture->DifferenceBetween(left, right, 1), (PixelRect{1, 1, 3, 3}));
    EXPECT_EQ(texture->DifferenceBetween(left, right, 2), std::nullopt);

    // Both regions lie within these 8 x 8 texels, so it is the compressed format that leaves the
    // question without an answer.
    const std::vector<std::uint8_t> compressed(16 * 8, 0);
    EXPECT_EQ(Texture::FromRawData(8, 8, TextureFormat::Etc2Rgb, compressed)->DifferenceBetween(left, right),
              std::nullopt);
}

/// Of each column's colour at each row's alpha, the pixels that are wrong once premultiplied as the device holds them.
int WronglyPremultiplied(int width, int height)
{
    // Over 256 columns each of the three channels runs through every byte value, in a different
    // sequence, so a mixed-up channel gives itself away.
    const auto red = [](int column) { return column % 256; };
    const auto green = [](int column) { return 255 - column % 256; };
    const auto blue = [](int column) { return (column ^ 0x5A) % 256; };
    // A single row is opaque, which also avoids dividing by zero. With 256 rows the alpha equals
    // the row; with 3 rows it is 0, 127 and 255.
    const auto alphaOf = [&](int row) { return height == 1 ? 255 : row * 255 / (height - 1); };
    Bitmap bitmap(width, height);
    for (int row = 0; row < height; ++row)
    {
        for (int column = 0; column < width; ++column)
        {
            std::uint8_t* pixel = &bitmap.pixels[(static_cast<std::size_t>(row) * width + column) * 4];
            for (const auto [channel, value] : {std::pair(0, red(column)), {1, green(column)}, {2, blue(column)}})
                pixel[channel] = static_cast<std::uint8_t>(value);
            pixel[3] = static_cast<std::uint8_t>(alphaOf(row));
        }
    }
    const TexturePtr texture = Texture::FromBitmap(bitmap);
    // Copied as the device holds it, blue first.
    const TexturePtr target = Texture::CreateTarget(width, height);
    std::vector<std::uint32_t> read(static_cast<std::size_t>(width) * height);
    Device::Current().Copy(*texture, {0, 0, width, height}, *target, {0, 0});
    Device::Current().ReadLikeWindow(*target, {0, 0, width, height}, read.data(), width);
    int wrong = 0;
    for (std::size_t index = 0; index < read.size(); ++index)
    {
        // The colours depend on the column alone and the alpha is taken from the pixel read, so
        // the comparison does not depend on which row comes first.
        const int column = static_cast<int>(index % width), alpha = static_cast<int>(read[index] >> 24);
        // Adding 127 rounds to the nearest step: 100 at alpha 127 is 12700 / 255 = 49.8, and
        // (12700 + 127) / 255 gives 50. As 255 is odd, no product lies exactly halfway.
        const auto premultiplied = [&](int value) { return static_cast<std::uint32_t>((value * alpha + 127) / 255); };
        const std::uint32_t expected = (static_cast<std::uint32_t>(alpha) << 24) | premultiplied(red(column)) << 16 |
                                       premultiplied(green(column)) << 8 | premultiplied(blue(column));
        wrong += read[index] == expected ? 0 : 1;
    }
    return wrong;
}

TEST_F(TextureTest, EveryChannelIsPremultipliedByItsAlphaToTheNearestStep)
{
    // Prepared red first, it is swapped at the upload; blue first, as the device holds it, it is sent as it is.
    for (const bool blueFirst : {false, true})
    {
        // Every value at every alpha, and a few pixels that make no whole block of them.
        TextureStorage::preparesBlueFirst = blueFirst;
        EXPECT_EQ(WronglyPremultiplied(256, 256), 0) << blueFirst;
        TextureStorage::preparesBlueFirst = blueFirst;
        EXPECT_EQ(WronglyPremultiplied(7, 3), 0) << blueFirst;

        // Updated once prepared, before the upload; and its plain middle told red first.
        TextureStorage::preparesBlueFirst = blueFirst;
        const TexturePtr updated = Texture::FromBitmap(RedOverBlue());
        // Prepares the texels ahead of the update, so the bytes below, given red first, have to be
        // fitted into texels already in the prepared order.
        updated->Decode();
        const std::array<std::uint8_t, 4> green{0, 255, 0, 255};
        updated->Update({0, 0, 1, 1}, green);
        const Bitmap read = Graphics::ReadPixels(updated);
        EXPECT_THAT(read.At(0, 0), IsAbout(Green)) << blueFirst;
        EXPECT_THAT(read.At(0, 1), IsAbout(Blue)) << blueFirst;
        TextureStorage::preparesBlueFirst = blueFirst;
        const TexturePtr plain = Texture::FromBitmap(Bitmap(3, 3, Red));
        EXPECT_THAT(plain->Storage().PlainColourOf({0, 0, 3, 3}), testing::Optional(IsAbout(Red))) << blueFirst;
    }

    Bitmap translucent(4, 4, Green);
    EXPECT_TRUE(Texture::FromBitmap(translucent)->Storage().IsOpaque());
    // One texel below full alpha, the very last, is enough to make the whole picture translucent.
    translucent.Set(3, 3, Green.WithAlpha(0.9f));
    EXPECT_FALSE(Texture::FromBitmap(translucent)->Storage().IsOpaque());

    // A whole block of clear texels of no colour, as a figure's margins, stays clear and leaves the picture
    // translucent, beside opaque ones or clear ones of a colour.
    for (const auto [blueFirst, beside] : {std::pair(false, Green), {true, Green}, {true, Red.WithAlpha(0)}})
    {
        Bitmap margins(40, 2, Green);
        // Row 1 holds 16 clear texels, 16 of the neighbouring colour and 8 green ones; row 0 stays
        // green throughout.
        for (int x = 0; x < 32; ++x)
            margins.Set(x, 1, x < 16 ? Color::Clear() : beside);
        TextureStorage::preparesBlueFirst = blueFirst;
        const TexturePtr texture = Texture::FromBitmap(margins);
        EXPECT_FALSE(texture->Storage().IsOpaque()) << blueFirst;
        const Bitmap read = Graphics::ReadPixels(texture);
        // Premultiplied by an alpha of 0, red loses its colour, so it reads back as clear as the
        // texels that never had one.
        const Color besideSeen = beside.a == 0 ? Color::Clear() : beside;
        for (const auto [x, y, expected] : {std::tuple(0, 1, Color::Clear()),
                                            {15, 1, Color::Clear()},
                                            {16, 1, besideSeen},
                                            {31, 1, besideSeen},
                                            {32, 1, Green},
                                            {0, 0, Green},
                                            {39, 0, Green}})
            EXPECT_THAT(read.At(x, y), IsAbout(expected)) << blueFirst << " " << x << " " << y;
    }
}

TEST_F(TextureTest, EachBandOfAPictureHoldsEveryTexelOfItsRowsThatIsNotClearAndReachesOneOnEachSide)
{
    // Rows shown in runs of any length and place, some of the faintest alpha, at widths on and off eight texels.
    std::mt19937 random(7);
    // From 0 to end - 1, so end has to be at least 1. The fixed seed makes a failure repeatable.
    const auto below = [&](int end) { return std::uniform_int_distribution(0, end - 1)(random); };
    for (const int width : {1, 5, 8, 9, 16, 23, 37, 64})
    {
        Bitmap picture(width, 70);
        for (int y = 0; y < picture.height; ++y)
        {
            // The end is exclusive and never passes the width: first + 1 + (width - first - 1) is
            // the most it can be.
            const int first = below(width), end = first + 1 + below(width - first);
            for (int x = first; x < end && below(3) > 0; x += 1 + below(9))
                picture.Set(x, y, Red.WithAlpha(below(2) ? 1 / 255.0f : 0.5f));
        }
        const TexturePtr texture = Texture::FromBitmap(picture);
        texture->Storage().Prepare();
        const std::span<const PixelRect> bands = texture->Storage().ShownBands();
        // From the bottom row.
        const auto isShown = [&](int x, int y) {
            // Bands count rows from the bottom and the bitmap from the top, so y = 0 is bitmap row
            // 69 here. The alpha byte itself is returned, and even an alpha of 1 counts as shown.
            return picture.pixels[((picture.height - 1 - y) * width + x) * 4 + 3];
        };
        const auto showsAny = [&](PixelRect area) {
            for (int y = area.y; y < area.y + area.height; ++y)
            {
                for (int x = area.x; x < area.x + area.width; ++x)
                {
                    if (isShown(x, y))
                        return true;
                }
            }
            return false;
        };
        for (int y = 0; y < picture.height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const bool inBand =
                    std::ranges::any_of(bands, [&](PixelRect band) { return band.Contains({x, y, 1, 1}); });
                // No shown texel may be outside all bands, since one left out would be missing
                // when only bands are drawn; clear texels may be inside.
                EXPECT_TRUE(!isShown(x, y) || inBand) << width << " " << x << " " << y;
            }
        }
        for (const PixelRect& band : bands)
        {
            const int right = band.x + band.width - 1, top = band.y + band.height - 1;
            // Each band has to be tight: its first and last column and its first and last row must
            // all hold a shown texel, so none of its sides could move inwards.
            EXPECT_TRUE(showsAny({band.x, band.y, 1, band.height}) && showsAny({right, band.y, 1, band.height}) &&
                        showsAny({band.x, band.y, band.width, 1}) && showsAny({band.x, top, band.width, 1}))
                << width << " " << band.x << " " << band.y << " " << band.width << " " << band.height;
        }
    }
}

/// For each band of sixteen rows from the bottom of the shown texels, the widest run of columns, the leftmost of the
/// widest, whose texels are opaque in its rows and the row on either side, found texel by texel.
std::vector<PixelRect> WidestOpaqueRuns(const Bitmap& picture, PixelRect shown)
{
    // From the bottom row.
    const auto isOpaque = [&](int x, int y) {
        return picture.pixels[((picture.height - 1 - y) * picture.width + x) * 4 + 3] == 255;
    };
    std::vector<PixelRect> runs;
    for (int bottom = shown.y; bottom < shown.y + shown.height; bottom += 16)
    {
        // The last band may be shorter: 40 rows from row 5 give 5 to 20, 21 to 36 and 37 to 44.
        const int top = std::min(bottom + 16, shown.y + shown.height);
        int best = 0, bestLeft = 0;
        for (int x = 0, run = 0; x < picture.width; ++x)
        {
            bool all = true;
            // Takes in one row below and one above the band, kept within the picture, so a column
            // counts only if it is opaque there too.
            for (int y = std::max(bottom - 1, 0); y < std::min(top + 1, picture.height); ++y)
                all = all && isOpaque(x, y);
            run = all ? run + 1 : 0;
            // Only a strictly wider run replaces the best, which keeps the leftmost of equals.
            // With columns 3 to 5 opaque, x = 5 has run = 3 and the left edge is 5 + 1 - 3 = 3.
            if (run > best)
                std::tie(best, bestLeft) = std::pair(run, x + 1 - run);
        }
        // A band without an opaque column adds nothing, so there can be fewer runs than bands.
        if (best > 0)
            runs.push_back({bestLeft, bottom, best, top - bottom});
    }
    return runs;
}

TEST_F(TextureTest, EachBandsWidestOpaqueRunIsTheOneFoundTexelByTexel)
{
    // Where a band of rows and the rows beside it start or end where the picture's shown bands do, a shown band that
    // only touches them narrows nothing: narrower rows just above, or just below.
    std::vector<Bitmap> figures;
    // With 15 clear rows the bands start at 15, 31 and 47. The second, with the rows beside it,
    // covers 30 to 47 and stops just short of the narrow rows from 48, so its run stays 20 wide.
    // With 1 clear row, the band from 17 looks down to row 16, just above the narrow rows that end
    // at 15.
    for (const auto [clear, narrowBelow] : {std::pair(15, false), {1, true}})
    {
        Bitmap figure(24, 80);
        for (int y = clear; y < 64; ++y)
        {
            const bool isNarrow = narrowBelow ? y < 16 : y >= 48;
            for (int x = isNarrow ? 8 : 2; x < (isNarrow ? 14 : 22); ++x)
                figure.Set(x, figure.height - 1 - y, Red);
        }
        figures.push_back(std::move(figure));
    }
    // Figures of rows opaque in a run of any place and length, translucent and clear about it, with rows and bands
    // of rows that show nothing, down to the picture's edges.
    std::mt19937 random(11);
    const auto below = [&](int end) { return std::uniform_int_distribution(0, end - 1)(random); };
    while (figures.size() < 200)
    {
        Bitmap figure(8 + below(60), 20 + below(200));
        // Each few rows of a width of their own about the waist, give or take a texel.
        const int waist = below(figure.width), clearBelow = below(40);
        // One width for every seven rows; the extra entry serves the rows left over when the
        // height is no multiple of 7.
        std::vector<int> widths(figure.height / 7 + 1);
        std::ranges::generate(widths, [&] { return below(figure.width); });
        for (int y = 0; y < figure.height - clearBelow; ++y)
        {
            // Leaves out about one row in forty, and rows 90 to 119 of each 120, a gap long enough
            // for a whole band of sixteen to show nothing.
            if (below(40) == 0 || (y / 30) % 4 == 3)
                continue;
            const int width = widths[y / 7] + below(2);
            // Reaches equally far to both sides before clamping: waist 10 and width 4 give columns
            // 6 to 14.
            const int first = std::max(0, waist - width), end = std::min(figure.width, waist + 1 + width);
            // About one texel in eighty is translucent, which splits the opaque run around it.
            for (int x = first; x < end; ++x)
                figure.Set(x, y, Red.WithAlpha(below(80) == 0 ? 0.5f : 1));
            if (first > 0 && below(2))
                figure.Set(first - 1, y, Red.WithAlpha(0.25f));
        }
        figures.push_back(std::move(figure));
    }
    for (std::size_t index = 0; index < figures.size(); ++index)
    {
        const TexturePtr texture = Texture::FromBitmap(figures[index]);
        TextureStorage& storage = texture->Storage();
        storage.Prepare();
        if (storage.IsOpaque())
            continue;
        // Has to hold before the value is dereferenced in the next step.
        ASSERT_TRUE(storage.ShownTexels()) << index;
        const std::vector<PixelRect> expected = WidestOpaqueRuns(figures[index], *storage.ShownTexels());
        // Number, sequence and extent must all agree, so the storage has to list its runs from the
        // bottom up and skip bands without one, as the texel loop does.
        EXPECT_TRUE(std::ranges::equal(storage.OpaqueRuns(), expected)) << index;
    }
}

TEST_F(TextureTest, EachBlitUsesTheValuesThatItsMaterialHadThen)
{
    const TexturePtr first = Texture::Create(2, 2), second = Texture::Create(2, 2);
    const MaterialPtr grey = Material::Create(Shader::GreyOut);
    Graphics::Blit(Texture::FromBitmap(Bitmap(4, 4, Green)), first, grey);
    // Changed between two blits that share the material. The expected 0.29 fits green's usual luma
    // weight of 0.587 halved once; had the first blit picked up 0.5 as well, it would be halved
    // twice, to about 0.15.
    grey->SetFloat("_Brightness", 0.5f);
    Graphics::Blit(first, second, grey);
    EXPECT_THAT(Graphics::ReadPixels(second).At(0, 0), IsAbout(Color{0.29f, 0.29f, 0.29f}));

    const MaterialPtr blur = Material::Create(Shader::GaussianBlur);
    blur->SetFloats("_Weights", std::array{0.5f, 0.25f});
    // Half the height is one whole row of this two-row picture. The top texel takes 0.5 from
    // itself, 0.25 from beyond the edge, where red continues, and 0.25 from the blue row below:
    // 0.75 red and 0.25 blue.
    blur->SetVector("_Offsets", {0, 0.5f, 0, 0});
    Graphics::Blit(Texture::FromBitmap(RedOverBlue()), first, blur);
    EXPECT_THAT(Graphics::ReadPixels(first).At(0, 0), IsAbout(Color{0.75f, 0, 0.25f}));
}

}

}

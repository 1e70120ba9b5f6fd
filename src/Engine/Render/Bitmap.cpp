/*
 * Reads PNG and JPEG files into four-byte pixels, writes pixels back as PNG, and does the
 * arithmetic of whole-pixel rectangles. Decoding keeps to one order: the size is measured and
 * checked, memory for it is set aside unwritten, and then one of two decoders fills it. Files are
 * told apart by their first bytes alone, and whatever is not a JPEG goes to the PNG reader. The
 * libraries' contexts sit in smart pointers, so early returns release them too.
 */
#include "Engine/Render/Bitmap.h"

#include <spng.h>
#include <turbojpeg.h>

#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine
{

namespace
{

using Bytes = std::span<const std::uint8_t>;
using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

std::uint8_t ToByte(float channel)
{
    // The added half rounds to the nearest byte, as the cast alone cuts off: 0.5 gives 127.5, then
    // 128.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

bool IsJpeg(Bytes file)
{
    return file.size() > 2 && file[0] == 0xFF && file[1] == 0xD8;
}

// The context reads from the caller's bytes and takes no copy, so they must outlive it.
PngContext OpenPng(Bytes file)
{
    PngContext context(spng_ctx_new(0), spng_ctx_free);
    spng_set_png_buffer(context.get(), file.data(), file.size());
    return context;
}

PixelSize MeasurePng(Bytes file)
{
    spng_ihdr header{};
    // A failed header read gives zero by zero, which `Measure` refuses.
    if (spng_get_ihdr(OpenPng(file).get(), &header) != 0)
        return {};
    return {static_cast<int>(header.width), static_cast<int>(header.height)};
}

PixelSize MeasureJpeg(Bytes file)
{
    const JpegContext context(tjInitDecompress(), tjDestroy);
    PixelSize size;
    int sampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(context.get(), file.data(), file.size(), &size.width, &size.height, &sampling, &colorSpace))
        return {};
    return size;
}

std::uint8_t* RowOf(Bitmap& bitmap, std::uint32_t row, RowOrder order)
{
    // With four rows and the bottom one first, the picture's row 0 is stored as row 3.
    const std::uint32_t stored = order == RowOrder::BottomFirst ? bitmap.height - 1 - row : row;
    return bitmap.pixels.data() + static_cast<std::size_t>(stored) * bitmap.width * 4;
}

static_assert(std::endian::native == std::endian::little, "a pixel's word holds its first channel lowest");

/// Word by word, which the compiler takes several at a time.
void SwapRedAndBlue(std::span<std::uint8_t> pixels)
{
    for (std::size_t at = 0; at + 4 <= pixels.size(); at += 4)
    {
        std::uint32_t word = 0;
        std::memcpy(&word, &pixels[at], sizeof word);
        // Green and alpha stay while the outer two trade places: bytes 11 22 33 44 read as
        // 0x44332211, become 0x44112233 and are written as 33 22 11 44.
        word = (word & 0xFF00FF00u) | ((word >> 16) & 0xFFu) | ((word & 0xFFu) << 16);
        std::memcpy(&pixels[at], &word, sizeof word);
    }
}

bool DecodePng(Bytes file, Bitmap& bitmap, RowOrder order, ChannelOrder channels)
{
    const PngContext context = OpenPng(file);
    spng_ihdr header{};
    // Progressive decoding with no output buffer only sets the decoder up; the rows are fetched in
    // the loop below.
    if (spng_get_ihdr(context.get(), &header) != 0 ||
        spng_decode_image(context.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0)
        return false;
    // Row by row, each written where it stays and its channels swapped while it is in the caches; an interlaced
    // picture's passes fill each row a part at a time, so its channels are swapped once they are all in.
    const bool swapsEachRow = channels == ChannelOrder::BlueFirst && header.interlace_method == SPNG_INTERLACE_NONE;
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * 4;
    int status = 0;
    spng_row_info row{};
    while (status == 0 && (status = spng_get_row_info(context.get(), &row)) == 0)
    {
        std::uint8_t* const pixels = RowOf(bitmap, row.row_num, order);
        status = spng_decode_row(context.get(), pixels, rowBytes);
        // The last row comes with `SPNG_EOI` rather than zero, so it has to be swapped under that
        // status as well.
        if (swapsEachRow && (status == 0 || status == SPNG_EOI))
            SwapRedAndBlue({pixels, rowBytes});
    }
    // Any other status means that the data broke off or was damaged, and the half-filled bitmap is
    // given up.
    if (status != SPNG_EOI)
        return false;
    if (channels == ChannelOrder::BlueFirst && !swapsEachRow)
        SwapRedAndBlue(bitmap.pixels);
    return true;
}

bool PngMayHoldAlpha(Bytes file)
{
    const PngContext context = OpenPng(file);
    spng_ihdr header{};
    if (spng_get_ihdr(context.get(), &header) != 0 || header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
        header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)
        return true;
    // Without a transparent colour; any other answer leaves it unknown.
    spng_trns transparent{};
    // Only the answer that the chunk is absent proves the picture opaque; a chunk found or a read
    // that failed both count as possible alpha.
    return spng_get_trns(context.get(), &transparent) != SPNG_ECHUNKAVAIL;
}

bool DecodeJpeg(Bytes file, Bitmap& bitmap, RowOrder order, ChannelOrder channels)
{
    const JpegContext context(tjInitDecompress(), tjDestroy);
    // The scan limit bounds the work that a progressive file with a great many scans can ask for.
    const int flags = TJFLAG_LIMITSCANS | (order == RowOrder::BottomFirst ? TJFLAG_BOTTOMUP : 0);
    const auto decompress = [&] {
        return tjDecompress2(context.get(), file.data(), file.size(), bitmap.pixels.data(), bitmap.width, 0,
                             bitmap.height, channels == ChannelOrder::BlueFirst ? TJPF_BGRA : TJPF_RGBA, flags);
    };
    if (decompress() == 0)
        return true;
    // A warning means that the decoder went on past some damage, so there is a picture to show; a
    // fatal error leaves none.
    if (tjGetErrorCode(context.get()) != TJERR_WARNING)
        return false;
    // A damaged file that is still shown may have stopped short of some rows: decoded again over zeros, those are
    // clear rather than whatever the memory held.
    std::ranges::fill(bitmap.pixels, 0);
    decompress();
    return true;
}

std::vector<std::uint8_t> WithoutAlpha(std::span<const std::uint8_t> rgba)
{
    // Two pixels of eight bytes become six, the fourth and eighth being dropped.
    std::vector<std::uint8_t> rgb(rgba.size() / 4 * 3);
    for (std::size_t pixel = 0; pixel < rgba.size() / 4; ++pixel)
        std::memcpy(&rgb[pixel * 3], &rgba[pixel * 4], 3);
    return rgb;
}

/// Its bytes are to be written whole by whoever made it.
Bitmap Unwritten(PixelSize size)
{
    Bitmap bitmap;
    bitmap.width = size.width;
    bitmap.height = size.height;
    bitmap.pixels.resize(static_cast<std::size_t>(size.width) * size.height * 4);
    return bitmap;
}

}

PixelRect PixelRect::Intersection(const PixelRect& other) const
{
    const int left = std::max(x, other.x), right = std::min(x + width, other.x + other.width);
    const int first = std::max(y, other.y), last = std::min(y + height, other.y + other.height);
    // Rectangles that lie apart would give a negative size, which is held at zero: spans 0 to 4
    // and 6 to 8 give left 6, right 4 and width 0. `Overlaps` relies on this.
    return {left, first, std::max(0, right - left), std::max(0, last - first)};
}

PixelRect PixelRect::Union(const PixelRect& other) const
{
    // An empty rectangle covers nothing, so its position must not stretch the result.
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() ? other : *this;
    const int left = std::min(x, other.x), right = std::max(x + width, other.x + other.width);
    const int first = std::min(y, other.y), last = std::max(y + height, other.y + other.height);
    return {left, first, right - left, last - first};
}

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * 4, 0)
{
    // The explicit 0 above has already cleared the bytes, which this allocator would otherwise
    // leave unwritten.
    if (fill == Color::Clear())
        return;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            Set(x, y, fill);
    }
}

std::optional<PixelSize> Bitmap::Measure(Bytes file)
{
    if (file.empty())
        return std::nullopt;
    const PixelSize size = IsJpeg(file) ? MeasureJpeg(file) : MeasurePng(file);
    // Checked before `Decode` sets memory aside, this holds a picture to 8192 × 8192 × 4 bytes, or
    // 256 MiB.
    if (size.width < 1 || size.height < 1 || size.width > MaxSide || size.height > MaxSide)
        return std::nullopt;
    return size;
}

std::optional<Bitmap> Bitmap::Decode(Bytes file, RowOrder order, ChannelOrder channels)
{
    const auto size = Measure(file);
    if (!size)
        return std::nullopt;
    // A PNG decoded to its end, or a JPEG, writes every pixel; a file that fails is not shown.
    Bitmap bitmap = Unwritten(*size);
    if (!(IsJpeg(file) ? DecodeJpeg(file, bitmap, order, channels) : DecodePng(file, bitmap, order, channels)))
        return std::nullopt;
    return bitmap;
}

bool Bitmap::MayHoldAlpha(Bytes file)
{
    return !IsJpeg(file) && PngMayHoldAlpha(file);
}

bool Bitmap::IsSoundJpeg(std::string_view text)
{
    const Bytes file = AsBytes(text);
    const auto size = Measure(file);
    if (!IsJpeg(file) || !size)
        return false;
    // An eighth of the size still reads every coded value, with little of the work of making pixels.
    constexpr tjscalingfactor Eighth{1, 8};
    // The scaled size rounds up, as the decoder's does: 100 pixels become 13, not 12. The buffer
    // then takes one byte a pixel, since only grey is asked for.
    const int width = TJSCALED(size->width, Eighth), height = TJSCALED(size->height, Eighth);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
    const JpegContext context(tjInitDecompress(), tjDestroy);
    // Stopping on a warning turns the damage that `DecodeJpeg` tolerates into a failure here.
    return tjDecompress2(context.get(), file.data(), file.size(), pixels.data(), width, 0, height, TJPF_GRAY,
                         TJFLAG_LIMITSCANS | TJFLAG_STOPONWARNING) == 0;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file)
{
    return Decode(AsBytes(file));
}

std::string Bitmap::EncodePng() const
{
    const bool isOpaque = IsOpaque();
    // The encoder is given a plain vector: both branches must have one type, and `PixelBytes` has
    // another allocator.
    const std::vector<std::uint8_t> rows =
        isOpaque ? WithoutAlpha(pixels) : std::vector<std::uint8_t>(pixels.begin(), pixels.end());
    spng_ihdr header{.width = static_cast<std::uint32_t>(width),
                     .height = static_cast<std::uint32_t>(height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    if (isOpaque)
        header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;

    std::string file;
    // The encoder calls this with each piece of the file as it is made, `out` being the string
    // handed over with the stream; zero tells it to go on.
    const auto append = [](spng_ctx*, void* out, void* bytes, std::size_t size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
        return 0;
    };
    const PngContext context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_set_png_stream(context.get(), append, &file);
    spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, 3);
    spng_set_ihdr(context.get(), &header);
    // Finalising also writes the chunk that ends the file. A failure, such as a picture without
    // pixels, throws instead of returning part of a file.
    if (const int error =
            spng_encode_image(context.get(), rows.data(), rows.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE))
        throw std::runtime_error(spng_strerror(error));
    return file;
}

Color Bitmap::At(int x, int y) const
{
    // The check covers the index into the whole array, not x by itself, so callers keep x below
    // the width.
    const std::uint8_t* pixel = &pixels.at((static_cast<std::size_t>(y) * width + x) * 4);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Set(int x, int y, Color color)
{
    const std::uint8_t bytes[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::memcpy(&pixels.at((static_cast<std::size_t>(y) * width + x) * 4), bytes, 4);
}

Bitmap Bitmap::Crop(PixelRect region) const
{
    // What lies outside the picture is cut off, not padded, so the result may be smaller than
    // asked: x -2 with width 5 becomes x 0 with width 3.
    region = region.Intersection({0, 0, width, height});
    Bitmap part(region.width, region.height);
    // The width is tested too, because with no columns there is no element whose address could be
    // taken.
    for (int row = 0; row < region.height && region.width > 0; ++row)
        std::copy_n(&pixels[((region.y + row) * width + region.x) * 4], region.width * 4,
                    &part.pixels[row * region.width * 4]);
    return part;
}

// Looks at each fourth byte and stops at the first below 255; a picture without pixels counts as
// opaque.
bool Bitmap::IsOpaque() const
{
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
    {
        if (pixels[alpha] != 255)
            return false;
    }
    return true;
}

void Bitmap::FlipRows()
{
    const auto row = [this](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * 4; };
    // Each swap settles two rows, so half the height is enough: of five rows, 0 and 4 then 1 and 3
    // trade places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

}

#include "Engine/Render/TextureStorage.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Pvrtc.h"

#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <tuple>

namespace Engine
{

namespace
{

GLenum CompressedFormat(TextureFormat format)
{
    switch (format)
    {
    case TextureFormat::Etc2Rgb: return GL_COMPRESSED_RGB8_ETC2;
    case TextureFormat::Etc2Rgba8: return GL_COMPRESSED_RGBA8_ETC2_EAC;
    case TextureFormat::Etc2Rgba1: return GL_COMPRESSED_RGB8_PUNCHTHROUGH_ALPHA1_ETC2;
    default: return GL_NONE;
    }
}

static_assert(std::endian::native == std::endian::little, "a pixel's word holds its first channel lowest");

/// A word's alpha at its fullest, and any colour: words ANDed together are at least this when all of them are opaque.
constexpr std::uint32_t OpaqueAlpha = 0xFF000000u;

/// Four channels of a pixel as one word: the first in the lowest byte, alpha in the highest.
std::uint32_t Word(const std::uint8_t* pixel)
{
    std::uint32_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

/// Each channel times alpha, (c · a + 127) / 255 exactly, red and blue side by side in one word: word by word, the
/// compiler takes many pixels at once.
std::uint32_t Premultiplied(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t redAndBlue = (pixel & 0x00FF00FFu) * alpha + 0x007F007Fu;
    std::uint32_t green = ((pixel >> 8) & 0xFFu) * alpha + 0x7Fu;
    // Divides by 255 in each sixteen bits: (v + 1 + v / 256) / 256, which is exact for every product of two bytes.
    redAndBlue = ((redAndBlue + 0x00010001u + ((redAndBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    green = ((green + 1 + (green >> 8)) >> 8) & 0xFFu;
    return (pixel & OpaqueAlpha) | redAndBlue | (green << 8);
}

std::uint32_t RedAndBlueSwapped(std::uint32_t pixel)
{
    return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

/// Premultiplies pixels in place, red and blue swapped too where asked, and gives their alphas ANDed together.
template <bool SwapsRedAndBlue>
std::uint32_t PremultiplyWords(std::span<std::uint8_t> rgba)
{
    const auto converted = [](std::uint32_t word) {
        const std::uint32_t premultiplied = Premultiplied(word);
        return SwapsRedAndBlue ? RedAndBlueSwapped(premultiplied) : premultiplied;
    };
    // Sixteen pixels at a time, which the compiler takes together; a run of opaque ones, as most of a backdrop, needs
    // no multiplying.
    constexpr std::size_t Pixels = 16, Bytes = Pixels * 4;
    std::uint32_t alphas = OpaqueAlpha;
    std::size_t at = 0;
    for (; at + Bytes <= rgba.size(); at += Bytes)
    {
        std::array<std::uint32_t, Pixels> words;
        std::memcpy(words.data(), &rgba[at], Bytes);
        std::uint32_t alphasOfBlock = OpaqueAlpha, bitsOfBlock = 0;
        for (const std::uint32_t word : words)
        {
            alphasOfBlock &= word;
            bitsOfBlock |= word;
        }
        if (alphasOfBlock >= OpaqueAlpha)
        {
            if constexpr (!SwapsRedAndBlue)
                continue;
            for (std::uint32_t& word : words)
                word = RedAndBlueSwapped(word);
        }
        else
        {
            alphas &= alphasOfBlock;
            // Clear texels of no colour, as most of a figure's margins, are premultiplied and swapped as they are.
            if (bitsOfBlock == 0)
                continue;
            for (std::uint32_t& word : words)
                word = converted(word);
        }
        std::memcpy(&rgba[at], words.data(), Bytes);
    }
    for (; at + 4 <= rgba.size(); at += 4)
    {
        const std::uint32_t word = Word(&rgba[at]);
        alphas &= word;
        const std::uint32_t result = converted(word);
        std::memcpy(&rgba[at], &result, sizeof result);
    }
    return alphas;
}

/// Whether every pixel of a run is clear, its alphas ORed together word by word.
bool AreClear(const std::uint8_t* pixels, int count)
{
    std::uint32_t alphas = 0;
    for (int pixel = 0; pixel < count; ++pixel)
        alphas |= Word(pixels + pixel * 4);
    return alphas < 0x01000000u;
}

/// Clear runs are passed over eight pixels at a time.
constexpr int PixelsTested = 8;

/// The first column of a row whose pixel is not clear; the width where there is none.
int FirstShown(const std::uint8_t* row, int width)
{
    int x = 0;
    while (x + PixelsTested <= width && AreClear(row + x * 4, PixelsTested))
        x += PixelsTested;
    while (x < width && row[x * 4 + 3] == 0)
        ++x;
    return x;
}

/// One beyond the last column of a row from `from` on whose pixel is not clear; `from` where there is none.
int EndOfShown(const std::uint8_t* row, int from, int width)
{
    int end = width;
    while (end - PixelsTested >= from && AreClear(row + (end - PixelsTested) * 4, PixelsTested))
        end -= PixelsTested;
    while (end > from && row[(end - 1) * 4 + 3] == 0)
        --end;
    return end;
}

void CopyRgbRow(const std::uint8_t* from, std::uint8_t* to, int pixels)
{
    for (int pixel = 0; pixel < pixels; ++pixel)
    {
        std::memcpy(to + pixel * 4, from + pixel * 3, 3);
        to[pixel * 4 + 3] = 255;
    }
}

}

TextureStorage::~TextureStorage()
{
    LetGo();
}

void TextureStorage::SetFile(std::span<const std::uint8_t> bytes)
{
    file.assign(bytes.begin(), bytes.end());
    stage = Stage::File;
}

void TextureStorage::Unload()
{
    if (!CanUnload())
        return;
    LetGo();
    data = PixelBytes();
    dataIsBgra = false;
    rows = {};
    stage = Stage::File;
    budgetEntry.Leave();
}

void TextureStorage::SetRawData(PixelBytes bytes)
{
    data = std::move(bytes);
    dataIsBgra = false;
    isDecodedOpaque = false;
    rows = Whole();
    stage = Stage::Raw;
    ForgetWhatWasFound();
}

void TextureStorage::Update(PixelRect region, std::span<const std::uint8_t> pixels)
{
    const int sourceBytes = format == TextureFormat::Rgb24 ? 3 : BytesPerPixel();
    if (!PixelRect{0, 0, size.width, size.height}.Contains(region) || CompressedFormat(format) != GL_NONE ||
        pixels.size() < static_cast<std::size_t>(region.Area()) * sourceBytes)
        throw std::out_of_range("the pixels do not fit the texture");

    const PixelRect flipped{region.x, size.height - region.y - region.height, region.width, region.height};
    if (drawAgain)
        return Queue(flipped, pixels);
    Prepare();
    // Its rows come in and are kept red first.
    if (dataIsBgra)
        SwapRedAndBlue(rows);
    dataIsBgra = false;
    // A picture that is already whole stays whole; a clear one holds only the rows that its updates reach.
    if (!keepsData && (!data.empty() || IsOnDevice()))
    {
        data.resize(static_cast<std::size_t>(size.width) * size.height * BytesPerPixel(), 0);
        rows = Whole();
    }
    stage = Stage::Ready;
    keepsData = true;
    file.clear();
    ForgetWhatWasFound();
    isOpaque = isOpaque || (region.width == size.width && region.height == size.height && BytesPerPixel() == 4);

    HoldRows(flipped);
    const std::size_t rowBytes = static_cast<std::size_t>(region.width) * sourceBytes;
    for (int row = 0; row < region.height; ++row)
    {
        std::uint8_t* target = At(region.x, size.height - 1 - region.y - row);
        if (format == TextureFormat::Rgb24)
            CopyRgbRow(pixels.data() + row * rowBytes, target, region.width);
        else
            std::copy_n(pixels.data() + row * rowBytes, rowBytes, target);
        if (format == TextureFormat::Rgba32)
            Premultiply({target, rowBytes}, false);
    }
    dirty = dirty.Union(flipped);
}

void TextureStorage::KeepOnlyOnDevice(std::function<void()> draw)
{
    if (format != TextureFormat::Alpha8 || stage != Stage::Empty)
        throw std::logic_error("only a clear texture of one channel can be kept only on the device");
    drawAgain = std::move(draw);
}

void TextureStorage::Queue(PixelRect flipped, std::span<const std::uint8_t> pixels)
{
    stage = Stage::Ready;
    keepsData = true;
    // A row beyond either edge too, which filtering reads beside the region's own.
    const PixelRect wanted = PixelRect{0, flipped.y - 1, size.width, flipped.height + 2}.Intersection(Whole());
    const PixelRect held = rows.Union(wanted);
    const auto clear = [&](int first, int end) {
        if (end > first)
            queued.push_back({{0, first, size.width, end - first},
                              std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * (end - first))});
    };
    if (rows.IsEmpty())
        clear(held.y, held.y + held.height);
    else
    {
        clear(held.y, rows.y);
        clear(rows.y + rows.height, held.y + held.height);
    }
    rows = held;

    Part& part = queued.emplace_back(flipped, std::vector<std::uint8_t>(static_cast<std::size_t>(flipped.Area())));
    for (int row = 0; row < flipped.height; ++row)
    {
        std::copy_n(pixels.data() + static_cast<std::ptrdiff_t>(row) * flipped.width, flipped.width,
                    part.pixels.data() + static_cast<std::ptrdiff_t>(flipped.height - 1 - row) * flipped.width);
    }
}

void TextureStorage::HoldRows(PixelRect region)
{
    // A row beyond either edge too, which filtering reads beside the region's own.
    const PixelRect wanted = PixelRect{0, region.y - 1, size.width, region.height + 2}.Intersection(Whole());
    if (rows.Contains(wanted))
        return;
    const PixelRect held = rows.Union(wanted);
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * BytesPerPixel();
    // Reserved once and never moved, so that growing by a few rows leaves no freed blocks behind; the rows reserved
    // are not touched until they are held.
    data.reserve(rowBytes * size.height);
    if (rows.IsEmpty())
    {
        data.assign(rowBytes * held.height, 0);
        dirty = dirty.Union(held);
    }
    else
    {
        data.insert(data.begin(), rowBytes * (rows.y - held.y), 0);
        data.resize(rowBytes * held.height, 0);
        dirty = dirty.Union({0, held.y, size.width, rows.y - held.y});
        dirty = dirty.Union({0, rows.y + rows.height, size.width, held.y + held.height - rows.y - rows.height});
    }
    rows = held;
}

std::uint8_t* TextureStorage::At(int x, int y)
{
    return data.data() + (static_cast<std::size_t>(y - rows.y) * size.width + x) * BytesPerPixel();
}

bool TextureStorage::IsOpaque()
{
    Prepare();
    return isOpaque;
}

void TextureStorage::Prepare()
{
    if (stage == Stage::File)
        DecodeFile();
    if (stage != Stage::Raw)
        return;

    stage = Stage::Ready;
    if (format == TextureFormat::PvrtcRgb4 || format == TextureFormat::PvrtcRgba4)
    {
        data = Pvrtc::Decode(size.width, size.height, data);
        format = format == TextureFormat::PvrtcRgb4 ? TextureFormat::Rgb24 : TextureFormat::Rgba32;
    }

    isOpaque = format == TextureFormat::Rgba32 || format == TextureFormat::Rgb24 || format == TextureFormat::Etc2Rgb;
    if (format == TextureFormat::Rgba32 && !isDecodedOpaque)
    {
        // Blue first already where the device will take it so, which spares a pass over the pixels at the upload.
        dataIsBgra = preparesBlueFirst && !isLikeWindow;
        Premultiply(data, dataIsBgra);
    }
    if (format == TextureFormat::Rgba32 && !isOpaque)
        FindShownTexels();
    for (std::size_t alpha = 3; format == TextureFormat::Rgb24 && alpha < data.size(); alpha += 4)
        data[alpha] = 255;
    FindPlainMiddle();
}

void TextureStorage::DecodeFile()
{
    // A picture without alpha is decoded in the order that the device takes: it needs no pass of its own before the
    // upload.
    const bool isOpaqueFile = !Bitmap::MayHoldAlpha(file);
    if (Runtime::TryCurrent())
        Service<PictureBudget>().Admit(*this, budgetEntry, static_cast<std::size_t>(size.width) * size.height * 4);
    const bool blueFirst = isOpaqueFile && preparesBlueFirst && !isLikeWindow;
    std::optional<Bitmap> bitmap =
        Bitmap::Decode(file, RowOrder::BottomFirst, blueFirst ? ChannelOrder::BlueFirst : ChannelOrder::RedFirst);
    const bool isDecoded = bitmap.has_value();
    if (!isDecoded)
    {
        Log::Warning("a picture of {} x {} is damaged", size.width, size.height);
        bitmap.emplace(size.width, size.height);
    }
    SetRawData(std::move(bitmap->pixels));
    dataIsBgra = blueFirst && isDecoded;
    isDecodedOpaque = isOpaqueFile && isDecoded;
}

void TextureStorage::Premultiply(std::span<std::uint8_t> rgba, bool swapsRedAndBlue)
{
    const std::uint32_t alphas = swapsRedAndBlue ? PremultiplyWords<true>(rgba) : PremultiplyWords<false>(rgba);
    isOpaque = isOpaque && alphas >= OpaqueAlpha;
}

void TextureStorage::FindShownTexels()
{
    // Each band costs a draw of its own.
    constexpr int MostBands = 16, FewestRowsInBand = 16;
    const int rowsInBand = std::max(FewestRowsInBand, (size.height + MostBands - 1) / MostBands);
    shownBands.clear();
    PixelRect band;
    for (int y = 0; y < size.height; ++y)
    {
        if (y % rowsInBand == 0 && !band.IsEmpty())
            shownBands.push_back(std::exchange(band, {}));
        const std::uint8_t* row = At(0, y);
        const int first = FirstShown(row, size.width);
        if (first == size.width)
            continue;
        // Only the columns beyond the band's rightmost found so far can widen it.
        const int end = EndOfShown(row, std::max(band.x + band.width, first), size.width);
        band = band.Union({first, y, end - first, 1});
    }
    if (!band.IsEmpty())
        shownBands.push_back(band);
    shownTexels = std::accumulate(shownBands.begin(), shownBands.end(), PixelRect{},
                                  [](const PixelRect& one, const PixelRect& other) { return one.Union(other); });
    FindOpaqueRuns();
}

void TextureStorage::FindOpaqueRuns()
{
    // Bands of few rows follow a figure's outline closely; their runs are drawn together, at no cost of a draw each.
    constexpr int RowsInBand = 16;
    opaqueRuns.clear();
    const PixelRect shown = shownTexels.value_or(PixelRect{});
    std::vector<std::uint32_t> alphas(static_cast<std::size_t>(shown.width));
    for (int bottom = shown.y; bottom < shown.y + shown.height; bottom += RowsInBand)
    {
        const int top = std::min(bottom + RowsInBand, shown.y + shown.height);
        const int first = std::max(bottom - 1, 0), end = std::min(top + 1, size.height);
        const auto [left, right] = ColumnsShownInAll(first, end);
        if (left >= right)
            continue;
        // Each column's texels taken together: the alpha of every one is full only where each one's is.
        const std::span within(alphas.data(), static_cast<std::size_t>(right - left));
        std::ranges::fill(within, OpaqueAlpha);
        for (int y = first; y < end; ++y)
        {
            const std::uint8_t* row = At(left, y);
            for (std::size_t x = 0; x < within.size(); ++x)
                within[x] &= Word(row + x * 4);
        }
        int best = 0, bestEnd = 0;
        for (int x = 0, run = 0; x < right - left; ++x)
        {
            run = within[static_cast<std::size_t>(x)] >= OpaqueAlpha ? run + 1 : 0;
            if (run > best)
                std::tie(best, bestEnd) = std::pair(run, x + 1);
        }
        if (best > 0)
            opaqueRuns.push_back({left + bestEnd - best, bottom, best, top - bottom});
    }
}

std::pair<int, int> TextureStorage::ColumnsShownInAll(int first, int end) const
{
    // A column beyond a shown band is clear in each of its rows, and a row between bands shows nothing.
    int left = 0, right = size.width, covered = first;
    for (const PixelRect& band : shownBands)
    {
        if (band.y + band.height <= first || band.y >= end)
            continue;
        if (band.y > covered)
            return {};
        std::tie(left, right) = std::pair(std::max(left, band.x), std::min(right, band.x + band.width));
        covered = band.y + band.height;
    }
    return covered >= end ? std::pair(left, right) : std::pair(0, 0);
}

void TextureStorage::FindPlainMiddle()
{
    plainMiddle = PlainArea();
    if (!HoldsFourChannels() || data.size() != static_cast<std::size_t>(size.width) * size.height * 4)
        return;
    const std::uint32_t colour = Word(At(size.width / 2, size.height / 2));
    if (colour < OpaqueAlpha)
        return;
    const auto isPlain = [&](PixelRect strip) {
        if (!Whole().Contains(strip))
            return false;
        for (int y = strip.y; y < strip.y + strip.height; ++y)
        {
            const std::uint8_t* row = At(strip.x, y);
            for (int x = 0; x < strip.width; ++x)
            {
                if (Word(row + x * 4) != colour)
                    return false;
            }
        }
        return true;
    };
    // Each side moves out a texel at a time and stops for good at the edge or at a texel of another colour, so that
    // no texel is read twice but for those that stop a side.
    PixelRect area{size.width / 2, size.height / 2, 1, 1};
    std::array<bool, 4> grows{true, true, true, true};
    const auto beside = [&](std::size_t side) {
        switch (side)
        {
        case 0: return PixelRect{area.x - 1, area.y, 1, area.height};
        case 1: return PixelRect{area.x + area.width, area.y, 1, area.height};
        case 2: return PixelRect{area.x, area.y - 1, area.width, 1};
        default: return PixelRect{area.x, area.y + area.height, area.width, 1};
        }
    };
    while (std::ranges::any_of(grows, std::identity()))
    {
        for (std::size_t side = 0; side < grows.size(); ++side)
        {
            const PixelRect strip = beside(side);
            grows[side] = grows[side] && isPlain(strip);
            if (grows[side])
                area = area.Union(strip);
        }
    }
    plainMiddle = PlainArea{area, dataIsBgra ? RedAndBlueSwapped(colour) : colour};
}

std::optional<Color> TextureStorage::PlainColourOf(PixelRect texels)
{
    // Kept while unloaded, it needs no decoding again.
    if (!plainMiddle)
        Prepare();
    if (!plainMiddle || texels.IsEmpty() || !plainMiddle->texels.Contains(texels))
        return std::nullopt;
    const auto channel = [&](int shift) { return static_cast<float>(plainMiddle->colour >> shift & 0xFFu) / 255; };
    return Color(channel(0), channel(8), channel(16), 1);
}

void TextureStorage::ForgetWhatWasFound()
{
    shownTexels.reset();
    shownBands.clear();
    opaqueRuns.clear();
    differences.clear();
    plainMiddle.reset();
}

std::optional<PixelRect> TextureStorage::DifferenceBetween(PixelRect one, PixelRect other, int tolerance)
{
    const Difference::Asked asked{one, other, tolerance};
    if (const auto known = std::ranges::find(differences, asked, &Difference::asked); known != differences.end())
        return known->texels;
    Prepare();
    // Once it is on the device, a picture holds its texels there alone.
    const bool holdsPicture = stage == Stage::Ready && !keepsData && !drawAgain &&
                              CompressedFormat(format) == GL_NONE &&
                              data.size() == static_cast<std::size_t>(size.width) * size.height * BytesPerPixel();
    if (!holdsPicture)
        return std::nullopt;
    const std::optional<PixelRect> texels = FindDifference(asked);
    differences.push_back({asked, texels});
    return texels;
}

std::optional<PixelRect> TextureStorage::FindDifference(const Difference::Asked& asked)
{
    const auto& [one, other, tolerance] = asked;
    if (one.width != other.width || one.height != other.height || !Whole().Contains(one) || !Whole().Contains(other))
        return std::nullopt;
    const std::size_t pixelBytes = BytesPerPixel(), rowBytes = one.width * pixelBytes;
    // Whole rows at a time, in bytes and with no early exit, which the compiler takes many at once.
    const auto differs = [&](const std::uint8_t* a, const std::uint8_t* b, std::size_t bytes) {
        std::uint8_t most = 0;
        for (std::size_t at = 0; at < bytes; ++at)
            most = std::max(most, static_cast<std::uint8_t>(a[at] > b[at] ? a[at] - b[at] : b[at] - a[at]));
        return most > tolerance;
    };
    // The data's rows count from the bottom.
    const auto rowOf = [&](const PixelRect& region, int row) { return At(region.x, size.height - 1 - region.y - row); };
    PixelRect found;
    for (int row = 0; row < one.height; ++row)
    {
        const std::uint8_t *a = rowOf(one, row), *b = rowOf(other, row);
        if (std::memcmp(a, b, rowBytes) == 0 || !differs(a, b, rowBytes))
            continue;
        int first = 0, last = one.width - 1;
        while (!differs(a + first * pixelBytes, b + first * pixelBytes, pixelBytes))
            ++first;
        while (!differs(a + last * pixelBytes, b + last * pixelBytes, pixelBytes))
            --last;
        found = found.Union({first, row, last + 1 - first, 1});
    }
    return found;
}

unsigned TextureStorage::Bind(Device& device)
{
    if (owner.expired())
    {
        // Named already, it was on a device that is gone, such as one that was made again since.
        if (name != 0)
            Restore();
        owner = device.weak_from_this();
        UploadWhole(device);
    }
    else
    {
        glBindTexture(GL_TEXTURE_2D, name);
        if (drawAgain)
            UploadQueued();
        else if (!dirty.IsEmpty())
            UploadRegion(dirty, isBgra);
    }
    dirty = {};
    budgetEntry.Use();
    return name;
}

bool TextureStorage::IsHeldLike(const TextureStorage& other) const
{
    return HoldsFourChannels() && other.HoldsFourChannels() && isBgra == other.isBgra;
}

bool TextureStorage::HoldsFourChannels() const
{
    return format != TextureFormat::Alpha8 && CompressedFormat(format) == GL_NONE;
}

void TextureStorage::OnDrawnInto()
{
    isOpaque = false;
    file.clear();
    ForgetWhatWasFound();
}

void TextureStorage::Restore()
{
    if (drawAgain)
    {
        queued.clear();
        rows = {};
        drawAgain();
    }
    // A picture goes back to its file, to be decoded again.
    else if (stage == Stage::Ready && data.empty() && !file.empty())
        stage = Stage::File;
}

void TextureStorage::LetGo()
{
    const auto device = std::exchange(owner, {}).lock();
    if (!device)
        return;
    if (HoldsFourChannels())
        return device->Release(name, size, isBgra);
    device->Forget(name);
    glDeleteTextures(1, &name);
}

void TextureStorage::UploadWhole(Device& device)
{
    Prepare();
    // A clear texture, such as a target, is sent zeros only where the device would not clear it itself.
    const bool isClear = data.empty() && !drawAgain;
    if (isClear && (!device.ClearsNewTextures() || CompressedFormat(format)))
    {
        data.resize(static_cast<std::size_t>(size.width) * size.height * BytesPerPixel(), 0);
        rows = Whole();
    }
    // A texture updated in parts is sent only the rows that it holds; no glyph or picture reaches the others yet.
    const std::uint8_t* const pixels = keepsData || data.empty() ? nullptr : data.data();
    isBgra = HoldsFourChannels() && device.SupportsBgra();
    if (HoldsFourChannels() && !isLikeWindow)
        preparesBlueFirst = isBgra;
    if (pixels && dataIsBgra != (isBgra && !isLikeWindow))
        SwapRedAndBlue(Whole());

    // Sent whole, it can take the place of a texture of its size let go, whose memory the device need not clear again.
    name = pixels && HoldsFourChannels() ? device.TakeReleased(size, isBgra) : 0;
    if (name != 0)
    {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, isBgra ? GL_BGRA_EXT : GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels);
    }
    else
        MakeOnDevice(pixels);
    if (drawAgain)
        UploadQueued();
    else if (keepsData && !CompressedFormat(format))
        UploadRegion(rows, isBgra && !isLikeWindow);

    if (!keepsData)
    {
        data = PixelBytes();
        dataIsBgra = false;
    }
}

void TextureStorage::MakeOnDevice(const std::uint8_t* pixels)
{
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (const GLenum compressed = CompressedFormat(format))
    {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, compressed, size.width, size.height, 0,
                               static_cast<GLsizei>(data.size()), data.data());
    }
    else if (format == TextureFormat::Alpha8)
    {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.width, size.height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    else
    {
        const GLenum layout = isBgra ? GL_BGRA_EXT : GL_RGBA;
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), size.width, size.height, 0, layout, GL_UNSIGNED_BYTE,
                     pixels);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

void TextureStorage::UploadQueued()
{
    for (const Part& part : queued)
    {
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.region.x, part.region.y, part.region.width, part.region.height, GL_RED,
                        GL_UNSIGNED_BYTE, part.pixels.data());
    }
    queued = std::vector<Part>();
}

void TextureStorage::UploadRegion(PixelRect region, bool swaps)
{
    if (region.IsEmpty())
        return;
    if (swaps)
        SwapRedAndBlue(region);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height,
                    format == TextureFormat::Alpha8 ? GL_RED : (isBgra ? GL_BGRA_EXT : GL_RGBA), GL_UNSIGNED_BYTE,
                    At(region.x, region.y));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (swaps)
        SwapRedAndBlue(region);
}

void TextureStorage::SwapRedAndBlue(PixelRect region)
{
    for (int row = region.y; row < region.y + region.height; ++row)
    {
        std::uint8_t* pixel = At(region.x, row);
        for (int column = 0; column < region.width; ++column, pixel += 4)
        {
            const std::uint32_t swapped = RedAndBlueSwapped(Word(pixel));
            std::memcpy(pixel, &swapped, sizeof swapped);
        }
    }
}

}

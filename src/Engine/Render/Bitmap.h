#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine
{

struct PixelSize
{
    int width = 0, height = 0;

    /// Whether it is no wider and no taller than `bound`.
    bool FitsIn(PixelSize bound) const { return width <= bound.width && height <= bound.height; }

    bool operator==(const PixelSize&) const = default;
};

/// Whole pixels. In a picture, y counts rows from the top.
struct PixelRect
{
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int Area() const { return IsEmpty() ? 0 : width * height; }
    bool Contains(const PixelRect& other) const { return Intersection(other) == other; }
    bool Overlaps(const PixelRect& other) const { return !Intersection(other).IsEmpty(); }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

inline std::span<const std::uint8_t> AsBytes(std::string_view file)
{
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

/// The order in which a picture's rows are laid out: a texture holds the bottom row first.
enum class RowOrder
{
    TopFirst,
    BottomFirst
};

/// The order of a pixel's colour channels: blue first is how a software renderer holds a texture.
enum class ChannelOrder
{
    RedFirst,
    BlueFirst
};

/// Leaves an element that it makes without a value as it is, for bytes that are written whole before they are read,
/// as a decoded picture's: zeroing megabytes first costs a pass over memory that has left the caches.
template <class T>
struct UninitialisedAllocator : std::allocator<T>
{
    UninitialisedAllocator() = default;

    template <class U>
    explicit UninitialisedAllocator(const UninitialisedAllocator<U>& /*other*/) noexcept
    {
    }

    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(at)) U;
    }

    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

/// A picture's or a texture's bytes. Grown without a value, they hold whatever the memory held: give one where it
/// matters.
using PixelBytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

/// A picture in memory: RGBA with straight alpha, the top row first.
struct Bitmap
{
    /// Larger pictures are refused, so that a damaged header cannot ask for gigabytes.
    static constexpr int MaxSide = 8192;

    int width = 0, height = 0;
    PixelBytes pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear());

    /// Reads a PNG or JPEG file; nothing when it is neither or is damaged. Read bottom row first, its rows are laid
    /// out as a texture holds them, which spares turning them over; read blue first, its channels are too.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> file, RowOrder order = RowOrder::TopFirst,
                                        ChannelOrder channels = ChannelOrder::RedFirst);
    static std::optional<Bitmap> Decode(std::string_view file);
    /// The size from the file's header alone.
    static std::optional<PixelSize> Measure(std::span<const std::uint8_t> file);
    /// Whether a file's pixels may be other than opaque, from what precedes them: a JPEG's never are, nor those of a
    /// PNG without an alpha channel or a transparent colour. Those of a file that is neither, or of a damaged PNG,
    /// may.
    static bool MayHoldAlpha(std::span<const std::uint8_t> file);
    /// Whether a JPEG's coded data decodes to its end without a fault, which `Decode` passes over to show what it
    /// can. Damage that still reads as coded data, a different picture, cannot be told.
    static bool IsSoundJpeg(std::string_view file);

    /// The file's bytes. The alpha channel is left out when every pixel is opaque.
    std::string EncodePng() const;

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    Bitmap Crop(PixelRect region) const;
    bool IsOpaque() const;
    void FlipRows();

    bool operator==(const Bitmap&) const = default;
};

}

#pragma once

#include "Engine/Render/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine
{

enum class TextureFormat
{
    Rgba32,
    Rgb24,
    Alpha8,
    PvrtcRgb4,
    PvrtcRgba4,
    Etc2Rgb,
    Etc2Rgba8,
    Etc2Rgba1
};
enum class TextureFilter
{
    Point,
    Bilinear,
    Trilinear
};
enum class TextureWrap
{
    Clamp,
    Repeat
};

class Texture;
class TextureStorage;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture to draw with. It can be handed out first and filled later: whatever shows it follows.
/// Files are decoded, and the graphics device is touched, only when the texture is first drawn.
/// Texture coordinates have (0, 0) at the picture's lower left corner.
class Texture
{
public:
    /// A clear texture, to be loaded, updated in parts or rendered into. `format` is `Rgba32`, `Rgb24`
    /// or `Alpha8` (white, with one byte of coverage a pixel).
    static TexturePtr Create(int width = 1, int height = 1, TextureFormat format = TextureFormat::Rgba32);
    /// A clear texture to draw into, laid out as a software renderer fills fastest.
    static TexturePtr CreateTarget(int width, int height);
    /// Every size that a texture can have.
    static constexpr PixelSize AnySize{Bitmap::MaxSide, Bitmap::MaxSide};

    static TexturePtr FromBitmap(Bitmap bitmap);
    /// From a PNG or JPEG file; null when it is neither, or larger than `largest` (see `Load`).
    static TexturePtr FromFile(std::span<const std::uint8_t> file, PixelSize largest = AnySize);
    static TexturePtr FromFile(std::string_view file, PixelSize largest = AnySize);
    /// From texture data as a device takes it (not `Rgb24`), the bottom row first; null when there is too little of it.
    static TexturePtr FromRawData(int width, int height, TextureFormat format, std::span<const std::uint8_t> data);

    Texture(int width, int height, TextureFormat format);
    Texture(const Texture&) = delete;
    ~Texture();

    /// Takes the picture, size and format of a PNG or JPEG file. False, and no change, when it is neither, or when its
    /// header says that it is wider or taller than `largest`: its place shows no more, and a file of a few hundred
    /// kilobytes may decode to hundreds of megabytes.
    bool Load(std::span<const std::uint8_t> file, PixelSize largest = AnySize);
    bool Load(std::string_view file, PixelSize largest = AnySize);
    void Load(Bitmap bitmap);
    /// Decodes the file now rather than when the texture is first drawn, so that the frame that first shows it, such
    /// as one of a slide, stays cheap. It keeps its file, and can still go back to it.
    void Decode();

    /// Replaces a region of a created texture. `pixels` are its rows from the top, in the format that the texture was
    /// created with.
    void Update(PixelRect region, std::span<const std::uint8_t> pixels);
    /// `Update` for a region that nothing shows yet, such as a new glyph: nothing needs redrawing.
    void Append(PixelRect region, std::span<const std::uint8_t> pixels);
    /// For a created `Alpha8` texture, before its first update, whose owner can draw all of it again, such as a glyph
    /// page: it keeps its updates only until the device has them. When a device that lacks them is to draw it, as one
    /// made again is, `draw` appends them all afresh first.
    void KeepOnlyOnDevice(std::function<void()> draw);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }
    TextureFormat Format() const { return format; }
    /// The texture coordinates of a region whose y counts from the top.
    Rect UvOf(PixelRect region) const;
    /// The smallest rectangle, from the top left of two regions of the same size, that holds every texel in which they
    /// differ by more than `tolerance` steps in some channel; empty where none does. Known while the texture holds its
    /// picture decoded, as before it is first drawn, and kept after for the same question; none where it is not
    /// known, as for a compressed picture.
    std::optional<PixelRect> DifferenceBetween(PixelRect one, PixelRect other, int tolerance = 0);

    /// Changes whenever the picture does, and is never the same for two textures.
    std::uint64_t Version() const { return version; }
    void MarkChanged();

    /// For the renderer.
    TextureStorage& Storage() { return *storage; }

    std::string name;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    /// The texels along each edge of whatever a triangle drawn from it takes, which are clear, as round a glyph on its
    /// page: drawn texel for texel, a triangle leaves the pixels of those texels as they are.
    int clearBorder = 0;

private:
    void Reset(PixelSize size);

    int width, height;
    TextureFormat format;
    std::uint64_t version;
    std::unique_ptr<TextureStorage> storage;
};

}

/*
 * Turns the bytes of a PVR file into a texture. The header is checked for length and picture size
 * before any pixel data is taken, and the data is found by skipping the header and its metadata.
 */
#include "Vestra/Story/Corvalis/ImageLoaders/PvrFile.h"

#include "Engine/Core/Log.h"

namespace Vestra::Story::Corvalis
{

namespace
{

constexpr std::size_t PixelFormatOffset = 8, HeightOffset = 24, WidthOffset = 28, MetadataSizeOffset = 48,
                      HeaderSize = 52;

TextureFormat FormatOf(std::uint32_t pixelFormat)
{
    switch (pixelFormat)
    {
    case 2: return TextureFormat::PvrtcRgb4;
    case 3: return TextureFormat::PvrtcRgba4;
    case 22: return TextureFormat::Etc2Rgb;
    case 23: return TextureFormat::Etc2Rgba8;
    case 24: return TextureFormat::Etc2Rgba1;
    // Any other pixel format is read as uncompressed Rgba32.
    default: return TextureFormat::Rgba32;
    }
}

// Reads four bytes, lowest first: 34 12 00 00 gives 0x1234. The caller must make sure that they
// exist.
std::uint32_t Field(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return value;
}

}

TexturePtr ReadPvrTexture(std::string_view file, PixelSize largest)
{
    const auto bytes = AsBytes(file);
    // The length test comes first, since it keeps both the field read and the subtraction in
    // range.
    if (bytes.size() < HeaderSize || Field(bytes, MetadataSizeOffset) > bytes.size() - HeaderSize)
        return nullptr;
    const std::uint32_t width = Field(bytes, WidthOffset), height = Field(bytes, HeightOffset);
    if (width > static_cast<std::uint32_t>(largest.width) || height > static_cast<std::uint32_t>(largest.height))
    {
        Log::Warning("A figure of {} x {} is larger than its place shows, {} x {}", width, height, largest.width,
                     largest.height);
        return nullptr;
    }
    // With 15 bytes of metadata, the pixels start at 52 + 15 = 67.
    return Texture::FromRawData(static_cast<int>(width), static_cast<int>(height),
                                FormatOf(Field(bytes, PixelFormatOffset)),
                                bytes.subspan(HeaderSize + Field(bytes, MetadataSizeOffset)));
}

}

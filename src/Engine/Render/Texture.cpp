/*
 * Keeps a picture's size, format and version beside a storage object that holds its bytes and its
 * device copy. Factories build a texture and then fill it; each whole-picture load passes through
 * `Reset`, which swaps in fresh storage before the new bytes go in. Partial updates go to the
 * existing storage instead. Decoding waits in the storage until something needs the pixels, so
 * loading a file reads only its measurements here.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Pvrtc.h"
#include "Engine/Render/Revision.h"
#include "Engine/Render/TextureStorage.h"

namespace Engine
{

namespace
{

// The bytes that raw data must have at least. Block formats round each side up to whole blocks of
// 4: 5 x 5 in `Etc2Rgb` takes 2 * 2 blocks, so 32 bytes.
std::optional<std::size_t> RawDataSize(int width, int height, TextureFormat format)
{
    // Refused here, since the constructor would clamp such a size and the data would no longer
    // match it.
    if (width < 1 || height < 1 || width > Bitmap::MaxSide || height > Bitmap::MaxSide)
        return std::nullopt;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    const std::size_t blocks = static_cast<std::size_t>((width + 3) / 4) * ((height + 3) / 4);
    switch (format)
    {
    case TextureFormat::Rgba32: return pixels * 4;
    case TextureFormat::Alpha8: return pixels;
    case TextureFormat::PvrtcRgb4:
    case TextureFormat::PvrtcRgba4: return Pvrtc::DataSize(width, height);
    case TextureFormat::Etc2Rgb:
    case TextureFormat::Etc2Rgba1: return blocks * 8;
    case TextureFormat::Etc2Rgba8: return blocks * 16;
    case TextureFormat::Rgb24: break;
    }
    return std::nullopt;
}

}

// `this->` reads the clamped members; the bare names are the unclamped parameters.
Texture::Texture(int width, int height, TextureFormat format)
    : width(std::clamp(width, 1, Bitmap::MaxSide)), height(std::clamp(height, 1, Bitmap::MaxSide)), format(format),
      version(NextVersion()), storage(std::make_unique<TextureStorage>(PixelSize{this->width, this->height}, format))
{
}

// Defined here, where `TextureStorage` is complete, as the `unique_ptr` needs to delete it.
Texture::~Texture() = default;

TexturePtr Texture::Create(int width, int height, TextureFormat format)
{
    return std::make_shared<Texture>(width, height, format);
}

TexturePtr Texture::CreateTarget(int width, int height)
{
    const TexturePtr texture = Create(width, height);
    texture->Storage().isLikeWindow = true;
    return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap)
{
    const TexturePtr texture = Create();
    texture->Load(std::move(bitmap));
    return texture;
}

TexturePtr Texture::FromFile(std::span<const std::uint8_t> file, PixelSize largest)
{
    const TexturePtr texture = Create();
    return texture->Load(file, largest) ? texture : nullptr;
}

TexturePtr Texture::FromFile(std::string_view file, PixelSize largest)
{
    return FromFile(AsBytes(file), largest);
}

TexturePtr Texture::FromRawData(int width, int height, TextureFormat format, std::span<const std::uint8_t> data)
{
    const auto size = RawDataSize(width, height, format);
    if (!size || data.size() < *size)
        return nullptr;
    const TexturePtr texture = Create(width, height, format);
    // Bytes beyond the computed size are dropped.
    texture->storage->SetRawData({data.data(), data.data() + *size});
    return texture;
}

bool Texture::Load(std::span<const std::uint8_t> file, PixelSize largest)
{
    const auto size = Bitmap::Measure(file);
    if (!size)
        return false;
    if (!size->FitsIn(largest))
    {
        Log::Warning("A picture of {} x {} is larger than its place shows, {} x {}", size->width, size->height,
                     largest.width, largest.height);
        return false;
    }
    // Only reached once the file has passed both checks, so a refused one leaves the old picture
    // in place.
    Reset(*size);
    storage->SetFile(file);
    return true;
}

bool Texture::Load(std::string_view file, PixelSize largest)
{
    return Load(AsBytes(file), largest);
}

void Texture::Load(Bitmap bitmap)
{
    if (bitmap.pixels.empty())
        bitmap = Bitmap(1, 1);
    Reset({bitmap.width, bitmap.height});
    // The storage counts its rows from the bottom.
    bitmap.FlipRows();
    storage->SetRawData(std::move(bitmap.pixels));
}

void Texture::Reset(PixelSize size)
{
    width = size.width;
    height = size.height;
    format = TextureFormat::Rgba32;
    // The old storage's destructor lets go of its device texture.
    storage = std::make_unique<TextureStorage>(size, format);
    MarkChanged();
}

void Texture::Update(PixelRect region, std::span<const std::uint8_t> pixels)
{
    // Throws when the region or its pixels do not fit, before the version changes.
    Append(region, pixels);
    MarkChanged();
}

void Texture::Append(PixelRect region, std::span<const std::uint8_t> pixels)
{
    if (!region.IsEmpty())
        storage->Update(region, pixels);
}

void Texture::KeepOnlyOnDevice(std::function<void()> draw)
{
    storage->KeepOnlyOnDevice(std::move(draw));
}

Rect Texture::UvOf(PixelRect region) const
{
    // In a height of 100, a region at y 10 and 20 high starts at 70, giving v from 0.7 to 0.9.
    const Vec2 min(region.x, height - region.y - region.height);
    return Rect::FromCorners(min / Size(), (min + Vec2(region.width, region.height)) / Size());
}

std::optional<PixelRect> Texture::DifferenceBetween(PixelRect one, PixelRect other, int tolerance)
{
    return storage->DifferenceBetween(one, other, tolerance);
}

void Texture::Decode()
{
    storage->Prepare();
}

void Texture::MarkChanged()
{
    version = NextVersion();
    RequestRedraw();
}

}

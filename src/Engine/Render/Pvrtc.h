#pragma once

#include "Engine/Render/Bitmap.h"

/// PVRTC at four bits a pixel, which few devices read themselves.
namespace Engine::Pvrtc
{

/// The bytes that a picture takes; none when its sides are not powers of two.
std::optional<std::size_t> DataSize(int width, int height);

/// RGBA pixels with straight alpha, in the data's own row order.
PixelBytes Decode(int width, int height, std::span<const std::uint8_t> data);

}

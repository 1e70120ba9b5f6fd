#include "Engine/Render/TexelBlend.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Each product and sum rounded apiece, as the renderer rounds them.
#pragma clang fp contract(off)

namespace Engine::TexelBlend
{

namespace
{

/// An edge this near a pixel's centre may fall either side of it once the renderer snaps the corners to its grid.
constexpr float EdgeMargin = 1.0f / 128;

constexpr std::array<int, 4> Shifts{16, 8, 0, 24};

/// A channel of the shader's texel times its tint, as the renderer turns it to 8 bits: the texel scaled by a float
/// 1/255, the product clamped and rounded to the nearest, ties to even.
std::uint8_t Tinted(unsigned texel, float tint)
{
    const float product = std::clamp(static_cast<float>(texel) * (1.0f / 255) * tint, 0.0f, 1.0f);
    const float scaled = product * 255.0f;
    // Added to 2^23, a float of that size keeps no fraction: the sum is rounded as the processor rounds.
    const float rounded = scaled + 8388608.0f;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &rounded, sizeof bits);
    return static_cast<std::uint8_t>(bits & 0xff);
}

#if !defined(__SSE2__)
/// The renderer's 8-bit product of two channels, a * b / 255 to the nearest.
unsigned Scaled(unsigned a, unsigned b)
{
    return (a * b * 257 + 32768) >> 16;
}
#endif

/// Each channel the tinted texel's plus the pixel's times what its alpha leaves, saturated.
std::uint32_t Blended(std::uint32_t under, std::uint32_t source)
{
    const unsigned left = 255u - (source >> 24);
#if defined(__SSE2__)
    // Four lanes of 16 bits: each product of two channels fits one, and (x * 257 + 32768) >> 16 is the high half of
    // x * 257 plus the top bit of its low half. Packed, the sums saturate.
    const __m128i zero = _mm_setzero_si128();
    const __m128i product = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(under)), zero),
                                            _mm_set1_epi16(static_cast<short>(left)));
    const __m128i by = _mm_set1_epi16(257);
    const __m128i scaled =
        _mm_add_epi16(_mm_mulhi_epu16(product, by), _mm_srli_epi16(_mm_mullo_epi16(product, by), 15));
    const __m128i sum = _mm_add_epi16(scaled, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(source)), zero));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
#else
    std::uint32_t blended = 0;
    for (const int shift : {0, 8, 16, 24})
        blended |= std::min(255u, ((source >> shift) & 255) + Scaled((under >> shift) & 255, left)) << shift;
    return blended;
#endif
}

/// Along one axis, the first pixel whose centre lies between the edges and the one past the last; none where an edge
/// lies so near a centre that the renderer's rounding of the corners decides.
std::optional<std::pair<int, int>> CentresBetween(float low, float high)
{
    const auto isNearCentre = [](float edge) { return std::abs(edge - std::floor(edge) - 0.5f) <= EdgeMargin; };
    if (isNearCentre(low) || isNearCentre(high))
        return std::nullopt;
    const int first = static_cast<int>(std::floor(low - 0.5f)) + 1, past = static_cast<int>(std::ceil(high - 0.5f));
    return std::pair(first, std::max(first, past));
}

}

std::optional<PixelRect> Covered(Vec2 low, Vec2 high)
{
    const auto across = CentresBetween(low.x, high.x), up = CentresBetween(low.y, high.y);
    if (!across || !up)
        return std::nullopt;
    return PixelRect{across->first, up->first, across->second - across->first, up->second - up->first};
}

Tint::Tint(Vec4 color) : color(color)
{
    for (std::size_t channel = 0; channel < 4; ++channel)
    {
        for (unsigned texel = 0; texel < 256; ++texel)
            tinted[channel][texel] = static_cast<std::uint32_t>(Tinted(texel, color[static_cast<int>(channel)]))
                                     << Shifts[channel];
    }
}

namespace
{

/// Of `pixels`, those within `into` whose texels lie within `from`.
PixelRect Within(PixelRect pixels, const Pixels& into, const Pixels& from, glm::ivec2 toTexel)
{
    return pixels.Intersection(into.area).Intersection(
        {from.area.x - toTexel.x, from.area.y - toTexel.y, from.area.width, from.area.height});
}

}

void Blend(Pixels& into, PixelRect pixels, const Pixels& from, glm::ivec2 toTexel, const Tint& tint)
{
    pixels = Within(pixels, into, from, toTexel);
    for (int y = pixels.y; y < pixels.y + pixels.height; ++y)
    {
        const std::uint32_t* texels = &from.At(pixels.x + toTexel.x, y + toTexel.y);
        std::uint32_t* row = &into.At(pixels.x, y);
        for (int x = 0; x < pixels.width; ++x)
        {
            // A clear texel leaves the pixel as it is.
            if (texels[x] != 0)
                row[x] = Blended(row[x], tint.Of(texels[x]));
        }
    }
}

void Copy(Pixels& into, PixelRect pixels, const Pixels& from, glm::ivec2 toTexel)
{
    pixels = Within(pixels, into, from, toTexel);
    for (int y = pixels.y; y < pixels.y + pixels.height; ++y)
        std::memcpy(&into.At(pixels.x, y), &from.At(pixels.x + toTexel.x, y + toTexel.y),
                    static_cast<std::size_t>(pixels.width) * sizeof(std::uint32_t));
}

void Over(Pixels& into, const Pixels& from)
{
    const PixelRect pixels = Within(from.area, into, from, {0, 0});
    for (int y = pixels.y; y < pixels.y + pixels.height; ++y)
    {
        const std::uint32_t* shaded = &from.At(pixels.x, y);
        std::uint32_t* row = &into.At(pixels.x, y);
        for (int x = 0; x < pixels.width; ++x)
        {
            if (shaded[x] != 0)
                row[x] = Blended(row[x], shaded[x]);
        }
    }
}

}

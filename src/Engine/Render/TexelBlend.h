#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Bitmap.h"

#include <array>
#include <optional>
#include <vector>

/// Pictures drawn texel for texel, unfiltered and tinted, blended over what lies under them on the processor, to the
/// very pixels that the software renderer gives on its exact path: for a small region redrawn again and again, that
/// costs a tenth of the renderer's draw, shading and read-back.
namespace Engine::TexelBlend
{

/// Premultiplied pixels in memory, laid out as a read-back of a picture held like a window gives them: the top row
/// first, each 0xAARRGGBB.
struct Pixels
{
    /// Where they lie, its rows counted from the bottom.
    PixelRect area;
    std::vector<std::uint32_t> rows;

    std::uint32_t& At(int x, int y)
    {
        return rows[static_cast<std::size_t>(area.y + area.height - 1 - y) * area.width + (x - area.x)];
    }
    const std::uint32_t& At(int x, int y) const { return const_cast<Pixels&>(*this).At(x, y); }
};

/// The pixels whose centres an upright quad's corners enclose; none where an edge lies so near a centre that the
/// renderer's rounding of the corners decides.
std::optional<PixelRect> Covered(Vec2 low, Vec2 high);

/// A premultiplied colour that texels are tinted by: each channel of each texel value tinted as the renderer does.
class Tint
{
public:
    explicit Tint(Vec4 color);

    Vec4 Color() const { return color; }
    /// The texel's four channels tinted, in their places.
    std::uint32_t Of(std::uint32_t texel) const
    {
        return tinted[0][(texel >> 16) & 255] | tinted[1][(texel >> 8) & 255] | tinted[2][texel & 255] |
               tinted[3][texel >> 24];
    }

private:
    Vec4 color;
    /// Red, green, blue and alpha, each tinted value in its place in a pixel.
    std::array<std::array<std::uint32_t, 256>, 4> tinted;
};

/// Blends over `into`'s pixels within `pixels` the texels of `from` that lie `toTexel` from each, tinted, ONE over
/// ONE_MINUS_SRC_ALPHA.
void Blend(Pixels& into, PixelRect pixels, const Pixels& from, glm::ivec2 toTexel, const Tint& tint);

/// Copies into `into`'s pixels within `pixels` the texels of `from` that lie `toTexel` from each, as they are.
void Copy(Pixels& into, PixelRect pixels, const Pixels& from, glm::ivec2 toTexel);

/// Blends over `into`'s pixels the pixels of `from` where they lie, each as the renderer shaded it and drew it over
/// clear, ONE over ONE_MINUS_SRC_ALPHA.
void Over(Pixels& into, const Pixels& from);

}

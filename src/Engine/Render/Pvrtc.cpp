/*
 * Unpacks blocks of eight bytes into pixels. `Decode` builds a `Blocks`, which reads the blocks
 * out of their stored order into rows, then asks it for one pixel after another. A pixel mixes two
 * colours, each blended from four neighbouring blocks, so no block can be decoded alone.
 */
#include "Engine/Render/Pvrtc.h"

#include <array>
#include <bit>
#include <cstring>

namespace Engine::Pvrtc
{

namespace
{

constexpr int BlockSide = 4;
constexpr int BlockBytes = 8;

/// Two colours, and for each of 4 x 4 pixels how far it lies between them.
struct Block
{
    Vec4 low, high;
    std::uint32_t weights;
    bool hasHoles;
};

int BlocksAlong(int pixels)
{
    // At least two, so a 4 x 4 picture takes as much as an 8 x 8 one: 2 x 2 blocks, 32 bytes.
    return std::max(2, pixels / BlockSide);
}

/// Blocks are stored along a Z curve over the shorter side.
std::size_t BlockIndex(unsigned x, unsigned y, unsigned columns, unsigned rows)
{
    const int bits = std::countr_zero(std::min(columns, rows));
    // The bits beyond the shorter side count whole squares; below them the bits of y and x
    // alternate, y lowest. With 4 columns and 2 rows, block (3, 1) gets 4 + 1 + 2 = 7, the last.
    std::size_t index = static_cast<std::size_t>((x | y) >> bits) << (2 * bits);
    for (int bit = 0; bit < bits; ++bit)
        index |= (y >> bit & 1) << (2 * bit) | (x >> bit & 1) << (2 * bit + 1);
    return index;
}

/// The low colour gives its last bit of blue to the block's mode.
Vec4 UnpackColor(std::uint32_t bits, int missing)
{
    const auto field = [bits](int shift, int width) {
        const unsigned max = (1u << width) - 1;
        return static_cast<float>(bits >> shift & max) / static_cast<float>(max);
    };
    // The top bit marks an opaque colour with five bits a channel. Otherwise there are four, and
    // three for alpha, whose highest value, 7, gives 14/15.
    if (bits & 0x8000)
        return {field(10, 5), field(5, 5), field(missing, 5 - missing), 1};
    return {field(8, 4), field(4, 4), field(missing, 4 - missing), field(12, 3) * 14 / 15};
}

Block ReadBlock(const std::uint8_t* bytes)
{
    std::array<std::uint32_t, 2> words;
    std::memcpy(words.data(), bytes, BlockBytes);
    return {UnpackColor(words[1] & 0xFFFF, 1), UnpackColor(words[1] >> 16, 0), words[0], (words[1] & 1) != 0};
}

class Blocks
{
public:
    Blocks(int width, int height, std::span<const std::uint8_t> data)
        : columns(BlocksAlong(width)), rows(BlocksAlong(height))
    {
        for (int y = 0; y < rows; ++y)
        {
            for (int x = 0; x < columns; ++x)
                blocks.push_back(ReadBlock(&data[BlockIndex(x, y, columns, rows) * BlockBytes]));
        }
    }

    Vec4 Pixel(int x, int y) const
    {
        constexpr float Plain[] = {0, 3 / 8.0f, 5 / 8.0f, 1};
        constexpr float WithHoles[] = {0, 0.5f, 0.5f, 1};

        const Block& own = At(x / BlockSide, y / BlockSide);
        // Two bits a pixel, row by row: pixel (1, 2) of a block takes bits 18 and 19.
        const unsigned step = own.weights >> (2 * (y % BlockSide * BlockSide + x % BlockSide)) & 3;
        Vec4 color =
            Lerp(Spread(&Block::low, x, y), Spread(&Block::high, x, y), (own.hasHoles ? WithHoles : Plain)[step]);
        if (own.hasHoles && step == 2)
            color.a = 0;
        return color;
    }

private:
    // Wraps round the edges. Adding the count first turns -1 into the last block rather than a
    // negative remainder.
    const Block& At(int x, int y) const { return blocks[(y + rows) % rows * columns + (x + columns) % columns]; }

    /// A block's colours hold at its centre and blend into those of its neighbours.
    Vec4 Spread(Vec4 Block::* color, int x, int y) const
    {
        // Along a row, x = 2 gives `across` 0, so the block's own colour counts alone; x = 0 gives
        // `left` -1 and 0.5, half from the neighbour.
        const int left = (x + 2) / BlockSide - 1, first = (y + 2) / BlockSide - 1;
        const float across = static_cast<float>((x + 2) % BlockSide) / BlockSide;
        const float down = static_cast<float>((y + 2) % BlockSide) / BlockSide;
        return Lerp(Lerp(At(left, first).*color, At(left + 1, first).*color, across),
                    Lerp(At(left, first + 1).*color, At(left + 1, first + 1).*color, across), down);
    }

    int columns, rows;
    std::vector<Block> blocks;
};

}

std::optional<std::size_t> DataSize(int width, int height)
{
    if (!std::has_single_bit(static_cast<unsigned>(width)) || !std::has_single_bit(static_cast<unsigned>(height)))
        return std::nullopt;
    return static_cast<std::size_t>(BlocksAlong(width)) * BlocksAlong(height) * BlockBytes;
}

// Expects sides that `DataSize` accepts and at least as many bytes as it gives; neither is checked
// here.
PixelBytes Decode(int width, int height, std::span<const std::uint8_t> data)
{
    const Blocks blocks(width, height, data);
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const Vec4 color = blocks.Pixel(x, y);
            bitmap.Set(x, y, {color.r, color.g, color.b, color.a});
        }
    }
    return std::move(bitmap.pixels);
}

}

#include "Engine/Data/Checksum.h"

#include <zlib.h>

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Engine
{
namespace
{

std::uint32_t TableCrc32(std::uint32_t crc, const unsigned char* bytes, std::size_t length)
{
    return static_cast<std::uint32_t>(crc32_z(crc, bytes, length));
}

#if defined(__x86_64__)

/// The folding starts from four blocks abreast.
constexpr std::size_t ShortestFolded = 64;

using Block = __m128i;

/// Powers of x modulo the reflected polynomial, in pairs, that carry a block forward by 512 bits and by 128.
[[gnu::target("pclmul")]] Block FourBlocksOn()
{
    return _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
}

[[gnu::target("pclmul")]] Block OneBlockOn()
{
    return _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
}

/// The block carried forward past the distance that `by` stands for, with `next` added.
[[gnu::target("pclmul")]] Block Fold(Block block, Block by, Block next)
{
    const Block low = _mm_clmulepi64_si128(block, by, 0x00);
    const Block high = _mm_clmulepi64_si128(block, by, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

[[gnu::target("pclmul")]] Block Load(const unsigned char* bytes)
{
    return _mm_loadu_si128(reinterpret_cast<const Block*>(bytes));
}

/// Folds the bytes into one block that leaves the register as they would, then lets the table finish that block and
/// the bytes short of a whole one.
[[gnu::target("pclmul")]] std::uint32_t FoldedCrc32(std::uint32_t crc, const unsigned char* bytes, std::size_t length)
{
    Block lanes[4] = {_mm_xor_si128(Load(bytes), _mm_cvtsi32_si128(static_cast<int>(~crc))), Load(bytes + 16),
                      Load(bytes + 32), Load(bytes + 48)};
    bytes += 64;
    length -= 64;
    for (const Block by = FourBlocksOn(); length >= 64; bytes += 64, length -= 64)
        for (int lane = 0; lane < 4; ++lane)
            lanes[lane] = Fold(lanes[lane], by, Load(bytes + 16 * lane));

    const Block by = OneBlockOn();
    Block folded = Fold(Fold(Fold(lanes[0], by, lanes[1]), by, lanes[2]), by, lanes[3]);
    for (; length >= 16; bytes += 16, length -= 16)
        folded = Fold(folded, by, Load(bytes));

    std::array<unsigned char, 16> last;
    _mm_storeu_si128(reinterpret_cast<Block*>(last.data()), folded);
    // The folded block stands for a register of zero, which zlib's crc starts from when given all ones.
    return TableCrc32(TableCrc32(0xffffffff, last.data(), last.size()), bytes, length);
}

bool CanFold()
{
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    return can;
}

#endif

}

std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
#if defined(__x86_64__)
    if (bytes.size() >= ShortestFolded && CanFold())
        return FoldedCrc32(crc, data, bytes.size());
#endif
    return TableCrc32(crc, data, bytes.size());
}

}

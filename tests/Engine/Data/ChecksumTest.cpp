/*
 * Compares Crc32 with zlib's result for the same bytes and the same start value, first on short
 * pieces at shifting offsets, then on a buffer of several megabytes. The random generators have
 * fixed seeds, so a failure repeats with the same bytes.
 */
#include "Engine/Data/Checksum.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

using namespace Engine;

namespace
{

std::string RandomBytes(std::size_t count, std::mt19937& random)
{
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

std::uint32_t ZlibCrc32(std::uint32_t crc, std::string_view bytes)
{
    // crc32_z takes its length as a size_t, so no cast can cut it short.
    return static_cast<std::uint32_t>(crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

TEST(ChecksumTest, Crc32MatchesZlibsAtEveryLengthAlignmentAndStart)
{
    EXPECT_EQ(Crc32(0, "123456789"), 0xcbf43926u);
    std::mt19937 random(7);
    // The 16 spare bytes keep the furthest piece, offset 15 with length 4096, inside the buffer.
    const std::string bytes = RandomBytes(4096 + 16, random);
    for (std::size_t offset = 0; offset < 16; ++offset)
        for (std::size_t length = 0; length <= 4096; ++length)
        {
            const std::string_view piece(bytes.data() + offset, length);
            const std::uint32_t start = length % 3 == 0 ? 0 : static_cast<std::uint32_t>(random());
            ASSERT_EQ(Crc32(start, piece), ZlibCrc32(start, piece)) << "offset " << offset << ", length " << length;
        }
}

TEST(ChecksumTest, Crc32OfALargeBufferMatchesZlibsWholeAndContinuedInPieces)
{
    std::mt19937 random(11);
    std::string bytes = RandomBytes((8 << 20) + 13, random);
    // Runs of one value, where a fold's products cancel.
    std::fill_n(bytes.begin() + 1000, 70'000, '\xff');
    std::fill_n(bytes.begin() + 200'000, 70'000, '\0');
    const std::uint32_t whole = ZlibCrc32(0, bytes);
    EXPECT_EQ(Crc32(0, bytes), whole);

    std::uint32_t pieces = 0;
    // Pieces grow as 1, 8, 29, 92 and so on. start must move by the old length before length
    // grows, and substr clips the last piece to what is left.
    for (std::size_t start = 0, length = 1; start < bytes.size(); start += length, length = length * 3 + 5)
        pieces = Crc32(pieces, std::string_view(bytes).substr(start, length));
    EXPECT_EQ(pieces, whole);
}

}

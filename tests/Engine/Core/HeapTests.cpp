/*
 * Measures the process's resident memory around Heap::TrimExcess, to see that a small amount of
 * freed memory is kept and a large one returned.
 */
#include "Engine/Core/Heap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include <malloc.h>
#include <unistd.h>

using namespace Engine;

namespace
{

constexpr std::size_t Megabyte = 1 << 20;

std::size_t ResidentBytes()
{
    std::size_t pages = 0, resident = 0;
    // The first two fields of statm are the total and the resident size, both in pages.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * getpagesize();
}

/// Touched, as pictures are, in blocks that the heap holds rather than maps apart, and then let go.
void UseAndLetGo(std::size_t bytes)
{
    std::vector<std::vector<std::uint8_t>> blocks;
    for (std::size_t used = 0; used < bytes; used += 8 * Megabyte)
        blocks.emplace_back(8 * Megabyte, std::uint8_t{1});
}

TEST(HeapTest, KeepsWhatTheNextPicturesTakeAgainAndHandsBackMore)
{
    // Serves as a probe: mallopt returns 1 when a setting is accepted.
    if (mallopt(M_TRIM_THRESHOLD, 512 << 20) != 1)
        GTEST_SKIP() << "the allocator takes no such settings";
    Heap::Prepare();
    Heap::Trim();

    UseAndLetGo(16 * Megabyte);
    const std::size_t afterFew = ResidentBytes();
    Heap::TrimExcess();
    // Of the 16 megabytes let go, less than 4 may be returned; of the 64 further on, more than 48
    // must be.
    EXPECT_GT(ResidentBytes() + 4 * Megabyte, afterFew);

    UseAndLetGo(64 * Megabyte);
    const std::size_t afterMany = ResidentBytes();
    Heap::TrimExcess();
    EXPECT_LT(ResidentBytes() + 48 * Megabyte, afterMany);
}

}

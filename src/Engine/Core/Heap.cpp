#include "Engine/Core/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Engine::Heap
{

namespace
{

/// Only addresses: a page takes memory once it is used.
constexpr int Reserve = 256 << 20;
/// The most that the allocator accepts.
constexpr int LargestKeptBlock = 32 << 20;

bool ReserveHugePages()
{
    mallopt(M_MMAP_THRESHOLD, LargestKeptBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * Reserve);
    mallopt(M_TOP_PAD, Reserve);

    // A block that the heap has no room for makes it take the whole reserve now.
    auto* const before = static_cast<char*>(sbrk(0));
    void* volatile block = malloc(LargestKeptBlock / 2);
    free(block);
    auto* const after = static_cast<char*>(sbrk(0));

    // The heaps of other threads are small, and stay so.
    mallopt(M_TOP_PAD, 0);
    char* const firstPage = before - reinterpret_cast<std::uintptr_t>(before) % getpagesize();
    return after > before && madvise(firstPage, after - firstPage, MADV_HUGEPAGE) == 0;
}

}

void Prepare()
{
    [[maybe_unused]] static const bool isPrepared = ReserveHugePages();
}

void Trim()
{
    malloc_trim(Reserve);
}

}

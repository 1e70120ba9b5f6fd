#include "Engine/Core/Heap.h"

#include <mutex>

#include <link.h>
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

void Advise(std::uintptr_t begin, std::uintptr_t end, int advice)
{
    begin -= begin % getpagesize();
    madvise(reinterpret_cast<void*>(begin), end - begin, advice);
}

std::uintptr_t EndOfHeap()
{
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

void ReserveHugePages()
{
    mallopt(M_MMAP_THRESHOLD, LargestKeptBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * Reserve);
    mallopt(M_TOP_PAD, Reserve);

    // A block that the heap has no room for makes it take the whole reserve now.
    const std::uintptr_t before = EndOfHeap();
    void* volatile block = malloc(LargestKeptBlock / 2);
    free(block);
    Advise(before, EndOfHeap(), MADV_HUGEPAGE);

    // The heaps of other threads are small, and stay so.
    mallopt(M_TOP_PAD, 0);
}

int ReleaseReadOnlySegments(dl_phdr_info* library, std::size_t, void*)
{
    // Neither the program itself nor the kernel's page has a path.
    if (library->dlpi_name[0] != '/')
        return 0;
    for (const auto& segment : std::span(library->dlpi_phdr, library->dlpi_phnum))
    {
        const std::uintptr_t begin = library->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && !(segment.p_flags & PF_W))
            Advise(begin, begin + segment.p_memsz, MADV_DONTNEED);
    }
    return 0;
}

}

void Prepare()
{
    static std::once_flag once;
    std::call_once(once, ReserveHugePages);
}

void Trim()
{
    malloc_trim(Reserve);
}

void ReleaseStartUpCode()
{
    dl_iterate_phdr(ReleaseReadOnlySegments, nullptr);
}

}

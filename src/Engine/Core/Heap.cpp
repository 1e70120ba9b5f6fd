#include "Engine/Core/Heap.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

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
/// Free memory left for the next pictures: a character's two pictures, their files and the rows made ready from them.
constexpr std::size_t ReusedFreeBytes = 32 << 20;

void Advise(std::uintptr_t begin, std::uintptr_t end, int advice)
{
    begin -= begin % getpagesize();
    madvise(reinterpret_cast<void*>(begin), end - begin, advice);
}

std::uintptr_t EndOfHeap()
{
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

const std::uintptr_t firstEndOfHeap = EndOfHeap();

/// The heap's pages that the system holds for it, in use or free; its untouched reserve takes none.
std::size_t ResidentHeapBytes()
{
    const std::uintptr_t page = getpagesize(), begin = firstEndOfHeap - firstEndOfHeap % page, end = EndOfHeap();
    std::vector<unsigned char> pages((end - begin + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, pages.data()) != 0)
        return std::numeric_limits<std::size_t>::max();
    return std::ranges::count_if(pages, [](unsigned char flags) { return flags & 1; }) * page;
}

std::vector<Keeper*>& Keepers()
{
    static std::vector<Keeper*> keepers;
    return keepers;
}

/// False with an allocator that takes no such settings, as under a sanitizer.
bool KeepsFreedBlocks()
{
    static const bool keeps =
        mallopt(M_MMAP_THRESHOLD, LargestKeptBlock) == 1 && mallopt(M_TRIM_THRESHOLD, 2 * Reserve) == 1;
    return keeps;
}

using ObjectFilter = bool (*)(std::string_view name);

/// A library has a path; neither the program itself nor the kernel's page has one.
bool IsLibrary(std::string_view name)
{
    return name.starts_with('/');
}

/// The program itself is the only object without a name.
bool IsProgram(std::string_view name)
{
    return name.empty();
}

/// A debugger writes its breakpoints into code pages, which letting them go would undo.
bool IsTraced()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("TracerPid:"))
            return std::stoi(line.substr(line.find(':') + 1)) != 0;
    return false;
}

/// Their pages cannot have been written to but by a debugger, so they are the file's, and the file cache keeps them.
int ReleaseReadOnlySegments(dl_phdr_info* object, std::size_t, void* filter)
{
    if (!(*static_cast<ObjectFilter*>(filter))(object->dlpi_name))
        return 0;
    for (const auto& segment : std::span(object->dlpi_phdr, object->dlpi_phnum))
    {
        const std::uintptr_t begin = object->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && !(segment.p_flags & PF_W))
            Advise(begin, begin + segment.p_memsz, MADV_DONTNEED);
    }
    return 0;
}

}

void Prepare()
{
    constexpr int UsualMostMappings = 65536;
    if (!KeepsFreedBlocks())
        return;

    // A block that may not be mapped on its own makes the heap take the whole reserve now.
    const std::uintptr_t before = EndOfHeap();
    mallopt(M_MMAP_MAX, 0);
    void* volatile block = malloc(Reserve);
    free(block);
    mallopt(M_MMAP_MAX, UsualMostMappings);
    Advise(before, EndOfHeap(), MADV_HUGEPAGE);
}

void Trim()
{
    for (const Keeper* keeper : Keepers())
        keeper->letGo();
    malloc_trim(0);
    // Or the system would fill the holes again, to make huge pages of them.
    Advise(firstEndOfHeap, EndOfHeap(), MADV_NOHUGEPAGE);
    Prepare();
}

void TrimExcess()
{
    if (!KeepsFreedBlocks())
        return Trim();
    const std::size_t used = mallinfo2().uordblks, resident = ResidentHeapBytes();
    if (resident > used + ReusedFreeBytes)
        Trim();
}

Keeper::Keeper(std::function<void()> letGo) : letGo(std::move(letGo))
{
    Keepers().push_back(this);
}

Keeper::~Keeper()
{
    std::erase(Keepers(), this);
}

void ReleaseStartUpCode()
{
    if (IsTraced())
        return;
    ObjectFilter libraries = IsLibrary;
    dl_iterate_phdr(ReleaseReadOnlySegments, &libraries);
}

void ReleaseProgramCode()
{
    if (IsTraced())
        return;
    ObjectFilter program = IsProgram;
    dl_iterate_phdr(ReleaseReadOnlySegments, &program);
}

}

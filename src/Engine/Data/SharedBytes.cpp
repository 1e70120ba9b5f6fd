/*
 * Keeps bytes alive through a shared owner, beside a view that may cover only part of them; copies
 * and slices share that owner. Mappings are also listed weakly for the whole process, so that
 * their pages can be dropped without prolonging their life.
 */
#include "Engine/Data/SharedBytes.h"

#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Engine
{

namespace
{

struct Mapping
{
    std::weak_ptr<const void> storage;
    std::size_t size;
};

/// Of every thread: fonts and sounds are mapped where they are first needed.
struct Mappings
{
    std::mutex lock;
    std::vector<Mapping> all;
};

Mappings& LiveMappings()
{
    static Mappings mappings;
    return mappings;
}

}

SharedBytes::SharedBytes(std::string bytes)
{
    // The view is taken from the shared string, not the argument, whose characters may move or die
    // with it.
    const auto buffer = std::make_shared<const std::string>(std::move(bytes));
    storage = buffer;
    view = *buffer;
}

SharedBytes SharedBytes::Map(const std::filesystem::path& file)
{
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(file, error);
    if (error)
        return {};
    // `mmap` refuses a length of zero. An empty file gives empty bytes that still test true.
    if (size == 0)
        return SharedBytes(std::string());

    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping outlives its descriptor.
    close(descriptor);
    if (address == MAP_FAILED)
        return {};

    SharedBytes bytes;
    bytes.storage = std::shared_ptr<void>(address, [size](void* mapping) { munmap(mapping, size); });
    bytes.view = {static_cast<const char*>(address), size};
    Mappings& mappings = LiveMappings();
    const std::scoped_lock held(mappings.lock);
    // Swept at each new mapping, so that dead entries do not pile up.
    std::erase_if(mappings.all, [](const Mapping& mapping) { return mapping.storage.expired(); });
    mappings.all.push_back({bytes.storage, size});
    return bytes;
}

void SharedBytes::ReleaseMappedPages()
{
    Mappings& mappings = LiveMappings();
    const std::scoped_lock held(mappings.lock);
    for (const Mapping& mapping : mappings.all)
    {
        // Held while the pages go, so that the mapping cannot be unmapped meanwhile.
        if (const std::shared_ptr<const void> storage = mapping.storage.lock())
            madvise(const_cast<void*>(storage.get()), mapping.size, MADV_DONTNEED);
    }
}

SharedBytes SharedBytes::Slice(std::size_t offset, std::size_t size) const
{
    // Subtracting avoids the overflow of `offset + size`. Of 10 bytes, offset 8 with size 3 fails,
    // as 3 exceeds 2.
    if (offset > view.size() || size > view.size() - offset)
        return {};
    SharedBytes slice = *this;
    slice.view = view.substr(offset, size);
    return slice;
}

}

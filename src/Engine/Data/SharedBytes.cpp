#include "Engine/Data/SharedBytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Engine
{

SharedBytes::SharedBytes(std::string bytes)
{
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
    if (size == 0)
        return SharedBytes(std::string());

    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (address == MAP_FAILED)
        return {};

    SharedBytes bytes;
    bytes.storage = std::shared_ptr<void>(address, [size](void* mapping) { munmap(mapping, size); });
    bytes.view = {static_cast<const char*>(address), size};
    return bytes;
}

SharedBytes SharedBytes::Slice(std::size_t offset, std::size_t size) const
{
    if (offset > view.size() || size > view.size() - offset)
        return {};
    SharedBytes slice = *this;
    slice.view = view.substr(offset, size);
    return slice;
}

}

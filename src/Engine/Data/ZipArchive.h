#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Engine
{

/// Reads a ZIP archive. Paths are matched verbatim: "/a.png" and "a.png" are different files.
/// Copies share one reader, so keep them on one thread.
class ZipArchive
{
public:
    // Empty when the archive is missing or damaged.
    static std::optional<ZipArchive> Open(const std::filesystem::path& file);
    static std::optional<ZipArchive> FromMemory(std::string bytes);

    bool Contains(std::string_view path) const;
    std::vector<std::string> Paths() const;

    /// Empty when there is no such file or it is damaged.
    std::optional<std::string> Read(std::string_view path) const;
    /// Whether every file reads in full and matches its checksum. Reads them all.
    bool IsWhole() const;

private:
    explicit ZipArchive(std::shared_ptr<zip> archive) : archive(std::move(archive)) {}

    std::optional<std::string> ReadIndex(std::int64_t index) const;

    std::shared_ptr<zip> archive;
};

}

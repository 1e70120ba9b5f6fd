#pragma once

#include "Engine/Core/Namespaces.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

/// Read-only bytes that several readers share: a mapped file, a buffer, or a slice of either.
class SharedBytes
{
public:
    SharedBytes() = default;
    explicit SharedBytes(std::string bytes);

    /// Pages are read when first touched. False when the file cannot be opened.
    static SharedBytes Map(const std::filesystem::path& file);

    /// Lets go of the pages of every mapped file that are in memory: those still needed are read again from the file
    /// cache when next touched. Fonts are touched a few glyphs at a time, and would otherwise come in whole over the
    /// screens that a player visits.
    static void ReleaseMappedPages();

    /// False when the range does not lie inside these bytes.
    SharedBytes Slice(std::size_t offset, std::size_t size) const;

    std::string_view View() const { return view; }
    explicit operator bool() const { return storage != nullptr; }

private:
    std::shared_ptr<const void> storage;
    std::string_view view;
};

}

#pragma once

#include "Engine/Core/Namespaces.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Vestra::Utilities
{

namespace GZipCompressor
{
std::string Compress(std::string_view text);
/// Throws for damaged data.
std::string Decompress(std::string_view bytes);
}

/// Large texts by key in one file of the data folder: a line per entry, both in Base64, the value compressed.
class DictionaryFileCache
{
public:
    explicit DictionaryFileCache(const std::string& fileName);

    /// A damaged line ends the load; the entries before it stay.
    void Load();
    /// Writes the table if it has changed. A failure keeps the old file and leaves the table changed.
    bool Save();

    void SetData(std::string_view key, std::string_view val);
    /// Empty for a key that is absent or whose entry is damaged.
    std::string GetData(std::string_view key) const;

private:
    static std::string Serialize(const std::string& key, const std::string& value);
    bool Deserialize(std::string_view line);

    std::filesystem::path filePath;
    /// Both sides stay encoded until they are asked for.
    std::map<std::string, std::string> data;
    bool isChanged = false;
};

}

#pragma once

#include "Engine/Core/Object.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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
class DictionaryFileCache : public Object
{
public:
    explicit DictionaryFileCache(const std::string& fileName);

    /// A damaged line ends the load; the entries before it stay.
    void Load();
    /// Writes the table if it has changed, through `Files::Save`, and tells whether the file holds it; unchanged, at
    /// once. A failure keeps the old file and leaves the table changed.
    void Save(std::function<void(bool saved)> then = {});

    void SetData(std::string_view key, std::string_view val);
    /// Empty for a key that is absent or whose entry is damaged.
    std::string GetData(std::string_view key) const;

private:
    using Table = std::map<std::string, std::shared_ptr<const std::string>>;

    static std::string Serialize(const std::string& key, const std::string& value);
    static std::string Serialize(const Table& table);
    bool Deserialize(std::string_view line);

    std::filesystem::path filePath;
    /// Both sides stay encoded until they are asked for. The values are shared with the saves under way.
    Table data;
    bool isChanged = false;
};

}

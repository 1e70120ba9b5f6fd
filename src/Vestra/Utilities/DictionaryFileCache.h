#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Data/Json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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
    /// once. A failure keeps the old file and leaves the table changed. Once saved, a value keeps only its encoded
    /// form.
    void Save(std::function<void(bool saved)> then = {});

    void SetData(std::string_view key, std::string_view val);
    /// Stores the JSON text of `val`, written out on the writer's thread. Unless the key holds that same value as JSON
    /// already, the table counts as changed: telling otherwise would cost the frame the text.
    void SetData(std::string_view key, std::shared_ptr<const Json> val);
    /// Empty for a key that is absent or whose entry is damaged.
    std::string GetData(std::string_view key) const;

private:
    /// A value as the file holds it, or as it was set, which the first save encodes on the writer's thread.
    class Value
    {
    public:
        static std::shared_ptr<const Value> FromFile(std::string encoded);
        static std::shared_ptr<const Value> FromText(std::string_view text);
        static std::shared_ptr<const Value> FromJson(std::shared_ptr<const Json> json);

        bool Holds(const Json& other) const { return json && *json == other; }
        bool IsDecoded() const { return text || json; }
        /// Throws for damaged data.
        std::string Text() const;
        /// For any thread.
        const std::string& Encoded() const;

    private:
        std::optional<std::string> text;
        /// Only read, so that the writer's thread may render it.
        std::shared_ptr<const Json> json;
        mutable std::once_flag encoding;
        mutable std::string encoded;
    };
    using Table = std::map<std::string, std::shared_ptr<const Value>>;

    static std::string Serialize(const std::string& key, const std::string& value);
    static std::string Serialize(const Table& table);
    bool Deserialize(std::string_view line);
    void KeepEncoded(const Table& saved);

    std::filesystem::path filePath;
    /// By encoded key. The values are shared with the saves under way.
    Table data;
    bool isChanged = false;
};

}

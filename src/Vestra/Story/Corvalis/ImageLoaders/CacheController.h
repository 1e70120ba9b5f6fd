#pragma once

#include "Engine/Render/Texture.h"

#include <map>

namespace Vestra::Story::Corvalis
{

/// Keeps the files that a story has read, up to a number of bytes; the least recently used go first.
/// A texture that leaves the cache lives on in the images that show it.
class CacheController
{
public:
    explicit CacheController(std::uint64_t capacity) : capacity(capacity) {}

    /// The bytes of a file that was stored without a texture. Those of the others are not kept a second time.
    std::optional<std::string> Fetch(const std::string& key);
    TexturePtr FetchTexture(const std::string& key);

    /// Makes room if need be. A key that is present keeps its entry, and a file larger than the cache is not stored.
    void Set(const std::string& key, std::string_view bytes, TexturePtr texture);
    /// False when there is no room.
    bool TrySet(const std::string& key, std::string_view bytes, TexturePtr texture);
    void Dispose();

private:
    struct CacheEntry
    {
        /// Counts uses rather than seconds, so that those of one frame keep their order.
        std::uint64_t time;
        std::uint64_t length;
        std::optional<std::string> data;
        TexturePtr texture;
    };

    CacheEntry* Touch(const std::string& key);

    std::uint64_t capacity;
    std::uint64_t usage = 0;
    std::uint64_t now = 0;
    std::map<std::string, CacheEntry> entries;
};

}

/*
 * Holds file bytes or textures by key within a byte budget. Each successful lookup or insertion
 * stamps the entry from one growing counter, and Set evicts the entry with the lowest stamp until
 * the new one fits. An entry counts with its file's length, even if a texture is held instead of
 * the bytes.
 */
#include "Vestra/Story/Corvalis/ImageLoaders/CacheController.h"

namespace Vestra::Story::Corvalis
{

CacheController::CacheEntry* CacheController::Touch(const std::string& key)
{
    const auto found = entries.find(key);
    if (found == entries.end())
        return nullptr;
    found->second.time = ++now;
    return &found->second;
}

std::optional<std::string> CacheController::Fetch(const std::string& key)
{
    const CacheEntry* entry = Touch(key);
    return entry ? entry->data : std::nullopt;
}

TexturePtr CacheController::FetchTexture(const std::string& key)
{
    const CacheEntry* entry = Touch(key);
    return entry ? entry->texture : nullptr;
}

void CacheController::Set(const std::string& key, std::string_view bytes, TexturePtr texture)
{
    // This ends: TrySet refuses only a file that would fit an empty cache, so there is an entry
    // left to evict. With capacity 100 and usage 80, a file of 30 evicts until usage is at most
    // 70.
    while (!bytes.empty() && !TrySet(key, bytes, texture))
    {
        const auto oldest = std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.time; });
        usage -= oldest->second.length;
        entries.erase(oldest);
    }
}

bool CacheController::TrySet(const std::string& key, std::string_view bytes, TexturePtr texture)
{
    if (entries.contains(key) || bytes.size() > capacity)
        return true;
    if (usage + bytes.size() > capacity)
        return false;
    entries[key] = {.time = ++now,
                    .length = bytes.size(),
                    .data = texture ? std::nullopt : std::optional<std::string>(bytes),
                    .texture = texture};
    usage += bytes.size();
    return true;
}

void CacheController::Dispose()
{
    for (auto& [key, entry] : entries)
        entry.texture = nullptr;
}

}

/*
 * Holds the items of all sites in one JSON object, read once at construction and written back
 * whole whenever a value really changes.
 */
#include "Platform/Desktop/Web/LocalStorage.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/Files.h"
#include "Engine/Scene/Paths.h"

namespace Platform::Desktop::Web
{

namespace
{

std::filesystem::path StorageFile()
{
    return Service<Paths>().data / "web-storage.json";
}

std::string ItemName(const std::string& origin, const std::string& key)
{
    return origin + " " + key;
}

}

LocalStorage::LocalStorage()
{
    // A missing file, broken JSON or anything but an object leaves the storage empty.
    if (const auto stored = ParseJson(Files::Read(StorageFile()).value_or("")); stored && stored->is_object())
        items = stored->get_object();
}

std::optional<std::string> LocalStorage::Get(const std::string& origin, const std::string& key) const
{
    const Json* item = items.if_contains(ItemName(origin, key));
    return item && item->is_string() ? std::optional<std::string>(item->get_string()) : std::nullopt;
}

void LocalStorage::Set(const std::string& origin, const std::string& key, const std::optional<std::string>& value)
{
    // Saves a write to disk when nothing changes, which includes removing an item that is absent.
    if (Get(origin, key) == value)
        return;
    if (value)
        items[ItemName(origin, key)] = *value;
    else
        items.erase(ItemName(origin, key));
    Files::Write(StorageFile(), WriteJson(items));
}

}

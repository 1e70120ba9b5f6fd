#pragma once

#include "Engine/Data/Json.h"

namespace Platform::Desktop::Web
{

/// The pages' local storage, by site, kept in the data folder. Reach it with `Service<LocalStorage>()`.
class LocalStorage
{
public:
    LocalStorage();

    std::optional<std::string> Get(const std::string& origin, const std::string& key) const;
    /// Without a value, the item is removed.
    void Set(const std::string& origin, const std::string& key, const std::optional<std::string>& value);

private:
    JsonObject items;
};

}

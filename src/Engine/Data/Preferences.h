#pragma once

#include "Engine/Core/Namespaces.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine
{

/// The player's small settings. Changes reach the disk with `Save`, and when the store is destroyed.
class Preferences
{
public:
    /// Damaged lines are skipped with a warning; the file as found is kept beside it, as "<name>.damaged".
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    ~Preferences();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    std::vector<std::string> Keys() const;

    // A key that holds another type reads as absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes only what changed. After a failure the old file stays and the next call tries again.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    bool ReadLine(std::string_view line);

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    bool unreadable = false;
};

}

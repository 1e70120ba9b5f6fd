#pragma once

#include "Engine/Core/Object.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine
{

/// The player's small settings. Changes reach the disk with `Save`, and when the store is destroyed.
class Preferences : public Object
{
public:
    /// Damaged lines are skipped with a warning; the file as found is kept beside it, as "<name>.damaged".
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    ~Preferences() override;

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

    /// Writes only what changed, through `Files::Save`. After a failure the old file stays, and once the outcome is
    /// back the store counts as changed, so that the next call tries again.
    void Save();
    /// Nothing waits to be written, and the last write did not fail.
    bool IsSaved() const { return !changed && saving == 0; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    bool ReadLine(std::string_view line);
    std::string Text() const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    bool unreadable = false;
    int saving = 0;
};

}

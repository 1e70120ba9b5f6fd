#pragma once

#include "Engine/Data/Json.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Typed reads of parsed JSON. Nothing here throws or converts between kinds: a missing key, a null and a value of
/// another kind all read as absent.
namespace Vestra::Utilities::DictExtension
{

/// Keeps the low 32 bits.
std::optional<int> ParseInt(const Json& maybeInt);
std::optional<std::int64_t> ParseLong(const Json& maybeLong);
std::optional<float> ParseFloat(const Json& maybeFloat);
std::optional<JsonObject> ParseDictionary(const Json& value);

std::optional<int> GetAsIntOption(const JsonObject& self, std::string_view key);
int GetAsInt(const JsonObject& self, std::string_view key, int defaultValue = 0);
/// From 1 up to, but not including, the largest 32-bit integer.
std::optional<int> GetAsPositiveIntOption(const JsonObject& self, std::string_view key);
std::optional<std::int64_t> GetAsLongOption(const JsonObject& self, std::string_view key);
std::int64_t GetAsLong(const JsonObject& self, std::string_view key, std::int64_t defaultValue = 0);
std::optional<float> GetAsFloatOption(const JsonObject& self, std::string_view key);
float GetAsFloat(const JsonObject& self, std::string_view key, float defaultValue = 0);
std::optional<std::string> GetAsStringOption(const JsonObject& self, std::string_view key);
std::string GetAsString(const JsonObject& self, std::string_view key, std::string_view defaultValue = {});
/// True for an integer other than 0. The JSON value `true` is not an integer.
bool GetAsBool(const JsonObject& self, std::string_view key);
std::optional<JsonObject> GetAsDictionaryOption(const JsonObject& self, std::string_view key);
JsonObject GetAsDictionary(const JsonObject& self, std::string_view key);

/// Absent unless every element is a `T`: `std::int64_t`, `double`, `bool`, `std::string`, `JsonObject`, `JsonArray`,
/// or `Json` for anything but null.
template <class T>
std::optional<std::vector<T>> GetAsArrayOption(const JsonObject& self, std::string_view key);

template <class T>
std::vector<T> GetAsArray(const JsonObject& self, std::string_view key)
{
    return GetAsArrayOption<T>(self, key).value_or(std::vector<T>());
}

/// The value at the end of a path of keys, or null. An empty path gives the dictionary itself.
Json FindTraversal(const JsonObject& dict, std::initializer_list<std::string_view> keys);

/// Every key of either; `proc` decides the value of a key that both have.
template <class Dictionary, class Proc>
Dictionary Merge(const Dictionary& self, const Dictionary& second, Proc proc)
{
    Dictionary merged = self;
    for (const auto& [key, value] : second)
    {
        if (self.contains(key))
            merged.at(key) = proc(self.at(key), value);
        else
            merged.emplace(key, value);
    }
    return merged;
}

}

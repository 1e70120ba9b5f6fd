/*
 * Reads typed values out of JSON objects without throwing on absent keys or unexpected types. A
 * lookup goes through At, which turns an absent key into null, and then through a Parse function
 * or Exactly, which gives nullopt when the type does not fit. The Option getters return that
 * result, and the plain ones replace nullopt with a default. Results are copies, so they stay
 * valid after the source object has gone.
 */
#include "Vestra/Utilities/DictExtension.h"

#include <limits>

namespace Vestra::Utilities::DictExtension
{

namespace
{

const Json& At(const JsonObject& self, std::string_view key)
{
    // Static, because a reference to it is returned, and FindTraversal keeps a pointer to it
    // between steps.
    static const Json null;
    const Json* value = self.if_contains(key);
    return value ? *value : null;
}

template <class T>
std::optional<T> Copy(const T* value)
{
    return value ? std::optional<T>(*value) : std::nullopt;
}

// Picks the check by the requested type and converts nothing between kinds: text "5" is no
// integer, and the integer 2 is no double. For Json itself any value but null is accepted.
template <class T>
std::optional<T> Exactly(const Json& value)
{
    if constexpr (std::is_same_v<T, std::int64_t>)
        return ParseLong(value);
    else if constexpr (std::is_same_v<T, double>)
        return Copy(value.if_double());
    else if constexpr (std::is_same_v<T, bool>)
        return Copy(value.if_bool());
    else if constexpr (std::is_same_v<T, std::string>)
        return value.is_string() ? std::optional<T>(value.get_string().subview()) : std::nullopt;
    else if constexpr (std::is_same_v<T, JsonObject>)
        return Copy(value.if_object());
    else if constexpr (std::is_same_v<T, JsonArray>)
        return Copy(value.if_array());
    else
        return Copy(value.is_null() ? nullptr : &value);
}

}

std::optional<int> ParseInt(const Json& maybeInt)
{
    const std::optional<std::int64_t> value = ParseLong(maybeInt);
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::int64_t> ParseLong(const Json& maybeLong)
{
    // A value built in code from an unsigned type is an integer like any other.
    if (maybeLong.is_uint64() && std::in_range<std::int64_t>(maybeLong.get_uint64()))
        return static_cast<std::int64_t>(maybeLong.get_uint64());
    // An unsigned value above the signed maximum gets this far, is no int64 either, and so gives
    // nullopt instead of a negative number.
    return Copy(maybeLong.if_int64());
}

std::optional<float> ParseFloat(const Json& maybeFloat)
{
    // Whole numbers in JSON arrive as integers, so both forms are accepted: 1.5 gives 1.5 and 3
    // gives 3.0.
    if (maybeFloat.is_double())
        return static_cast<float>(maybeFloat.get_double());
    const std::optional<std::int64_t> value = ParseLong(maybeFloat);
    return value ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

std::optional<JsonObject> ParseDictionary(const Json& value)
{
    return Exactly<JsonObject>(value);
}

std::optional<int> GetAsIntOption(const JsonObject& self, std::string_view key)
{
    return ParseInt(At(self, key));
}

int GetAsInt(const JsonObject& self, std::string_view key, int defaultValue)
{
    return GetAsIntOption(self, key).value_or(defaultValue);
}

std::optional<int> GetAsPositiveIntOption(const JsonObject& self, std::string_view key)
{
    // Read as 64 bits so that the range check sees the whole value: 4294967297 is refused, not cut
    // down to 1. The largest int is refused as well, so 2147483646 is the highest result.
    const std::int64_t value = GetAsLong(self, key);
    if (value < 1 || value >= std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::int64_t> GetAsLongOption(const JsonObject& self, std::string_view key)
{
    return ParseLong(At(self, key));
}

std::int64_t GetAsLong(const JsonObject& self, std::string_view key, std::int64_t defaultValue)
{
    return GetAsLongOption(self, key).value_or(defaultValue);
}

std::optional<float> GetAsFloatOption(const JsonObject& self, std::string_view key)
{
    return ParseFloat(At(self, key));
}

float GetAsFloat(const JsonObject& self, std::string_view key, float defaultValue)
{
    return GetAsFloatOption(self, key).value_or(defaultValue);
}

std::optional<std::string> GetAsStringOption(const JsonObject& self, std::string_view key)
{
    return Exactly<std::string>(At(self, key));
}

std::string GetAsString(const JsonObject& self, std::string_view key, std::string_view defaultValue)
{
    return GetAsStringOption(self, key).value_or(std::string(defaultValue));
}

bool GetAsBool(const JsonObject& self, std::string_view key)
{
    // The flag is an integer: 1 or -1 gives true and 0 gives false. A JSON true is no integer and
    // is treated like an absent key.
    return GetAsLong(self, key) != 0;
}

std::optional<JsonObject> GetAsDictionaryOption(const JsonObject& self, std::string_view key)
{
    return ParseDictionary(At(self, key));
}

JsonObject GetAsDictionary(const JsonObject& self, std::string_view key)
{
    return GetAsDictionaryOption(self, key).value_or(JsonObject());
}

template <class T>
std::optional<std::vector<T>> GetAsArrayOption(const JsonObject& self, std::string_view key)
{
    // The pointer refers into self or to At's static null, so no list is copied before its
    // elements are checked.
    const JsonArray* list = At(self, key).if_array();
    if (!list)
        return std::nullopt;

    std::vector<T> elements;
    for (const Json& item : *list)
    {
        std::optional<T> element = Exactly<T>(item);
        // One unfit element rejects the whole list, so callers never get a shortened one. An empty
        // list passes and gives an empty vector, not nullopt.
        if (!element)
            return std::nullopt;
        elements.push_back(std::move(*element));
    }
    return elements;
}

// The template's body is in this source file, so other files can link only against the element
// types instantiated here. A new one needs its own line, and a branch in Exactly.
template std::optional<std::vector<std::int64_t>> GetAsArrayOption(const JsonObject&, std::string_view);
template std::optional<std::vector<double>> GetAsArrayOption(const JsonObject&, std::string_view);
template std::optional<std::vector<bool>> GetAsArrayOption(const JsonObject&, std::string_view);
template std::optional<std::vector<std::string>> GetAsArrayOption(const JsonObject&, std::string_view);
template std::optional<std::vector<JsonObject>> GetAsArrayOption(const JsonObject&, std::string_view);
template std::optional<std::vector<JsonArray>> GetAsArrayOption(const JsonObject&, std::string_view);
template std::optional<std::vector<Json>> GetAsArrayOption(const JsonObject&, std::string_view);

Json FindTraversal(const JsonObject& dict, std::initializer_list<std::string_view> keys)
{
    const JsonObject* parent = &dict;
    const Json* current = nullptr;
    for (const std::string_view key : keys)
    {
        // The previous value was no object but keys remain. With {"a":{"b":5}}, the keys a, b give
        // 5, while a, b, c stop here with null.
        if (!parent)
            return nullptr;
        current = &At(*parent, key);
        parent = current->if_object();
    }
    // Without any keys the result is a copy of the whole object.
    return current ? *current : Json(dict);
}

}

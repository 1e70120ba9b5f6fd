#pragma once

#include "Engine/Data/Json.h"

#include <optional>
#include <string_view>
#include <utility>

// A record is a plain struct whose public fields are the keys of a JSON object. This header only declares the reader
// and the writer; the record's own source file lists its fields and instantiates them (see RecordFields.h).
namespace Engine
{

/// A record inside another. When its key is absent it reads as an empty record and tests false.
template <class T>
class Nested : public T
{
public:
    Nested() : T() {}
    Nested(T record) : T(std::move(record)), present(true) {}

    explicit operator bool() const { return present; }
    const T* OrNull() const { return present ? this : nullptr; }

private:
    bool present = false;
};

/// Never fails: an absent key, a null, a wrong type or an overflow keeps the field's start value, and an entry of a
/// list of records that is no object is left out.
/// Each record's `OnAfterDeserialize()` runs once, after its nested records' and its bases'.
template <class T>
T ReadRecord(const Json& json);

/// Absent nested records and optionals are left out.
template <class T>
Json WriteRecord(const T& record);

/// None unless the text is a JSON object.
template <class T>
std::optional<T> ParseRecord(std::string_view text)
{
    const std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object())
        return std::nullopt;
    return ReadRecord<T>(*json);
}

}

/*
 * Walks a described struct at compile time, turning a JSON object into its fields and back.
 * `ReadRecord` enters through `ReadElement`, and `Read` picks a branch by the target's type; for a
 * record it goes over bases and fields with `ReadFields`, which comes back to `Read` for each
 * value, and ends with `RunHooks`. A refusal travels up as false until `ReadField` or
 * `ReadElement` notes it as a fault, so that a bad value does not cost the record around it.
 * `Write` goes the same way without hooks, probes or faults.
 */
#pragma once

// The record reader and writer. Include this in source files only:
//
//     namespace Shop
//     {
//     BOOST_DESCRIBE_STRUCT(Offer, (), (name, price))
//     BOOST_DESCRIBE_STRUCT(Sale, (Offer), (ends_at))
//     }
//     RECORD_READER(Shop::Sale);
//
// Fields may be numbers, flags, enumerations, strings, `Json`, records, and vectors, optionals or string-keyed maps
// of these. A key that is a C++ keyword is spelled with a trailing underscore.

#include "Engine/Data/Record.h"
#include "Engine/Data/RecordFaults.h"
#include "Engine/Data/RecordProbe.h"

#include <boost/describe.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <string>
#include <vector>

// Both are explicit instantiations under a qualified name, so they belong at global scope, after
// the record has been described.
#define RECORD_READER(Type) template Type Engine::ReadRecord<Type>(const Engine::Json&)
#define RECORD_WRITER(Type) template Engine::Json Engine::WriteRecord<Type>(const Type&)

namespace Engine::RecordFields
{

// Only the members that `T` itself declares; those of its bases are reached by walking `Bases`.
template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public>;
template <class T>
using Bases = boost::describe::describe_bases<T, boost::describe::mod_public>;

template <class T, template <class...> class Template>
constexpr bool Is = false;
template <template <class...> class Template, class... Args>
constexpr bool Is<Template<Args...>, Template> = true;

/// Read from a JSON object: a list's entry that is none does not become one.
template <class T>
concept IsRecord = std::is_class_v<T> && !std::same_as<T, Json> && !std::same_as<T, std::string> &&
                   !Is<T, std::vector> && !Is<T, std::map> && !Is<T, std::optional> && !Is<T, Nested>;

/// An inherited hook does not count: it runs for the base that declares it.
template <class T>
concept DeclaresHook = std::same_as<decltype(&T::OnAfterDeserialize), void (T::*)()>;

// Drops a single trailing underscore: `class_` is read from and written to "class", while
// `ends_at` stays as it is.
constexpr std::string_view KeyOf(std::string_view field)
{
    return field.ends_with('_') ? field.substr(0, field.size() - 1) : field;
}

// Declared ahead because the helpers below call it before its definition, and lookup through the
// arguments would not search this namespace.
template <class T>
bool Read(const Json& json, T& target);
template <class T>
Json Write(const T& source);

/// What a probe hears of a field; a list's is that of its entries.
template <class T>
constexpr RecordProbe::Kind ProbedKind()
{
    if constexpr (std::same_as<T, bool>)
        return RecordProbe::Kind::Flag;
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return RecordProbe::Kind::Number;
    else if constexpr (std::same_as<T, std::string>)
        return RecordProbe::Kind::Text;
    else if constexpr (Is<T, std::optional> || Is<T, std::vector>)
        return ProbedKind<typename T::value_type>();
    else if constexpr (Is<T, Nested> || IsRecord<T>)
        return RecordProbe::Kind::Record;
    else
        return RecordProbe::Kind::Other;
}

/// A null where the field may be left out counts as left out.
template <class T>
void ReadField(const JsonObject& object, std::string_view key, T& field)
{
    // Opened before the lookup, so that an absent field is heard too, and alive until the end, so
    // that the fields of a nested record are heard under this key.
    const RecordProbe::Scope probed(key, ProbedKind<T>(), Is<T, std::vector>);
    const Json* json = object.if_contains(key);
    // A null for an optional or nested record fails in `Read` like any wrong type, but is excused
    // here; the field keeps its start value.
    if (json && !Read(*json, field) && !((Is<T, std::optional> || Is<T, Nested>) && json->is_null()))
        RecordFaults::Note();
    // An absent or refused list is heard with the size it started with.
    if constexpr (Is<T, std::vector>)
        probed.Read(field.size());
}

template <class T>
void ReadElement(const Json& json, T& target)
{
    if (!Read(json, target))
        RecordFaults::Note();
}

/// Whether a list's entry is one; one that is not is a fault.
template <class T>
bool IsEntry(const Json& json)
{
    if constexpr (IsRecord<T>)
    {
        // Checked before the caller adds an element, as an added one would stay behind as an empty
        // record. Entries of other types are added first: [1, "x", 3] read as integers gives 1, 0,
        // 3 and one fault.
        if (!json.is_object())
        {
            RecordFaults::Note();
            return false;
        }
    }
    return true;
}

// Bases are read before the record's own fields.
template <class T, template <class...> class List, class... Base, class... Field>
void ReadFields([[maybe_unused]] const JsonObject& object, [[maybe_unused]] T& record, List<Base...>, List<Field...>)
{
    (ReadFields<typename Base::type>(object, record, Bases<typename Base::type>(), Fields<typename Base::type>()), ...);
    // The empty last key keeps the array from having no elements when a record declares no fields.
    [[maybe_unused]] static constexpr std::string_view keys[] = {KeyOf(Field::name)..., {}};
    // The fold below runs from left to right, so the pointer moves in step with the fields.
    [[maybe_unused]] const std::string_view* key = keys;
    (ReadField(object, *key++, record.*Field::pointer), ...);
}

// A pass of its own after `ReadFields`, so that even a base's hook runs once all fields of the
// whole record are in place.
template <class T, template <class...> class List, class... Base>
void RunHooks([[maybe_unused]] T& record, List<Base...>)
{
    (RunHooks<typename Base::type>(record, Bases<typename Base::type>()), ...);
    // Only a plain `void OnAfterDeserialize()` matches; a const or noexcept one has another type
    // and is passed over in silence.
    if constexpr (DeclaresHook<T>)
        record.OnAfterDeserialize();
}

template <class T>
bool ReadNumber(const Json& json, T& target)
{
    boost::json::error_code error;
    // Boost reports a wrong kind, a fraction for an integer, and an integer out of range, such as
    // 300 for eight bits. A double too large for a float comes back as infinity without an error,
    // hence the second test.
    const T number = json.to_number<T>(error);
    if (error || !std::isfinite(static_cast<double>(number)))
        return false;
    target = number;
    return true;
}

template <class T>
bool ReadNested(const Json& json, Nested<T>& target)
{
    // Starts from a copy of the target, so that keys absent from the JSON keep what the enclosing
    // record set there.
    T record = target;
    if (!Read(json, record))
        return false;
    // Assigning a plain `T` goes through the constructor of `Nested` that marks it present.
    target = std::move(record);
    return true;
}

/// False, with the target untouched, when the value does not fit.
template <class T>
bool Read(const Json& json, T& target)
{
    if constexpr (std::same_as<T, Json>)
        target = json;
    else if constexpr (std::same_as<T, bool>)
    {
        if (!json.is_bool())
            return false;
        target = json.get_bool();
    }
    else if constexpr (std::is_arithmetic_v<T>)
        return ReadNumber(json, target);
    else if constexpr (std::is_enum_v<T>)
    {
        std::underlying_type_t<T> number{};
        if (!ReadNumber(json, number))
            return false;
        // Any number that fits the underlying type is taken, even one that names no enumerator.
        target = static_cast<T>(number);
    }
    else if constexpr (std::same_as<T, std::string>)
    {
        if (!json.is_string())
            return false;
        target.assign(json.get_string().data(), json.get_string().size());
    }
    else if constexpr (Is<T, std::optional>)
    {
        // Read aside, so that a refused value leaves the optional as it was.
        typename T::value_type value{};
        if (!Read(json, value))
            return false;
        target = std::move(value);
    }
    else if constexpr (Is<T, Nested>)
        return ReadNested(json, target);
    else if constexpr (Is<T, std::vector>)
    {
        if (!json.is_array())
            return false;
        // Cleared only once the kind is known to be right: an array replaces the start entries,
        // anything else leaves them.
        target.clear();
        for (const Json& entry : json.get_array())
            if (IsEntry<typename T::value_type>(entry))
                ReadElement(entry, target.emplace_back());
    }
    else if constexpr (Is<T, std::map>)
    {
        if (!json.is_object())
            return false;
        target.clear();
        for (const auto& member : json.get_object())
            if (IsEntry<typename T::mapped_type>(member.value()))
                ReadElement(member.value(), target[std::string(member.key())]);
    }
    else
    {
        if (!json.is_object())
            return false;
        ReadFields(json.get_object(), target, Bases<T>(), Fields<T>());
        RunHooks(target, Bases<T>());
    }
    return true;
}

template <class T>
void WriteField(JsonObject& object, std::string_view key, const T& field)
{
    if constexpr (Is<T, Nested>)
    {
        // `OrNull` hands on the plain `T`, the type that was described, and not the wrapper.
        if (field)
            object[key] = Write(*field.OrNull());
    }
    else if constexpr (Is<T, std::optional>)
    {
        if (field)
            object[key] = Write(*field);
    }
    else
        object[key] = Write(field);
}

template <class T, template <class...> class List, class... Base, class... Field>
void WriteFields([[maybe_unused]] JsonObject& object, [[maybe_unused]] const T& record, List<Base...>, List<Field...>)
{
    (WriteFields<typename Base::type>(object, record, Bases<typename Base::type>(), Fields<typename Base::type>()),
     ...);
    (WriteField(object, KeyOf(Field::name), record.*Field::pointer), ...);
}

template <class T>
Json Write(const T& source)
{
    if constexpr (std::same_as<T, Json> || std::is_arithmetic_v<T>)
        return Json(source);
    else if constexpr (std::is_enum_v<T>)
        return Json(static_cast<std::int64_t>(source));
    else if constexpr (std::same_as<T, std::string>)
        return Json(std::string_view(source));
    else if constexpr (Is<T, std::vector>)
    {
        JsonArray array;
        for (const auto& element : source)
            array.push_back(Write(element));
        return array;
    }
    else
    {
        JsonObject object;
        // Map values go through `WriteField`, so an empty optional leaves out its key as it does
        // in a record.
        if constexpr (Is<T, std::map>)
            for (const auto& [key, value] : source)
                WriteField(object, key, value);
        else
            WriteFields(object, source, Bases<T>(), Fields<T>());
        return object;
    }
}

}

template <class T>
T Engine::ReadRecord(const Json& json)
{
    // Starts from the record's own initialisers. JSON that is no object returns just these, with
    // one fault noted and no hook run.
    T record{};
    RecordFields::ReadElement(json, record);
    return record;
}

template <class T>
Engine::Json Engine::WriteRecord(const T& record)
{
    return RecordFields::Write(record);
}

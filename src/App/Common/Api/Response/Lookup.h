#pragma once

// What the records' look-ups are made of. A pointer that is returned points into the list.

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/Strings.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace App::Common::Api
{

template <class List, class Test>
auto FindIf(List& list, Test test) -> decltype(list.data())
{
    for (auto& element : list)
        if (std::invoke(test, element))
            return &element;
    return nullptr;
}

template <class List, class Field, class Value>
auto FindBy(List& list, Field field, const Value& value)
{
    return FindIf(list, [&](const auto& element) { return std::invoke(field, element) == value; });
}

/// The first element of each value of the field, for looking many up in a long list.
template <class T>
std::unordered_map<std::string_view, const T*> IndexBy(const std::vector<T>& list [[clang::lifetimebound]],
                                                       std::string T::* field)
{
    std::unordered_map<std::string_view, const T*> index;
    index.reserve(list.size());
    for (const T& element : list)
        index.try_emplace(element.*field, &element);
    return index;
}

template <class T>
const T* FindOrLog(const std::vector<T>& list, std::string T::* field, std::string_view code,
                   fmt::format_string<std::string_view&> complaint)
{
    const T* found = FindBy(list, field, code);
    if (!found)
        Log::Error(complaint, code);
    return found;
}

/// Of the elements that pass the test, the first with the least key.
template <class T, class Key, class Test>
const T* FindLeast(const std::vector<T>& list, Key T::* key, Test test)
{
    const T* least = nullptr;
    for (const T& element : list)
        if (test(element) && (!least || element.*key < least->*key))
            least = &element;
    return least;
}

/// The step with the highest requirement that the points meet.
template <class T>
const T* FindReached(const std::vector<T>& steps, int T::* required, int points)
{
    const T* highest = nullptr;
    for (const T& step : steps)
        if (step.*required <= points && (!highest || step.*required > highest->*required))
            highest = &step;
    return highest;
}

/// Null for an empty list.
template <class T>
const T* PickRandom(const std::vector<T>& list)
{
    return list.empty() ? nullptr : &list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class T, class Test>
bool AnyOf(const std::vector<T>& list, Test test)
{
    return FindIf(list, test) != nullptr;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T, class Test>
std::vector<T> Filter(const std::vector<T>& list, Test test)
{
    std::vector<T> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept), test);
    return kept;
}

/// Stable and ascending.
template <class T, class Key>
void SortBy(std::vector<T>& list, Key T::* key)
{
    std::stable_sort(list.begin(), list.end(), [key](const T& a, const T& b) { return a.*key < b.*key; });
}

/// Both ends count.
constexpr bool Between(std::int64_t value, std::int64_t first, std::int64_t last)
{
    return first <= value && value <= last;
}

/// As `Between`, but an end of 0 is no end.
constexpr bool InWindow(std::int64_t value, std::int64_t start, std::int64_t end)
{
    return start <= value && (end == 0 || value <= end);
}

template <class T>
using Words = std::initializer_list<std::pair<std::string_view, T>>;

/// The value of exactly this word.
template <class T>
T ValueOf(std::string_view text, Words<std::type_identity_t<T>> words, T otherwise)
{
    for (const auto& [word, value] : words)
        if (word == text)
            return value;
    return otherwise;
}

/// The value of this word in any letter case.
template <class T>
std::optional<T> ParseName(std::string_view text, Words<T> words)
{
    for (const auto& [word, value] : words)
        if (Strings::EqualsIgnoringCase(word, text))
            return value;
    return std::nullopt;
}

/// A cue as the sound manager takes it.
inline std::string SoundPath(std::string_view sheet, std::string_view cue)
{
    return std::string(sheet).append("/").append(cue);
}

}

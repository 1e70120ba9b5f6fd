#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

/// An option is a `std::optional`; these are the operations that the standard type lacks.
namespace Vestra::Utilities::Option
{

template <class T>
std::optional<T> Empty()
{
    return std::nullopt;
}

/// Wraps any value, a null pointer included.
template <class T>
std::optional<T> Some(T value)
{
    return value;
}

/// Like `Some`, but a null pointer gives an empty option.
template <class T>
std::optional<T> Bind(T value)
{
    if constexpr (std::is_convertible_v<std::nullptr_t, T> && std::is_constructible_v<bool, T>)
    {
        if (!value)
            return std::nullopt;
    }
    return value;
}

template <class T>
bool IsEmpty(const std::optional<T>& self)
{
    return !self.has_value();
}

template <class T>
bool NonEmpty(const std::optional<T>& self)
{
    return self.has_value();
}

template <class T>
T Get(const std::optional<T>& self)
{
    if (!self)
        throw std::logic_error("invoke Get with empty content");
    return *self;
}

/// `alternative` is an option, or a function that is only called when one is needed.
template <class T, class Alternative>
std::optional<T> OrElse(const std::optional<T>& self, const Alternative& alternative)
{
    if constexpr (std::invocable<Alternative>)
        return self ? self : std::optional<T>(alternative());
    else
        return self ? self : std::optional<T>(alternative);
}

/// `fallback` is a value, or a function that is only called when one is needed.
template <class T, class Fallback>
T GetOrElse(const std::optional<T>& self, const Fallback& fallback)
{
    if constexpr (std::invocable<Fallback>)
        return self ? *self : T(fallback());
    else
        return self ? *self : T(fallback);
}

template <class T, class Result, class Reducer>
Result Fold(const std::optional<T>& self, Result defaultValue, Reducer reducer)
{
    return self ? Result(std::invoke(reducer, *self)) : defaultValue;
}

template <class T, class Mapper>
auto Map(const std::optional<T>& self, Mapper mapper)
{
    using Result = std::optional<std::decay_t<std::invoke_result_t<Mapper, const T&>>>;
    return self ? Result(std::in_place, std::invoke(mapper, *self)) : Result();
}

template <class T, class Mapper>
auto FlatMap(const std::optional<T>& self, Mapper mapper)
{
    using Result = std::decay_t<std::invoke_result_t<Mapper, const T&>>;
    return self ? std::invoke(mapper, *self) : Result();
}

template <class T, class Procedure>
void ForEach(const std::optional<T>& self, Procedure procedure)
{
    if (self)
        std::invoke(procedure, *self);
}

template <class T, class Predicate>
bool Exists(const std::optional<T>& self, Predicate predicate)
{
    return self && std::invoke(predicate, *self);
}

template <class T, class Predicate>
bool All(const std::optional<T>& self, Predicate predicate)
{
    return !self || std::invoke(predicate, *self);
}

template <class T, class Predicate>
std::optional<T> Filter(const std::optional<T>& self, Predicate predicate)
{
    return Exists(self, predicate) ? self : std::nullopt;
}

/// Shows the option, empty or not, to `action` and passes it on.
template <class T, class Observer>
std::optional<T> Tap(const std::optional<T>& self, Observer action)
{
    action(self);
    return self;
}

/// The option as a sequence of no or one element.
template <class T>
std::span<const T> GetEnumerator(const std::optional<T>& self)
{
    return self ? std::span<const T>(&*self, 1) : std::span<const T>();
}

template <class Target, class T>
std::optional<Target*> As(const std::optional<T*>& self)
{
    return self ? Bind(dynamic_cast<Target*>(*self)) : std::nullopt;
}

template <class T>
std::string ToString(const std::optional<T>& self)
{
    if (!self)
        return "None";
    if constexpr (std::is_same_v<T, bool>)
        return fmt::format("[Some: get={{{}}}]", *self ? "True" : "False");
    else
        return fmt::format("[Some: get={{{}}}]", *self);
}

template <class Dictionary, class Key>
std::optional<typename Dictionary::mapped_type> GetOption(const Dictionary& self, const Key& key)
{
    if (!self.contains(key))
        return std::nullopt;
    return self.at(key);
}

/// The first element that satisfies a predicate or, of a dictionary, the value under a key.
template <class Sequence, class Criterion>
auto FirstOption(const Sequence& self, const Criterion& criterion)
{
    using Element = std::ranges::range_value_t<Sequence>;
    if constexpr (std::invocable<Criterion, const Element&>)
    {
        const auto found = std::ranges::find_if(self, criterion);
        return found == std::ranges::end(self) ? std::optional<Element>() : std::optional<Element>(*found);
    }
    else
    {
        return GetOption(self, criterion);
    }
}

template <class Sequence>
auto FirstOption(const Sequence& self)
{
    return FirstOption(self, [](const auto&) { return true; });
}

/// The values of the non-empty results of `map`, in order.
template <class Sequence, class Mapper>
auto SelectSome(const Sequence& self, Mapper map)
{
    using Mapped = std::decay_t<std::invoke_result_t<Mapper, const std::ranges::range_value_t<Sequence>&>>;
    std::vector<typename Mapped::value_type> values;
    for (const auto& element : self)
    {
        if (Mapped mapped = std::invoke(map, element))
            values.push_back(std::move(*mapped));
    }
    return values;
}

template <class Sequence>
auto Compact(const Sequence& self)
{
    return SelectSome(self, std::identity());
}

template <class... T>
bool ExistsAll(const std::optional<T>&... options)
{
    return (options.has_value() && ...);
}

}

#pragma once

#include "Engine/Core/Ref.h"

#include <functional>
#include <tuple>
#include <type_traits>

namespace Engine
{

class Routine;

using Action = std::function<void()>;

/// Calls an optional callback. It runs from a copy, so it may replace itself.
template <class Signature, class... Args>
void Invoke(std::function<Signature> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

namespace Detail
{

/// Calls `call` while `owner` lives. A routine that comes back is started on the owner.
template <class T, class Call>
auto CallOn(const Ref<T>& owner, Call call)
{
    using Result = decltype(call());
    if constexpr (std::same_as<Result, Routine>)
    {
        if (owner)
            owner->StartRoutine(call());
    }
    else
        return owner ? call() : Result();
}

template <class T, class Method, class... Bound>
struct BoundCall
{
    Ref<T> owner;
    Method method;
    std::tuple<Bound...> bound;

    template <class... Args>
    static constexpr bool Takes = std::invocable<const Method&, T&, const Bound&..., Args...>;

    template <class... Args>
        requires Takes<Args...>
    auto operator()(Args&&... args) const
    {
        const auto call = [&](const Bound&... first) {
            return std::invoke(method, *owner, first..., std::forward<Args>(args)...);
        };
        return CallOn(owner, [&] { return std::apply(call, bound); });
    }

    template <class... Args>
        requires(!Takes<Args...> && Takes<>)
    auto operator()(Args&&...) const
    {
        return (*this)();
    }
};

template <class T, class Function>
struct GuardedCall
{
    Ref<T> owner;
    mutable Function function;

    template <class... Args>
        requires std::invocable<Function&, Args...>
    auto operator()(Args&&... args) const
    {
        return CallOn(owner, [&] { return function(std::forward<Args>(args)...); });
    }
};

}

/// A callback that calls `method` on `owner` with `bound` and then the caller's own arguments (which the method may
/// leave out altogether), and does nothing once the owner is gone. `method` may be a routine, or a lambda that takes
/// the owner first. Wired into a template, it follows the owner into each copy.
template <class T, class Method, class... Bound>
auto Bind(Ref<T> owner, Method method, Bound... bound)
{
    return Detail::BoundCall<T, Method, Bound...>{std::move(owner), method, {std::move(bound)...}};
}

template <class T, class Method, class... Bound>
auto Bind(T* owner, Method method, Bound... bound)
{
    return Bind(Ref<T>(owner), method, std::move(bound)...);
}

/// Wraps a lambda that captures `owner` (usually `this`), so that it does nothing once the owner is gone.
/// Not for templates: a copy would still capture the original. Use `Bind` there.
template <class T, class Function>
auto Guard(Ref<T> owner, Function function)
{
    return Detail::GuardedCall<T, Function>{std::move(owner), std::move(function)};
}

template <class T, class Function>
auto Guard(T* owner, Function function)
{
    return Guard(Ref<T>(owner), std::move(function));
}

/// Runs an action when its scope ends, however it ends: a routine may be stopped at any wait.
class ScopeExit
{
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit();

    void Dismiss() { action = nullptr; }

private:
    Action action;
};

}

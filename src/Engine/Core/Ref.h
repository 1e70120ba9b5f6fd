#pragma once

#include "Engine/Core/Object.h"

#include <concepts>
#include <utility>

namespace Engine
{

class SceneObject;

namespace Detail
{
[[noreturn]] void ThrowBadRef(bool wasSet, std::string_view type);
}

/// A weak handle: false once its target is destroyed, and throwing when used then.
/// `T` is an `Object`, or an interface that one implements; it may be incomplete where the `Ref` is declared.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : identity(target ? Detail::Retain(AsObject(*target).identity) : nullptr)
    {
    }

    template <std::derived_from<T> U>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get())
    {
    }

    template <class U>
        requires(!std::same_as<U, T>) && std::derived_from<U, T>
    Ref(const Ref<U>& other) : identity(Detail::Retain(other.identity))
    {
    }

    Ref(const Ref& other)
        : identity(Detail::Retain(other.identity && other.identity->copy ? other.identity->copy : other.identity))
    {
    }

    Ref(Ref&& other) noexcept : identity(std::exchange(other.identity, nullptr)) {}

    Ref& operator=(Ref other) noexcept
    {
        std::swap(identity, other.identity);
        return *this;
    }

    ~Ref() { Detail::Release(identity); }

    explicit operator bool() const { return identity && identity->object; }

    /// Whether it had a target that is now gone; an empty `Ref` never had one.
    bool IsExpired() const { return identity && !identity->object; }

    /// The target, or null.
    T* Get() const
    {
        Object* object = identity ? identity->object : nullptr;
        if constexpr (std::derived_from<T, Object>)
            return static_cast<T*>(object);
        else
            return dynamic_cast<T*>(object);
    }

    T& operator*() const
    {
        if (!*this)
            Detail::ThrowBadRef(identity != nullptr, Detail::TypeName<T>());
        return *Get();
    }

    T* operator->() const { return &**this; }

    /// The target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    /// Empty and expired handles are all equal.
    bool operator==(const Ref& other) const { return *this ? identity == other.identity : !other; }

private:
    template <class U>
    friend class Ref;

    template <class U>
    static const Object& AsObject(U& target)
    {
        if constexpr (std::derived_from<U, Object>)
            return target;
        else
            return dynamic_cast<const Object&>(target);
    }

    Detail::Identity* identity = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Private working state that `Instantiate` must not carry over: a copy starts afresh.
template <class T>
class Transient
{
public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient(Transient&&) = default;
    Transient& operator=(Transient&&) = default;

    Transient& operator=(T next)
    {
        value = std::move(next);
        return *this;
    }

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

private:
    T value{};
};

namespace Detail
{

/// The state behind a handle to running work. Copies share it, except those that `Instantiate` makes.
template <class T>
class SharedState : public std::shared_ptr<T>
{
public:
    SharedState() = default;
    SharedState(std::shared_ptr<T> state) : std::shared_ptr<T>(std::move(state)) {}
    SharedState(const SharedState& other) : std::shared_ptr<T>(other)
    {
        if (IsInstantiating())
            this->reset();
    }
    SharedState(SharedState&&) = default;
    SharedState& operator=(const SharedState&) = default;
    SharedState& operator=(SharedState&&) = default;
};

}

}

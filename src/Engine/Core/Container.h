#pragma once

#include "Engine/Core/Ref.h"

#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine
{

namespace Detail
{

using TypeKey = const char*;

/// Its address names a type, even an incomplete one.
template <class T>
inline char typeTag = 0;

struct Binding
{
    std::shared_ptr<void> instance;
    /// The binding ends when this expires.
    Ref<Object> life;

    explicit operator bool() const { return instance && !life.IsExpired(); }
};

/// Where a type's binding was last found: until its container changes, or it ends, a lookup is one look at it.
struct FoundBinding
{
    std::uint64_t stamp = 0;
    const Binding* binding = nullptr;
};

template <class T>
inline thread_local FoundBinding foundBinding;

Binding FindBinding(TypeKey key);
/// The live instance, found again only when `found` is out of date.
void* FindInstance(TypeKey key, FoundBinding& found);
[[noreturn]] void ThrowUnbound(std::string_view type);

}

/// The single instances of one engine instance, by type.
class Container
{
public:
    Container() = default;
    Container(const Container&) = delete;
    ~Container();

    static Container& Current();

    /// Binds a plain object as `T` and keeps it; with a `scope`, only for as long as that lives.
    /// It replaces the earlier binding, but whoever was injected with that keeps it.
    template <class T>
    T& Bind(std::type_identity_t<std::shared_ptr<T>> instance, Ref<Object> scope = {})
    {
        T& bound = *instance;
        Add(&Detail::typeTag<T>, {std::move(instance), std::move(scope)});
        return bound;
    }

    /// Binds a component (or any `Object` kept elsewhere) as `T` for as long as it lives, which for a component of a
    /// scene is until the scene goes. An earlier binding then holds again.
    template <class T, std::derived_from<Object> Instance>
    T& Bind(Instance* instance)
    {
        return Bind<T>(std::shared_ptr<T>(std::shared_ptr<void>(), instance), instance);
    }

    /// Makes a `Concrete` and binds it as `T`.
    template <class T, class Concrete = T, class... Args>
    Concrete& Emplace(Args&&... args)
    {
        const auto instance = std::make_shared<Concrete>(std::forward<Args>(args)...);
        Bind<T>(instance);
        return *instance;
    }

    template <class T>
    void Unbind()
    {
        Remove(&Detail::typeTag<T>);
    }

    /// Releases every instance, the newest first.
    void Clear();

private:
    friend Detail::Binding Detail::FindBinding(Detail::TypeKey key);
    friend void* Detail::FindInstance(Detail::TypeKey key, Detail::FoundBinding& found);

    /// Unique across containers, so that what was found in one that is gone never passes for this one's.
    static std::uint64_t NewStamp();
    const Detail::Binding* FindLive(Detail::TypeKey key) const;
    void Add(Detail::TypeKey key, Detail::Binding binding);
    void Remove(Detail::TypeKey key);

    std::unordered_map<Detail::TypeKey, std::vector<Detail::Binding>> bindings;
    std::vector<Detail::TypeKey> order;
    /// Renewed by every change of the bindings.
    std::uint64_t stamp = NewStamp();
};

template <class T>
T* TryResolve()
{
    return static_cast<T*>(Detail::FindInstance(&Detail::typeTag<T>, Detail::foundBinding<T>));
}

/// Throws when nothing is bound.
template <class T>
T& Resolve()
{
    if (T* instance = TryResolve<T>())
        return *instance;
    Detail::ThrowUnbound(Detail::TypeName<T>());
}

/// The bound `T`, made on first use.
template <class T>
T& Service()
{
    T* instance = TryResolve<T>();
    return instance ? *instance : Container::Current().Emplace<T>();
}

/// A field filled from the container when its object is made or copied, or at first use if nothing was bound by then.
/// `T` may be incomplete where the field is declared.
template <class T>
class Inject
{
public:
    Inject() : binding(Detail::FindBinding(&Detail::typeTag<T>)) {}
    Inject(const Inject&) : Inject() {}
    Inject& operator=(const Inject&) = default;

    T* Get() const
    {
        if (!binding)
            binding = Detail::FindBinding(&Detail::typeTag<T>);
        return static_cast<T*>(binding.instance.get());
    }

    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const
    {
        if (T* instance = Get())
            return instance;
        Detail::ThrowUnbound(Detail::TypeName<T>());
    }

    T& operator*() const { return *operator->(); }

private:
    mutable Detail::Binding binding;
};

}

/*
 * Finds the instance bound to a type and decides which binding counts. Each type has a list of
 * bindings, the newest last, and a lookup takes the newest that is still live. Adding or removing
 * gives the container a new stamp, which tells `FindInstance` that a remembered pointer into a
 * list may be stale.
 */
#include "Engine/Core/Container.h"

#include "Engine/Core/Runtime.h"

#include <atomic>
#include <stdexcept>

namespace Engine
{

Detail::Binding Detail::FindBinding(TypeKey key)
{
    const Runtime* runtime = Runtime::TryCurrent();
    const Binding* live = runtime ? runtime->container.FindLive(key) : nullptr;
    return live ? *live : Binding();
}

void* Detail::FindInstance(TypeKey key, FoundBinding& found)
{
    const Runtime* runtime = Runtime::TryCurrent();
    if (!runtime)
        return nullptr;
    const Container& container = runtime->container;
    // A binding that has ended may uncover an earlier one; any other change renews the stamp.
    if (found.stamp != container.stamp || (found.binding && !*found.binding))
        found = {container.stamp, container.FindLive(key)};
    return found.binding ? found.binding->instance.get() : nullptr;
}

void Detail::ThrowUnbound(std::string_view type)
{
    throw std::logic_error(fmt::format("nothing is bound as {}", type));
}

Container::~Container()
{
    Clear();
}

std::uint64_t Container::NewStamp()
{
    // Stamps count from 1, so the zero stamp of a fresh `FoundBinding` matches no container.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

const Detail::Binding* Container::FindLive(Detail::TypeKey key) const
{
    const auto found = bindings.find(key);
    if (found == bindings.end())
        return nullptr;
    const auto live = std::find_if(found->second.rbegin(), found->second.rend(), [](auto& b) { return bool(b); });
    return live == found->second.rend() ? nullptr : &*live;
}

Container& Container::Current()
{
    return Runtime::Current().container;
}

void Container::Add(Detail::TypeKey key, Detail::Binding binding)
{
    // The old instances go last: their destructors may use the container.
    const std::vector<Detail::Binding> earlier = std::exchange(bindings[key], {});
    // A scoped binding is stacked on the live ones, an unscoped one replaces them: B scoped over A
    // gives A, B, and A is found again once B's scope ends; an unscoped C then leaves only C.
    if (binding.life)
        std::ranges::copy_if(earlier, std::back_inserter(bindings[key]), [](auto& b) { return bool(b); });
    bindings[key].push_back(std::move(binding));
    std::erase(order, key);
    order.push_back(key);
    stamp = NewStamp();
}

void Container::Remove(Detail::TypeKey key)
{
    std::erase(order, key);
    // The extracted bindings are released on return, once `order` and the stamp are up to date.
    const auto removed = bindings.extract(key);
    stamp = NewStamp();
}

void Container::Clear()
{
    while (!order.empty())
        Remove(order.back());
}

}

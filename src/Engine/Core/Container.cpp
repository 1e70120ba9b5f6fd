#include "Engine/Core/Container.h"

#include "Engine/Core/Runtime.h"

#include <stdexcept>

namespace Engine
{

Detail::Binding Detail::FindBinding(TypeKey key)
{
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime)
        return {};
    const auto found = runtime->container.bindings.find(key);
    if (found == runtime->container.bindings.end())
        return {};
    const auto live = std::find_if(found->second.rbegin(), found->second.rend(), [](auto& b) { return bool(b); });
    return live == found->second.rend() ? Binding() : *live;
}

void Detail::ThrowUnbound(std::string_view type)
{
    throw std::logic_error(fmt::format("nothing is bound as {}", type));
}

Container::~Container()
{
    Clear();
}

Container& Container::Current()
{
    return Runtime::Current().container;
}

void Container::Add(Detail::TypeKey key, Detail::Binding binding)
{
    // The old instances go last: their destructors may use the container.
    const std::vector<Detail::Binding> earlier = std::exchange(bindings[key], {});
    if (binding.life)
        std::ranges::copy_if(earlier, std::back_inserter(bindings[key]), [](auto& b) { return bool(b); });
    bindings[key].push_back(std::move(binding));
    std::erase(order, key);
    order.push_back(key);
}

void Container::Remove(Detail::TypeKey key)
{
    std::erase(order, key);
    const auto removed = bindings.extract(key);
}

void Container::Clear()
{
    while (!order.empty())
        Remove(order.back());
}

}

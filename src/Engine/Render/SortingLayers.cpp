/*
 * Keeps one shared table from layer names to sort numbers, counted from "Default" at 0; a name not
 * yet in it takes the next free number when first asked for.
 */
#include "Engine/Render/SortingLayers.h"

#include "Engine/Core/Container.h"

#include <algorithm>
#include <map>

namespace Engine::SortingLayers
{

namespace
{

struct LayerOrder
{
    std::map<std::string, int, std::less<>> values{{Default, 0}};
    int next = 1;
};

}

void Define(const std::vector<std::string>& backToFront)
{
    LayerOrder& order = Service<LayerOrder>();
    const auto own = std::ranges::find(backToFront, Default);
    const int defaultIndex = own == backToFront.end() ? 0 : static_cast<int>(own - backToFront.begin());
    for (int index = 0; index < static_cast<int>(backToFront.size()); ++index)
        order.values[backToFront[index]] = own == backToFront.end() ? order.next++ : index - defaultIndex;
    // For Back, Default, Front the loop gives -1, 0 and 1, so next must rise from 1 to 2, or a
    // later name would tie with Front.
    order.next = std::max(order.next, static_cast<int>(backToFront.size()) - defaultIndex);
}

int ValueOf(std::string_view name)
{
    LayerOrder& order = Service<LayerOrder>();
    if (const auto found = order.values.find(name); found != order.values.end())
        return found->second;
    return order.values[std::string(name)] = order.next++;
}

}

/*
 * Gives each layer name a number from one shared table, the same at every later call.
 */
#include "Engine/Render/RenderLayers.h"

#include "Engine/Core/Container.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Engine::RenderLayers
{

namespace
{

struct LayerNames
{
    std::map<std::string, int, std::less<>> numbers{{"Default", Default}, {"UI", UI}};
    int next = 8;
};

}

int Named(std::string_view name)
{
    LayerNames& names = Service<LayerNames>();
    if (const auto found = names.numbers.find(name); found != names.numbers.end())
        return found->second;
    // New names take 8 to 31, so that a layer's bit fits the 32 of `MaskOf`.
    if (names.next > 31)
        throw std::length_error("there are too many render layers");
    return names.numbers[std::string(name)] = names.next++;
}

}

#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <string_view>

/// The named render layers. World drawables on `Default` and `UI` need no camera.
namespace Engine::RenderLayers
{

constexpr int Default = 0;
constexpr int UI = 5;

/// The layer of that name, which gets the next free number on first use.
int Named(std::string_view name);

constexpr std::uint32_t MaskOf(int layer)
{
    return 1u << layer;
}

}

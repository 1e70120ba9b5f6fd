#pragma once

#include "Engine/Core/Namespaces.h"

#include <random>

/// The engine's seedable random source. Not for keys or vectors.
namespace Engine::Random
{

std::mt19937& Generator();
/// From `min` up to but not including `max`; `min` when that is empty.
int Range(int min, int max);
float Range(float min, float max);
/// From 0 to 1.
float Value();

}

/*
 * Draws from the generator that the thread's current Runtime owns, so a draw with no engine
 * running throws.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Runtime.h"

namespace Engine::Random
{

std::mt19937& Generator()
{
    return Runtime::Current().random;
}

int Range(int min, int max)
{
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Value()
{
    return std::uniform_real_distribution<float>()(Generator());
}

}

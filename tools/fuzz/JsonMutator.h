#pragma once

#include "Engine/Data/Json.h"

#include <functional>
#include <random>

namespace Fuzz
{

/// Changes a few values of a document. Mutated bytes are seldom JSON, and would only ever test the parser.
void MutateJson(Engine::Json& document, std::minstd_rand& random, const std::function<void(std::string&)>& mutateBytes);

}

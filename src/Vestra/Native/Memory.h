#pragma once

#include "Engine/Core/Namespaces.h"

namespace Vestra::Native::Memory
{

/// Objects are freed as they die, so all that is left to collect is the heap's free pages.
void Collect();

}

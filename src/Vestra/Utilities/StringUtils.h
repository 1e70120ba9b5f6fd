#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>

namespace Vestra::Utilities::StringUtils
{

/// Letters and digits from the system's cryptographic source. Throws for a negative length.
std::string GeneratePassword(int length);

}

#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>
#include <string_view>

namespace Vestra::Utilities::Hash
{

/// 40 lower-case hexadecimal digits.
std::string MakeSHA1(std::string_view originalText);

}

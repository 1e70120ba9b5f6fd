#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>

namespace Vestra::Native::ATTCheck
{

void InitializeADIDAsync();
/// The last advertising identifier received; empty until an answer has come.
std::string GetADID();

}

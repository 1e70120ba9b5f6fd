#pragma once

#include "Engine/UI/Node.h"
#include "Platform/Desktop/SystemSheets.h"

namespace Platform::Desktop
{

/// A card at the bottom edge, over everything. It looks like the system's on purpose, not like the game's.
Node SheetLayout(const Sheet& sheet, SystemSheets& sheets);

}

#pragma once

#include "Engine/Host/WindowHost.h"

namespace App::Boot
{

/// The game's title and launch picture, for a window over that data.
WindowHost::Options GameWindow(std::filesystem::path dataFolder);

}

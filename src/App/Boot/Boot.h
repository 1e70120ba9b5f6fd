#pragma once

#include "Engine/Core/Namespaces.h"

#include <filesystem>
#include <string>

namespace App::Boot
{

struct Options
{
    /// Overrides the built-in settings.
    std::filesystem::path configFile;
    /// The link that the app is opened with.
    std::string deepLink;
    /// Off, the addresses that the game opens are only recorded.
    bool opensSystemBrowser = false;
};

/// Binds the settings and the platform, registers every feature and loads the boot scene. Call it once, on a running
/// engine that has its data folder, before the first frame. Throws when the settings cannot be read.
void Start(const Options& options = {});

}

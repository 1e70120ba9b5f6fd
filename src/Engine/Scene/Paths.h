#pragma once

#include "Engine/Core/Namespaces.h"

#include <filesystem>

namespace Engine
{

/// Where files live. Reach it with `Service<Paths>()`.
struct Paths
{
    /// The packed content: the folder "content" beside the build folder of the running program.
    static std::filesystem::path ContentFolder();

    /// Built-in files, read only.
    std::filesystem::path resources = ContentFolder() / "resources";
    /// The player's persistent data; see `UseDataFolder`.
    std::filesystem::path data;
};

/// For the host, before the app starts: sets the data folder and binds the `Preferences` kept in it.
void UseDataFolder(const std::filesystem::path& folder);

}

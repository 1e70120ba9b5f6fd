/*
 * Derives the content folder from the executable's location, and sets up the data folder.
 */
#include "Engine/Scene/Paths.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/Preferences.h"

namespace Engine
{

std::filesystem::path Paths::ContentFolder()
{
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A program at /g/build/bin/app has its content in /g/content.
    return programs.parent_path().parent_path() / "content";
}

void UseDataFolder(const std::filesystem::path& folder)
{
    Service<Paths>().data = folder;
    Container::Current().Emplace<Preferences>(folder / "preferences.txt");
}

}

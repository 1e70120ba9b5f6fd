#include "Engine/Scene/Paths.h"

namespace Engine
{

std::filesystem::path Paths::ContentFolder()
{
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return programs.parent_path().parent_path() / "content";
}

}

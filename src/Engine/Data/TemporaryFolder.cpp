/*
 * Makes a folder with a unique name under the system's temporary directory and removes it,
 * contents and all, on destruction.
 */
#include "Engine/Data/TemporaryFolder.h"

#include <cstdlib>

namespace Engine
{

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "harbourlight-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    // mkdtemp has by now written the real name over the X's.
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}

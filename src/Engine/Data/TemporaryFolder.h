#pragma once

#include "Engine/Core/Namespaces.h"

#include <filesystem>

namespace Engine
{

/// A new folder that is deleted with this object.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}

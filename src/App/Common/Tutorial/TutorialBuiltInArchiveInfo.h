#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>
#include <vector>

namespace App::Common::Tutorial
{

/// The archives of each package that is built into the client for the tutorial.
struct TutorialBuiltInArchiveInfo
{
    struct ArchiveInfo
    {
        std::string PackageName;
        std::vector<std::string> ArchiveFilePathList;
    };

    static constexpr std::string_view FileName = "TutorialBuiltInArchiveInfo";

    static TutorialBuiltInArchiveInfo& InstallBindings();

    std::vector<ArchiveInfo> ArchiveInfoList;
};

}

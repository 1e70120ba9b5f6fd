#pragma once

#include "Engine/Core/Routine.h"
#include "Vestra/ResourceData/BaseBinder.h"

namespace Vestra::ResourceData
{
class ResourceDataManager;
}

namespace App::Common::Tutorial
{

/// The tutorial resources that are built into the client. Reach it with `Service<TutorialUtility>()`.
struct TutorialUtility
{
    Routine UnloadTutorialBuiltinResource(Ref<Vestra::ResourceData::ResourceDataManager> resourceDataManager);

    /// Until the player has left the title for the download.
    bool useOnlyBuildInResource = true;
    /// The built-in packages bound so far, by package code.
    std::optional<std::map<std::string, Vestra::ResourceData::BinderPtr>> binderList;
};

}

namespace App
{
using Common::Tutorial::TutorialUtility;
}

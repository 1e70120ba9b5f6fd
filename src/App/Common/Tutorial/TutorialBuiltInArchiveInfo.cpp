/*
 * Reads the list of built-in tutorial archives from a JSON resource and binds it in the current
 * container, where later calls find it.
 */
#include "App/Common/Tutorial/TutorialBuiltInArchiveInfo.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/RecordFields.h"
#include "Engine/Scene/Resources.h"

namespace App::Common::Tutorial
{

BOOST_DESCRIBE_STRUCT(TutorialBuiltInArchiveInfo::ArchiveInfo, (), (PackageName, ArchiveFilePathList))
BOOST_DESCRIBE_STRUCT(TutorialBuiltInArchiveInfo, (), (ArchiveInfoList))

TutorialBuiltInArchiveInfo& TutorialBuiltInArchiveInfo::InstallBindings()
{
    if (auto* bound = TryResolve<TutorialBuiltInArchiveInfo>())
        return *bound;

    const auto text = Service<Resources>().ReadFile(std::string(FileName) + ".json");
    // A missing or unparsable file still binds an empty list, so callers get a valid reference.
    return Container::Current().Emplace<TutorialBuiltInArchiveInfo>(
        ParseRecord<TutorialBuiltInArchiveInfo>(text.value_or("")).value_or(TutorialBuiltInArchiveInfo()));
}

}

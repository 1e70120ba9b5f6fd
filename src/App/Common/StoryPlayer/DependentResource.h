#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"

namespace Vestra::Story::Corvalis
{
class StoryTicket;
struct StorySceneData;
}

namespace App::Common::StoryPlayer
{

/// Something that a scene needs before it can be shown.
struct DependentResource
{
    enum class ResourceType
    {
        StoryBg,
        Card,
        Character,
        Voice,
        Effect,
        CutIn,
        Bgm,
        Se,
        Still,
        Movie
    };

    /// The same for all resources without a name.
    std::string Id() const;
    /// One for each type, and for each voice sheet.
    std::string GroupId() const;
    Package PackageType() const;
    /// The package to register it from as a cue sheet; `None` when it is no sheet that a story may use.
    Package CueSheetPackage() const;

    ResourceType type;
    /// An image's path, a cue sheet's name or a movie's file name, as the scene has it.
    std::string name;
};

/// Resources that are loaded together.
struct DependentResourceGroup
{
    /// In order of first appearance.
    static std::vector<DependentResourceGroup> Create(const std::vector<DependentResource>& resources);

    Package PackageType() const { return resources.front().PackageType(); }

    /// Never empty.
    std::vector<DependentResource> resources;
};

namespace ResourceNameCollector
{

using Vestra::Story::Corvalis::StorySceneData;
using Vestra::Story::Corvalis::StoryTicket;

std::vector<DependentResource> GetDependentResourceNames(const StorySceneData& scene);
/// Each resource once.
std::vector<DependentResourceGroup> Collect(const StoryTicket& ticket);
/// The partitions of the story-character package that hold the ticket's cast.
std::vector<int> CollectPartition(const PackageDataManager& packages, const StoryTicket& ticket);

}

}

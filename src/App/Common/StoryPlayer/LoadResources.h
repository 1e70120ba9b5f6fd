#pragma once

#include "App/Common/StoryPlayer/DependentResource.h"
#include "App/Common/StoryPlayer/StoryTicketRequest.h"

namespace Vestra::Sounds
{
class MiddlewareManager;
}

namespace Vestra::Story::Corvalis
{
class RawImageLoaderFactory;
}

namespace App::Common::StoryPlayer
{

/// Loads a ticket's packages, decodes its full-screen pictures and registers its cue sheets.
/// Whoever runs it releases the packages and the sheets.
class LoadResources
{
public:
    using ImageFactory = Ref<Vestra::Story::Corvalis::RawImageLoaderFactory>;

    /// A package that fails to load is no failure: the story then goes without its files.
    Routine Download(TicketPtr ticket, ImageFactory rawImageFactory);

    bool IsSucceeded() const { return isSucceeded; }
    /// One kind for each group, so a kind may come twice.
    const std::vector<Package>& AddPackageList() const { return addPackageList; }
    /// Without the sheets that were registered before.
    const std::vector<std::string>& AddCueSheetList() const { return addCueSheetList; }

private:
    using Groups = std::vector<DependentResourceGroup>;

    Routine PreloadRawImages(Groups groups, ImageFactory factory);
    std::vector<std::string> PrepareSounds(const Groups& groups) const;
    void RegisterSheets(const DependentResource& resource, std::vector<std::string>& registered) const;

    Inject<PackageDataManager> packageDataManager;
    Inject<Vestra::Sounds::MiddlewareManager> middlewareManager;
    bool isSucceeded = false;
    std::vector<Package> addPackageList;
    std::vector<std::string> addCueSheetList;
};

}

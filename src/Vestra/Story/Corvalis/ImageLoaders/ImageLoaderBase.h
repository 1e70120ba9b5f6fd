#pragma once

#include "Vestra/ResourceData/PackageDataRequest.h"
#include "Vestra/Story/Corvalis/ImageLoaders/CacheController.h"
#include "Vestra/Story/Driver/Images/ImageLoaders.h"

namespace Vestra::Story::Corvalis
{

using PackageRef = Ref<ResourceData::PackageDataRequest>;

/// What the loaders of characters and of pictures share. Each is alone on its object.
class ImageLoaderBase : public Component, public Driver::IAsyncLoader
{
public:
    const std::string& AssetName() const override { return assetName; }
    bool IsLoading() const override { return isLoading; }
    Ref<Driver::INovelImage> Loaded() const override { return loaded; }
    void Load() override { StartRoutine(LoadImage()); }
    void DestroySelf() override { Destroy(Owner()); }

    void SetCacheController(std::shared_ptr<CacheController> controller) { cache = std::move(controller); }

protected:
    /// Sets `loaded`, unless it fails.
    virtual Routine LoadImage() = 0;
    /// The story waits on `IsLoading`, so it must fall however the load ends.
    [[nodiscard]] ScopeExit MarkLoading();
    /// `decode` is not called when there is nothing to read.
    Routine Read(std::string fileName, ResourceData::Decoder decode) const;

    std::string assetName;
    PackageRef package;
    std::shared_ptr<CacheController> cache;
    bool isLoading = false;
    Ref<Driver::INovelImage> loaded;
};

}

#pragma once

#include "Vestra/Story/Corvalis/ImageLoaders/ImageLoaderBase.h"

namespace Vestra::Story::Corvalis
{

/// Loads a background, card, still or cut-in.
class RawImageLoader : public ImageLoaderBase
{
public:
    /// It counts as loading from here on.
    void Prepare(PackageRef request, std::string name, float preferedHeight);

protected:
    Routine LoadImage() override;

private:
    void MakeImage(TexturePtr texture);

    float height = 0;
};

class RawImageLoaderFactory : public Driver::AbstractImageLoaderFactory
{
public:
    static constexpr std::uint64_t ResourceCacheMaxSize = 2 * 1024 * 1024;

    struct Packages
    {
        PackageRef background, card, still, cutin;
    };

    void SetPackageDataRequest(Packages requests) { packages = std::move(requests); }
    Ref<Driver::IAsyncLoader> Create(const std::string& packageName, const std::string& imageName,
                                     float preferedHeight) override;
    /// Keeps a file that has been read already, if there is room.
    void AddToCache(const std::string& key, std::string_view bytes, TexturePtr texture);

protected:
    void OnCreated() override { cache = std::make_shared<CacheController>(ResourceCacheMaxSize); }
    void OnDestroyed() override { cache->Dispose(); }

private:
    const PackageRef& PackageFor(std::string_view packageName, const std::string& imageName) const;

    Packages packages;
    std::shared_ptr<CacheController> cache;
};

}

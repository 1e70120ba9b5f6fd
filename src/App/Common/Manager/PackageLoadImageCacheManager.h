#pragma once

#include "App/Common/Manager/PackageDataManager.h"

namespace App::Common::Manager
{

/// Shares the pictures of packages between list cells, reading each once.
class PackageLoadImageCacheManager : public Component
{
public:
    using PictureTarget = ResourceDataRequest::PictureTarget;

    static PackageLoadImageCacheManager& InstallBindings();

    /// Delivers at once when the picture is held. A callback that may outlive its owner must be guarded.
    void LoadTexture(Package kind, PictureTarget target, const std::string& path);

    template <class T>
    void LoadTexture(PictureTarget target, const std::string& path)
    {
        LoadTexture(T::Kind, std::move(target), path);
    }

    /// Forgets the finished pictures of that path, whatever their package.
    void RemoveTexture(const std::string& path);

private:
    using Key = std::pair<Package, std::string>;

    struct LoadImageInfo
    {
        /// Null while it is being read.
        TexturePtr texture;
        std::vector<PictureTarget> waiting;
    };

    Routine Read(Key key);

    Inject<PackageDataManager> packageDataManager;
    std::map<Key, LoadImageInfo> imageCacheList;
};

}

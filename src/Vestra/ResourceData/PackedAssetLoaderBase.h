#pragma once

#include "Engine/Core/Component.h"
#include "Vestra/ResourceData/PackageDataRequest.h"

namespace Vestra::ResourceData
{

/// The base of components that load one asset out of a bundle inside a package.
class PackedAssetLoaderBase : public Component
{
public:
    enum class Reason
    {
        CanNotLoadPackage,
        CanNotCreateAssetBundle,
        CanNotLoadAsset
    };

    bool IsLoading() const { return isLoading; }

protected:
    /// Ends with `OnLoadSuccess` or `OnLoadFailed`, and then `OnFinish`.
    Routine LoadPackage(Ref<PackageDataRequest> request, std::string path, std::string assetName);

    virtual AssetBundlePtr LoadAssetBundleFromCache(const std::string& /*path*/) { return nullptr; }
    /// A bundle that nobody keeps is unloaded.
    virtual void SetCache(const std::string& /*path*/, AssetBundlePtr /*bundle*/) {}
    virtual void OnLoadSuccess(BundleAssetPtr asset) = 0;
    virtual void OnLoadFailed(Reason reason) = 0;
    virtual void OnFinish() = 0;

private:
    void Fail(Reason reason);

    bool isLoading = false;
};

}

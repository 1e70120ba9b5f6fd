/*
 * Loads one asset from a bundle, taken from the subclass's cache or else read through the package
 * request, and reports the outcome through the virtual hooks. Success and failure both end in
 * OnFinish, failures by way of Fail.
 */
#include "Vestra/ResourceData/PackedAssetLoaderBase.h"

#include "Engine/Core/Callback.h"

namespace Vestra::ResourceData
{

Routine PackedAssetLoaderBase::LoadPackage(Ref<PackageDataRequest> request, std::string path, std::string assetName)
{
    isLoading = true;
    // Runs after the hooks, so IsLoading is still true inside OnFinish.
    const ScopeExit done([this] { isLoading = false; });

    AssetBundlePtr bundle = LoadAssetBundleFromCache(path);
    if (!bundle)
    {
        bool isRead = false, isEmpty = false;
        if (request)
        {
            co_await request->LoadDecoded(
                [&](const std::string& bytes) {
                    isRead = true;
                    isEmpty = bytes.empty();
                    bundle = isEmpty ? nullptr : AssetBundle::LoadFromMemory(bytes, request->LargestPicture(path));
                    return bundle != nullptr;
                },
                path);
        }
        // A null bundle alone does not tell the cause: no callback means nothing could be read, 0
        // bytes an empty file, and other bytes a file that does not decode.
        if (!isRead)
            co_return Fail(Reason::CanNotLoadPackage);
        if (isEmpty)
            co_return Fail(Reason::CanNotCreateAssetBundle);
        if (!bundle)
            co_return Fail(Reason::CanNotLoadAsset);
    }

    co_await NextFrame();
    const BundleAssetPtr asset = bundle->LoadAsset(assetName);
    // Offered to the cache even when the asset is missing, since the bundle itself has decoded.
    SetCache(path, bundle);
    if (!asset)
        co_return Fail(Reason::CanNotLoadAsset);
    OnLoadSuccess(asset);
    OnFinish();
}

void PackedAssetLoaderBase::Fail(Reason reason)
{
    OnLoadFailed(reason);
    OnFinish();
}

}

/*
 * Builds bundles from a package's decoded bytes; LoadAsset wraps its callback and leaves the
 * loading to LoadAssetBundle.
 */
#include "App/Common/ResourceDataRequest/BundlePackages.h"

namespace App::Common::ResourceDataRequest
{

using Vestra::ResourceData::AssetBundle;
using Vestra::ResourceData::AssetBundlePtr;

Routine PackageAssetBundleBase::LoadAssetBundle(std::function<void(AssetBundlePtr)> callback, std::string path) const
{
    AssetBundlePtr bundle;
    // The captured bundle and path live in this coroutine's frame, so the references hold while
    // the load is awaited. Returning false reports bytes that form no bundle.
    co_await LoadDecoded(
        [&](const std::string& bytes) {
            bundle = AssetBundle::LoadFromMemory(bytes, LargestPicture(path));
            return bundle != nullptr;
        },
        path);
    Invoke(callback, bundle);
}

Routine PackageAssetBundleBase::LoadAsset(AssetCallback callback, std::string path, std::string assetName) const
{
    return LoadAssetBundle(
        [callback = std::move(callback), assetName = std::move(assetName)](const AssetBundlePtr& bundle) {
            Invoke(callback, bundle ? bundle->LoadAsset(assetName) : nullptr);
        },
        std::move(path));
}

}

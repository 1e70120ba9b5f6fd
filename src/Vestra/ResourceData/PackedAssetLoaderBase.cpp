#include "Vestra/ResourceData/PackedAssetLoaderBase.h"

#include "Engine/Core/Callback.h"

namespace Vestra::ResourceData
{

Routine PackedAssetLoaderBase::LoadPackage(Ref<PackageDataRequest> request, std::string path, std::string assetName)
{
    isLoading = true;
    const ScopeExit done([this] { isLoading = false; });

    AssetBundlePtr bundle = LoadAssetBundleFromCache(path);
    if (!bundle)
    {
        std::optional<std::string> bytes;
        if (request)
            co_await request->LoadByte([&](const std::string& read) { bytes = read; }, path);
        if (!bytes)
            co_return Fail(Reason::CanNotLoadPackage);
        if (bytes->empty())
            co_return Fail(Reason::CanNotCreateAssetBundle);
        bundle = AssetBundle::LoadFromMemory(std::move(*bytes));
        if (!bundle)
            co_return Fail(Reason::CanNotLoadAsset);
    }

    co_await NextFrame();
    const BundleAssetPtr asset = bundle->LoadAsset(assetName);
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

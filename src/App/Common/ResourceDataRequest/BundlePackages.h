#pragma once

#include "App/Common/ResourceDataRequest/Package.h"

namespace App::Common::ResourceDataRequest
{

/// A package with one bundle for each code, whose asset has the code as its name.
struct CodedBundlePackage : PackageDataRequest
{
    using PackageDataRequest::LoadAssetBundle;
    Routine LoadAssetBundle(AssetCallback callback, const std::string& code)
    {
        return LoadAssetBundle(std::move(callback), "/" + code, code);
    }
};

struct PackagePrefabAvatar : PackageOf<Package::PrefabAvatar, CodedBundlePackage>
{
};

struct PackagePrefabCard : PackageOf<Package::PrefabCard, CodedBundlePackage>
{
};

struct PackagePrefabStoryEffect : PackageOf<Package::PrefabStoryEffect>
{
};

/// Loaders that always call back, with null on any failure, and share no bundle between loads.
struct PackageAssetBundleBase : PackageDataRequest
{
    Routine LoadAssetBundle(std::function<void(Vestra::ResourceData::AssetBundlePtr)> callback, std::string path) const;
    Routine LoadAsset(AssetCallback callback, std::string path, std::string assetName) const;
};

}

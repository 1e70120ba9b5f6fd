#pragma once

#include "Engine/Data/Json.h"
#include "Engine/Data/ZipArchive.h"
#include "Engine/Render/Texture.h"

#include <map>

namespace Vestra::ResourceData
{

/// An animated card, avatar part or story effect: data only, never code. It outlives its bundle.
class BundleAsset
{
public:
    BundleAsset(std::string name, JsonObject definition, ZipArchive files);

    /// A picture that the definition names, decoded once; null when the bundle has none such.
    TexturePtr Picture(const std::string& path) const;

    const std::string name;
    const JsonObject definition;

private:
    ZipArchive files;
    mutable std::map<std::string, TexturePtr> pictures;
};

using BundleAssetPtr = std::shared_ptr<const BundleAsset>;
using AssetCallback = std::function<void(BundleAssetPtr)>;

/// A ZIP of one "<name>.json" for each asset and the pictures that those name.
class AssetBundle
{
public:
    explicit AssetBundle(ZipArchive files) : files(std::move(files)) {}
    /// Null when the bytes are no bundle.
    static std::shared_ptr<const AssetBundle> LoadFromMemory(std::string bytes);

    /// Null when it is missing or damaged.
    BundleAssetPtr LoadAsset(const std::string& name) const;

private:
    ZipArchive files;
};

using AssetBundlePtr = std::shared_ptr<const AssetBundle>;

}

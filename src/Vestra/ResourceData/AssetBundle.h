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
    BundleAsset(std::string name, JsonObject definition, ZipArchive files, PixelSize largestPicture);

    /// A picture that the definition names, decoded once; null when the bundle has none such.
    TexturePtr Picture(const std::string& path) const;

    const std::string name;
    const JsonObject definition;

private:
    ZipArchive files;
    PixelSize largestPicture;
    mutable std::map<std::string, TexturePtr> pictures;
};

using BundleAssetPtr = std::shared_ptr<const BundleAsset>;
using AssetCallback = std::function<void(BundleAssetPtr)>;

/// A ZIP of one "<name>.json" for each asset and the pictures that those name.
class AssetBundle
{
public:
    AssetBundle(ZipArchive files, PixelSize largestPicture) : files(std::move(files)), largestPicture(largestPicture) {}
    /// Null when the bytes are no bundle, or a picture in it is larger than `largestPicture` by its header: the bundle
    /// is then as unreadable as a damaged one.
    static std::shared_ptr<const AssetBundle> LoadFromMemory(std::string bytes,
                                                             PixelSize largestPicture = Texture::AnySize);

    /// Null when it is missing or damaged.
    BundleAssetPtr LoadAsset(const std::string& name) const;

private:
    ZipArchive files;
    PixelSize largestPicture;
};

using AssetBundlePtr = std::shared_ptr<const AssetBundle>;

}

/*
 * Opens a ZIP held in memory as a bundle and makes assets from the JSON definitions in it. The
 * picture limit is checked for the whole bundle on loading, and handed on to each asset for its
 * own decoding. Pictures are decoded only when an asset is asked for them.
 */
#include "Vestra/ResourceData/AssetBundle.h"

#include "Engine/Core/Log.h"

namespace Vestra::ResourceData
{

namespace
{

bool HoldsPictureLargerThan(const ZipArchive& files, PixelSize largest)
{
    for (const std::string& path : files.Paths())
    {
        if (!path.ends_with(".png") && !path.ends_with(".jpg"))
            continue;
        // A picture that cannot be read or measured does not count as too large, so it does not
        // make the bundle fail here.
        const std::optional<PixelSize> size = Bitmap::Measure(AsBytes(files.Read(path).value_or("")));
        if (size && !size->FitsIn(largest))
        {
            Log::Warning("{} in a bundle is a picture of {} x {}, larger than its place shows, {} x {}", path,
                         size->width, size->height, largest.width, largest.height);
            return true;
        }
    }
    return false;
}

}

BundleAsset::BundleAsset(std::string name, JsonObject definition, ZipArchive files, PixelSize largestPicture)
    : name(std::move(name)), definition(std::move(definition)), files(std::move(files)), largestPicture(largestPicture)
{
}

TexturePtr BundleAsset::Picture(const std::string& path) const
{
    // The reference is to the map's own entry, so assigning to it fills the cache. An entry left
    // null is tried again on the next call.
    TexturePtr& picture = pictures[path];
    if (!picture)
        picture = Texture::FromFile(files.Read(path).value_or(""), largestPicture);
    return picture;
}

AssetBundlePtr AssetBundle::LoadFromMemory(std::string bytes, PixelSize largestPicture)
{
    std::optional<ZipArchive> archive = ZipArchive::FromMemory(std::move(bytes));
    if (!archive || HoldsPictureLargerThan(*archive, largestPicture))
        return nullptr;
    return std::make_shared<const AssetBundle>(std::move(*archive), largestPicture);
}

BundleAssetPtr AssetBundle::LoadAsset(const std::string& name) const
{
    const std::optional<Json> definition = ParseJson(files.Read(name + ".json").value_or(""));
    if (!definition || !definition->is_object())
        return nullptr;
    // The asset gets its own copy of the archive, which lets it read pictures after the bundle is
    // gone.
    return std::make_shared<const BundleAsset>(name, definition->get_object(), files, largestPicture);
}

}

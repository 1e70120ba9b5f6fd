#include "Vestra/ResourceData/AssetBundle.h"

namespace Vestra::ResourceData
{

BundleAsset::BundleAsset(std::string name, JsonObject definition, ZipArchive files)
    : name(std::move(name)), definition(std::move(definition)), files(std::move(files))
{
}

TexturePtr BundleAsset::Picture(const std::string& path) const
{
    TexturePtr& picture = pictures[path];
    if (!picture)
        picture = Texture::FromFile(files.Read(path).value_or(""));
    return picture;
}

AssetBundlePtr AssetBundle::LoadFromMemory(std::string bytes)
{
    std::optional<ZipArchive> archive = ZipArchive::FromMemory(std::move(bytes));
    return archive ? std::make_shared<const AssetBundle>(std::move(*archive)) : nullptr;
}

BundleAssetPtr AssetBundle::LoadAsset(const std::string& name) const
{
    const std::optional<Json> definition = ParseJson(files.Read(name + ".json").value_or(""));
    if (!definition || !definition->is_object())
        return nullptr;
    return std::make_shared<const BundleAsset>(name, definition->get_object(), files);
}

}

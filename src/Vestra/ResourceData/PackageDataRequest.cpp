#include "Vestra/ResourceData/PackageDataRequest.h"

#include "Engine/Core/Callback.h"
#include "Engine/Core/Log.h"
#include "Vestra/ResourceData/ArchiveBinder.h"
#include "Vestra/ResourceData/DirectoryBinder.h"

namespace Vestra::ResourceData
{

void PackageDataRequest::Setup(ManifestPtr packageManifest)
{
    manifest = std::move(packageManifest);
    assetBundleTemporaryCache.clear();
    if (manifest->filesystem == FileSystemType::Directory)
        binder = std::make_shared<DirectoryBinder>(DecryptType());
    else
        binder = std::make_shared<ArchiveBinder>(DecryptType());
}

std::vector<Partition> PackageDataRequest::GetValidParitions() const
{
    return manifest ? manifest->GetValidParitions() : std::vector<Partition>{};
}

Routine PackageDataRequest::LoadSprite(PictureTarget target, std::string path, float pixelsPerUnit) const
{
    TexturePtr texture;
    co_await LoadTexture(texture, path);
    target.Deliver(texture, pixelsPerUnit);
}

Routine PackageDataRequest::LoadTexture(TexturePtr& texture, std::string path) const
{
    texture = Texture::Create();
    texture->name = path;
    const auto fill = [texture](const std::string& bytes) {
        if (!texture->Load(bytes))
            Log::Warning("{} is not a picture", texture->name);
    };
    return LoadByte(fill, std::move(path));
}

Routine PackageDataRequest::LoadByte(BytesCallback callback, std::string path) const
{
    if (binder)
        co_await binder->LoadByte(path, callback);
}

Routine PackageDataRequest::LoadJson(std::function<void(Json)> callback, std::string path) const
{
    return LoadByte([callback = std::move(callback)](
                        const std::string& text) { Invoke(callback, ParseJson(text).value_or(Json())); },
                    std::move(path));
}

Routine PackageDataRequest::LoadJsonAsDictionary(DictionaryCallback callback, std::string path) const
{
    Json parsed;
    co_await LoadJson([&](Json json) { parsed = std::move(json); }, path);
    Invoke(callback, parsed.is_object() ? std::optional(std::move(parsed.get_object())) : std::nullopt);
}

Routine PackageDataRequest::LoadAssetBundle(AssetCallback callback, std::string path, std::string assetName)
{
    std::string bytes;
    co_await LoadByte([&](const std::string& read) { bytes = read; }, path);

    const auto held = assetBundleTemporaryCache.find(path);
    const AssetBundlePtr bundle =
        held != assetBundleTemporaryCache.end() ? held->second : AssetBundle::LoadFromMemory(std::move(bytes));
    if (!bundle)
        co_return;
    assetBundleTemporaryCache[path] = bundle;
    co_await NextFrame();

    const BundleAssetPtr asset = bundle->LoadAsset(assetName);
    if (!asset)
        co_return Log::Error("[{}]: not included in AssetBundle.", assetName);
    assetBundleTemporaryCache.erase(path);
    Invoke(callback, asset);
}

}

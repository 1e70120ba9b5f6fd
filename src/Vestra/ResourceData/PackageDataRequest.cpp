/*
 * Reads a package's files through its binder and turns the bytes into textures, JSON or asset
 * bundles. Setup picks the binder by file system, though one may also be assigned from outside.
 * Loaders that decode go through LoadDecoded, which has the binder discard a file that the decoder
 * refuses, while LoadByte passes the bytes on as they come. Without a binder, both do nothing.
 */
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
    // The cache is keyed by path alone, so a bundle left from the earlier manifest would be handed
    // out for the new one's file.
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

PixelSize PackageDataRequest::LargestPicture(const std::string& /*path*/) const
{
    return Texture::AnySize;
}

Routine PackageDataRequest::LoadTexture(TexturePtr& texture, std::string path) const
{
    // A plain function, not a coroutine: the texture is set before the routine is returned, so the
    // reference is not used after the call.
    texture = Texture::Create();
    texture->name = path;
    return LoadPicture(texture, std::move(path));
}

Routine PackageDataRequest::LoadPicture(TexturePtr texture, std::string path) const
{
    const PixelSize largest = LargestPicture(path);
    co_await LoadDecoded([&](const std::string& bytes) { return texture->Load(bytes, largest); }, path);
}

Routine PackageDataRequest::LoadByte(BytesCallback callback, std::string path) const
{
    if (binder)
        co_await binder->LoadByte(path, callback);
}

Routine PackageDataRequest::LoadDecoded(Decoder decode, std::string path) const
{
    // The binder is held, as a load may outlast the package's own.
    if (const BinderPtr reader = binder)
    {
        co_await reader->LoadByte(path, [&](const std::string& bytes) {
            if (!decode(bytes))
                reader->DiscardUndecodable(path);
        });
    }
}

Routine PackageDataRequest::LoadJson(std::function<void(Json)> callback, std::string path) const
{
    return LoadDecoded(
        [callback = std::move(callback)](const std::string& text) {
            std::optional<Json> parsed = ParseJson(text);
            // Text that does not parse still reaches the callback, as null, before the false
            // returned below has the file discarded.
            Invoke(callback, parsed.value_or(Json()));
            return parsed.has_value();
        },
        std::move(path));
}

Routine PackageDataRequest::LoadJsonAsDictionary(DictionaryCallback callback, std::string path) const
{
    std::optional<JsonObject> dictionary;
    co_await LoadDecoded(
        [&](const std::string& text) {
            std::optional<Json> parsed = ParseJson(text);
            if (parsed && parsed->is_object())
                dictionary = std::move(parsed->get_object());
            return dictionary.has_value();
        },
        path);
    // Called after the load and not from the decoder, which does not run when there is nothing to
    // read. Valid JSON of another kind, such as [1, 2], also arrives here as none.
    Invoke(callback, std::move(dictionary));
}

Routine PackageDataRequest::LoadAssetBundle(AssetCallback callback, std::string path, std::string assetName)
{
    const auto held = assetBundleTemporaryCache.find(path);
    AssetBundlePtr bundle = held != assetBundleTemporaryCache.end() ? held->second : nullptr;
    if (!bundle)
    {
        co_await LoadDecoded(
            [&](const std::string& bytes) {
                bundle = AssetBundle::LoadFromMemory(bytes, LargestPicture(path));
                return bundle != nullptr;
            },
            path);
    }
    if (!bundle)
        co_return;
    // Stored before the wait, so that a load of the same path starting during that frame finds the
    // bundle instead of reading the file again.
    assetBundleTemporaryCache[path] = bundle;
    co_await NextFrame();

    const BundleAssetPtr asset = bundle->LoadAsset(assetName);
    if (!asset)
        co_return Log::Error("[{}]: not included in AssetBundle.", assetName);
    // The local pointer keeps the bundle alive until the callback has returned.
    assetBundleTemporaryCache.erase(path);
    Invoke(callback, asset);
}

}

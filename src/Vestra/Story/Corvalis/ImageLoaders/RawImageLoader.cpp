/*
 * Loads a single picture as a raw image, from the cache if its texture is there and otherwise from
 * the package. The factory picks the package by package name and image name, then prepares a
 * loader that shares its cache. The finished image is hung beside the loader, not under it, so it
 * outlives the loader's own object.
 */
#include "Vestra/Story/Corvalis/ImageLoaders/RawImageLoader.h"

#include "Vestra/Story/Corvalis/Services/DetectImageKindService.h"
#include "Vestra/Story/Driver/Services/CreateRawImageFromBytesService.h"

namespace Vestra::Story::Corvalis
{

void RawImageLoader::Prepare(PackageRef request, std::string name, float preferedHeight)
{
    package = std::move(request);
    assetName = std::move(name);
    height = preferedHeight;
    // LoadImage raises the flag again, but a caller that polls before Load must not take the image
    // for finished.
    isLoading = true;
}

Routine RawImageLoader::LoadImage()
{
    const ScopeExit loading = MarkLoading();
    if (const TexturePtr cached = cache->FetchTexture(assetName))
    {
        MakeImage(cached);
        co_return;
    }
    // The image is made inside the decoder, so a texture that cannot be created leaves `loaded`
    // unset and puts nothing in the cache.
    co_await Read(assetName, [this](const std::string& bytes) {
        const TexturePtr texture = Driver::CreateRawImageFromBytesService::CreateTexture(
            bytes, TextureFormat::Rgb24, package->LargestPicture(assetName));
        if (!texture)
            return false;
        MakeImage(texture);
        cache->Set(assetName, bytes, texture);
        return true;
    });
}

void RawImageLoader::MakeImage(TexturePtr texture)
{
    loaded = Driver::CreateRawImageFromBytesService::Create(assetName, std::move(texture), height);
    // Under the factory, an image that no layer takes goes with the story.
    loaded->SetParent(Owner()->Parent());
}

Ref<Driver::IAsyncLoader> RawImageLoaderFactory::Create(const std::string& packageName, const std::string& imageName,
                                                        float preferedHeight)
{
    const PackageRef& package = PackageFor(packageName, imageName);
    // A kind of picture whose package was not supplied gives no loader, so callers must expect
    // null.
    if (!package)
        return nullptr;
    const auto loader = SceneObject::Create("RawImageLoader", Owner())->AddComponent<RawImageLoader>();
    loader->Prepare(package, imageName, preferedHeight);
    loader->SetCacheController(cache);
    return loader;
}

// "cutin" decides by itself; for other package names the image name decides. Cards are tested
// before stills, and what is neither counts as a background.
const PackageRef& RawImageLoaderFactory::PackageFor(std::string_view packageName, const std::string& imageName) const
{
    if (packageName == "cutin")
        return packages.cutin;
    if (DetectImageKindService::IsCard(imageName))
        return packages.card;
    return DetectImageKindService::IsStill(imageName) ? packages.still : packages.background;
}

void RawImageLoaderFactory::AddToCache(const std::string& key, std::string_view bytes, TexturePtr texture)
{
    // TrySet evicts nothing, so a file offered here cannot push out one in use. Empty bytes are
    // dropped because TrySet would store them as an entry.
    if (!bytes.empty())
        cache->TrySet(key, bytes, std::move(texture));
}

}

/*
 * Merges requests for the same package and path into one read. The first request for a key starts
 * the Read coroutine, later ones queue in the entry's waiting list, and once the texture is held
 * it is delivered directly. The map entry is the shared state: a null texture with waiting targets
 * means a read is under way.
 */
#include "App/Common/Manager/PackageLoadImageCacheManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::Manager
{

PackageLoadImageCacheManager& PackageLoadImageCacheManager::InstallBindings()
{
    return Install<PackageLoadImageCacheManager>("PackageLoadImageCacheManager");
}

void PackageLoadImageCacheManager::LoadTexture(Package kind, PictureTarget target, const std::string& path)
{
    const Key key{kind, path};
    LoadImageInfo& info = imageCacheList[key];
    if (const TexturePtr texture = info.texture)
        return target.Deliver(texture);
    info.waiting.push_back(std::move(target));
    // A second request for the key finds two waiters and just queues, so one read serves both.
    if (info.waiting.size() == 1)
        StartRoutine(Read(key));
}

void PackageLoadImageCacheManager::RemoveTexture(const std::string& path)
{
    // Entries still being read are kept, because erasing one would drop its waiting targets.
    std::erase_if(imageCacheList,
                  [&](const auto& entry) { return entry.first.second == path && entry.second.texture; });
}

Routine PackageLoadImageCacheManager::Read(Key key)
{
    while (packageDataManager->CurrentStatus() == PackageDataManager::Status::Busy)
        co_await NextFrame();

    TexturePtr texture = Texture::Create();
    const std::uint64_t blank = texture->Version();
    if (const auto package = packageDataManager->FindPackage(key.first))
        co_await package->LoadPicture(texture, key.second);

    // A picture that could not be read is not kept: the next caller may find its package loaded.
    const std::vector<PictureTarget> waiting = std::exchange(imageCacheList[key].waiting, {});
    // An unchanged version means no picture arrived. The entry is settled before any target runs,
    // so a target that asks for the same key again meets the final state; after a failure the
    // waiters still receive the blank texture.
    if (texture->Version() == blank)
        imageCacheList.erase(key);
    else
        imageCacheList[key].texture = texture;
    for (const PictureTarget& target : waiting)
        CatchAndLog("picture callback", [&] { target.Deliver(texture); });
}

}

/*
 * Loads the avatar screens' packages and hands out thumbnails, textures, materials and animated
 * pictures from them through callbacks. LoadResource should finish first, because the lookups by
 * FindPackage quietly do nothing when a package is not there. The object binds itself while it
 * lives and unloads the packages and cue sheets when destroyed.
 */
#include "App/Avatar/AvatarResourceLoadManager.h"

#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/BundlePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Vestra/ResourceData/AnimatedPicture.h"

namespace App::Avatar
{

namespace
{

using namespace Common::ResourceDataRequest;

// False as well when the package or its binder is not there, so callers can use the package after
// a true result without another check.
bool Holds(const Ref<PackageTextureAvatar>& package, const std::string& path)
{
    return package && package->binder && package->binder->Exists(path);
}

}

void AvatarResourceLoadManager::OnCreated()
{
    Container::Current().Bind<AvatarResourceLoadManager>(this);
}

void AvatarResourceLoadManager::OnDestroyed()
{
    // On teardown the managers may already be gone, so each is looked up before it is used.
    if (TryResolve<PackageDataManager>())
        packageDataManager->UnloadPackage(LoadPackageList, true);
    if (TryResolve<SystemSoundManager>())
        systemSoundManager->RemoveAllCueSheet();
}

Routine AvatarResourceLoadManager::LoadResource()
{
    co_await packageDataManager->LoadPackageCoroutine(LoadPackageList,
                                                      {.autoRegisterVoices = true, .isAutoUnload = true});
}

void AvatarResourceLoadManager::LoadAvatarThumbnail(const std::string& avatarItemCd, TextureCallback callback)
{
    packageLoadImageCacheManager->LoadTexture<PackageTextureAvatar>(
        std::move(callback), PackageTextureAvatar::GetThumbnailPath(avatarItemCd));
}

void AvatarResourceLoadManager::LoadItemThumbnail(const std::string& imageFilename, TextureCallback callback)
{
    packageLoadImageCacheManager->LoadTexture<PackageTextureItem>(std::move(callback), imageFilename + ".png");
}

// Without the package the callback never runs, so a caller must not wait for it. The code is taken
// by value, as the coroutine may outlive the caller's string.
Routine AvatarResourceLoadManager::LoadCharaThumbnail(std::string charaCd, TextureCallback callback)
{
    if (const auto package = packageDataManager->FindPackage<PackageTextureChara>())
        co_await package->LoadCommonThumbnail(std::move(callback), charaCd);
}

Routine AvatarResourceLoadManager::LoadAvatarCharaThumbnail(std::string charaCd, TextureCallback callback)
{
    if (const auto package = packageDataManager->FindPackage<PackageTextureChara>())
        co_await package->LoadAvatarCharaThumbnail(std::move(callback), charaCd);
}

Routine AvatarResourceLoadManager::LoadAvatarTexture(std::string avatarItemCd, TextureCallback callback)
{
    if (const auto package = packageDataManager->FindPackage<PackageTextureAvatar>())
        co_await package->LoadMaterial(std::move(callback), avatarItemCd);
}

// The callback runs exactly once, even if neither file exists; it then gets the 0 by 0 texture and
// an empty string. An item with only a texture comes with empty json.
Routine AvatarResourceLoadManager::LoadAvatarMaterial(std::string avatarItemCd, MaterialCallback callback)
{
    TexturePtr texture = Texture::Create(0, 0);
    std::string json;
    const auto package = packageDataManager->FindPackage<PackageTextureAvatar>();

    // The two files load side by side.
    std::vector<RoutineHandle> loads;
    // Started without waiting, so the second load need not wait for the first. The callbacks write
    // to this routine's locals by reference, which is valid because both loads are awaited before
    // it ends.
    if (Holds(package, PackageTextureAvatar::GetMaterialPath(avatarItemCd)))
        loads.push_back(StartRoutine(LoadAvatarTexture(avatarItemCd, [&](TexturePtr loaded) { texture = loaded; })));
    if (const std::string path = PackageTextureAvatar::GetJsonPath(avatarItemCd); Holds(package, path))
        loads.push_back(StartRoutine(package->LoadString([&](const std::string& text) { json = text; }, path)));
    // The order of waiting does not matter: both loads are already running, and the total time is
    // that of the slower one.
    for (const RoutineHandle& load : loads)
        co_await load;
    callback(texture, json);
}

// Unlike LoadAvatarMaterial, this calls back only on success; with no package or no asset the
// caller hears nothing.
Routine AvatarResourceLoadManager::LoadAvatarAssetBundle(std::string avatarItemCd, TemplateCallback callback)
{
    const auto package = packageDataManager->FindPackage<PackagePrefabAvatar>();
    if (!package)
        co_return;
    Vestra::ResourceData::BundleAssetPtr asset;
    co_await package->LoadAssetBundle([&](Vestra::ResourceData::BundleAssetPtr loaded) { asset = loaded; },
                                      avatarItemCd);
    if (asset)
        callback(Vestra::ResourceData::BuildAnimatedPicture(*asset));
}

}

/*
 * Loads the pictures for the avatar purchase: item thumbnails for the confirmation and the
 * partner's face for the result. Both routines load a package first and then read a texture or
 * sprite from it, leaving the picture null when the package cannot be found.
 */
#include "App/CommonUI/BuyAvatarModal/BuyAvatarDownloaders.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"

namespace App::CommonUI::BuyAvatarModal
{

using namespace Common::ResourceDataRequest;

namespace
{
const std::vector<Package> UsePackageList{Package::TextureChara};
}

Routine BuyAvatarDownloader::CreateSprites(std::string avatarItemCode, std::string closetItemCode)
{
    const bool withCloset = !closetItemCode.empty();
    // The closet's thumbnail goes by the image name in the item master, the avatar's by its item
    // code.
    const std::string closetImage = withCloset ? api->Get<Api::ItemMst>().GetImageFilename(closetItemCode) : "";
    packages = {Package::TextureAvatar};
    if (withCloset)
        packages.push_back(Package::TextureItem);
    co_await packageManager->LoadPackageCoroutine(packages, {.isAutoUnload = true});

    // The dialog opens without a picture whose package would not load.
    if (const auto package = packageManager->FindPackage(Package::TextureAvatar))
        co_await package->LoadTexture(avatar, PackageTextureAvatar::GetThumbnailPath(avatarItemCode));
    // The item package may be present for another user, so `withCloset` is checked too.
    if (const auto package = packageManager->FindPackage(Package::TextureItem); package && withCloset)
        co_await package->LoadTexture(closet, PackageTextureItem::GetThumbnailPath(closetImage));
}

void BuyAvatarDownloader::OnDestroyed()
{
    if (packageManager && !packages.empty())
        packageManager->UnloadPackage(packages, /*isQueue=*/true);
}

Routine BuyResultDownloader::Download(std::string charaCode)
{
    // Clears the previous partner's face, so a failed load cannot leave it on show.
    isReady = false;
    chara = nullptr;
    co_await packageManager->LoadPackageCoroutine(UsePackageList);
    // The unload is only queued; the lookup below still counts on finding the package.
    packageManager->UnloadPackage(UsePackageList, /*isQueue=*/true);
    if (const auto package = packageManager->FindPackage(Package::TextureChara))
    {
        const auto keep = Guard(this, [this](SpritePtr sprite) { chara = std::move(sprite); });
        co_await package->LoadSprite(keep, PackageTextureChara::GetThumbnailCommonPath(charaCode));
    }
    // Set even without a face, because Buy waits for this flag before it shows the result.
    isReady = true;
}

}

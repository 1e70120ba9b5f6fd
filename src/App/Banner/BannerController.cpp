/*
 * Holds one banner's data and tap action, and loads its picture from the banner package either by
 * file name or by event code. Both loads deliver through the same target, which decodes the
 * texture before showing it.
 */
#include "App/Banner/BannerController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"

namespace App::Banner
{

using Common::ResourceDataRequest::PackageTextureBanner;

void BannerController::Init(BannerInfo info, Action action)
{
    bannerInfo = std::move(info);
    onClickAction = std::move(action);
    hasBanner = true;
}

// Decoded on arrival: the strip slides each banner in later, and decoding in that frame would stall the slide.
Vestra::ResourceData::PictureTarget BannerController::DecodedInto()
{
    return Guard(bannerImage, [image = bannerImage](TexturePtr texture) {
        texture->Decode();
        image->SetTexture(std::move(texture));
    });
}

Routine BannerController::LoadTexture()
{
    // Without the package the routine ends quietly and the image stays as it was.
    if (const auto package = packageDataManager->FindPackage<PackageTextureBanner>())
        co_await package->LoadBanner(DecodedInto(), bannerInfo.image_filename);
}

// The code is taken by value because the routine may outlive the caller's string while it waits.
Routine BannerController::LoadTextureAtEventCode(std::string eventCode)
{
    if (const auto package = packageDataManager->FindPackage<PackageTextureBanner>())
        co_await package->LoadEventBanner(DecodedInto(), bannerInfo.banner_cd, eventCode);
}

void BannerController::OnClick()
{
    if (!isDraging)
        Invoke(onClickAction);
}

}

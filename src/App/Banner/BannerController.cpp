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

Routine BannerController::LoadTexture()
{
    if (const auto package = packageDataManager->FindPackage<PackageTextureBanner>())
        co_await package->LoadBanner(bannerImage, bannerInfo.image_filename);
}

Routine BannerController::LoadTextureAtEventCode(std::string eventCode)
{
    if (const auto package = packageDataManager->FindPackage<PackageTextureBanner>())
        co_await package->LoadEventBanner(bannerImage, bannerInfo.banner_cd, eventCode);
}

void BannerController::OnClick()
{
    if (!isDraging)
        Invoke(onClickAction);
}

}

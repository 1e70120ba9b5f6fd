#pragma once

#include "App/Common/Api/Response/Banner.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Vestra/ResourceData/PictureTarget.h"

namespace App::Banner
{

/// One banner of a carousel. Its taps are ignored while the strip is dragged.
class BannerController : public Component
{
public:
    using BannerInfo = Api::BannerList::BannerInfo;

    void Init(BannerInfo info, Action action);
    /// "{0}.png" of the banner's file in the banner package.
    Routine LoadTexture();
    /// An event's own banner, "/{event}/common/banners/{banner}.png".
    Routine LoadTextureAtEventCode(std::string eventCode);
    void OnClick();

    bool IsDraging() const { return isDraging; }
    void SetIsDraging(bool value) { isDraging = value; }
    const BannerInfo& GetBannerInfo() const { return bannerInfo; }
    const Action& OnClickAction() const { return onClickAction; }
    bool HasBanner() const { return hasBanner; }

    Ref<CommonButton> bannerButton;
    Ref<RawImage> bannerImage;

private:
    Vestra::ResourceData::PictureTarget DecodedInto();

    Inject<PackageDataManager> packageDataManager;
    BannerInfo bannerInfo;
    Action onClickAction;
    bool isDraging = false;
    bool hasBanner = false;
};

}

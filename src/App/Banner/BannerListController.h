#pragma once

#include "App/Common/Api/Response/Banner.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::Banner
{

class BannerController;
class BannerScrollViewController;

/// A page's own banner slot beside its buttons, hidden until a banner is shown in it. It pulses while `animator` runs,
/// which starts switched off.
Node BannerButton(std::string name, float size, Ref<CommonButton>& button, Ref<RawImage>& image,
                  Ref<Animator>& animator);

/// Picks a screen's banners and lays them out in its carousel.
class BannerListController : public Component
{
public:
    enum class FilteringType
    {
        Mypage,
        EventCarousel,
        CollectCarousel,
        RookieCarousel,
        PartyCarousel,
        ArchiveCarousel
    };

    static constexpr char BannerLimitDate[] = "BANNER_LIMIT_DATE";

    static Node Make();
    /// None when the screen has no such list; an empty list hides the carousel.
    static std::optional<std::vector<Api::BannerList::BannerInfo>> Pick(FilteringType filteringType,
                                                                        const Api::BannerList& bannerList,
                                                                        std::int64_t now, std::string_view eventCd);

    /// The event code counts for the event carousels only.
    void Initialize(FilteringType filteringType, const Api::BannerList& bannerList, std::int64_t now,
                    const std::string& eventCd);
    Ref<BannerController> MakeBannerObject(const Api::BannerList::BannerInfo& info);
    void ShowBannerInfo(const Api::BannerList::BannerInfo& info);

    Ref<BannerScrollViewController> bannerScrollView;
    Ref<BannerController> bannerBase;
    Ref<SceneObject> bannerParent;
    Ref<PageFooterContainerController> bannerFooterPagingIconController;
    Ref<CommonText> bannerInfoText;
    Ref<SceneObject> bannerInfoObject;
    Ref<CommonText> bannerLimitAtText;
    Ref<SceneObject> bannerLimitAtObject;
    Ref<SceneObject> bannerEffectObject;

private:
    Inject<LanguageManager> languageManager;
    std::int64_t timestamp = -1;
    std::vector<Api::BannerList::BannerInfo> banners;
};

}

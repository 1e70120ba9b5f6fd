#pragma once

#include "App/Common/Chrome/FooterController.h"
#include "App/CommonUI/EventTop/EventBannerCells.h"

namespace App::CommonUI::EventTop
{

class EventTopPopupController;

class EventTopPopupContent : public Component
{
public:
    /// Whether the banner's action leaves the screen.
    static bool IsCloseBanner(const BannerInfo& banner);

    /// Places every header and banner, in the server's order.
    Routine Init(std::vector<Api::BannerList::BannerCategory> eventTopList, Ref<EventTopPopupController> controller);

    Ref<CommonButton> closeButton;
    Ref<EventBannerCell> bannerCell;
    Ref<EventBannerCategory> eventBannerCategory;
    Ref<RoundBannerCell> roundBannerCell;
    Ref<SceneObject> content;
    /// Room for the cross-promotion banners, which the list does not show.
    Ref<SceneObject> bottom;
    Ref<SceneObject> scrollTransform;
    float noBottomHeight = 1080;

private:
    void HideBottomObject();
};

/// The server's current banners, behind the footer's event tab. It lives in the common scene.
class EventTopPopupController : public Component
{
public:
    using CloseCallback = std::function<void(bool isCloseButton)>;

    static Node Make();

    /// `endCallBack` runs as the popup begins to open.
    Routine Show(Action endCallBack, CloseCallback closeCallBack);
    void Close(bool isCloseButton);

    Ref<CommonPopupController> frame;
    Ref<EventTopPopupContent> baseContentObject;

private:
    void OnCloseEnd(bool isCloseButton) { Invoke(onClose, isCloseButton); }

    Inject<ApiRequestManager> api;
    Inject<ICommonUIManager> ui;
    Inject<PackageDataManager> packages;
    Inject<FooterController> footer;
    CloseCallback onClose;
    FooterTab footerSelectType = FooterTab::None;
};

}

namespace App
{
using CommonUI::EventTop::EventTopPopupController;
}

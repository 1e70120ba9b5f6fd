/*
 * Opens the server's current banners in a popup. Show blocks input, moves the footer to the event
 * tab, requests the list, sees to the banner textures and fills the content before the frame
 * opens; input returns when the opening ends. Close puts the footer back and reports through the
 * callback that Show stored.
 */
#include "App/CommonUI/EventTop/EventTopPopupController.h"

#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Api/Request/MyPageRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"

namespace App::CommonUI::EventTop
{

bool EventTopPopupContent::IsCloseBanner(const BannerInfo& banner)
{
    // A banner whose scene name is in the runner's list keeps the popup open; another name closes
    // it.
    return !ActionRunner::IsInDoNotCloseModalsList(banner.action_runner_info.scene_name);
}

// The list is taken by value, so the routine holds its own copy while it waits between cells.
Routine EventTopPopupContent::Init(std::vector<Api::BannerList::BannerCategory> eventTopList,
                                   Ref<EventTopPopupController> controller)
{
    for (const auto& category : eventTopList)
    {
        // Header and banners share one parent, so the order of making them is the order on the
        // screen.
        Instantiate(eventBannerCategory, content)->SetCategoryByCategoryCode(category.banner_category_cd);
        for (const BannerInfo& banner : category.banner_list)
        {
            const auto cell = Instantiate(bannerCell, content);
            co_await cell->InitForNormalBanner(banner);
            // The `false` tells the close callback that a banner, not the close button, ended the
            // popup.
            if (IsCloseBanner(banner))
                cell->button->onClick.Add(Bind(controller, &EventTopPopupController::Close, false));
        }
    }
    HideBottomObject();
}

void EventTopPopupContent::HideBottomObject()
{
    bottom->SetActive(false);
    scrollTransform->SetHeight(noBottomHeight);
}

Routine EventTopPopupController::Show(Action endCallBack, CloseCallback closeCallBack)
{
    ui->InputNG();
    // Read before the focus moves, or Close would return to the event tab instead of the earlier
    // one.
    footerSelectType = footer->CurrentSelect();
    footer->FocusItem(FooterTab::Event);

    Api::BannerListRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    if (!packages->IsLoadPackage(Package::TextureBanner))
    {
        co_await packages->LoadPackageCoroutine({Package::TextureBanner});
        packages->UnloadPackage({Package::TextureBanner}, true);
    }

    onClose = std::move(closeCallBack);
    frame->SetupBegin({.closeEndAction = Bind(this, &EventTopPopupController::OnCloseEnd, true)});
    const auto content = frame->SetupViewContent(baseContentObject);
    // The content is filled before the frame is shown, so the popup does not open on a half-made
    // list.
    co_await content->Init(api->Get<Api::BannerList>().event_top, this);

    frame->SetOpenEndCallback(Guard(this, [this] { ui->InputOK(); }));
    frame->Show();
    // The back key highlights the footer's tab of before again, as the close does.
    frame->SetupCloseControl(*content->closeButton, Bind(this, &EventTopPopupController::Close, true));
    Invoke(endCallBack);
}

void EventTopPopupController::Close(bool isCloseButton)
{
    footer->FocusItem(footerSelectType);
    // The footer changes at once, while the callback waits for the frame to finish closing.
    frame->Close(Bind(this, &EventTopPopupController::OnCloseEnd, isCloseButton));
}

}

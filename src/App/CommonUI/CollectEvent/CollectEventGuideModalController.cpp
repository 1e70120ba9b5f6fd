/*
 * Opens a collect event's guide in the paged dialog it inherits. Open loads the event package,
 * reads the guide document, turns the chosen guide into pages and passes them to the base class's
 * SetupToShow. The overrides tell the base class which package and event to use and how to load a
 * shared picture.
 */
#include "App/CommonUI/CollectEvent/CollectEventGuideModalController.h"

#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/UI/UI.h"

namespace App::CommonUI::CollectEvent
{

using Common::ResourceDataRequest::PackageTextureCollectevent;

Node CollectEventGuideModalController::Make()
{
    return Build<CollectEventGuideModalController>(Layout);
}

// Text comes before the shared flag here, unlike the order of the fields in ImagesInfo.
std::vector<CollectEventGuideModalController::CollectEventGuideModalDataClass> CollectEventGuideModalController::
    PagesOf(const CollectEventGuide::MainInfo::GuideInfo& guide)
{
    std::vector<CollectEventGuideModalDataClass> pages;
    for (const auto& image : guide.Images)
        pages.emplace_back(image.Id, image.Text, image.Common);
    return pages;
}

// The arguments are taken by value because the coroutine suspends during loads and uses them
// afterwards, when the caller's own objects may be gone.
Routine CollectEventGuideModalController::Open(Guide guide, std::string eventCd, Action closeEndAction)
{
    commonUI->InputNG();
    // Stays empty if the package is not found or yields no document; both cases end in the early
    // exit below. The callback writes into this local, which lives on across the wait.
    std::optional<JsonObject> document;
    co_await packageData->LoadPackageCoroutine({Package::TextureEventCollectEvent}, {.isAutoUnload = true});
    if (const auto package = packageData->FindPackage<PackageTextureCollectevent>())
        co_await package->LoadGuideJson([&document](std::optional<JsonObject> data) { document = std::move(data); },
                                        eventCd);
    const CollectEventGuide read(document);
    if (!read.Guides)
    {
        // SetupToShow is not reached on this path, so the end action and the return of input are
        // both handled here.
        Invoke(closeEndAction);
        commonUI->InputOK();
        co_return;
    }
    // A reference into `read`, which therefore has to outlive the awaited call below.
    const auto& chosen = guide == Guide::TouchGame ? read.Guides->TouchGameInfo : read.Guides->ChangePartnerInfo;
    co_await SetupToShow(PagesOf(chosen), chosen.Title, eventCd,
                         Guard(this, [this, closeEndAction] { Close(closeEndAction); }));
}

// The same package that Open reads the document from.
Package CollectEventGuideModalController::GuidePackage() const
{
    return Package::TextureEventCollectEvent;
}

std::string CollectEventGuideModalController::GuideEventCd() const
{
    return collectEvents->eventCd;
}

// Takes no event code, since a shared picture belongs to no single event. Without the package the
// target is left untouched.
Routine CollectEventGuideModalController::LoadCommonImage(Common::ResourceDataRequest::PictureTarget target,
                                                          std::string imageCd) const
{
    if (const auto package = packageData->FindPackage<PackageTextureCollectevent>())
        co_await package->LoadGuideImage(std::move(target), imageCd);
}

}

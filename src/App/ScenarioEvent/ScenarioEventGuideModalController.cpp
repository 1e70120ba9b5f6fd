/*
 * Shows an event's guide as a dialog whose single button steps through the pages. Open reads the
 * guide document and picks the pages and title, then SetupToShow builds all pages up front, hidden
 * except the first. Paging switches between them by changing which one is active, so turning a
 * page loads nothing. The close action travels along with the button's handler until the last page
 * runs it. Derived kinds redirect the loading through the virtual package, event and common
 * picture methods.
 */
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"

#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Engine/UI/Layout.h"

namespace App::ScenarioEvent
{

using Common::ResourceDataRequest::EventTexturePackage;
using Common::ResourceDataRequest::ScenarioTexturePackage;

namespace
{
constexpr std::string_view NextSe = "2501";
constexpr std::string_view CloseSe = "2502";
}

std::vector<ScenarioEventGuideModalController::ScenarioEventGuideModalDataClass> ScenarioEventGuideModalController::
    PagesOf(const ScenarioEventGuide::MainInfo::GuideInfo& guide)
{
    std::vector<ScenarioEventGuideModalDataClass> pages;
    for (const auto& image : guide.Images)
        pages.emplace_back(image.Id, image.Text, image.Common);
    return pages;
}

// Open reads the document from this package, SetupToShow takes the event's own pictures from it,
// and the base LoadCommonImage searches it too, so an override moves all of them together.
Package ScenarioEventGuideModalController::GuidePackage() const
{
    return events->GetEventPackage();
}

std::string ScenarioEventGuideModalController::GuideEventCd() const
{
    return events->eventCd;
}

Routine ScenarioEventGuideModalController::LoadCommonImage(Common::ResourceDataRequest::PictureTarget target,
                                                           std::string imageCd) const
{
    // With a package of another type nothing is loaded, and the page is still built with its text.
    if (const auto shared = packages->FindPackage(GuidePackage()).As<ScenarioTexturePackage>())
        co_await shared->LoadGuideImage(std::move(target), imageCd);
}

Routine ScenarioEventGuideModalController::Open(Guide guide, Guide titleOf, Action afterClose)
{
    ui->InputNG();
    std::optional<JsonObject> document;
    const std::string eventCd = GuideEventCd();
    // The callback writes into a local of this routine, which stays alive while the load is
    // awaited. If the package is not found, the document stays empty and is treated as having no
    // guides.
    if (const auto package = packages->FindPackage(GuidePackage()).As<EventTexturePackage>())
        co_await package->LoadGuideJson([&document](std::optional<JsonObject> data) { document = std::move(data); },
                                        eventCd);
    const ScenarioEventGuide read(document);
    if (!read.Guides)
    {
        Invoke(afterClose);
        ui->InputOK();
        co_return;
    }
    // Returns a reference into `read`, which must outlive its use. It is called once for the pages
    // and once for the title, as the two may come from different guides.
    const auto pick = [&](Guide which) -> const ScenarioEventGuide::MainInfo::GuideInfo& {
        switch (which)
        {
        case Guide::LoveMission: return read.Guides->MissionInfo;
        case Guide::Minigame: return read.Guides->MinigameInfo;
        case Guide::EventDescription: break;
        }
        return read.Guides->EventInfo;
    };
    co_await SetupToShow(PagesOf(pick(guide)), pick(titleOf).Title, eventCd,
                         Guard(this, [this, afterClose] { Close(afterClose); }));
}

Routine ScenarioEventGuideModalController::SetupToShow(std::vector<ScenarioEventGuideModalDataClass> guideInfo,
                                                       std::string title, std::string eventCd, Action closeAction)
{
    if (guideInfo.empty())
    {
        // A guide without pages is no guide.
        Invoke(closeAction);
        ui->InputOK();
        co_return;
    }
    ui->InputNG();
    contentList.clear();
    frame->SetupBegin(ButtonLayout::OneP1, title);
    SetUpButton(guideInfo.size() == 1, closeAction, /*isPlaySe=*/false);
    const auto body = frame->SetupViewContent(ModalSize::Large, modalContent);

    usePackageList.push_back(GuidePackage());
    // The package is loaded before it is looked up, since the pages below take their pictures from
    // it.
    co_await packages->LoadPackageCoroutine(usePackageList, {.isAutoUnload = true});
    const auto own = packages->FindPackage(GuidePackage()).As<EventTexturePackage>();

    for (const auto& page : guideInfo)
    {
        const Ref<ScenarioEventGuideModalContent> content = Instantiate(scenarioEventGuideModalContent, body->Parent);
        contentList.push_back(content);
        if (page.Common)
            co_await LoadCommonImage(content->Image, page.Cd);
        else if (!page.Common && own)
            co_await own->LoadAppealImage(content->Image, eventCd, page.Cd);
        // After the loading, because the native size comes from the texture that the image then
        // holds.
        content->Image->SetNativeSize();
        content->Text->SetText(page.Text);
        // A page without text hides the text's object, so that it takes no part in the page.
        content->Text->Owner()->SetActive(!page.Text.empty());
        content->Owner()->SetActive(false);
    }
    // There is a first page, as an empty guide has returned above.
    contentList.front()->Owner()->SetActive(true);
    // Counts from 1, so contentList[pageNum - 1] is the page on view and contentList[pageNum] the
    // next.
    pageNum = 1;
    maxPageNum = static_cast<int>(contentList.size());
    frame->Show();
}

void ScenarioEventGuideModalController::SetUpButton(bool isLast, Action closeAction, bool isPlaySe)
{
    frame->SetupPositiveButton(ButtonPos::Center,
                               language->LocalizeText(isLast ? LocalizeKey::Close : LocalizeKey::Next),
                               Guard(this, [this, closeAction] { Paging(closeAction); }), isPlaySe);
}

void ScenarioEventGuideModalController::Paging(Action closeAction)
{
    if (pageNum >= maxPageNum)
    {
        sound->PlaySe(CloseSe);
        Invoke(closeAction);
        return;
    }
    sound->PlaySe(NextSe);
    // With three pages, the first press hides index 0, shows index 1 and makes pageNum 2. The
    // second shows index 2 and makes it 3, where the button turns to Close and the next press runs
    // the close action.
    contentList[static_cast<std::size_t>(pageNum - 1)]->Owner()->SetActive(false);
    const Ref<SceneObject> next = contentList[static_cast<std::size_t>(pageNum)]->Owner();
    next->SetActive(true);
    Layout::Rebuild(next);
    ++pageNum;
    if (pageNum == maxPageNum)
        SetUpButton(true, closeAction, /*isPlaySe=*/true);
}

void ScenarioEventGuideModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

}

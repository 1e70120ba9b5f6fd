/*
 * Shows the stills on offer as a gallery and opens an acquired one full screen. Initialize loads
 * packages and data, adds a cell per still through AddCell, reports the unread ones as read and
 * hands over to ShowScreen, which scrolls, fades in and sets Select. From there a tap leads to
 * ShowDetail or, for a still not acquired, to a modal. currentStatus guards these steps: Detail
 * blocks the gallery's handlers until OnReturnFromDetail restores Select, and a failed request
 * ends in End.
 */
#include "App/Collection/CollectionStillSceneController.h"

#include "App/Collection/CollectionCharacter.h"
#include "App/Collection/CollectionRules.h"
#include "App/Collection/UnAcquiredStillModalController.h"
#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/ScrollRectUtil.h"

namespace App::Collection
{

namespace
{
const std::vector<Package> UsePackageList{Package::TextureStill, Package::TextureChara, Package::TextureCard};
using Common::ResourceDataRequest::PackageTextureCard;
using Common::ResourceDataRequest::PackageTextureChara;
using Common::ResourceDataRequest::PackageTextureStill;
}

std::vector<Api::StillMst::Still> CollectionStillSceneController::SelectStills(const Api::StillMst& stillMst,
                                                                               const Api::CharaMst& charaMst,
                                                                               std::string_view charaCd,
                                                                               std::int64_t now)
{
    return CollectionRules::Offered(stillMst.still_mst_list, charaMst, charaCd, now,
                                    [](const Api::StillMst::Still& still, std::int64_t at) {
                                        // Both ends are inclusive and an ended_at of 0 means no
                                        // end. With 100 to 200, a still is offered at 100 and at
                                        // 200 but not at 201; with 100 to 0 it is offered from 100
                                        // on.
                                        return still.started_at <= at && (still.ended_at == 0 || still.ended_at >= at);
                                    });
}

void CollectionStillSceneController::OnCreated()
{
    // Starts hidden; ShowDetail turns it on once the picture and texts are set.
    if (stillDetailViewObject)
        stillDetailViewObject->SetActive(false);
}

void CollectionStillSceneController::OnDestroyed()
{
    if (sound)
        sound->RemoveAllCueSheet();
}

Routine CollectionStillSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    selectItemBase->Owner()->SetActive(false);
    ui->InputNG();
    ui->FadeOut();
    co_await sceneManager->UnloadScenes();

    charaCd = sceneManager->GetArgumentOrDefault<std::string>();
    const bool isCommon = charaCd == Api::CharaMst::CommonCharaCd;
    co_await ShowCollectionCharacter(characterViewController, selectCharaBg, charaCd);

    const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true}));
    Api::CollectionStillRequest request;
    co_await request.Request();
    // Awaited even if the request failed, so the load is finished before the early return.
    co_await loading;
    packages->UnloadPackage(UsePackageList, /*isQueue=*/true);
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    stillMst = api->Get<Api::StillMst>();
    const auto charaMst = api->Get<Api::CharaMst>();
    const auto owned = api->Get<Api::StillList>().still_list;
    if (const auto package = packages->FindPackage<PackageTextureChara>())
        co_await package->LoadNameTag(nameTagImage, charaCd);
    mainPanelTransform->SetHeight(isCommon ? commonModeTopPosition : charaModeTopPosition);

    // One cell at a time: AddCell waits for its thumbnail before it registers the cell, so
    // awaiting it here keeps selectItemList in the order of SelectStills, which the scroll index
    // in ShowScreen relies on.
    for (const Api::StillMst::Still& still : SelectStills(stillMst, charaMst, charaCd, api->Timestamp()))
        co_await AddCell(still, owned);

    // Sent after the cells are built, so the new icons set in AddCell still show on this visit
    // although the stills are now reported as read. With nothing unread, no request is made.
    if (const auto unread = selectItemList.UnreadCodes(); !unread.empty())
    {
        Api::StillReadRequest readRequest;
        co_await readRequest.Request(unread);
        if (!readRequest.IsSucceeded())
        {
            currentStatus = Status::End;
            co_return;
        }
    }
    co_await ShowScreen();
}

// Parameters are taken by value so that the coroutine owns them while it waits for the thumbnail.
Routine CollectionStillSceneController::AddCell(Api::StillMst::Still still,
                                                std::vector<Api::StillList::StillInfo> owned)
{
    const auto cell = Instantiate(selectItemBase, selectItemParent);
    cell->Owner()->SetActive(true);
    cell->Owner()->SetName("Still_" + still.still_cd);
    // Hidden until the texture arrives, so the cell does not show an image without one.
    cell->thumbnailImage->SetEnabled(false);

    const auto entry = std::ranges::find(owned, still.still_cd, &Api::StillList::StillInfo::still_cd);
    const bool isAcquired = entry != owned.end();
    // A still that is not acquired counts as read, which hides its new icon and keeps it from
    // being reported. The test order also keeps the end iterator from being dereferenced.
    const bool isRead = !isAcquired || entry->ReadFlg();
    if (const auto package = packages->FindPackage<PackageTextureStill>())
        co_await package->LoadThumbnail(Guard(cell,
                                              [cell](TexturePtr texture) {
                                                  cell->thumbnailImage->SetTexture(std::move(texture));
                                                  cell->thumbnailImage->SetEnabled(true);
                                              }),
                                        still.still_cd);
    cell->button->onClick.Add(Bind(this, &CollectionStillSceneController::OnClickSelectButton, still.still_cd));
    cell->SetAcquired(isAcquired);
    cell->newIcon->SetActive(!isRead);
    // Registered last, with the same flags the cell shows; taps, filters, counts and the unread
    // report work from this list.
    selectItemList.Add(still.still_cd, {.SelectItem = cell, .IsAcquired = isAcquired, .IsRead = isRead});
}

Routine CollectionStillSceneController::ShowScreen()
{
    // The layout is rebuilt first because the scroll position is worked out from the sizes of the
    // scroll area and grid. The view then opens at the first unread still.
    Layout::Rebuild(scrollRect->Owner());
    scrollRect->SetVerticalNormalizedPosition(Vestra::Utilities::ScrollRectUtil::GetScrollNormalizedPosition(
        selectItemList.FirstUnreadIndex(), selectItemList.Count(), *scrollRect, *gridLayoutGroup));
    // Acquired comes first, then the total: 3 acquired out of 10 offered passes 3 and 10.
    countText->SetText(language->Format("NUM_SEPARATOR", selectItemList.AcquiredCount(), selectItemList.Count()));

    noAcquiredObject->SetActive(selectItemList.Count() == 0);
    // The list starts unfiltered, so the buttons are set to match without going through
    // OnClickFilter, which would still refuse at this point.
    filterAllButton->SetIsSelected(true);
    filterAcquiredButton->SetIsSelected(false);

    sound->PlayBgm(BgmSoundCd::CollectionStill);
    SetupHeader();
    ui->ShowHeaderFooter();
    co_await ui->FadeInAndWait();
    ui->InputOK();
    // Set last, so handlers that check for Select do nothing while the screen is being prepared.
    currentStatus = Status::Select;
}

void CollectionStillSceneController::SetupHeader()
{
    header->SetUpHeaderUI(language->LocalizeText("COLLECTION_STILL_TITLE"));
    footer->SetUp(FooterTab::Collection);
}

void CollectionStillSceneController::OnClickFilter(bool isAcquiredOnly)
{
    if (currentStatus != Status::Select)
        return;
    // Filter applies the choice and its result drives the notice: false brings up the empty
    // message.
    noAcquiredObject->SetActive(!selectItemList.Filter(isAcquiredOnly));
    // Filtering changes the content height, so the layout is rebuilt before the list jumps back to
    // the top, which is 1 in normalized terms.
    Layout::Rebuild(scrollRect->Owner());
    scrollRect->SetVerticalNormalizedPosition(1);
    filterAllButton->SetIsSelected(!isAcquiredOnly);
    filterAcquiredButton->SetIsSelected(isAcquiredOnly);
}

void CollectionStillSceneController::OnClickSelectButton(const std::string& stillCd)
{
    if (currentStatus != Status::Select)
        return;
    // Both lookups can come back null. They are checked before input is blocked, so an unknown
    // code leaves the gallery usable.
    const Api::StillMst::Still* still = stillMst.GetByStillCd(stillCd);
    const CollectionThumbnailInfo* info = selectItemList.Find(stillCd);
    if (!still || !info)
        return;
    ui->InputNG();
    // ShowDetail releases the input itself when it is done. The modal gets the name, the way to
    // obtain the still and the thumbnail already loaded in the cell.
    if (info->IsAcquired)
        StartRoutine(ShowDetail(stillCd));
    else
        unAcquiredStillModal->Show(still->still_name, still->get_situation,
                                   info->SelectItem->thumbnailImage->GetTexture());
}

// Expects a code that exists in stillMst, since the lookup result is dereferenced directly;
// OnClickSelectButton has checked it. The code is taken by value to last through the awaits.
Routine CollectionStillSceneController::ShowDetail(std::string stillCd)
{
    if (currentStatus != Status::Select && currentStatus != Status::ReadWait)
        co_return;
    // Changed before the first await, so a second call during loading returns at the check above.
    currentStatus = Status::Detail;
    ui->InputNG();
    showDetailStillMst = *stillMst.GetByStillCd(stillCd);

    // A still without a card code has its own picture, loaded by still code. One with a card code
    // shows that card's picture, loaded from the card package instead.
    if (showDetailStillMst.card_cd.empty())
    {
        if (const auto package = packages->FindPackage<PackageTextureStill>())
            co_await package->LoadDetail(stillDetailImage, stillCd);
    }
    else if (const auto package = packages->FindPackage<PackageTextureCard>())
        co_await package->LoadDetail(stillDetailImage, showDetailStillMst.card_cd, /*isChange=*/false);

    const std::string& description = showDetailStillMst.description;
    // An empty description hides its panel rather than leaving a blank one; the rebuild then fits
    // the panel to the new text.
    stillDetailDescriptionObject->SetActive(!description.empty());
    stillDetailDescriptionText->SetText(description);
    Layout::Rebuild(stillDetailDescriptionObject);

    // The back button is redirected so that it closes the detail view; SetupHeader sets the header
    // up again without this callback on return.
    header->SetUpHeaderUI(showDetailStillMst.still_name,
                          {.backButtonCb = Bind(this, &CollectionStillSceneController::OnReturnFromDetail)});
    ui->HideFooter();
    stillDetailViewObject->SetActive(true);
    ui->InputOK();
    // Reset for each still, as the previous one may have been closed with its header hidden.
    isShowUi = true;
}

// Toggles between the picture alone and the picture with header and description. The footer is not
// touched, as ShowDetail hid it for the whole detail view.
void CollectionStillSceneController::OnClickDetailUISwitch()
{
    if (isShowUi)
    {
        ui->HideHeader();
        stillDetailDescriptionObject->SetActive(false);
    }
    else
    {
        ui->ShowHeader();
        // The description returns only if there is text, the same rule as in ShowDetail.
        stillDetailDescriptionObject->SetActive(!showDetailStillMst.description.empty());
    }
    isShowUi = !isShowUi;
}

void CollectionStillSceneController::OnReturnFromDetail()
{
    if (currentStatus != Status::Detail)
        return;
    currentStatus = Status::Select;
    stillDetailViewObject->SetActive(false);
    // Restores the gallery's title and footer tab; showing both bars next also covers a return
    // while the header was toggled off.
    SetupHeader();
    ui->ShowHeaderFooter();
    ui->InputOK();
}

}

/*
 * Runs the card gallery scene from loading to taps. Initialize loads the textures and the card
 * list, turns the offered cards into entries, reports the unread ones as read, and hands over to
 * ShowScreen, which fills the grid and opens the scene to input. From then on `entries` is the
 * full list from which the filter makes its selection, and currentStatus decides whether a tap on
 * a card, a filter or help acts.
 */
#include "App/Collection/CollectionCardSceneController.h"

#include "App/Collection/CollectionRules.h"
#include "App/Common/Api/Request/CardRequests.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Shop.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/ScrollRectUtil.h"

namespace App::Collection
{

namespace
{
// The same list is used for loading and for unloading in OnDestroyed, which keeps the two in step.
const std::vector<Package> LoadPackageList{Package::TextureChara, Package::TextureCard};
using Common::ResourceDataRequest::PackageTextureChara;

// `userCard` may be null, and a record with a count of 0 is treated like none. Each later use of
// the pointer stands behind isAcquired, which is true only for a real record. A card not acquired
// counts as read, so it gets no new mark and is not reported to the server.
CollectionCardEntry EntryOf(const Api::CardMst::Card& card, const Api::CardList::UserCard* userCard)
{
    const bool isAcquired = userCard && userCard->count > 0;
    return {.cardCd = card.card_cd,
            .isAcquired = isAcquired,
            .isRead = !isAcquired || userCard->ReadFlg(),
            .isChangedArt = isAcquired && userCard->ChangeIllustFlg(),
            .hasStory = !card.card_story_list.empty(),
            .isAward = isAcquired && userCard->LevelBonusFlg()};
}

std::vector<std::string> UnreadCodes(const std::vector<CollectionCardEntry>& entries)
{
    std::vector<std::string> codes;
    for (const CollectionCardEntry& entry : entries)
        if (!entry.isRead)
            codes.push_back(entry.cardCd);
    return codes;
}

/// -1 when everything has been seen.
int FirstUnreadIndex(const std::vector<CollectionCardEntry>& entries)
{
    // For entries read, unread, unread the result is 1, the first of the two.
    const auto found = std::ranges::find(entries, false, &CollectionCardEntry::isRead);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

// Returns a copy and leaves the full list alone, so that switching the filter off can bring back
// the hidden cards.
std::vector<CollectionCardEntry> Shown(const std::vector<CollectionCardEntry>& entries, bool isAcquiredOnly)
{
    std::vector<CollectionCardEntry> shown;
    std::ranges::copy_if(entries, std::back_inserter(shown),
                         [isAcquiredOnly](const auto& entry) { return !isAcquiredOnly || entry.isAcquired; });
    return shown;
}

}

std::vector<Api::CardMst::Card> CollectionCardSceneController::SelectCards(const Api::CardMst& cardMst,
                                                                           const Api::CharaMst& charaMst,
                                                                           std::string_view charaCd, std::int64_t now)
{
    // Both ends of the period are inclusive, and an end of 0 means that there is none: a card with
    // start 100 and end 200 is offered at 100 and at 200 but not at 201, and with end 0 it stays
    // offered from 100 on.
    return CollectionRules::Offered(cardMst.card_mst_list, charaMst, charaCd, now,
                                    [](const Api::CardMst::Card& card, std::int64_t at) {
                                        return card.start <= at && (card.end == 0 || card.end >= at);
                                    });
}

void CollectionCardSceneController::OnDestroyed()
{
    if (packages)
        packages->UnloadPackage(LoadPackageList, /*isQueue=*/true);
}

Routine CollectionCardSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    ui->InputNG();
    ui->FadeOut();
    co_await sceneManager->UnloadScenes();

    // The scene before this one passes the character's code as the argument; without one it is an
    // empty string.
    const auto charaCd = sceneManager->GetArgumentOrDefault<std::string>();
    characterViewController->Show(charaCd, EyeBlinkState::Blink);
    co_await Until([this] { return characterViewController->IsReady(); });
    selectCharaBg->SetCharaCd(charaCd);

    // Started without waiting, so that the textures load while the card request runs. Both are
    // awaited before anything else is done, and the later steps can count on the packages having
    // been gone through.
    const RoutineHandle loading = StartRoutine(packages->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true}));
    Api::CardListDeckRequest request;
    co_await request.Request();
    co_await loading;
    if (!request.IsSucceeded())
    {
        // The scene is left faded out with its input off, and End keeps the status checks closed.
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    const auto cardList = api->Get<Api::CardList>();
    if (const auto package = packages->FindPackage<PackageTextureChara>())
        co_await package->LoadNameTag(nameTagImage, charaCd);

    // Set before the grid gets its data, so the first cells already have a receiver for their
    // taps.
    cardGrid->onSelect = Guard(this, [this](const std::string& cardCd) { OnClickSelectButton(cardCd); });
    for (const Api::CardMst::Card& card :
         SelectCards(api->Get<Api::CardMst>(), api->Get<Api::CharaMst>(), charaCd, api->Timestamp()))
        entries.push_back(EntryOf(card, cardList.GetByCardCd(card.card_cd)));

    // The cards are reported as read before the player sees them, but `entries` is not changed:
    // its isRead values still drive the new marks and the first scroll position during this visit.
    // Without unread cards the request is left out.
    if (const auto unread = UnreadCodes(entries); !unread.empty())
    {
        Api::CardReadRequest readRequest;
        co_await readRequest.Request(unread);
        if (!readRequest.IsSucceeded())
        {
            currentStatus = Status::End;
            co_return;
        }
    }
    co_await ShowScreen();
}

Routine CollectionCardSceneController::ShowScreen()
{
    // Measured before the grid pads itself for the rows that it does not make.
    const float unreadAt = Vestra::Utilities::ScrollRectUtil::GetScrollNormalizedPosition(
        FirstUnreadIndex(entries), static_cast<int>(entries.size()), *scrollRect,
        *scrollRect->content->GetComponent<GridLayoutGroup>());
    // The order matters: the data gives the content its size, the rebuild applies it, and only
    // then does a normalized position point at the intended row.
    cardGrid->SetData(entries);
    Layout::Rebuild(scrollRect->Owner());
    scrollRect->SetVerticalNormalizedPosition(unreadAt);
    // Counts over all entries, so the figures stay right under either filter: 12 acquired of 40
    // offered gives 12 and 40.
    const auto acquired = std::ranges::count(entries, true, &CollectionCardEntry::isAcquired);
    countText->SetText(language->Format("NUM_SEPARATOR", acquired, std::ssize(entries)));

    Api::BetaRequest itemRequest;
    itemRequest.SetRequestData({}, {Api::UserApi::ItemList});
    co_await itemRequest.Request(); // Without it the count falls back on the cache.
    IUpdateScene();

    // The first view is unfiltered, so the notice shows only if no card is offered at all. The two
    // buttons below are set to match that view.
    noAcquiredObject->SetActive(entries.empty());
    filterAllButton->SetIsSelected(true);
    filterAcquiredButton->SetIsSelected(false);

    sound->PlayBgm(BgmSoundCd::CollectionCard);
    header->SetUpHeaderUI(language->LocalizeText("COLLECTION_CARD_TITLE"),
                          {.helpCb = Bind(this, &CollectionCardSceneController::OnHelpButton)});
    footer->SetUp(FooterTab::Collection);
    ui->ShowHeaderFooter();
    // The status changes before the fade, but input is still off until the fade has ended.
    currentStatus = Status::Select;
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

// Reads what the request manager holds and sends nothing itself, so it can be called after each
// change of the count. A player without the item has no record, which shows as 0.
void CollectionCardSceneController::IUpdateScene()
{
    const auto items = api->Get<Api::ItemList>();
    const auto* item = items.GetByItemCd(SparItemCd);
    sparText->SetText(language->Format("NUM_COMMA", item ? item->item_count : 0));
}

void CollectionCardSceneController::OnClickSelectButton(const std::string& cardCd)
{
    if (currentStatus != Status::Select)
        return;
    // Makes this controller the receiver of the popup's level-up callback, through which the item
    // count under the grid can be refreshed.
    cardDetailPopupController->SetLevelUpCallback(Ref<ILevelUpCallback>(this));
    cardDetailPopupController->SetupToShow(cardCd,
                                           {.onEndOfPlayStory = Guard(this, [this] { ui->ShowHeaderFooter(); })});
}

void CollectionCardSceneController::OnClickSparButton()
{
    Navigation::Combinedsale::ChangeScene();
}

void CollectionCardSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        basicWebViewModal->ShowSitePage("TUTORIAL_SPARANDCARDAWARD_URL", "COLLECTION_CARD_SCENE_HELP_Title");
}

void CollectionCardSceneController::OnClickFilter(bool isAcquiredOnly)
{
    if (currentStatus != Status::Select)
        return;
    // Selects from the full list and not from what the grid shows, so the filters can be tapped in
    // any order.
    std::vector<CollectionCardEntry> shown = Shown(entries, isAcquiredOnly);
    noAcquiredObject->SetActive(shown.empty());
    cardGrid->SetData(std::move(shown));
    Layout::Rebuild(scrollRect->Owner());
    // The old position belonged to a list of another length, so the new one starts from the top.
    scrollRect->SetVerticalNormalizedPosition(1);
    filterAllButton->SetIsSelected(!isAcquiredOnly);
    filterAcquiredButton->SetIsSelected(isAcquiredOnly);
}

}

/*
 * Loads the masters, the owned items and the event states, turns them into rows and shows those
 * that pass the chosen filter. The first load and each reload share `RequestStartApi`, which
 * reports through `isLoaded` because the routines return no value. Using an item leads from a
 * row's button to the modal, then through the bonus popup if there are pages to show, and back to
 * `ReloadList`. The full row list is kept apart from the filtered copy given to the view, so a
 * change of filter needs no request.
 */
#include "App/ItemBox/ItemBoxSceneController.h"

#include "App/Common/Api/Request/ItemRequests.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/EventBonus.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Events/ScenarioEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/OwnedItem/ItemUseBonuses.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::ItemBox
{

namespace
{

using Self = ItemBoxSceneController;
using CommonUI::OwnedItem::ItemBoxUserData;
using Filter = ItemBoxConfig::FilterCategoryType;
using UseResult = CommonUI::UseItemModal::ScenarioEventUseItemModalCallbackParam;

const std::vector<Package> PackageList{Package::TextureItem, Package::TextureAvatar, Package::TextureCard,
                                       Package::TextureStill};

bool Contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::ranges::find(list, value) != list.end();
}

// Turns a position in the picker into a filter by walking the name map in its own order, the order
// in which `OnFilterButton` lists the labels. The index is clamped: with five entries, -1 would
// give the first and 9 the last. The map must have at least one entry.
Filter FilterAt(int index)
{
    auto it = ItemBoxConfig::ItemFilterCategoryName.begin();
    std::advance(it, std::clamp<std::ptrdiff_t>(index, 0, std::ssize(ItemBoxConfig::ItemFilterCategoryName) - 1));
    return it->first;
}

// Looks through the groups of all filters; a category found in none of them belongs to
// `Filter::other`.
bool IsGrouped(const std::string& categoryCd)
{
    return std::ranges::any_of(ItemBoxConfig::ItemFilterCategoryCdGroup,
                               [&](const auto& group) { return Contains(group.second, categoryCd); });
}

/// The first running event of the list, or else of the ranking list.
template <class Event>
std::optional<std::string> FirstOf(const std::vector<Event>& active, const std::vector<Event>& ranking)
{
    if (!active.empty())
        return active.front().event_cd;
    if (!ranking.empty())
        return ranking.front().event_cd;
    return std::nullopt;
}

}

std::vector<ItemBoxUserItem> FilterRows(const std::vector<ItemBoxUserItem>& rows, int filterIndex)
{
    const Filter filter = FilterAt(filterIndex);
    if (filter == Filter::all)
        return rows;
    std::vector<ItemBoxUserItem> shown;
    for (const ItemBoxUserItem& row : rows)
    {
        const std::string& category = row.itemOfItemMst.category_cd;
        // `other` is defined by absence from the groups, so it is answered before the lookup. A
        // filter that is neither `all` nor `other` needs an entry in `ItemFilterCategoryCdGroup`,
        // since `at` throws on a missing key.
        const bool matches = filter == Filter::other
                                 ? !IsGrouped(category)
                                 : Contains(ItemBoxConfig::ItemFilterCategoryCdGroup.at(filter), category);
        if (matches)
            shown.push_back(row);
    }
    return shown;
}

// Input stays off until the fade-in has ended. A failed load ends the routine before the header,
// the fade-in and the music.
Routine ItemBoxSceneController::Initialize()
{
    ui->InputNG();
    co_await sceneManager->UnloadScenes();
    co_await packages->LoadPackageCoroutine(PackageList, {.isAutoUnload = true});
    packages->UnloadPackage(PackageList, /*isQueue=*/true);

    co_await RequestStartApi();
    if (!isLoaded)
        co_return; // The error notice takes over.

    // Position 0 is the first entry of the filter names. The rows are set before the fade-in, so
    // the list is already filled when the screen appears.
    UpdateListView(0);
    header->SetUpHeaderUI(language->LocalizeText("ITEM_BOX_TITLE"));
    ui->ShowHeaderFooter();
    footer->SetUp(FooterController::SelectType::None);
    co_await ui->FadeInAndWait();
    ui->InputOK();
    sound->PlayBgm(BgmSoundCd::ItemBoxTop);
}

// Callers must test `isLoaded` after awaiting this: it is cleared first and set only at the very
// end. The row list is rebuilt last, so a failure on the way leaves the former one in place.
Routine ItemBoxSceneController::RequestStartApi()
{
    isLoaded = false;
    Api::ItemBoxRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return;
    ItemBoxCommunicator& data = itemBoxCommunicator;
    data.CharaMst = api->Get<Api::CharaMst>();
    data.ItemMst = api->Get<Api::ItemMst>();
    data.CardMst = api->Get<Api::CardMst>();
    data.AvatarMst = api->Get<Api::AvatarMst>();
    data.StorySpecialMst = api->Get<Api::StorySpecialMst>();
    data.LetterMst = api->Get<Api::LetterMst>();
    data.PresentMst = api->Get<Api::PresentMst>();
    data.StillMst = api->Get<Api::StillMst>();
    data.TitleMst = api->Get<Api::TitleMst>();
    data.ItemList = api->Get<Api::ItemList>();
    userStatus = api->Get<Api::UserStatus>();
    userEventStatus = api->Get<Api::UserEventStatus>();

    // Must come before the rows are built, because `SetupItemBoxModels` reads the fever flags from
    // the event managers.
    co_await LoadEvents();
    if (!isEventsLoaded)
        co_return;
    SetupItemBoxModels();
    isLoaded = true;
}

// For each kind of event the master is requested first, then the state of one running event.
// Having no running event is no failure: that step is skipped and the next kind follows.
Routine ItemBoxSceneController::LoadEvents()
{
    isEventsLoaded = false;
    auto& scenario = ScenarioEventManager::Instance();
    co_await scenario.RequestEventMst();
    if (!api->IsSucceeded())
        co_return;
    // An event may be active through the ranking list alone, which `FirstOf` covers. If both lists
    // are empty there is no code to ask for, and no request is made.
    if (scenario.IsAnyEventActive())
        if (const auto eventCd = FirstOf(scenario.ActiveEventList(), scenario.ActiveEventRankingList()))
        {
            co_await scenario.Request(*eventCd);
            if (!api->IsSucceeded())
                co_return;
        }

    auto& collect = CollectEventManager::Instance();
    co_await collect.RequestCollectMst();
    if (!api->IsSucceeded())
        co_return;
    // `front` needs a list with an entry, so this relies on `IsAnyEventActive` being true only
    // then.
    if (collect.IsAnyEventActive())
        co_await collect.Request(collect.ActiveEventList().front().event_cd);

    // Also after a collect load that failed.
    auto& party = PartyEventManager::Instance();
    co_await party.RequestPartyMst();
    if (!api->IsSucceeded())
        co_return;
    if (party.IsAnyEventActive())
        if (const auto eventCd = FirstOf(party.ActiveEventList(), party.ActiveEventRankingList()))
        {
            co_await party.Request(*eventCd);
            if (!api->IsSucceeded())
                co_return;
        }
    isEventsLoaded = true;
}

// Rebuilds the rows in the order of the owned items. The user data is made before the loop because
// each row is constructed from it.
void ItemBoxSceneController::SetupItemBoxModels()
{
    const auto& scenario = ScenarioEventManager::Instance();
    const auto& collect = CollectEventManager::Instance();
    const auto& party = PartyEventManager::Instance();
    // Each status is tested for presence before it is asked, so an event without a loaded status
    // counts as having no fever.
    const CommonUI::OwnedItem::EventFevers fevers{
        .isScenarioEventFever = scenario.eventUserStatus && scenario.eventUserStatus->IsFeverActive(),
        .isCollectEventFever = collect.collectUserStatus && collect.collectUserStatus->IsFeverActive(),
        .isPartyEventFever = party.partyUserStatus && party.partyUserStatus->IsInFever()};
    // The lookup can give null for a code that the master lacks; the love maximum then becomes 0.
    const Api::CharaMst::Chara* partner = itemBoxCommunicator.CharaMst.GetByCharaCd(userStatus.chara_cd);
    ItemBoxCommunicator& data = itemBoxCommunicator;
    data.ItemBoxUserData.emplace(userStatus, userEventStatus, api->Timestamp(), partner ? partner->love_p_max : 0,
                                 fevers);

    data.ItemBoxUserItemList.clear();
    // Each row's cell loads its picture as the row comes into view.
    const auto masters = Api::IndexBy(data.ItemMst.item_mst_list, &Api::ItemMst::Item::item_cd);
    for (const Api::ItemList::Item& owned : data.ItemList.item_list)
    {
        const auto master = masters.find(owned.item_cd);
        // Skips an owned item that the master does not know or whose category is to be ignored.
        // The test against `end` has to stand first, as the second one reads through the iterator.
        if (master == masters.end() || Contains(ItemBoxConfig::IgnoreCategoryCd, master->second->category_cd))
            continue;
        ItemBoxUserItem row(owned, *master->second, *data.ItemBoxUserData, Bind(this, &Self::OnConsumeButton),
                            Bind(this, &Self::OnTransitionButton));
        // Whether a row is hidden is known only once it has been constructed, so this test cannot
        // move up to the other one.
        if (row.isHidden)
            continue;
        data.ItemBoxUserItemList.push_back(std::move(row));
    }
}

// Serves both the first display and the picker's choice. The scroll bar is reset here because
// another filter brings other rows; a plain redraw leaves it alone.
void ItemBoxSceneController::UpdateListView(int index)
{
    filterIndex = index;
    const std::string label = language->LocalizeText(ItemBoxConfig::ItemFilterCategoryName.at(FilterAt(index)));
    filterButton->SetText(language->Format("ITEM_BOX_FILTER_BUTTON", label));
    listView->ResetScrollBar();
    RedrawListView();
}

void ItemBoxSceneController::RedrawListView()
{
    std::vector<ItemBoxUserItem> rows = FilterRows(itemBoxCommunicator.ItemBoxUserItemList, filterIndex);
    // Has to be read before `rows` is moved into the list view on the next line.
    emptyObject->SetActive(rows.empty());
    listView->LoadData(std::move(rows));
}

// The labels must keep the order of the map, since only a position comes back: the third label
// stands for index 2, and `FilterAt` walks two entries on from the first.
void ItemBoxSceneController::OnFilterButton()
{
    std::vector<std::string> labels;
    for (const auto& [filter, key] : ItemBoxConfig::ItemFilterCategoryName)
        labels.push_back(language->LocalizeText(key));
    listPicker->Initialize(std::move(labels));
    listPicker->Setup(language->LocalizeText("ITEM_BOX_FILTER_TITLE"), filterIndex, Bind(this, &Self::UpdateListView));
    listPicker->Show();
}

void ItemBoxSceneController::OnTransitionButton(const ItemBoxUserItem& item)
{
    useItemModal->TransitionModalInit({item.itemOfItemMst, item.itemOfItemList, item.thumbnailTexture});
    useItemModal->Show();
}

// Hands the modal the user state of the last load. Both ways out of it, success and error, lead to
// a reload.
void ItemBoxSceneController::OnConsumeButton(const ItemBoxUserItem& item)
{
    const ItemBoxUserData& user = *itemBoxCommunicator.ItemBoxUserData;
    useItemModal->ConsumeModalInit({item.itemOfItemMst, item.itemOfItemList, item.thumbnailTexture},
                                   {userStatus, userEventStatus, user.lovePMax},
                                   {.onFinishCallback = Bind(this, &Self::OnFinishConsumeItem),
                                    .onErrorCallback = Bind(this, &Self::OnErrorConsumeItem)});
    useItemModal->Show();
}

// Loads again although the use failed, so the rows follow a new response instead of the one from
// before the attempt.
void ItemBoxSceneController::OnErrorConsumeItem()
{
    ui->InputNG();
    StartRoutine(ReloadList());
}

void ItemBoxSceneController::OnFinishConsumeItem(CommonUI::UseItemModal::UseItemResult result)
{
    ui->InputNG();
    // The cast gives null for an empty result as well as for one of another type; both mean that
    // there are no bonuses to show, and the list is reloaded at once.
    const auto bonuses = std::dynamic_pointer_cast<const UseResult>(result);
    if (!bonuses)
        return (void)StartRoutine(ReloadList());
    // The category decides where the bonus codes are resolved: in the party event for its
    // parameter items, otherwise through the shared item bonus setup.
    if (bonuses->useItemCategoryCd == ItemBoxConfig::CategoryCdPartyEventParameterItem)
        StartRoutine(StartPartyBonusEffect(bonuses->eventBonusCdList));
    else
        StartRoutine(StartBonusEffect(bonuses->eventBonusCdList, bonuses->useItemCategoryCd));
}

// The arguments are taken by value because the routine can outlive the result they came from. The
// pages are read from the scenario manager only after the setup has been awaited.
Routine ItemBoxSceneController::StartBonusEffect(std::vector<std::string> bonusCds, std::string categoryCd)
{
    co_await CommonUI::OwnedItem::SetupItemUseBonusPopup(std::move(bonusCds), std::move(categoryCd),
                                                         CommonUI::OwnedItem::BonusMastersOf(itemBoxCommunicator));
    ShowBonuses(ScenarioEventManager::Instance().scenarioEventBonusPopupDataList);
}

Routine ItemBoxSceneController::StartPartyBonusEffect(std::vector<std::string> bonusCds)
{
    auto& party = PartyEventManager::Instance();
    std::vector<PartyEventManager::Bonus> bonuses;
    // Without a party event or its bonus list nothing is looked up, and the empty result below
    // skips the popup.
    if (party.partyEvent && party.partyEvent->bonus_list)
        bonuses = party.partyEvent->bonus_list.FindBonusesByBonusCodes(bonusCds);
    if (bonuses.empty())
        co_return co_await ReloadList();
    co_await party.SetupBonusPopup(bonuses, CommonUI::OwnedItem::BonusMastersOf(itemBoxCommunicator));
    ShowBonuses(party.partyEventBonusPopupDataList);
}

// With no pages the reload starts at once; otherwise it waits for the popup's callback, so the
// list changes only after the bonuses were shown.
void ItemBoxSceneController::ShowBonuses(std::vector<Common::Events::EventBonusPopupData> pages)
{
    if (pages.empty())
        return (void)StartRoutine(ReloadList());
    bonusPopup->Show(std::move(pages), Guard(this, [this] { StartRoutine(ReloadList()); }));
}

// Redraws without going through `UpdateListView`, so the filter and the label on its button stay
// as they were.
Routine ItemBoxSceneController::ReloadList()
{
    // The bonus popup released input as it opened; none is taken again before the list stands anew.
    ui->InputNG();
    co_await RequestStartApi();
    if (!isLoaded)
        co_return; // The error notice shows, and the old rows stay.
    RedrawListView();
    ui->InputOK();
}

}

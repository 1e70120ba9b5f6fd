/*
 * Runs the present box scene: it loads the server's answers, splits the presents into three tabs,
 * and lets the player receive one or many, sell avatar presents, or enlarge the closet.
 * ReadResponses takes the answers into members, SetPresentData turns them into cells, and a paging
 * controller for each tab shows them. After a receive, a sale or a closet purchase the current tab
 * is reloaded rather than patched. Server work starts with input blocked, so a new path has to
 * settle who gives input back. Declutter mode lives in the avatar tab's controller, and the
 * scene's buttons follow it from OnFrame.
 */
#include "App/PresentBox/PresentBoxSceneController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/PresentRequests.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/UrlConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/ItemBox.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/PresentBox.h"
#include "App/Navigation/Shop.h"
#include "App/PresentBox/PresentBoxModals.h"
#include "App/PresentBox/PresentCardSynthesisResultModalController.h"
#include "App/PresentBox/PresentPagingController.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::PresentBox
{

namespace
{

using Self = PresentBoxSceneController;
using ReceiveStatus = Api::PresentReceive::ReceiveStatus;
using TypeCode = Api::PresentMst::Present::TypeCode;

// Initialize loads these packages and OnDestroyed unloads the same list. FindPackage is later
// asked for the item, card and set pictures, so a package dropped here would leave those lookups
// without the scene's own load.
const std::vector<Package> UsePackageList{Package::TextureItem, Package::TextureAvatar, Package::TextureCard,
                                          Package::TextureShopCombinedSale};

constexpr float ClosetCellShortHeight = 220;
constexpr float ClosetCellLongHeight = 310;

/// What each tab lists, by the present master's type.
const std::map<std::string, Self::ItemType, std::less<>> ItemTypeDict{{TypeCode::Item, Self::ItemType::Item},
                                                                      {TypeCode::Card, Self::ItemType::Card},
                                                                      {TypeCode::Avatar, Self::ItemType::Avatar}};

// Indexed by the numeric value of ItemType, so the order has to follow that enum.
constexpr std::array TabNames{"PRESENT_ITEM", "PRESENT_CARD", "PRESENT_AVATAR"};

using Shop::CombinedsaleSpecialPurchaseController;
using Shop::StorePurchase::StorePurchaseFlow;
namespace AdUtility = Common::Advertising::AdUtility;

int IndexOf(Self::ItemType tab)
{
    return static_cast<int>(tab);
}

// CompleteAllReceive and CardSynthesisCheckToShow share this test, so both agree on whether the
// synthesis result is going to be shown.
bool HasCardSynthesis(const Api::PresentReceive& answer)
{
    return !answer.synthesis_card_list.empty() || !answer.convert_gold_card_list.empty();
}

}

// Keeps the lowest gem price seen so far, with 0 in price standing for nothing kept yet. Prices
// 500, 300, 300 store the first, replace it with the second and leave the third out, because an
// equal price does not win. Master and shop item are replaced together, so they belong to the same
// set.
void CheapestSet::Consider(const SetMstItem& mstItem, const SetShopItem& shopItem)
{
    const auto itemPrice = static_cast<std::int32_t>(mstItem.point_price);
    if (price != 0 && itemPrice >= price)
        return;
    mst = mstItem;
    item = shopItem;
    price = itemPrice;
}

// A sale counts from its start to its end, both included, and an end of 0 leaves it open. With now
// at 200, a sale from 100 to 200 is kept, one from 100 to 0 is kept too, and one that starts at
// 201 is not. The filter type and the code must match as well.
std::vector<Api::ShopListCombinedsale::Combinedsale> ResidentOffers(const Api::ShopListCombinedsale& sales,
                                                                    std::int64_t now)
{
    std::vector<Api::ShopListCombinedsale::Combinedsale> offers;
    std::ranges::copy_if(sales.combinedsale_list, std::back_inserter(offers), [now](const auto& sale) {
        return sale.start <= now && (sale.end == 0 || sale.end >= now) &&
               sale.filter_type == Self::ResidentFilterType && sale.combinedsale_cd == Self::ResidentCombinedsaleCd;
    });
    return offers;
}

// Walks the list in its given order and stops once ListMaxReceivePresent entries are taken, so the
// newest presents go first when the list comes from SetPresentData. With isLimited, entries whose
// accept limit is 0 are skipped and do not use up a place.
std::vector<PresentBoxListCellData> ReceiveAllTargets(const std::vector<PresentBoxListCellData>& all, bool isLimited)
{
    std::vector<PresentBoxListCellData> targets;
    for (const PresentBoxListCellData& entry : all)
    {
        if (targets.size() == Self::ListMaxReceivePresent)
            break;
        if (!isLimited || entry.AcceptLimit > 0)
            targets.push_back(entry);
    }
    return targets;
}

// Gives the text key for one server error, or an empty string for an unknown code, which
// RequestReceiveError takes as nothing to tell. Code 1304 stays out of the table because its text
// differs between a single receive and a receive of all.
std::string ReceiveErrorKey(const std::string& errorCd, bool isSingle)
{
    static const std::map<std::string, std::string, std::less<>> keys{{"1020", "PRESENT_ERROR_01"},
                                                                      {"1301", "PRESENT_ERROR_02"},
                                                                      {"1302", "PRESENT_ERROR_03"},
                                                                      {"1303", "PRESENT_ERROR_04"},
                                                                      {"1305", "PRESENT_ERROR_06"}};
    if (errorCd == "1304")
        return isSingle ? "PRESENT_ERROR_09" : "PRESENT_ERROR_05";
    const auto found = keys.find(errorCd);
    return found == keys.end() ? std::string() : found->second;
}

// Works on a copy, so the set itself keeps its limit. InitializePurchase and OnClickPurchaseButton
// both build their offers here, which keeps the offer registered and the offer bought alike.
Shop::StorePurchase::StoreOffer StoreOfferOf(const SetShopItem& item)
{
    // The present box tests no purchase limit of its own; the server refuses a set that is sold out.
    Shop::StorePurchase::StoreOffer offer = Shop::StorePurchase::StoreOfferOfSet(item);
    offer.buyLimit.reset();
    return offer;
}

// Looks the table up backwards, from tab to type. The pointer stays valid because the map is
// constant and lives as long as the program. A tab without an entry gives an empty text.
const char* PresentBoxSceneController::TypeOfTab(ItemType tab)
{
    for (const auto& [type, itemType] : ItemTypeDict)
        if (itemType == tab)
            return type.c_str();
    return "";
}

// Initialisation

Routine PresentBoxSceneController::Initialize()
{
    co_await sceneManager->UnloadScenes();
    co_await packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true});

    // Input stays blocked through the whole start. The reloads below do not release it either,
    // since they run with isPlayerClick false; that is left to StartTutorial.
    ui->InputNG();
    Api::PresentLoadRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.
    // No tab is built before the packages report completion, whichever comes first, the pictures
    // or the server's answer.
    co_await Until([this] { return packages->IsCompleted(); });

    ReadResponses();
    // Needs the sales that ReadResponses has just taken over, and has to come before
    // InitializePurchase, which registers these offers. Later reloads refresh shopListCombinedsale
    // but not this selection, so the scene keeps the offers it started with.
    combinedsaleItemListResidentCsc = ResidentOffers(shopListCombinedsale, api->Timestamp());
    // Each tab is built from this load and then reloaded; the three reloads share one request.
    std::vector<RoutineHandle> reloads;
    for (int index = 0; index < TabCount; ++index)
    {
        const auto tab = static_cast<ItemType>(index);
        PresentPagingController& paging = Tab(tab);
        paging.itemType = index;
        paging.confirmReceiptModal = confirmReceiptModal;
        paging.MRequestReceiveDelegate = Bind(this, &Self::RequestReceive);
        // The order matters: LoadData needs the cells that SetPresentData puts into
        // ListDataSource, and the badge counts those same cells.
        SetPresentData(tab);
        paging.LoadData();
        SetTabBadge(tab);
        tabButtons.at(static_cast<std::size_t>(index))->onClick.Set(Bind(this, &Self::OnChangedValue, index));
        reloads.push_back(StartRoutine(ReloadList(tab, /*isPlayerClick=*/false)));
    }
    PresentPagingController& avatars = Tab(ItemType::Avatar);
    // Both listeners have to be registered before ApplyDeclutterMode runs below, as it invokes
    // them at once for the current mode.
    DeclutterModeOnEventList.push_back(Bind(&avatars, &PresentPagingController::DeclutterModeOnEvent));
    DeclutterModeOffEventList.push_back(Bind(&avatars, &PresentPagingController::DeclutterModeOffEvent));
    avatars.onDeclutterSelectionChanged = Bind(this, &Self::UpdateDeleteButton);
    // While this is empty OnFrame leaves the buttons alone; the call below fills it, and from then
    // on OnFrame compares against it.
    shownDeclutterMode.reset();
    ApplyDeclutterMode(avatars.IsDeclutterMode());
    // StartTab looks for a tab that has presents, so the choice can only be made after the loop
    // has filled all of them.
    SelectTab(StartTab(sceneManager->GetArgumentOrDefault<Navigation::PresentBox::SceneParam>().itemType));

    co_await PrepareCloset();
    SetUpHeader();
    // With web payment the store is never set up here, and ShowLimitReleaseClosetDialog makes the
    // same test before it offers a set.
    if (!StorePurchaseFlow::IsWebPayment())
        co_await InitializePurchase();
    co_await ui->FadeInAndWait();
    // The help button ignores taps until this is set, so help cannot open over the fade-in.
    currentStatus = Status::Main;
    // StartTutorial may give input back, so it waits until no reload is running; otherwise the
    // player could tap a cell of a list that is about to be replaced. The lambda holds its own
    // copy of the handles.
    co_await WaitForWork([reloads] { return std::ranges::none_of(reloads, &RoutineHandle::IsRunning); });

    StartRoutine(StartTutorial());
    sound->PlayBgm(BgmSoundCd::PresentBox);
}

void PresentBoxSceneController::ReadResponses()
{
    // Takes all tables in one go, because SetPresentData joins the present list with the masters
    // and would drop cells if a new list met old masters.
    presentMst = api->Get<Api::PresentMst>();
    itemMst = api->Get<Api::ItemMst>();
    avatarMst = api->Get<Api::AvatarMst>();
    cardMst = api->Get<Api::CardMst>();
    shopItemMst = api->Get<Api::ShopItem>(Api::MasterApi::ShopItem);
    presentList = api->Get<Api::PresentList>();
    itemList = api->Get<Api::ItemList>();
    userStatus = api->Get<Api::UserStatus>();
    shopGetLimitItem = api->Get<Api::ShopGetLimitItem>();
    shopListCombinedsale = api->Get<Api::ShopListCombinedsale>();
    shopCombinedsaleMst = api->Get<Api::ShopCombinedsale>();
    // Comes last because the closet count is drawn from the userStatus just taken.
    SetUserStatus();
}

void PresentBoxSceneController::SetUserStatus()
{
    closetCountText->SetText(language->Format("NUM_SEPARATOR", userStatus.avatar_count, userStatus.room_avatar_max));
}

// Rebuilds the cells of one tab, newest present first. The sort works on a copy and is stable:
// times 100, 300, 300 become the two at 300 in the server's order, then the one at 100. An entry
// is left out if it is no present, has no master, or has a type that belongs to another tab.
void PresentBoxSceneController::SetPresentData(ItemType tab)
{
    std::vector<Api::PresentList::Present> presents = presentList.present_list;
    std::ranges::stable_sort(presents, std::greater{}, &Api::PresentList::Present::add_present_time);

    PresentPagingController& paging = Tab(tab);
    paging.ListDataSource.clear();
    for (const Api::PresentList::Present& present : presents)
    {
        if (present.BaseItemType() != Api::PresentItemBase::ItemType::Present)
            continue;
        const Api::PresentMst::Present* master = presentMst.GetByPresentItemCd(present.present_item_cd);
        if (!master || master->type != TypeOfTab(tab))
            continue;
        // All three masters are looked up by the same code, and those not found are null.
        // SetGranted reads only the one that the type names, so a hit in another table does no
        // harm.
        PresentBoxListCellData entry =
            PresentBoxListCellData::FromPresent(present, *master,
                                                {.avatar = avatarMst.GetByAvatarItemCd(master->item_cd),
                                                 .card = cardMst.GetByItemCd(master->item_cd),
                                                 .item = itemMst.GetByItemCd(master->item_cd)});
        // Without the record of what it grants there is nothing to show.
        if (!entry.MasterModel)
            continue;
        entry.Callback =
            Guard(&paging, [&paging](const PresentBoxListCellData& tapped) { paging.OnButtonClick(tapped); });
        // Only avatar presents can be sold, so the other tabs leave the tick action empty.
        if (tab == ItemType::Avatar)
            entry.DeclutterCallback = Guard(&paging, [&paging](const PresentBoxListCellData& checked) {
                paging.OnDeclutterCheckButtonClick(checked);
            });
        paging.ListDataSource.push_back(std::move(entry));
    }
}

// Counts ListDataSource, which SetPresentData fills, so it has to run after that method; with no
// presents the badge is hidden.
void PresentBoxSceneController::SetTabBadge(ItemType tab)
{
    const Ref<CommonButton>& button = tabButtons.at(static_cast<std::size_t>(IndexOf(tab)));
    const int count = static_cast<int>(Tab(tab).ListDataSource.size());
    button->badge->SetText(count);
    button->badge->SetVisibility(count > 0);
}

// A requested index from 0 to TabCount - 1 wins even if that tab is empty. Any other value, such
// as -1, picks the first tab that has presents, and the item tab if none has.
Self::ItemType PresentBoxSceneController::StartTab(int requested) const
{
    if (requested >= 0 && requested < TabCount)
        return static_cast<ItemType>(requested);
    for (int index = 0; index < TabCount; ++index)
        if (!Tab(static_cast<ItemType>(index)).ListDataSource.empty())
            return static_cast<ItemType>(index);
    return ItemType::Item;
}

void PresentBoxSceneController::SelectTab(ItemType tab)
{
    currentTab = tab;
    for (int index = 0; index < TabCount; ++index)
    {
        const bool isCurrent = index == IndexOf(tab);
        tabButtons.at(static_cast<std::size_t>(index))->SetIsSelected(isCurrent);
        // Just one paging controller is active at a time; the redraw below follows once the chosen
        // one is on.
        presentPagingControllers.at(static_cast<std::size_t>(index))->Owner()->SetActive(isCurrent);
    }
    Tab(tab).RedrawPages();
}

void PresentBoxSceneController::OnChangedValue(int tab)
{
    SelectTab(static_cast<ItemType>(tab));
    // Leaving the avatar tab ends declutter mode. The buttons are not touched here: OnFrame sees
    // the change and applies it.
    if (currentTab != ItemType::Avatar)
        Tab(ItemType::Avatar).SetDeclutterMode(false);
}

// Declutter

bool PresentBoxSceneController::IsDeclutterMode() const
{
    // The size test comes first because Tab indexes with at(), which throws while the controllers
    // are not all in place. Until then the mode counts as off.
    return presentPagingControllers.size() == TabCount && Tab(ItemType::Avatar).IsDeclutterMode();
}

// The paging controller owns the mode and may change it by itself, so the scene compares each
// frame and applies only a difference. The listeners therefore run once for each change and not on
// every frame.
void PresentBoxSceneController::OnFrame()
{
    if (shownDeclutterMode && *shownDeclutterMode != IsDeclutterMode())
        ApplyDeclutterMode(IsDeclutterMode());
}

// Swaps the receive and history buttons for the delete and select-all buttons, and locks the
// closet button while the mode is on.
void PresentBoxSceneController::ApplyDeclutterMode(bool isOn)
{
    shownDeclutterMode = isOn;
    Log::Info("Declutter mode {}", isOn ? "on" : "off");
    allReceiveButton->Owner()->SetActive(!isOn);
    historyButton->Owner()->SetActive(!isOn);
    deleteButton->Owner()->SetActive(isOn);
    selectAllButton->Owner()->SetActive(isOn);
    closetButton->SetInteractable(!isOn);
    if (!isOn)
    {
        // Turning the mode off also clears the ticks, so the next time starts with none chosen and
        // a disabled delete button. UpdateDeleteButton enables it again when the paging controller
        // reports a selection.
        deleteButton->SetInteractable(false);
        Tab(ItemType::Avatar).DisableAllDeclutterCheckStatus();
    }
    for (const Action& action : isOn ? DeclutterModeOnEventList : DeclutterModeOffEventList)
        Invoke(action);
}

void PresentBoxSceneController::UpdateDeleteButton(bool isUsable)
{
    deleteButton->SetInteractable(isUsable);
}

void PresentBoxSceneController::OnClickDeclutterAllSelectButton()
{
    if (IsDeclutterMode())
        Tab(ItemType::Avatar).EnableAllDeclutterCheckStatus();
}

// Previews the sale with each avatar worth its charm: with 1000 gold and chosen charms of 30 and
// 45 the dialog shows 1000 and 1075. The completion dialog shows the server's own balances
// instead.
void PresentBoxSceneController::OnClickDeleteButton()
{
    if (!IsDeclutterMode())
        return;
    const std::vector<PresentBoxListCellData> chosen = Tab(ItemType::Avatar).DeclutterSelection();
    if (chosen.empty())
        return;
    std::vector<std::int64_t> ids;
    std::int64_t charm = 0;
    for (const PresentBoxListCellData& entry : chosen)
    {
        ids.push_back(entry.UserPresentId);
        if (entry.MasterModel && entry.MasterModel->avatar)
            charm += entry.MasterModel->avatar->charm_value;
    }
    // The ids are captured by value, so the sale covers what was chosen when the dialog opened.
    // The routine is started from the action given to Close and not beside it.
    deleteConfirmModal->Show(
        static_cast<int>(chosen.size()), userStatus.gold, userStatus.gold + charm, Guard(this, [this, ids] {
            deleteConfirmModal->Close(Guard(this, [this, ids] { StartRoutine(SellAvatars(ids)); }));
        }));
}

// Takes the ids by value, since the routine goes on after the action that started it has returned
// and its captures may be gone.
Routine PresentBoxSceneController::SellAvatars(std::vector<std::int64_t> ids)
{
    ui->InputNG();
    Api::PresentDeleteRequest request;
    co_await request.Request(ids);
    if (!request.IsSucceeded())
        co_return; // The error notice takes over; nothing has changed.
    // The badge needs asking for anew only if the sale emptied the box.
    if (api->Get<Api::PresentList>().present_list.empty())
        badgeManager->RefreshRequest(nullptr);
    // Ends the mode before the result shows, so the ticks on sold presents are cleared through
    // OnFrame.
    Tab(ItemType::Avatar).SetDeclutterMode(false);
    const auto sold = api->Get<Api::PresentDelete>();
    // The sold cells stay in the list until this dialog closes; input is blocked again before the
    // reload that removes them.
    deleteCompleteModal->Show(static_cast<int>(ids.size()), sold.before_gold, sold.after_gold, Guard(this, [this] {
                                  ui->InputNG();
                                  ReloadCurrentTab();
                              }));
}

// Each ItemType value is the index of its controller; at() throws if the scene has fewer of them.
PresentPagingController& PresentBoxSceneController::Tab(ItemType tab) const
{
    return *presentPagingControllers.at(static_cast<std::size_t>(IndexOf(tab)));
}

Routine PresentBoxSceneController::PrepareCloset()
{
    // Without a shop record the optional stays empty, and ClosetPurchase falls back to a default
    // item and a null limit.
    if (const Api::ShopItem::Item* item = shopItemMst.GetByItemCd(ClosetItemCd))
        shopItemCloset = *item;
    const auto pictures = packages->FindPackage<Common::ResourceDataRequest::PackageTextureItem>();
    // The file name is asked for only after the item is known to exist in the master, and without
    // the package no picture is loaded.
    if (pictures && itemMst.GetByItemCd(ClosetItemCd))
        co_await pictures->LoadThumbnail(Guard(this, [this](TexturePtr texture) { closetThumbnail = texture; }),
                                         itemMst.GetImageFilename(ClosetItemCd));
}

// Built anew for each dialog, so the owned count, the purchase limit, the user's balance and the
// time are those of the latest answers. Missing masters are replaced by default values instead of
// being dereferenced.
PurchaseShopItem PresentBoxSceneController::ClosetPurchase() const
{
    const Api::ItemMst::Item* item = itemMst.GetByItemCd(ClosetItemCd);
    PurchaseShopItem purchase(
        {.itemOfShopItem = shopItemCloset.value_or(Api::ShopItem::Item{}),
         .itemOfItemMst = item ? *item : Api::ItemMst::Item{},
         .itemOfItemList = itemList.GetByItemCd(ClosetItemCd),
         .itemOfShopLimitItem =
             shopItemCloset ? shopGetLimitItem.GetByShopItemCd(shopItemCloset->shop_item_cd) : nullptr,
         .user = {.userStatus = userStatus},
         .timestamp = api->Timestamp(),
         .itemShopShortHeight = ClosetCellShortHeight,
         .itemShopLongHeight = ClosetCellLongHeight});
    purchase.thumbnailTexture = closetThumbnail;
    return purchase;
}

void PresentBoxSceneController::SetUpHeader()
{
    ui->ShowHeaderFooter({}, {.isFooterBgShow = false});
    // The status is tested when the button is tapped, not when the header is set up, so a tap
    // during the rest of Initialize has no effect.
    header->SetUpHeaderUI(language->LocalizeText("PRESENT_TITLE"), {.helpCb = Guard(this, [this] {
                                                                        if (currentStatus == Status::Main)
                                                                            ShowHelpModal();
                                                                    })});
    footer->SetUp(FooterController::SelectType::None);
}

void PresentBoxSceneController::OnDestroyed()
{
    packages->UnloadPackage(UsePackageList, /*isQueue=*/true);
}

// Reloads

Routine PresentBoxSceneController::ReloadList(ItemType tab, bool isPlayerClick)
{
    // Asks the server again and rebuilds one tab. All the tables are taken over, but the other
    // tabs keep their old cells and badges until they are reloaded themselves.
    ui->InputNG();
    Api::PresentLoadRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return;
    ReadResponses();
    SetPresentData(tab);
    // The controller reads ListDataSource, so the new cells must be in place first; the badge then
    // counts the same cells.
    Tab(tab).ReloadContentsWrapper();
    SetTabBadge(tab);
    // Initialize starts its reloads this way: they must neither open the panels below nor release
    // input while the scene is still starting.
    if (!isPlayerClick)
        co_return;
    // Both panels are launched one after the other before input returns, so the player cannot tap
    // the list meanwhile.
    co_await Resolve<PanelChallengeModelessController>().Launch();
    co_await Resolve<TitleModelessController>().Launch();
    ui->InputOK();
}

// Receiving

void PresentBoxSceneController::RequestReceive(const PresentBoxListCellData& entry)
{
    receiveTypeFlg = ReceiveType::One;
    ui->InputNG();
    StartRoutine(RequestReceiveCore({entry}, /*isSingle=*/true));
}

// Lists the presents by name and asks before receiving them. An empty tab is answered with a
// notice and a reload, in case presents have arrived since.
void PresentBoxSceneController::OnClickAllReceiveButton()
{
    if (IsDeclutterMode())
        return;
    const PresentPagingController& paging = Tab(currentTab);
    if (paging.ListData.empty())
    {
        textModal->ShowMessageOneButton(ModalSize::Small, language->LocalizeText("PRESENT_NOTICE_MODAL_TITLE"),
                                        language->LocalizeText("PRESENT_MODAL_06"), language->LocalizeText("DECIDE"),
                                        Bind(this, &Self::ReloadCurrentTab));
        return;
    }
    // The smaller of cap and size keeps the end iterator inside the list: with 12 entries and a
    // larger cap, all 12 are shown.
    std::vector<PresentBoxListCellData> shown(
        paging.ListData.begin(),
        paging.ListData.begin() + static_cast<std::ptrdiff_t>(std::min(ListMaxReceivePresent, paging.ListData.size())));
    // Only the dialog's own copy is turned round. The request later picks its targets from
    // ListDataSource in that list's order.
    if (currentTab == ItemType::Avatar)
        std::ranges::reverse(shown);
    confirmReceiptAllModal->SetupBegin();
    confirmReceiptAllModal->SetupViewContent(shown);
    // SetupButton turns off the frame's button sound, so the receive sound has to be played here.
    confirmReceiptAllModal->SetupButton(Guard(this, [this] {
        sound->PlaySe(PushReceiveButtonSeCode);
        confirmReceiptAllModal->Close(Bind(this, &Self::RequestAllReceive));
    }));
    confirmReceiptAllModal->Show();
}

// Chooses the targets when the request starts and from ListDataSource, not from the list the
// dialog showed. With the filter on, only presents with an accept limit are sent.
void PresentBoxSceneController::RequestAllReceive()
{
    receiveTypeFlg = ReceiveType::All;
    ui->InputNG();
    const PresentPagingController& paging = Tab(currentTab);
    StartRoutine(RequestReceiveCore(ReceiveAllTargets(paging.ListDataSource, paging.IsFilter()), /*isSingle=*/false));
}

// The list is taken by value because RequestReceive passes a temporary, which would be gone when
// the routine resumes after the request.
Routine PresentBoxSceneController::RequestReceiveCore(std::vector<PresentBoxListCellData> list, bool isSingle)
{
    // The flag is a member that the error action of an earlier request may have left set.
    isReceiveError = false;
    // A filter can leave no targets, and then there is no first entry to read the type from. The
    // callers have blocked input, so it is given back before leaving.
    if (list.empty())
    {
        ui->InputOK();
        co_return;
    }
    std::vector<std::int64_t> ids;
    for (const PresentBoxListCellData& entry : list)
        ids.push_back(entry.UserPresentId);

    Api::PresentReceiveRequest request;
    // One type goes with all the ids. The first entry can speak for the rest because
    // SetPresentData gives each tab presents of a single type.
    co_await request.Request(list.front().Type(), presentListResponseTimestamp, ids,
                             Api::PresentReceiveRequest::ReceiveTypeSelect,
                             {.error = Guard(this, [this] { isReceiveError = true; })});
    if (isReceiveError || !request.IsSucceeded())
        co_return; // The error notice takes over.
    if (isSingle)
        CompleteSingleReceive(list.front());
    else
        CompleteAllReceive(list);
}

void PresentBoxSceneController::CompleteSingleReceive(const PresentBoxListCellData& entry)
{
    const auto answer = api->Get<Api::PresentReceive>();
    if (answer.status == ReceiveStatus::Did && api->Get<Api::PresentList>().present_list.empty())
        badgeManager->RefreshRequest(nullptr);
    // An answer with errors gets the error dialog instead of the result, and its earnings are not
    // tracked. The entry's address tells RequestReceiveError that this was a single receive.
    if (!answer.error_cds.empty())
    {
        RequestReceiveError(&entry, answer);
        return;
    }
    CardSynthesisCheckToShow({entry}, answer);
    TrackEarnings(answer);
}

// Follows the single receive but passes a null entry to the error handling, and gives input back
// itself once a dialog is up. The badge is refreshed only if the server reports that all was
// received and the list is empty.
void PresentBoxSceneController::CompleteAllReceive(const std::vector<PresentBoxListCellData>& sent)
{
    const auto answer = api->Get<Api::PresentReceive>();
    if (answer.status == ReceiveStatus::Did && api->Get<Api::PresentList>().present_list.empty())
        badgeManager->RefreshRequest(nullptr);
    if (!answer.error_cds.empty())
    {
        // With nothing to tell, the tab's reload holds input until the list is new, so that no second receive runs
        // over the old one.
        if (RequestReceiveError(nullptr, answer))
            ui->InputOK();
        return;
    }
    // Presents remain: the box tells how many were shown. Without a synthesis result the result box below takes its
    // place, so it only shows beneath that result.
    if (answer.status == ReceiveStatus::Remain && HasCardSynthesis(answer))
        textModal->ShowMessageOneButton(
            ModalSize::Small, language->LocalizeText("PRESENT_CONFIRM_RECEIPT_COMPLETE"),
            language->Format("PRESENT_MODAL_04", Tab(currentTab).ListData.size(), TabName()),
            language->LocalizeText("DECIDE"), Bind(this, &Self::ReloadCurrentTab));
    CardSynthesisCheckToShow(sent, answer);
    TrackEarnings(answer);
    ui->InputOK();
}

// Ends a successful receive with one of two dialogs, and the list is reloaded after either. Cards
// that were combined or turned into gold show the synthesis result, followed by its first-time
// guide if due; otherwise a short message confirms the receipt.
void PresentBoxSceneController::CardSynthesisCheckToShow(const std::vector<PresentBoxListCellData>& list,
                                                         const Api::PresentReceive& answer)
{
    if (HasCardSynthesis(answer))
    {
        synthesisResultModal->SetupModal(
            {cardMst, answer.synthesis_card_list, answer.convert_gold_card_list},
            Guard(this, [this] { StartRoutine(StartCardSynthesisTutorial(Bind(this, &Self::ReloadCurrentTab))); }));
        synthesisResultModal->Show();
        return;
    }
    // One present is named by its item, while several are counted: five sent from the card tab
    // give the number 5 and that tab's name.
    const std::string message = list.size() == 1 ? language->Format("PRESENT_MODAL_03", list.front().ItemName)
                                                 : language->Format("PRESENT_MODAL_04", list.size(), TabName());
    textModal->ShowMessageOneButton(ModalSize::Small, language->LocalizeText("PRESENT_CONFIRM_RECEIPT_COMPLETE"),
                                    message, language->LocalizeText("DECIDE"), Bind(this, &Self::ReloadCurrentTab));
}

void PresentBoxSceneController::TrackEarnings(const Api::PresentReceive& answer) const
{
    // Only amounts above zero are reported, so a receive of cards alone tracks no currency.
    if (answer.receive_count.point > 0)
        Common::Advertising::AdUtility::TrackEarnVirtualCurrency("Gem", answer.receive_count.point);
    if (answer.receive_count.gold > 0)
        Common::Advertising::AdUtility::TrackEarnVirtualCurrency("Gold", answer.receive_count.gold);
}

// Returns whether a dialog was opened; on false a reload has been started instead. A null entry
// stands for a receive of all presents.
bool PresentBoxSceneController::RequestReceiveError(const PresentBoxListCellData* entry,
                                                    const Api::PresentReceive& answer)
{
    const bool isSingle = entry != nullptr;
    // Only a lone error has a text. Two codes at once give an empty key, just like one unknown
    // code, and lead to the reload below.
    const std::string key =
        answer.error_cds.size() == 1 ? ReceiveErrorKey(answer.error_cds.front(), isSingle) : std::string();
    if (key.empty())
    {
        // Nothing to tell: the box goes back to its normal state once the tab is loaded again.
        ReloadCurrentTab();
        return false;
    }
    const Action reload = Bind(this, &Self::ReloadCurrentTab);
    // Every other error is only told and then reloaded. Code 1020 goes on to the offer of more
    // closet space below.
    if (answer.error_cds.front() != "1020")
    {
        textModal->ShowMessageOneButton(ModalSize::Small, language->LocalizeText("PRESENT_TITLE_ERROR_01"),
                                        language->LocalizeText(key), language->LocalizeText("DECIDE"), reload);
        return true;
    }

    std::string title = language->LocalizeText("PRESENT_TITLE_ERROR_01");
    std::string message = language->LocalizeText(key);
    Action flowReload;
    if (!isSingle)
    {
        const auto& counts = answer.receive_count;
        // The first count is widened before the addition, so the sum is formed in 64 bits.
        const std::int64_t fitted = std::int64_t{counts.rav} + counts.mav + counts.pav;
        const auto before = static_cast<std::int64_t>(Tab(currentTab).ListDataSource.size());
        // Part of the presents went in, so the dialog reports success with the number left over.
        // With 120 presents in the tab and 30 received, at most 100 count as tried, so 70 remain;
        // with 12 and 5 it is 7.
        if (fitted >= 1)
        {
            title = language->LocalizeText("PRESENT_CONFIRM_RECEIPT_COMPLETE");
            message = language->Format("PRESENT_MODAL_09", fitted,
                                       std::min<std::int64_t>(std::max<std::int64_t>(before, 0), 100) - fitted);
            // Set only when something was received. Otherwise it stays empty, and declining the
            // later question about changing to the item box triggers no reload.
            flowReload = reload;
        }
    }
    // Cancel reloads the tab in any case, while the buy button hands the reload on to the closet
    // dialogs, which run it when their own question ends.
    textModal->ShowMessageTwoButton(
        ModalSize::Small, title, message, language->LocalizeText("BUY"), language->LocalizeText("CANCEL"),
        Guard(this, [this, flowReload] { ShowLimitReleaseClosetDialog(flowReload); }), reload);
    return true;
}

std::string PresentBoxSceneController::TabName() const
{
    return language->LocalizeText(TabNames.at(static_cast<std::size_t>(IndexOf(currentTab))));
}

// The closet

void PresentBoxSceneController::ShowLimitReleaseClosetDialog(Action reloadAction)
{
    // The set is offered only if all four conditions hold: the resident check passes, a set was on
    // sale at the scene's start, the store was set up without failure, and payment does not go
    // through the web. Failing any of them leads to the plain closet question.
    const bool offersSet = CombinedsaleSpecialPurchaseController::CheckResident(api->Timestamp()) &&
                           !combinedsaleItemListResidentCsc.empty() && !flow->IsInitializeFailed() &&
                           !StorePurchaseFlow::IsWebPayment();
    if (offersSet)
        return (void)StartRoutine(ShowResidenCombinedSaleModel(std::move(reloadAction)));
    ShowClosetChoice(std::move(reloadAction));
}

void PresentBoxSceneController::ShowClosetChoice(Action reloadAction)
{
    // A player who already owns the closet item is asked to go to the item box to use it; only one
    // without it is offered a purchase. The purchase dialog takes no reload action, since it
    // reloads the tab itself on cancel and on success.
    if (!itemList.IsExistByItemCd(ClosetItemCd))
        return ShowBuyClosetDialog();
    textModal->ShowMessageTwoButton(
        ModalSize::Small, language->LocalizeText("PRESENT_CONFIRM_CHANGE_ITEM_SCENE"),
        language->LocalizeText("PRESENT_CONFIRM_CHANGE_SCENE"), language->LocalizeText("YES"),
        language->LocalizeText("NO"), [] { Navigation::ItemBox::ChangeScene(); }, std::move(reloadAction));
}

void PresentBoxSceneController::ShowBuyClosetDialog()
{
    buyClosetModal->Init(ClosetPurchase(), {.finishCallback = Guard(
                                                this, [this](const Api::ShopBuyItem& bought) { BoughtCloset(bought); }),
                                            .cancelCallback = Bind(this, &Self::ReloadCurrentTab),
                                            .titleKey = "ITEM_SHOP_CONFIRM_TITLE"});
    buyClosetModal->Show();
}

// Copies the new closet size and balances from the answer into the scene's user status before the
// reload starts.
void PresentBoxSceneController::BoughtCloset(const Api::ShopBuyItem& bought)
{
    userStatus.room_avatar_max = static_cast<int>(bought.room_avatar_max);
    userStatus.point = bought.point;
    userStatus.point_free = bought.point_free;
    userStatus.point_purchased = bought.point_purchased;
    ReloadCurrentTab();
}

// The resident set offer

Routine PresentBoxSceneController::InitializePurchase()
{
    // Registers only sets that have a store product. Those without one are bought with gems or
    // gold and need no store.
    std::vector<Shop::StorePurchase::StoreOffer> offers;
    for (const ResidentSet& set : combinedsaleItemListResidentCsc)
        for (const SetShopItem& item : set.combinedsale_item_list)
            if (!item.inapp.empty())
                offers.push_back(StoreOfferOf(item));
    co_await flow->InitializePurchase(Shop::StorePurchase::StorePurchaseScreen::PresentBoxSetOffer, std::move(offers));
}

// Loads a picture for each set item on sale, keeps the cheapest, and opens the offer with it. The
// closet question takes its place when there is none.
Routine PresentBoxSceneController::ShowResidenCombinedSaleModel(Action reloadAction)
{
    namespace Packages = Common::ResourceDataRequest;
    // The question before has given input back: a tap while the sets' pictures load would open a present or a tab
    // under the offer. The offer, or the closet's question in its place, takes input again once it stands.
    ui->InputNG();
    const std::int64_t now = api->Timestamp();
    for (const ResidentSet& set : combinedsaleItemListResidentCsc)
    {
        // The item is a copy because its thumbnail is written into it. The picture action refers
        // to this copy, which stays alive as the load is awaited inside the loop.
        for (SetShopItem item : set.GetCombinedsaleItemList(now))
        {
            const auto keep = [&item](TexturePtr texture) { item.thumbnail = std::move(texture); };
            // An item with a card code shows that card. Any other uses the set's own picture,
            // whose path is built from both codes: set A and item B give A/thumbnail/B.
            if (!item.icon_card_cd.empty())
            {
                if (const auto cards = packages->FindPackage<Packages::PackageTextureCard>())
                    co_await cards->LoadThumbnail(keep, item.icon_card_cd);
            }
            else if (const auto sets = packages->FindPackage<Packages::PackageTextureShopCombinedsale>())
                co_await sets->LoadThumbnail(keep, set.combinedsale_cd + "/thumbnail/" + item.combinedsale_item_cd);
            // Looked up after the picture: a reload that ended meanwhile has replaced the masters.
            const auto* master = shopCombinedsaleMst.GetByCombinedsaleCd(set.combinedsale_cd);
            // An item without a master is passed over. Consider runs after the load, so that the
            // copy it keeps can carry the picture.
            if (const auto* mst = master ? master->GetCombinedsaleItemCd(item.combinedsale_item_cd) : nullptr)
                cheapest.Consider(*mst, item);
        }
    }
    // No resident item is on sale: the closet is offered as without the set.
    if (!cheapest.mst)
        co_return ShowClosetChoice(std::move(reloadAction));

    AdUtility::TrackSelectContent(cheapest.mst->item_name, cheapest.mst->combinedsale_item_cd);
    offerDialog->Init(
        *cheapest.mst, *cheapest.item, ResidentFilterType, presentMst, userStatus,
        Guard(this, [this](const SetMstItem& mst, const SetShopItem& item) { OnClickPurchaseButton(mst, item, 1); }),
        Bind(this, &Self::ReloadCurrentTab));
    offerDialog->Show();
    CombinedsaleSpecialPurchaseController::SaveResidentShowModalLog(now);
}

// An item without a billing product is paid with gems or gold; one with a product goes to the
// store flow, using the same kind of offer as was registered.
void PresentBoxSceneController::OnClickPurchaseButton(const SetMstItem& mst, const SetShopItem& item, int count)
{
    if (item.billing_product_cd.empty())
        return (void)StartRoutine(BuySetWithPoints(mst, count));
    Log::Info("Buy a resident set: product {} billing {}", item.inapp, item.billing_product_cd);
    flow->OnClickPurchaseButton(StoreOfferOf(item));
}

// The master is taken by value, since the routine runs on after the offer dialog's action has
// returned.
Routine PresentBoxSceneController::BuySetWithPoints(SetMstItem mst, int count)
{
    using BuyType = Api::ShopBuyItemRequest::BuyTypeCode;
    ui->InputNG();
    // A gem price of 1 or more decides for gems, and otherwise the gold price applies. The same
    // flag picks the balance, the request's type and the currency tracked.
    const bool isGems = mst.point_price >= 1;
    const std::int64_t price = isGems ? mst.point_price : mst.gold_price;
    const std::int64_t owned = isGems ? userStatus.point : userStatus.gold;
    // Checked before anything is sent: a price of 300 with 250 owned opens the shortage dialog,
    // and exactly 300 is enough.
    if (owned < price * count)
        co_return ShowShortage(isGems, price, owned);

    // Filled by the recoverable action during the request. It lives in the routine's frame, so the
    // reference stays valid while the request is awaited.
    std::optional<Vestra::HTTPCommunication::WWWRecoverableError> refusal;
    Api::ShopBuyItemRequest request;
    co_await request.Request(mst.shop_item_cd, count, isGems ? BuyType::UsePoint : BuyType::UseGold,
                             Api::ShopBuyItemRequest::BuyClosetFlgCode::Normal,
                             {.recoverable = [&refusal](const auto& error) { refusal = error; }});
    const std::string errorTitle = language->LocalizeText("ITEM_SHOP_ERROR_TITLE");
    // These two codes mean that the set is no longer on sale, and the dialog leads to the sale
    // scene. Other recoverable errors show the server's own message and leave the player here.
    if (refusal && (refusal->status == "1401" || refusal->status == "1402"))
        co_return textModal->ShowMessageOneButton(
            ModalSize::Small, errorTitle, language->LocalizeText("ITEM_SHOP_ERROR_NOT_SALE"),
            language->LocalizeText("YES"), [] { Navigation::Combinedsale::ChangeScene(); });
    if (refusal)
        co_return textModal->ShowMessageOneButton(ModalSize::Small, errorTitle, refusal->message,
                                                  language->LocalizeText("YES"));
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    // Leaving the result opens this scene anew, so the presents and balances are loaded from the
    // start instead of one tab being reloaded.
    setFinishDialog->Show(mst, count, api->Get<Api::ShopBuyItem>(), [] { Navigation::PresentBox::ChangeScene(); });
    AdUtility::TrackBuyContent(mst.item_name, mst.combinedsale_item_cd);
    AdUtility::TrackSpendVirtualCurrency(mst.item_name, isGems ? "Gem" : "Gold", static_cast<int>(price));
}

// The key's stem selects all the texts of one currency, so gems use ITEM_SHOP_ERROR_1_TITLE and
// gold ITEM_SHOP_ERROR_2_TITLE. The confirm button leads to the gem shop for gems and to the
// minigame for gold.
void PresentBoxSceneController::ShowShortage(bool isGems, std::int64_t price, std::int64_t owned)
{
    const std::string key = isGems ? "ITEM_SHOP_ERROR_1_" : "ITEM_SHOP_ERROR_2_";
    const Action go = isGems ? Action([] { Navigation::GemShop::ChangeScene(); })
                             : Action([] { Navigation::Minigame::ChangeScene(); });
    textModal->ShowMessageTwoButton(ModalSize::Small, language->LocalizeText(key + "TITLE"),
                                    language->Format(key + "MESSAGE", price, owned),
                                    language->LocalizeText(key + "BUTTON1"), language->LocalizeText("CANCEL"), go);
}

void PresentBoxSceneController::OnClickHistoryButton()
{
    if (IsDeclutterMode())
        return;
    // Hands over the current tab's index, so the history scene knows which tab the player came
    // from.
    Navigation::PresentBoxHistory::ChangeScene(IndexOf(currentTab));
}

// Help and first-time explanations

void PresentBoxSceneController::ShowHelpModal(Action onCloseEnd)
{
    webViewModal->ShowSitePage(UrlConst::Name::TutorialPresentUrl, "PRESENT_HELP_TITLE", std::move(onCloseEnd));
}

Routine PresentBoxSceneController::StartTutorial()
{
    co_await tutorialFirstInfo->ShowCheck(FirstTutorialType::PresentBox);
    // Nothing is due, so the start ends here and input, blocked since Initialize, is given back.
    if (!tutorialFirstInfo->IsWillShow())
    {
        ui->InputOK();
        co_return;
    }
    ui->InputNG();
    co_await tutorialInfoModal->Init();
    tutorialInfoModal->SetUpToShow({language->LocalizeText("PRESENT_TUTORIAL_TITLE"),
                                    language->LocalizeText("PRESENT_TUTORIAL_COMMON_MODAL_TEXT"),
                                    PresentTutorialInfoModalCharaCd, PresentTutorialInfoModalVoiceCd},
                                   Bind(this, &Self::OfferPresentGuide));
}

void PresentBoxSceneController::OfferPresentGuide()
{
    // Wraps either answer so that the explanation is saved as seen before the next step runs;
    // looking and skipping both count, and it is not offered again on the next visit.
    const auto saveThen = [this](Action then) {
        return Guard(this, [this, then] { StartRoutine(SaveTutorial(FirstTutorialType::PresentBox, then)); });
    };
    textModal->ShowMessageTwoButton(ModalSize::Middle, language->LocalizeText("PRESENT_TUTORIAL_TITLE"),
                                    language->LocalizeText("PRESENT_TUTORIAL_MODAL_TEXT"),
                                    language->LocalizeText("LOOK"), language->LocalizeText("SKIP"),
                                    saveThen(Guard(this, [this] { ShowHelpModal(); })),
                                    saveThen(Guard(this, [this] { ui->InputOK(); })));
}

// The follow-up step waits for the save, with input blocked meanwhile. This method does not
// release input, so a caller that needs it back does so in the action it passes.
Routine PresentBoxSceneController::SaveTutorial(FirstTutorialType type, Action then)
{
    ui->InputNG();
    co_await tutorialFirstInfo->Save(type);
    Invoke(then);
}

// Explains card synthesis the first time and then runs endAction, or runs it at once when nothing
// is due. The scene passes its reload here, so a path that dropped the action would leave the
// received presents in the list.
Routine PresentBoxSceneController::StartCardSynthesisTutorial(Action endAction)
{
    co_await tutorialFirstInfo->ShowCheck(FirstTutorialType::CardSynthesis);
    if (!tutorialFirstInfo->IsWillShow())
    {
        Invoke(endAction);
        co_return;
    }
    ui->InputNG();
    co_await tutorialInfoModal->Init();
    // Defined before the dialogs that lead to it: the info dialog opens the guide page, closing
    // that page saves the explanation as seen, and only then is input released and endAction run.
    const Action afterGuide = Guard(this, [this, endAction] {
        StartRoutine(SaveTutorial(FirstTutorialType::CardSynthesis, Guard(this, [this, endAction] {
                                      ui->InputOK();
                                      Invoke(endAction);
                                  })));
    });
    tutorialInfoModal->SetUpToShow({language->LocalizeText("CARD_SYNTHESIS_TUTORIAL_MODAL_TITLE"),
                                    language->LocalizeText("CARD_SYNTHESIS_TUTORIAL_MODAL_TEXT"),
                                    SynthessTutorialInfoModalCharaCd, SynthessTutorialInfoModalVoiceCd},
                                   Guard(this, [this, afterGuide] {
                                       webViewModal->ShowSitePage(UrlConst::Name::TutorialAutoSynthesisUrl,
                                                                  "CARD_SYNTHESIS_TUTORIAL_MODAL_TITLE", afterGuide);
                                   }));
}

}

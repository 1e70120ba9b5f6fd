/*
 * Loads the server's set lists, sorts them into three tabs and takes a chosen set through its
 * purchase. `Init` fetches the data, builds the tabs and then starts the store, unless payment is
 * by web. `SaleLists` holds copies, so pictures are written into `_shopListCombinedSale` and the
 * lists are drawn from it again afterwards. The dialogs and the advert events end in `Purchase`,
 * which hands real-money sets to the store flow and buys the others through the API. A finished
 * purchase comes back through `Reload`, which repeats the request and `CreateList` behind a dark
 * screen.
 */
#include "App/Shop/CombinedsaleShop/CombinedsaleController.h"

#include "App/Common/Advertising/AdErrorMessage.h"
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyItemModal/ItemShopConfig.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/Title.h"
#include "App/Shop/Combinedsale/CombinedsalePurchaseController.h"
#include "App/Shop/Combinedsale/CombinedsaleSpecialPurchaseController.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleFinishController.h"
#include "App/Shop/StorePurchase/StorePurchaseFlow.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/Views/PageScrollViewController.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Shop::CombinedsaleShop
{

namespace
{

using Self = CombinedsaleController;
using PointType = CommonUI::PointDisplayController::PointType;
using BuyRequest = Api::ShopBuyItemRequest;
namespace AdUtility = Common::Advertising::AdUtility;
namespace ItemKey = CommonUI::BuyItemModal::ItemShopConfig::LocalizeKey;

constexpr char ShopBgm[] = "1027";
// These are compared exactly with the server's `filter_type`. A set of another type gets no tab,
// though it stays in `SaleLists::all`.
constexpr char FilterEvent[] = "event";
constexpr char FilterResident[] = "resident";
constexpr char FilterPersonal[] = "personal";

// `Init` loads these two packages, and `LoadImages` looks them up again by type for the headlines
// and thumbnails.
const std::vector<Package> SalePackages{Package::TextureShopCombinedSale, Package::TextureCard};

bool IsOnSale(const UserSet& set, std::int64_t now)
{
    // Both ends are inclusive, and an end of 0 means no end. With start 100 and end 200, a set is
    // on sale at 100 and at 200 but not at 201.
    return set.start <= now && (set.end == 0 || now <= set.end);
}

std::vector<UserSet> OfFilter(const std::vector<UserSet>& sets, std::string_view filterType)
{
    // The sets are copied in their given order, so a later change to the source does not reach the
    // result.
    std::vector<UserSet> kept;
    std::ranges::copy_if(sets, std::back_inserter(kept),
                         [filterType](const UserSet& set) { return set.filter_type == filterType; });
    return kept;
}

// Both the start of the store and a single purchase build their offer here, so the flow sees the
// same codes and the same limit rule each time.
StorePurchase::StoreOffer StoreOfferOf(const UserItem& item, const std::string& filterType)
{
    return {.inapp = item.inapp,
            .billingProductCd = item.billing_product_cd,
            .shopItemCd = item.shop_item_cd,
            .userShopConditionId = item.user_shop_condition_id,
            .buyCount = item.buy_count,
            // Resident sets skip the sale-limit test.
            .buyLimit = filterType == FilterResident ? std::nullopt : StorePurchase::SetLimit(item.buy_limit)};
}

}

SaleLists SaleLists::Of(const std::vector<UserSet>& sets, std::int64_t now, const std::string& filterCode,
                        bool isWebPayment)
{
    SaleLists lists;
    for (const UserSet& set : sets)
    {
        // A set is hidden for either reason alone: it is flagged as sold in the app while payment
        // is by web, or a filter code is given that is not its own. An empty filter hides nothing.
        const bool isHidden =
            (isWebPayment && set.is_inapp_flg != 0) || (!filterCode.empty() && set.combinedsale_cd != filterCode);
        if (IsOnSale(set, now) && !isHidden)
            lists.all.push_back(set);
    }
    // The kinds are picked from `all`, not from the input, so the tests of time, payment and code
    // hold for the tabs too.
    lists.event = OfFilter(lists.all, FilterEvent);
    lists.resident = OfFilter(lists.all, FilterResident);
    lists.personal = OfFilter(lists.all, FilterPersonal);
    return lists;
}

SaleTab SaleLists::FirstTab(bool isFiltered) const
{
    if (!personal.empty())
        return SaleTab::Personal;
    // Without a filter, an empty personal list always leads to the event tab, even if that one is
    // empty and the resident one is not. With a filter, a non-empty resident list wins without a
    // look at the event list.
    if (!isFiltered || resident.empty())
        return SaleTab::Event;
    return SaleTab::Resident;
}

// Start

Routine CombinedsaleController::Init()
{
    // Input stays locked through the whole load. It is given back after the fade-in, here for web
    // payment or else in `InitializeStore`.
    _commonUIManager->InputNG();
    co_await _appSceneManager->UnloadScenes();

    // The action "any" opens the shop without a parameter.
    sceneParam = _appSceneManager->GetArgumentOrDefault<SceneParam>();
    _filteredCombinedsaleCode = sceneParam.code;
    _isMyBirthday = sceneParam.isBirthday;

    // The textures load alongside the API request, and both are awaited before the lists are
    // built, because `LoadImages` needs the packages as well as the data.
    const RoutineHandle loading =
        StartRoutine(_packageDataManager->LoadPackageCoroutine(SalePackages, {.isAutoUnload = true}));
    co_await StartRequestAPI();
    co_await loading;
    // `StartRequestAPI` reports its outcome through this flag. Going on without data would build
    // the tabs from empty responses.
    if (!isLoaded)
        co_return; // The error notice takes over.
    _packageDataManager->UnloadPackage(SalePackages, /*isQueue=*/true);

    RegisterAdvertHandlers();
    _freeGemDisplay->Init(_userStatus.point_free, PointType::Free);
    _paidGemDisplay->Init(_userStatus.point_purchased, PointType::Paid,
                          Bind(this, static_cast<void (Self::*)()>(&Self::OnClickPurchaseButton)));
    co_await CreateList();

    // `CreateList` has just switched this notice on if no personal set is on sale. For the
    // birthday shop that means there is nothing to sell, so the message leads to My Page.
    if (_isMyBirthday && _attentionPersonal->IsActive())
        ShowMessage(Localize(LocalizeKey::ExpiredNotSaleError), ItemKey::ErrorModalTitle,
                    [] { Navigation::MyPage::ChangeScene(); });
    // The header's button and the device's back key get the same action, so both can return to the
    // story shop.
    SetUpHeader(Bind(this, &Self::Back));
    _vestraAppManager->SetBackKeyEvent(Bind(this, &Self::Back));

    // Web payment skips `InitializeStore`, which would otherwise fade the screen in and unlock
    // input, so both are done here.
    if (StorePurchase::StorePurchaseFlow::IsWebPayment())
    {
        _commonUIManager->FadeIn(Guard(this, [this] { _commonUIManager->InputOK(); }));
        _systemSoundManager->PlayBgm(ShopBgm);
        co_return;
    }
    co_await InitializeStore();
    _systemSoundManager->PlayBgm(ShopBgm);
}

Routine CombinedsaleController::StartRequestAPI()
{
    using SaleMstType = Api::CombinedSaleShopRequest::SaleMstType;

    // Cleared before the request, so that a failed reload is not taken for the success of an
    // earlier load. On failure the previous responses stay in the members.
    isLoaded = false;
    Api::CombinedSaleShopRequest request;
    co_await request.Request(_isMyBirthday ? SaleMstType::MyBirthday : SaleMstType::Normal);
    if (!request.IsSucceeded())
        co_return;
    _shopCombinedsale = _apiRequestManager->Get<Api::ShopCombinedsale>();
    _presentMst = _apiRequestManager->Get<Api::PresentMst>();
    _userStatus = _apiRequestManager->Get<Api::UserStatus>();
    _shopListCombinedSale = _apiRequestManager->Get<Api::ShopListCombinedsale>();
    isLoaded = true;
}

Routine CombinedsaleController::InitializeStore()
{
    // Offers are gathered from the whole server list, without the tests of time and filter that
    // the tabs apply. Items with an empty `inapp` are left out.
    std::vector<StorePurchase::StoreOffer> offers;
    for (const UserSet& set : _shopListCombinedSale.combinedsale_list)
        for (const UserItem& item : set.combinedsale_item_list)
            if (!item.inapp.empty())
                offers.push_back(StoreOfferOf(item, set.filter_type));
    // Whatever value the flow passes to `granted`, the list is loaded again, so limits and gem
    // counts follow the purchase.
    co_await _storePurchase->InitializePurchase(StorePurchase::StorePurchaseScreen::CombinedsaleShop, std::move(offers),
                                                {.granted = Guard(this, [this](bool) { ReloadCombinedsaleList(); })});
    if (_storePurchase->IsInitializeFailed())
        _storePurchase->ShowStoreUnavailable();
    // The screen fades in even if the store failed to start, since sets for gems, gold or an
    // advert do not need it. While the flow is relaying, input is not unlocked here.
    co_await _commonUIManager->FadeInAndWait();
    if (!_storePurchase->IsRelaying())
        _commonUIManager->InputOK();
}

void CombinedsaleController::ShowHeaderFooter()
{
    // After a digest the header is set up afresh, and its back goes through the history.
    SetUpHeader({});
}

void CombinedsaleController::SetUpHeader(Action onBack)
{
    _headerController->SetUpHeaderUI(
        Localize(_isMyBirthday ? LocalizeKey::MyBirthdaySceneTitle : LocalizeKey::SceneTitle),
        {.backButtonCb = std::move(onBack)});
    _footerController->FocusItem(FooterController::SelectType::Shop);
    _commonUIManager->ShowHeaderFooter();
}

void CombinedsaleController::Back()
{
    // Both conditions are needed: the last scene must be the story shop, and its parameter must
    // have been handed over to reopen it. Otherwise the header's default back applies.
    const auto before = _appSceneManager->GetLastSceneHistory();
    if (before && before->sceneName == SceneConst::Name::StoryShopScene && sceneParam.storyShopSceneParameter)
        return Navigation::StoryShop::ChangeScene(*sceneParam.storyShopSceneParameter);
    _headerController->DefaultBack();
}

// The tabs

Routine CombinedsaleController::CreateList()
{
    const bool isFiltered = !_filteredCombinedsaleCode.empty();
    // These lists choose the tab, the pictures to load and the notices. They are copies taken
    // before the pictures exist, so they are not the ones shown at the end.
    const SaleLists lists = ListsOnSale();
    SetAttentions(isFiltered);
    _tabPageScrollViewController->SelectTab(static_cast<int>(lists.FirstTab(isFiltered)), /*isForce=*/false);

    // Codes are passed on instead of sets, because `LoadImages` must find the originals in
    // `_shopListCombinedSale` and write the textures there.
    std::vector<std::string> shown;
    for (const UserSet& set : lists.all)
        shown.push_back(set.combinedsale_cd);
    co_await LoadImages(std::move(shown));
    // Each notice shows exactly when its own list is empty, so one tab can show sets while another
    // shows its notice.
    _attentionEvent->SetActive(lists.event.empty());
    _attentionResident->SetActive(lists.resident.empty());
    _attentionPersonal->SetActive(lists.personal.empty());
    // Also with nothing on sale, so that no cell of an earlier load stays under the notice.
    ShowTabs(ListsOnSale());
}

SaleLists CombinedsaleController::ListsOnSale() const
{
    // The time is read afresh on each call, so a set whose sale ends while pictures load can be
    // missing from the second result.
    return SaleLists::Of(_shopListCombinedSale.combinedsale_list, _apiRequestManager->Timestamp(),
                         _filteredCombinedsaleCode, StorePurchase::StorePurchaseFlow::IsWebPayment());
}

void CombinedsaleController::SetAttentions(bool isFiltered)
{
    // With a filter the three tabs share one text, since an empty tab then does not mean that
    // nothing of its kind is on sale.
    const auto set = [&](SceneObject& attention, const char* key) {
        attention.GetComponentInChildren<CommonText>()->SetText(
            Localize(isFiltered ? LocalizeKey::AttentionFiltered : key));
    };
    set(*_attentionEvent, LocalizeKey::EventAttentionNothing);
    set(*_attentionResident, LocalizeKey::ResidentAttentionNothing);
    set(*_attentionPersonal, LocalizeKey::PersonalAttentionNothing);
}

Routine CombinedsaleController::LoadImages(std::vector<std::string> combinedsaleCds)
{
    // One time serves the whole run, however long the pictures take to load.
    const std::int64_t now = _apiRequestManager->Timestamp();
    const auto pictures =
        _packageDataManager->FindPackage<Common::ResourceDataRequest::PackageTextureShopCombinedsale>();
    const auto cards = _packageDataManager->FindPackage<Common::ResourceDataRequest::PackageTextureCard>();
    for (const std::string& code : combinedsaleCds)
    {
        // The iterator, and the item references below, point into `_shopListCombinedSale` and are
        // used across awaits. The list must not be replaced while this routine runs.
        const auto set = std::ranges::find(_shopListCombinedSale.combinedsale_list, code, &UserSet::combinedsale_cd);
        const MstSet* mstSet = _shopCombinedsale.GetByCombinedsaleCd(code);
        // A code that is no longer in the list, or a missing picture package, skips the set. A
        // missing master record does not: the headline and the card thumbnails still load.
        if (set == _shopListCombinedSale.combinedsale_list.end() || !pictures)
            continue;
        co_await pictures->LoadHeadline([set](TexturePtr texture) { set->headline = std::move(texture); },
                                        set->combinedsale_cd);
        for (UserItem& item : set->combinedsale_item_list)
        {
            // Items have their own sale period inside the set, with the same inclusive ends and 0
            // for no end. Those outside it get no thumbnail.
            if (item.start > now || (item.end != 0 && item.end < now))
                continue;
            const auto keep = [&item](TexturePtr texture) { item.thumbnail = std::move(texture); };
            if (!item.icon_card_cd.empty())
            {
                // An item with a card code never falls back to the master's image file. Without
                // the card package it simply stays without a thumbnail.
                if (cards)
                    co_await cards->LoadThumbnail(keep, item.icon_card_cd);
            }
            else if (const MstItem* mst = mstSet ? mstSet->GetCombinedsaleItemCd(item.combinedsale_item_cd) : nullptr)
                co_await pictures->LoadThumbnail(keep, mst->image_filename);
        }
    }
}

void CombinedsaleController::ShowTabs(const SaleLists& lists)
{
    // The lists report taps through this interface, which leads to `OnClickDetails`,
    // `OnClickWatchAds`, `PlayTalk` and `OnNoteButton`.
    const Ref<ICombinedsaleShop> self(this);
    _scrollViewControllerEvent->Init(_shopCombinedsale, lists.event, self);
    _scrollViewControllerResident->Init(_shopCombinedsale, lists.resident, self);
    _scrollViewControllerPersonal->Init(_shopCombinedsale, lists.personal, self);
    for (const Ref<ScrollListViewController>& list :
         {_scrollViewControllerEvent, _scrollViewControllerResident, _scrollViewControllerPersonal})
    {
        // Whatever its state before, each list ends up active, and it is then set to position 1,
        // so a reload does not keep the old scroll position.
        list->Owner()->SetActive(false);
        list->Owner()->SetActive(true);
        if (const auto scroll = list->Owner()->GetComponentInChildren<ScrollRect>())
            scroll->SetVerticalNormalizedPosition(1);
    }
}

// Choosing and buying

void CombinedsaleController::OnClickDetails(const MstItem& mstItem, const UserItem& item, const UserSet& set)
{
    AdUtility::TrackSelectContent(mstItem.item_name, mstItem.combinedsale_item_cd);
    // Copied because the dialog's callback runs after this call has returned, when the reference
    // to `set` may no longer hold.
    const std::string filterType = set.filter_type;
    if (filterType == FilterResident || filterType == FilterPersonal)
    {
        // This dialog sells one at a time and passes back no count, so the callback supplies 1.
        // The other dialog below returns the count the player chose.
        _combinedsaleSpecialPurchaseController->Init(
            mstItem, item, filterType, _presentMst, _userStatus,
            Guard(this, [this, filterType](const MstItem& mst, const UserItem& bought) {
                OnClickPurchaseButton(mst, bought, 1, filterType);
            }));
        _combinedsaleSpecialPurchaseController->Show();
        return;
    }
    _combinedsalePurchaseController->Init(
        mstItem, item, _presentMst, _userStatus,
        Guard(this, [this, filterType](const MstItem& mst, const UserItem& bought, int count) {
            OnClickPurchaseButton(mst, bought, count, filterType);
        }));
    _combinedsalePurchaseController->Show();
}

void CombinedsaleController::OnClickPurchaseButton()
{
    Navigation::GemShop::ChangeScene();
}

void CombinedsaleController::OnClickPurchaseButton(const MstItem& mstItem, const UserItem& item, int count,
                                                   const std::string& filterType)
{
    StartRoutine(Purchase(mstItem, item, count, filterType));
}

// The arguments are taken by value, since the routine can outlive the caller's references across
// its awaits.
Routine CombinedsaleController::Purchase(MstItem mstItem, UserItem item, int count, std::string filterType)
{
    // A billing product code alone marks a set as sold for real money. The gem and gold tests
    // below are not reached for it.
    if (!item.billing_product_cd.empty())
    {
        Log::Info("Inapp = {}", item.inapp);
        Log::Info("BillingProductCd = {}", item.billing_product_cd);
        // The flow tests the sale limit and the store, and without a store (web payment) reports it as starting.
        _storePurchase->OnClickPurchaseButton(StoreOfferOf(item, filterType));
        co_return;
    }

    _commonUIManager->InputNG();
    // Gems win over gold, and a set without a price counts as paid in gems. Gem and gold prices of
    // 300 and 500 give gems, 0 and 500 give gold, and 0 and 0 give gems.
    const bool payInGems = mstItem.point_price > 0 || (mstItem.point_price == 0 && mstItem.gold_price == 0);
    if (ShowShortage(mstItem, count))
        co_return;
    co_await BuyItem(std::move(mstItem), count, payInGems);
}

bool CombinedsaleController::ShowShortage(const MstItem& mstItem, int count)
{
    // The balance is tested against the price of all pieces: at 300 gems and a count of 3, a
    // player with 899 is short and one with 900 is not. The saturating product keeps a huge total
    // from wrapping round to a small one.
    if (mstItem.point_price > 0 && _userStatus.point < SaturatingMultiply(mstItem.point_price, std::int64_t{count}))
    {
        _textModalController->ShowMessageTwoButton(
            ModalSize::Small, Localize(ItemKey::NotEnoughGemModalTitle),
            _languageManager->Format(ItemKey::NotEnoughGemModalMessage, mstItem.point_price, _userStatus.point),
            Localize(ItemKey::NotEnoughGemModalPositive), Localize(ItemKey::NotEnoughGemModalNegative),
            [] { Navigation::GemShop::ChangeScene(); });
        return true;
    }
    // Gold is tested only if there is no gem price, matching the currency that `Purchase` picks. A
    // free set needs 0 gold, so it passes even with an empty purse.
    if (mstItem.point_price < 1 && _userStatus.gold < SaturatingMultiply(mstItem.gold_price, std::int64_t{count}))
    {
        _textModalController->ShowMessageTwoButton(
            ModalSize::Small, Localize(ItemKey::NotEnoughGoldModalTitle),
            _languageManager->Format(ItemKey::NotEnoughGoldModalMessage, mstItem.gold_price, _userStatus.gold),
            Localize(ItemKey::NotEnoughGoldModalPositive), Localize(ItemKey::NotEnoughGoldModalNegative),
            [] { Navigation::Minigame::ChangeScene(); });
        return true;
    }
    return false;
}

Routine CombinedsaleController::BuyItem(MstItem mstItem, int count, bool payInGems)
{
    BuyRequest request;
    co_await request.Request(mstItem.shop_item_cd, count,
                             payInGems ? BuyRequest::BuyTypeCode::UsePoint : BuyRequest::BuyTypeCode::UseGold,
                             BuyRequest::BuyClosetFlgCode::Normal);
    // A recoverable error is asked for first, because it carries the status that `OnBuyError`
    // sorts by. Any other failure ends the routine without a message from here.
    if (request.IsRecoverable())
        co_return OnBuyError(request.RecoverableError().status, request.ErrorMessage());
    if (!request.IsSucceeded())
        co_return;

    // The list is reloaded through the callback given to the finish dialog, not directly here, so
    // the result can be shown before the screen goes dark.
    _combinedsaleFinishController->Show(mstItem, count, _apiRequestManager->Get<Api::ShopBuyItem>(),
                                        Bind(this, &Self::ReloadCombinedsaleList));
    AdUtility::TrackBuyContent(mstItem.item_name, mstItem.combinedsale_item_cd);
    AdUtility::TrackSpendVirtualCurrency(mstItem.item_name, payInGems ? "Gem" : "Gold",
                                         static_cast<int>(payInGems ? mstItem.point_price : mstItem.gold_price));
}

void CombinedsaleController::OnBuyError(const std::string& status, const std::string& message)
{
    // These two statuses open the shop afresh without the present scene parameter, so the cells
    // are built from new data.
    if (status == "1401" || status == "1402")
        return ShowMessage(Localize(LocalizeKey::NotSaleError), ItemKey::ErrorModalTitle,
                           [] { Navigation::Combinedsale::ChangeScene({}); });
    // Here the server's own text is shown and the player is sent to My Page. Other statuses show
    // their text and leave the player in the shop.
    if (status == "3802")
        return ShowMessage(message, ItemKey::ErrorModalTitle, [] { Navigation::MyPage::ChangeScene(); });
    ShowMessage(message, ItemKey::ErrorModalTitle);
}

// Free sets, after an advert

void CombinedsaleController::RegisterAdvertHandlers()
{
    // The events belong to the rewarded advert and not to this screen, so they are reset before
    // this screen adds its handlers. A handler left from before could otherwise answer the same
    // advert.
    AdUtility::ResetOnRewardedAdEvent();
    AdUtility::RewardedAd().onRewardedAdFailedToDisplayEvent.Add(this, Bind(this, &Self::OnRewardedAdFailedToDisplay));
    AdUtility::RewardedAd().onRewardedAdDisplayedEvent.Add(this, Bind(this, &Self::OnRewardedAdDisplayed));
    AdUtility::RewardedAd().onRewardedAdReceivedRewardEvent.Add(this, Bind(this, &Self::OnRewardedAdReceivedReward));
}

void CombinedsaleController::OnClickWatchAds(const MstItem& mstItem, const UserItem& item, const UserSet& set)
{
    // The advert's events carry only strings, so the choice is kept here until the reward arrives.
    // A later tap overwrites it.
    _combinedsaleItemMst = mstItem;
    _combinedsaleItem = item;
    _combinedsale = set;
    if (!AdUtility::IsRewardedAdReady())
        return ShowAdvertError(Localize(LocalizeKey::RewardedAdErrorAdNotReady));
    // Music stops only once an advert is ready. The reward and the failure handler each bring it
    // back, so a new way for the advert to end must do so too.
    _systemSoundManager->StopBgm(/*stopImmidiately=*/true);
    _systemSoundManager->StopVoice();
    AdUtility::TrackADCombinedSale();
    AdUtility::ShowRewardedAd();
}

void CombinedsaleController::OnRewardedAdReceivedReward(const std::string& adUnitId, const std::string& reward,
                                                        const std::string& adInfo)
{
    Log::Info("OnRewardedAdReceivedRewardEvent : {} : {} : {}", adUnitId, reward, adInfo);
    _systemSoundManager->RestoreBgm();
    // The reward leads into the ordinary purchase with a count of 1. A set without a price passes
    // the shortage test there and is requested as a gem purchase.
    OnClickPurchaseButton(_combinedsaleItemMst, _combinedsaleItem, 1, _combinedsale.filter_type);
}

void CombinedsaleController::OnRewardedAdFailedToDisplay(const std::string& adUnitId, int errorCode)
{
    Log::Info("OnRewardedAdFailedToDisplayEvent : {} : {}", adUnitId, errorCode);
    _systemSoundManager->RestoreBgm();
    ShowAdvertError(Common::Advertising::AdErrorMessage(errorCode));
}

void CombinedsaleController::OnRewardedAdDisplayed(const std::string& adUnitId)
{
    Log::Info("OnRewardedAdDisplayedEvent : {}", adUnitId);
}

void CombinedsaleController::ShowAdvertError(const std::string& message)
{
    _textModalController->ShowMessageOneButton(ModalSize::Small, Localize(LocalizeKey::RewardedAdErrorTitle), message,
                                               Localize(LocalizeKey::Decide));
}

// Afterwards

void CombinedsaleController::ReloadCombinedsaleList()
{
    StartRoutine(Reload());
}

Routine CombinedsaleController::Reload()
{
    // Input is locked and the screen dark before the data is replaced, so the player cannot tap a
    // cell that still shows the old lists.
    _commonUIManager->InputNG();
    co_await _commonUIManager->FadeOutAndWait();
    co_await StartRequestAPI();
    if (!isLoaded)
        co_return; // The error notice takes over, with the screen dark.
    // The displays were set up in `Init` and only need new values here. The store and the advert
    // handlers are not set up again either.
    ShowPoints();
    co_await CreateList();
    co_await _commonUIManager->FadeInAndWait();
    _commonUIManager->InputOK();
}

void CombinedsaleController::ShowPoints()
{
    _freeGemDisplay->UpdatePointValue(_userStatus.point_free);
    _paidGemDisplay->UpdatePointValue(_userStatus.point_purchased);
}

void CombinedsaleController::PlayTalk(const std::string& ticketCd)
{
    StartRoutine(PlayDigest(ticketCd));
}

Routine CombinedsaleController::PlayDigest(std::string ticketCd)
{
    co_await _commonUIManager->FadeOutAndWait();
    const auto player = Instantiate(_commonStoryPlayer);
    player->SetSkipButtonType(SkipButtonType::Skip);
    // The player gets this one action for both of its callbacks, so the screen, header and music
    // come back whichever of them it calls.
    const Action back = Guard(this, [this] {
        _commonUIManager->FadeIn();
        ShowHeaderFooter();
        _systemSoundManager->RestoreBgm();
    });
    player->Play(std::move(ticketCd), Owner(), back, back);
}

void CombinedsaleController::OnNoteButton()
{
    _textModalController->ShowMessageOneButton(
        ModalSize::Middle, Localize(LocalizeKey::NoteModalTitle), Localize(LocalizeKey::NoteModalMessage),
        Localize(LocalizeKey::PositiveButton), {}, {.alignment = TextAnchor::UpperLeft});
}

// The title is a key that is looked up here, while the message must already be finished text, as
// it can come straight from the server.
void CombinedsaleController::ShowMessage(const std::string& message, std::string_view titleKey, Action follow)
{
    _textModalController->ShowMessageOneButton(ModalSize::Small, Localize(titleKey), message,
                                               Localize(LocalizeKey::PositiveButton), std::move(follow));
}

std::string CombinedsaleController::Localize(std::string_view key) const
{
    return _languageManager->LocalizeText(key);
}

}

/*
 * Refreshes the player's stamina, items, shop offer and advert data, then picks the recovery
 * dialog's mode from them. An Initialize call stores the callbacks and wires the button and
 * adverts; after that Open runs Request and hands the dialog a context bound to RecoverStatus and
 * CancelStatus. Those two end the round: the first requests again and reports to the owner, the
 * second only calls the owner's cancel callback. The status field spans the whole round, and
 * hasData tells Open whether the last Request got through.
 */
#include "App/Minigame/StaminaRecoverController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/MinigameRequests.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/StaminaRecoverModal/StaminaRecoverModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"

namespace App::Minigame
{

using Common::ResourceDataRequest::PackageTextureItem;
using Common::Tutorial::FirstTutorialType;
namespace AdUtility = Common::Advertising::AdUtility;

namespace
{

// An owned entry with use_end of 1 or more is judged by its own window alone, and the master is
// not consulted. Both ends are inclusive: with use_start 100 and use_end 200, a now of 200 passes
// and 201 fails. With use_end 0 the master decides, so a master of use_start 0 and use_end 200
// accepts everything up to 200.
bool IsUsable(const Api::ItemMst::Item& master, const Api::ItemList::Item& owned, std::int64_t now)
{
    if (owned.use_end >= 1)
        return owned.use_start <= now && now <= owned.use_end;
    return (master.use_start == 0 || now >= master.use_start) && (master.use_end == 0 || now <= master.use_end);
}

// The parameters are taken by value so that the coroutine keeps its own copies while it is
// suspended. With no package the slot behind into stays null, and the caller carries on without a
// picture.
Routine LoadThumbnail(Ref<PackageTextureItem> package, std::shared_ptr<TexturePtr> into, std::string filename)
{
    if (package)
        co_await package->LoadThumbnail([into](TexturePtr texture) { *into = std::move(texture); }, filename);
}

}

// An entry is dropped when it has no master, belongs to another category, has a count of zero or
// lies outside its window. The categories are the caller's, so the same filter serves both kinds
// of stamina.
UsableItems FindUsableItems(const Api::ItemMst& itemMst, const Api::ItemList& itemList,
                            const std::vector<std::string>& categories, std::int64_t now)
{
    UsableItems usable;
    for (const Api::ItemList::Item& owned : itemList.item_list)
    {
        const Api::ItemMst::Item* master = itemMst.GetByItemCd(owned.item_cd);
        if (!master || std::ranges::find(categories, master->category_cd) == categories.end())
            continue;
        if (owned.item_count > 0 && IsUsable(*master, owned, now))
        {
            // The two lists grow together, so index n in one belongs to index n in the other; Open
            // pairs them by that index. They hold copies, which outlive the response objects they
            // came from.
            usable.masters.push_back(*master);
            usable.owned.push_back(owned);
        }
    }
    return usable;
}

StaminaRecoverController::StaminaRecoverController()
    : kind{false, Common::Const::StaminaRecoverShopItemCd, {"nml_stamina_p_001", "nml_stamina_p_002"}}
{
}

PartyStaminaRecoverController::PartyStaminaRecoverController()
    : StaminaRecoverController(Kind{true, Common::Const::PartyStaminaRecoverShopItemCd, {"nml_party_stamina_p_001"}})
{
}

// The button goes through the advert tutorial first, while a direct call to OpenStaminaRecover
// skips it. Any status left from an earlier round is reset to Idle.
void StaminaRecoverController::Initialize(Action recover, Action cancel, bool gotoShop)
{
    status = Status::Idle;
    recoverCallback = std::move(recover);
    cancelCallback = std::move(cancel);
    isEnableGotoShop = gotoShop;
    SubscribeAdverts();
    if (StaminaRecoverButton)
        StaminaRecoverButton->onClick.Add(this, Guard(this, [this] { StartRoutine(CheckTutorialAdvertisement()); }));
}

// Differs from Initialize in three ways: it keeps the event code that Request sends, its recover
// callback takes the new party stamina, and its button opens the dialog without the advert
// tutorial. Which request is sent depends on kind.isParty and not on which of the two initializers
// was called.
void StaminaRecoverController::InitializeParty(std::string partyEventCd, std::function<void(int)> recover,
                                               Action cancel, bool gotoShop)
{
    status = Status::Idle;
    eventCd = std::move(partyEventCd);
    partyRecoverCallback = std::move(recover);
    cancelCallback = std::move(cancel);
    isEnableGotoShop = gotoShop;
    SubscribeAdverts();
    if (StaminaRecoverButton)
        StaminaRecoverButton->onClick.Add(this, Guard(this, [this] { OpenStaminaRecover(false); }));
}

void StaminaRecoverController::SubscribeAdverts()
{
    // Only the controller set up last hears the adverts.
    AdUtility::ResetOnRewardedAdEvent();
    AdUtility::RewardedAdEvents& adverts = AdUtility::RewardedAd();
    // The handlers hold a copy of the dialog reference as it is now, so
    // staminaRecoverModalController has to be assigned before either initializer runs. A dialog
    // assigned later would not hear the adverts through them.
    const auto dialog = staminaRecoverModalController;
    adverts.onRewardedAdDisplayedEvent.Add(this, Guard(this, [dialog](const std::string& id) {
                                               if (dialog)
                                                   dialog->OnRewardedAdDisplayedEvent(id);
                                           }));
    adverts.onRewardedAdFailedToDisplayEvent.Add(this, Guard(this, [dialog](const std::string& id, int code) {
                                                     if (dialog)
                                                         dialog->OnRewardedAdFailedToDisplayEvent(id, code);
                                                 }));
    adverts.onRewardedAdReceivedRewardEvent.Add(
        this, Guard(this, [dialog](const std::string& id, const std::string& reward, const std::string& info) {
            if (dialog)
                dialog->OnRewardedAdReceivedRewardEvent(id, reward, info);
        }));
}

void StaminaRecoverController::OpenStaminaRecover(bool isPlayMinigame)
{
    commonUIManager->InputNG();
    StartRoutine(Open(isPlayMinigame));
}

// Bound into the dialog's context as its recover action. Input is locked here, and Refresh unlocks
// it once the owner has been told.
void StaminaRecoverController::RecoverStatus()
{
    commonUIManager->InputNG();
    StartRoutine(Refresh());
}

// Also called by Open itself when there is nothing to offer, so the owner gets its cancel callback
// even if no dialog was shown. Returning status to Idle is what lets the next Open through.
void StaminaRecoverController::CancelStatus()
{
    if (cancelCallback)
        cancelCallback();
    commonUIManager->InputOK();
    status = Status::Idle;
}

// Sends the status request for this kind, then copies what the dialog needs out of the API manager
// into the fields. A failure leaves early with hasData false and the fields as the previous
// request left them.
Routine StaminaRecoverController::Request()
{
    hasData = false;
    bool succeeded = false;
    if (kind.isParty)
    {
        Api::PartyStaminaRecoverRequest request;
        co_await request.Request(eventCd);
        succeeded = request.IsSucceeded();
    }
    else
    {
        Api::StaminaRecoverRequest request;
        co_await request.Request();
        succeeded = request.IsSucceeded();
    }
    if (!succeeded)
        co_return; // The error notice takes over, and nothing is read.

    const auto shopItems = apiRequestManager->Get<Api::ShopItem>(Api::MasterApi::ShopItem);
    const Api::ShopItem::Item* shopItem = shopItems.GetByShopItemCd(kind.shopItemCd);
    // The pointer leads into the local shopItems, so the record itself is copied. An empty
    // optional means that the shop does not list this kind's item, and Open reads it that way.
    shopItemInfo = shopItem ? std::optional(*shopItem) : std::nullopt;
    const auto itemMst = apiRequestManager->Get<Api::ItemMst>();
    const auto itemList = apiRequestManager->Get<Api::ItemList>();
    const auto limits = apiRequestManager->Get<Api::ShopGetLimitItem>();
    userStatus = apiRequestManager->Get<Api::UserStatus>();
    userEventStatus = apiRequestManager->Get<Api::UserEventStatus>();
    if (kind.isParty)
        partyUserStatus = apiRequestManager->Get<Api::PartyUserStatus>();
    adNetworkAppLovinMst = apiRequestManager->Get<Api::AdNetworkAppLovinMst>();
    adNetworkGet = apiRequestManager->Get<Api::AdNetworkGet>();
    const std::int64_t now = apiRequestManager->Timestamp();

    UsableItems usable = FindUsableItems(itemMst, itemList, kind.categories, now);
    useTargetListOfItemMst = std::move(usable.masters);
    useTargetListOfItemList = std::move(usable.owned);

    // One texture is pushed for each master, a null one if nothing was loaded, so this list keeps
    // the same indexes as the two item lists.
    staminaItemThumbnailTextureList.clear();
    const auto package = packageDataManager->FindPackage<PackageTextureItem>();
    for (const Api::ItemMst::Item& master : useTargetListOfItemMst)
    {
        auto texture = std::make_shared<TexturePtr>();
        co_await LoadThumbnail(package, texture, master.image_filename);
        staminaItemThumbnailTextureList.push_back(*texture);
    }

    // Without the shop's record only the items can be offered.
    if (shopItemInfo)
    {
        // The gem picture is loaded only when the balance covers the price, because otherwise Open
        // does not reach the purchase dialog. With a price of 50, a balance of 50 loads it and 49
        // does not. It is kept in a field, so later requests reuse it.
        if (userStatus.point >= shopItemInfo->point_price && !diaThumbnailTexture)
        {
            auto texture = std::make_shared<TexturePtr>();
            co_await LoadThumbnail(package, texture, Common::Const::GetThumbnailName("freegem_001"));
            diaThumbnailTexture = *texture;
        }
        // An item without a master still gets a purchase row, built on a default record.
        const Api::ItemMst::Item* master = itemMst.GetByItemCd(shopItemInfo->item_cd);
        purchaseShopItem =
            CommonUI::BuyItemModal::PurchaseShopItem({.itemOfShopItem = *shopItemInfo,
                                                      .itemOfItemMst = master ? *master : Api::ItemMst::Item{},
                                                      .itemOfItemList = itemList.GetByItemCd(shopItemInfo->item_cd),
                                                      .itemOfShopLimitItem = limits.GetByShopItemCd(kind.shopItemCd),
                                                      .user = {userStatus, userEventStatus},
                                                      .timestamp = now,
                                                      .itemShopShortHeight = 220,
                                                      .itemShopLongHeight = 310});
        purchaseShopItem.thumbnailTexture = diaThumbnailTexture;
    }
    // Set last, after the final await, so that it is true only when every field above has been
    // filled.
    hasData = true;
}

// The mode follows from the number of usable stacks: two or more give a choice, one gives its use
// dialog, and none leads to the purchase. With a price of 50 and no stacks, a balance of 50 opens
// the purchase, while 30 gives the shortage dialog, or a cancel if the shop may not be offered.
Routine StaminaRecoverController::Open(bool isPlayMinigame)
{
    if (status == Status::Run)
    {
        Log::Info("StaminaRecoverControllerが既に実行中のため無視されます");
        co_return;
    }
    // Run outlasts this routine once a dialog is up. It goes back to Idle through Refresh or
    // CancelStatus, and until then another Open is ignored.
    status = Status::Run;
    commonUIManager->InputNG();
    co_await Request();
    commonUIManager->InputOK();
    if (!hasData)
    {
        // The notice of the failed request is the answer; nothing is offered.
        status = Status::Idle;
        co_return;
    }

    // The context carries copies of the records and both ways out of the dialog. It is moved into
    // whichever mode is chosen, which works because just one branch runs.
    StaminaRecoverContext context{userStatus,
                                  partyUserStatus,
                                  adNetworkAppLovinMst,
                                  adNetworkGet,
                                  Bind(this, &StaminaRecoverController::RecoverStatus),
                                  Bind(this, &StaminaRecoverController::CancelStatus),
                                  isPlayMinigame};
    std::vector<CommonUI::ItemDialog::ItemStack> stacks;
    for (std::size_t index = 0; index < useTargetListOfItemList.size(); ++index)
        if (useTargetListOfItemList[index].item_count > 0)
            stacks.push_back(
                {useTargetListOfItemMst[index], useTargetListOfItemList[index],
                 index < staminaItemThumbnailTextureList.size() ? staminaItemThumbnailTextureList[index] : nullptr});
    if (stacks.size() >= 2)
        staminaRecoverModalController->ConsumeUseSelectModalInit(std::move(stacks), std::move(context));
    else if (stacks.size() == 1)
        staminaRecoverModalController->ConsumeUseModalInit(stacks.front(), std::move(context));
    else if (!shopItemInfo)
    {
        CancelStatus();
        co_return;
    }
    else if (userStatus.point < shopItemInfo->point_price)
    {
        // Where the owner does not allow the way to the shop, a shortage counts as a cancel and no
        // dialog appears.
        if (!isEnableGotoShop)
        {
            CancelStatus();
            co_return;
        }
        // This mode shows itself.
        staminaRecoverModalController->ErrorNotEnoughPointModalInit(shopItemInfo->point_price, userStatus.point,
                                                                    std::move(context));
        co_return;
    }
    else
        staminaRecoverModalController->ConsumeBuyModalInit(purchaseShopItem, std::move(context));
    staminaRecoverModalController->Show();
}

// Requests again so that the owner sees the state after the recovery. The party's owner receives
// the new value as an argument; the other callback takes none. Status turns Idle only after the
// callback has returned.
Routine StaminaRecoverController::Refresh()
{
    co_await Request();
    if (kind.isParty)
    {
        if (partyRecoverCallback)
            partyRecoverCallback(partyUserStatus.party_stamina_point);
    }
    else if (recoverCallback)
        recoverCallback();
    commonUIManager->InputOK();
    status = Status::Idle;
}

// IsWillShow is asked after ShowCheck has finished. If the explanation is not due, or no modal is
// assigned, the recovery dialog opens at once. Otherwise the chain is the modal, saving that it
// was seen, the web page, and then the recovery dialog.
Routine StaminaRecoverController::CheckTutorialAdvertisement()
{
    auto& tutorials = Resolve<Common::Tutorial::TutorialFirstInfoManager>();
    co_await tutorials.ShowCheck(FirstTutorialType::Advertisement);
    if (!tutorials.IsWillShow() || !tutorialInfoModal)
    {
        OpenStaminaRecover(false);
        co_return;
    }
    co_await tutorialInfoModal->Init();
    tutorialInfoModal->SetUpToShow({.title = languageManager->LocalizeText("ADVERTISEMENT_TUTORIAL_MODAL_TITLE"),
                                    .text = languageManager->LocalizeText("ADVERTISEMENT_TUTORIAL_INFO_MODAL_MESSAGE"),
                                    .charaCd = AdvertisementTutorialInfoModalCharaCd,
                                    .voiceCd = AdvertisementTutorialInfoModalVoiceCd},
                                   Guard(this, [this] {
                                       // The lock covers the time that Save takes;
                                       // ShowAdvertTutorialWebView releases it when Save calls
                                       // back.
                                       commonUIManager->InputNG();
                                       Resolve<Common::Tutorial::TutorialFirstInfoManager>().Save(
                                           FirstTutorialType::Advertisement,
                                           Guard(this, [this] { ShowAdvertTutorialWebView(); }));
                                   }));
}

// The address is the localized format string filled with the configured site. The callback given
// to Initialize opens the recovery dialog, so this step leads back into the normal flow.
void StaminaRecoverController::ShowAdvertTutorialWebView()
{
    commonUIManager->InputOK();
    const std::string url = languageManager->Format("TUTORIAL_ADVERTISEMENT_URL",
                                                    Resolve<Vestra::HTTPCommunication::WWWClientConf>().webviewSiteUrl);
    basicWebViewModal->Initialize(url, languageManager->LocalizeText("ADVERTISEMENT_TUTORIAL_MODAL_TITLE"),
                                  Guard(this, [this] { OpenStaminaRecover(false); }));
    basicWebViewModal->Show();
}

}

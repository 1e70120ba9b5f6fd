/*
 * Opens item, shop, avatar and stamina dialogs for a logged-in player and records how they call
 * back. An opener first has Load refresh the client's data from the server, then builds the
 * dialog's input from that data, places the dialog and waits for it to settle. StackOf and OfferOf
 * do the building, and they read what the last Load left behind. The callbacks share one Outcome,
 * whose calls pile up in order over every dialog this object opens, so a second dialog's entries
 * follow the first one's.
 */
#include "tools/playtest/ItemDialogs.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/ItemRequests.h"
#include "App/Common/Api/Request/MinigameRequests.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/CommonUI/OwnedItem/ItemBoxListViewCell.h"
#include "App/CommonUI/UseItemModal/UseItemModalController.h"
#include "tools/playtest/EventBonuses.h"

namespace Playtest
{

using namespace App;
using CommonUI::ItemDialog::ItemStack;
using EventBonuses::Await;

namespace
{

ApiRequestManager& Broker()
{
    return Resolve<ApiRequestManager>();
}

// The user status and the character master must both be loaded, and the status must name a
// character in that master: the lookup's result is dereferenced at once.
Api::CharaMst::Chara Partner()
{
    const auto charas = Broker().Get<Api::CharaMst>();
    return *charas.GetByCharaCd(Broker().Get<Api::UserStatus>().chara_cd);
}

// The advert events belong to AdUtility and not to the dialog, so each dialog has to be bound to
// them by hand. Recover does it before the dialog is shown, so that no advert can start unheard.
void ForwardAdverts(const Ref<StaminaRecoverModalController>& dialog)
{
    AdUtility::ResetOnRewardedAdEvent();
    AdUtility::RewardedAdEvents& adverts = AdUtility::RewardedAd();
    adverts.onRewardedAdDisplayedEvent.Add(Bind(dialog, &StaminaRecoverModalController::OnRewardedAdDisplayedEvent));
    adverts.onRewardedAdFailedToDisplayEvent.Add(
        Bind(dialog, &StaminaRecoverModalController::OnRewardedAdFailedToDisplayEvent));
    adverts.onRewardedAdReceivedRewardEvent.Add(
        Bind(dialog, &StaminaRecoverModalController::OnRewardedAdReceivedRewardEvent));
}

}

ItemDialogs::ItemDialogs(Player& player) : player(player)
{
    player.LogIn();
    // ThumbnailOf looks for the item texture package without loading it, so it has to be in place
    // before the first StackOf.
    Await(player, Resolve<PackageDataManager>().LoadPackageCoroutine({Package::TextureItem, Package::VoiceCommon},
                                                                     {.autoRegisterVoices = true}));
}

void ItemDialogs::ListItems()
{
    using CommonUI::OwnedItem::ItemBoxListViewController;

    Load(Api::ItemBoxRequest().Request());
    const ItemBoxUserData user(Broker().Get<Api::UserStatus>(), Broker().Get<Api::UserEventStatus>(),
                               Broker().Timestamp(), Partner().love_p_max);
    // Captures the shared pointer and not this, so the outcome stays alive for as long as a row
    // can still call back.
    const auto note = [outcome = outcome](const ItemBoxUserItem& item) {
        outcome->calls.push_back(item.itemOfItemMst.item_cd);
    };
    std::vector<ItemBoxUserItem> rows;
    for (const Api::ItemList::Item& owned : Broker().Get<Api::ItemList>().item_list)
    {
        const ItemStack stack = StackOf(owned.item_cd);
        // Both of the row's callbacks are the same note, so the outcome tells which item was
        // pressed but not which of its buttons.
        rows.emplace_back(owned, stack.itemOfItemMst, user, note, note).thumbnailTexture = stack.thumbnailTexture;
    }
    const Node layer =
        Theme::Layer(SortOrder::ScreenOverlay)
            .Add(Theme::ScreenArea({.header = false, .footer = false}).Add(ItemBoxListViewController::Make()));
    player.Place<ItemBoxListViewController>(layer)->SetData(std::move(rows));
    player.Settle();
}

void ItemDialogs::Use(const std::string& itemCd)
{
    // The item list has to be fresh before StackOf reads the owned entry from it.
    Load(Api::ItemBoxRequest().Request());
    const ItemStack stack = StackOf(itemCd);
    const auto dialog = player.Place<UseItemModalController>(UseItemModalController::Make());
    // Notes the call like the others, but also keeps the result, which Note has no room for.
    const auto finish = [outcome = outcome](CommonUI::UseItemModal::UseItemResult result) {
        outcome->calls.emplace_back("finish");
        outcome->useResult = std::move(result);
    };
    // The item's category decides. Only the consuming dialog gets callbacks; the transition dialog
    // is given none, so opening it leaves the outcome as it was.
    if (ItemBoxConfig::ItemEffectTarget.contains(stack.itemOfItemMst.category_cd))
        dialog->ConsumeModalInit(
            stack, {Broker().Get<Api::UserStatus>(), Broker().Get<Api::UserEventStatus>(), Partner().love_p_max},
            {finish, Note("cancel"), Note("error")});
    else
        dialog->TransitionModalInit(stack);
    dialog->Show();
    player.Settle();
}

void ItemDialogs::Buy(const std::string& shopItemCd)
{
    Load(Api::ItemShopRequest().Request());
    const auto dialog = player.Place<ConfirmShopBuyItemModalController>(ConfirmShopBuyItemModalController::Make());
    // The dialog hands over the bought item, which is dropped here: the outcome only says that the
    // purchase finished.
    dialog->Init(OfferOf(shopItemCd),
                 {[finish = Note("finish")](const Api::ShopBuyItem&) { finish(); }, Note("cancel"), Note("error")});
    dialog->Show();
    player.Settle();
}

Ref<BuyAvatarModalController> ItemDialogs::BuyAvatar(const std::string& avatarItemCd, bool waitAfterBuying)
{
    Load(Api::MyAvatarShopRequest().Request());
    const auto avatars = Broker().Get<Api::AvatarMst>();
    // The list has an entry for each copy owned, so two entries with this code give 2, and an
    // avatar the player lacks gives 0.
    const auto copies = std::ranges::count(Broker().Get<Api::AvatarList>().have_avatar_list, avatarItemCd,
                                           &Api::AvatarList::AvatarInfo::avatar_item_cd);
    const auto dialog = player.Place<BuyAvatarModalController>(BuyAvatarModalController::Make());
    // Open is a routine and has to be awaited, where the other dialogs are set up by an Init call
    // and then shown.
    Await(player, dialog->Open({.avatar = *avatars.GetByAvatarItemCd(avatarItemCd),
                                .shopItem = Broker().Get<Api::ShopItem>(Api::MasterApi::ShopItem),
                                .userStatus = Broker().Get<Api::UserStatus>(),
                                .chara = Partner(),
                                .onSuccess = [bought = Note("bought")](auto&, const auto&) { bought(); },
                                .positiveButtonText = "前往換裝",
                                .positiveAction = Note("dress"),
                                .userAvatarCount = static_cast<int>(copies),
                                .waitAfterBuying = waitAfterBuying}));
    player.Settle();
    return dialog;
}

// The number of items picks the dialog: two or more give a choice, one is offered directly, and
// none leads to buying with gems.
void ItemDialogs::Recover(Stamina stamina, const std::vector<std::string>& itemCds)
{
    const bool isParty = stamina == Stamina::Party;
    Load(isParty ? Api::PartyStaminaRecoverRequest().Request("event_1") : Api::StaminaRecoverRequest().Request());
    const StaminaRecoverContext context{Broker().Get<Api::UserStatus>(),
                                        Broker().Get<Api::PartyUserStatus>(),
                                        Broker().Get<Api::AdNetworkAppLovinMst>(),
                                        Broker().Get<Api::AdNetworkGet>(),
                                        Note("finish"),
                                        Note("cancel")};
    // Both kinds are placed as a StaminaRecoverModalController, so the rest of the method need not
    // know which one it has.
    const auto dialog = player.Place<StaminaRecoverModalController>(isParty ? PartyStaminaRecoverModalController::Make()
                                                                            : StaminaRecoverModalController::Make());
    ForwardAdverts(dialog);

    std::vector<ItemStack> stacks;
    for (const std::string& itemCd : itemCds)
        stacks.push_back(StackOf(itemCd));
    // Built even when items are given, so the shop must list this entry in every case.
    PurchaseShopItem offer = OfferOf(isParty ? Const::PartyStaminaRecoverShopItemCd : Const::StaminaRecoverShopItemCd);
    // The purchase is pictured by what it costs and not by what it brings, so this replaces the
    // thumbnail that OfferOf set.
    offer.thumbnailTexture = StackOf("freegem_001_001").thumbnailTexture;
    if (stacks.size() > 1)
        dialog->ConsumeUseSelectModalInit(stacks, context);
    else if (stacks.size() == 1)
        dialog->ConsumeUseModalInit(stacks.front(), context);
    else if (context.userStatus.point < offer.Price())
        dialog->ErrorNotEnoughPointModalInit(offer.Price(), context.userStatus.point, context);
    else
        dialog->ConsumeBuyModalInit(offer, context);
    dialog->Show();
    player.Settle();
}

// The picker's rows count from zero, so a count of 3 taps Picker/2. The count must be at least 1.
// The last wait makes sure that the dialog is back before the caller taps on.
void ItemDialogs::PickCount(int count)
{
    player.Tap("Count");
    player.Tap(fmt::format("Picker/{}", count - 1));
    player.Tap("ListPicker/Close");
    player.UntilControl("Count");
}

// Makes the closet exactly as large as the number of avatars owned, so that not one more fits.
// Only the server's player changes; the client learns of it from a later request, such as the one
// BuyAvatar makes.
void ItemDialogs::FillCloset()
{
    player.server.Edit(
        [](Sandbox::Call& call) { call.player.closetSize = static_cast<int>(call.player.avatars.size()); });
}

void ItemDialogs::Load(Routine request)
{
    // Without this a dialog could be built from answers cached before the server's player was
    // edited.
    Broker().AllRemoveCache();
    Await(player, std::move(request));
}

// The action owns its text and a share of the outcome, so a dialog may call it after this object
// has gone.
Action ItemDialogs::Note(std::string call) const
{
    return [outcome = outcome, call = std::move(call)] { outcome->calls.push_back(call); };
}

TexturePtr ItemDialogs::ThumbnailOf(const Api::ItemMst::Item& item)
{
    using Common::ResourceDataRequest::PackageTextureItem;

    TexturePtr texture;
    // The routine writes into the local texture, so it must have finished before the method
    // returns.
    Await(player, Resolve<PackageDataManager>().FindPackage<PackageTextureItem>()->LoadTexture(
                      texture, PackageTextureItem::GetThumbnailPath(item.image_filename)));
    return texture;
}

// The code must be in the item master, but the player need not own the item: an empty list entry
// then takes the place of the owned one.
ItemStack ItemDialogs::StackOf(const std::string& itemCd)
{
    const auto masters = Broker().Get<Api::ItemMst>();
    const auto items = Broker().Get<Api::ItemList>();
    const Api::ItemMst::Item& master = *masters.GetByItemCd(itemCd);
    return {master, items.IsExistByItemCd(itemCd) ? *items.GetByItemCd(itemCd) : Api::ItemList::Item(),
            ThumbnailOf(master)};
}

PurchaseShopItem ItemDialogs::OfferOf(const std::string& shopItemCd)
{
    const auto shop = Broker().Get<Api::ShopItem>(Api::MasterApi::ShopItem);
    const auto limits = Broker().Get<Api::ShopGetLimitItem>();
    // The item must be on sale, as the entry is dereferenced here. The purchase limit below is
    // passed on just as the lookup returns it.
    const Api::ShopItem::Item& onSale = *shop.GetByShopItemCd(shopItemCd);
    const ItemStack stack = StackOf(onSale.item_cd);
    PurchaseShopItem offer({.itemOfShopItem = onSale,
                            .itemOfItemMst = stack.itemOfItemMst,
                            .itemOfItemList = &stack.itemOfItemList,
                            .itemOfShopLimitItem = limits.GetByShopItemCd(shopItemCd),
                            .user = {Broker().Get<Api::UserStatus>(), Broker().Get<Api::UserEventStatus>()},
                            .timestamp = Broker().Timestamp()});
    offer.thumbnailTexture = stack.thumbnailTexture;
    return offer;
}

}

/*
 * Runs the confirmation of a shop purchase, from the first display to the request and its outcome.
 * Init stores the item, options and count, and SetupConfirmation builds the buttons, balances and
 * expected changes from them. The positive button leads to Purchase, which checks the balance
 * locally, sends the request, and then shows either an error or the completion dialog. These
 * stored members are the shared state of all the steps, so they must stay unchanged while a
 * purchase is under way.
 */
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/Shop.h"

namespace App::CommonUI::BuyItemModal
{

using namespace ItemShopConfig;

namespace
{

// Gives the current value that SetupChanges uses as its starting point. Most effects map to one
// field of the user status; the two that leave the switch are counted as items.
std::int64_t ValueBefore(ItemEffectType effect, const PurchaseShopItem& item)
{
    const PurchaseUserStatus& user = item.purchaseUserStatus;
    switch (effect)
    {
    case ItemEffectType::RemainTickets: return user.userStatus.remain_tickets;
    case ItemEffectType::StaminaPoint: return user.userStatus.stamina_point;
    case ItemEffectType::MinigamePoint: return user.userStatus.minigame_p;
    case ItemEffectType::LovePA: return user.userStatus.love_p_a;
    case ItemEffectType::LovePB: return user.userStatus.love_p_b;
    case ItemEffectType::RoomAvatarMax: return user.userStatus.room_avatar_max;
    case ItemEffectType::RoomCoordinateMax: return user.userStatus.room_coordinate_max;
    case ItemEffectType::MinigamePointScenario: return user.ScenarioEventParameter();
    case ItemEffectType::PartyStaminaPoint: return user.PartyStaminaPoint();
    case ItemEffectType::UserItemCount:
    case ItemEffectType::GachaTicket: break;
    }
    // Collect items have their own counter, kept with the purchase status; other items use the
    // number the player owns.
    return item.IsOfCategory(ShopCategoryType::CollectItem) ? user.CollectItemParameter() : item.userItemCount;
}

}

void ConfirmShopBuyItemModalController::Init(PurchaseShopItem item, PurchaseOptions purchaseOptions)
{
    selectedItem = std::move(item);
    options = std::move(purchaseOptions);
    // Starts again from the minimum, so a count chosen for an earlier item does not carry over.
    count = MinCount;
    // Has to run before the options are cut down below, because it reads the title, the cancel key
    // and the display flags. The callbacks and withCloset survive the cut, as Purchase and OnError
    // need them later.
    SetupConfirmation();
    // Once the player has been to the count picker, the dialog is the standard one.
    options = {options.finishCallback, options.cancelCallback, options.recoverableErrorCallback, options.withCloset};
}

void ConfirmShopBuyItemModalController::SetupConfirmation()
{
    using Icon = CommonModalController::SpriteIcon;

    // Paying in gems calls for a layout with one extra button on its own line, which the next step
    // fills. The layout and the buttons must use the same test.
    const bool costsGems = selectedItem.CostsGems();
    frame->SetupBegin(costsGems ? ButtonLayout::OneP1TwoN1P2 : ButtonLayout::TwoN1P2, Localize(options.titleKey));
    if (costsGems)
        frame->SetupPositiveButton(ButtonPos::Line0Center, Localize("TOKUSHOHO_BUTTON"),
                                   Guard(this, [this] { tokushohoPopup->SetupToShow(); }));
    SetupContent(*frame->SetupViewContent(ModalSize::Large, contentTemplate));
    // Shows the total, not the unit price: three lots at 120 read 360. The icon follows the
    // currency.
    frame->SetupPositiveIconButton(ButtonPos::Right, costsGems ? Icon::Dia : Icon::Gold,
                                   language->Format("NUM_COMMA", selectedItem.Price() * count),
                                   Localize("ITEM_SHOP_CONFIRM_PURCHASE"),
                                   CloseThen(Bind(this, &ConfirmShopBuyItemModalController::Purchase)));
    // An empty cancelKey falls back to the standard label.
    frame->SetupNegativeButton(ButtonPos::Left, Localize(options.cancelKey.empty() ? "NO" : options.cancelKey),
                               CloseThen(options.cancelCallback));
}

void ConfirmShopBuyItemModalController::SetupContent(ConfirmShopBuyItemModalContent& content)
{
    content.itemNameText->SetText(selectedItem.itemOfShopItem.shop_item_name);
    content.itemDescriptionText->SetText(selectedItem.itemOfShopItem.shop_item_description);
    content.thumbnailImage->SetTexture(selectedItem.thumbnailTexture);
    content.itemDetailObj->SetActive(options.isActiveItemDetail);
    content.pickerButtonObj->SetActive(options.isActivePicker);
    // A limit below 1 means there is none, and the text is hidden.
    content.limitDiscriptionText->SetActive(selectedItem.buyLimit >= 1);
    // Shows what may still be bought: a limit of 5 with 2 already bought gives 3.
    content.limitDiscriptionText->SetText(
        language->Format("ITEM_SHOP_CONFIRM_LIMIT_DISCRIPTION", selectedItem.buyLimit - selectedItem.buyCount));
    // MaxCount goes along as the upper end of the choice.
    SetupCountButton(*content.numButton,
                     {"ITEM_SHOP_CONFIRM_COUNT_SELECT", "ITEM_SHOP_CONFIRM_PICKER_TITLE", MaxCount()});
    SetupBalances(content);
    SetupChanges(*content.changes);
}

void ConfirmShopBuyItemModalController::SetupBalances(ConfirmShopBuyItemModalContent& content)
{
    using PointType = PointDisplayController::PointType;

    // Activates a display and fills it. It never hides one, so the pair for the other currency
    // keeps the state it had in the template. Without onPurchase the display gets an empty action.
    const auto show = [](PointDisplayController& display, std::int64_t value, PointType type, Action onPurchase = {}) {
        display.SetActive(true);
        display.Init(value, type, std::move(onPurchase));
    };
    const Api::UserStatus& status = selectedItem.purchaseUserStatus.userStatus;
    const Action buyGems = Bind(this, &ConfirmShopBuyItemModalController::OnClickPurchaseButton);
    // A gem purchase shows free and paid gems apart; a gold purchase needs only their total,
    // beside the gold.
    if (selectedItem.CostsGems())
    {
        show(*content.freeGemDisplay, status.point_free, PointType::Free);
        show(*content.paidGemDisplay, status.point_purchased, PointType::Paid, buyGems);
    }
    else
    {
        show(*content.totalGemDisplay, status.point, PointType::Total, buyGems);
        show(*content.goldDisplay, status.gold, PointType::Gold);
    }
}

void ConfirmShopBuyItemModalController::SetupChanges(ItemDialog::ChangeList& changes) const
{
    const Api::ShopItem::Item& offer = selectedItem.itemOfShopItem;
    const bool isUsedAtOnce = offer.ImmediateUseFlg();
    // An item used at once gives its effect per lot, any other gives item_count pieces. Three lots
    // with an effect of 10 on a value of 40 are shown as 40 and 70.
    const std::int64_t gain = (isUsedAtOnce ? offer.item_effect : offer.item_count) * count;
    // Items that go into stock get a single row for the owned count. Both arms of the choice yield
    // a vector of their own, which lives until the loop ends.
    for (const ItemEffectType effect :
         isUsedAtOnce ? selectedItem.itemEffectTarget : std::vector{ItemEffectType::UserItemCount})
    {
        const std::int64_t before = ValueBefore(effect, selectedItem);
        changes.SetChangeValue(StatusName.at(effect), before, before + gain);
    }
}

// Starts from what the balance in the item's currency allows. Stocked items are also held to the
// free space in the inventory: if 20 are affordable but only 5 fit, the result is 5. Items used at
// once take no space and skip that cap.
std::int64_t ConfirmShopBuyItemModalController::MaxCount() const
{
    const Api::UserStatus& status = selectedItem.purchaseUserStatus.userStatus;
    const std::int64_t most =
        selectedItem.MostFor(selectedItem.CostsGems() ? status.point : status.gold, selectedItem.Price());
    return selectedItem.itemOfShopItem.ImmediateUseFlg()
               ? most
               : std::min(most, MAX_INVENTORY_COUNT - selectedItem.userItemCount);
}

void ConfirmShopBuyItemModalController::OnClickPurchaseButton()
{
    Close([] { Navigation::GemShop::ChangeScene(); });
}

// Uses selectedItem, count and options again after the wait, so another Init before the reply
// would mix two purchases.
Routine ConfirmShopBuyItemModalController::Purchase()
{
    using Request = Api::ShopBuyItemRequest;

    ui->InputNG();
    // A shortage known from the stored balance is reported here, and no request is sent.
    if (ShowShortage())
        co_return;

    Request request;
    co_await request.Request(selectedItem.itemOfShopItem.shop_item_cd, count,
                             selectedItem.CostsGems() ? Request::BuyTypeCode::UsePoint : Request::BuyTypeCode::UseGold,
                             options.withCloset ? Request::BuyClosetFlgCode::BuyCloset
                                                : Request::BuyClosetFlgCode::Normal);
    if (request.IsRecoverable())
        OnError(request.RecoverableError().status, request.ErrorMessage());
    // Reached after a recoverable error too, once OnError has shown it. Every request that did not
    // succeed must stop here, because the completion dialog reads the purchase result.
    if (!request.IsSucceeded())
        co_return;
    // Must come before Show. finishCallback is handed over here and runs when the completion
    // dialog closes, not when the request returns.
    completeModal->Init(selectedItem.itemOfShopItem, count, api->Get<Api::ShopBuyItem>(), options.finishCallback);
    completeModal->Show();
}

// Tells Purchase to stop by returning true, after showing a message that offers the gem shop or a
// minigame. Gems are checked before gold, so at most one message appears.
bool ConfirmShopBuyItemModalController::ShowShortage()
{
    using namespace ItemShopConfig::LocalizeKey;

    const Api::ShopItem::Item& offer = selectedItem.itemOfShopItem;
    const Api::UserStatus& status = selectedItem.purchaseUserStatus.userStatus;
    // A price of zero means this currency is not charged. The saturating product stays at the
    // maximum if it would overflow, and so still counts as too expensive; a wrapped negative value
    // would pass the test.
    if (offer.point_price != PurchaseShopItem::PriceZero &&
        status.point < SaturatingMultiply(offer.point_price, std::int64_t{count}))
    {
        messageBox->ShowMessageTwoButton(ModalSize::Small, Localize(NotEnoughGemModalTitle),
                                         language->Format(NotEnoughGemModalMessage, offer.point_price, status.point),
                                         Localize(NotEnoughGemModalPositive), Localize(NotEnoughGemModalNegative),
                                         [] { Navigation::GemShop::ChangeScene(); });
        return true;
    }
    if (offer.gold_price != PurchaseShopItem::PriceZero &&
        status.gold < SaturatingMultiply(offer.gold_price, std::int64_t{count}))
    {
        messageBox->ShowMessageTwoButton(ModalSize::Small, Localize(NotEnoughGoldModalTitle),
                                         language->Format(NotEnoughGoldModalMessage, offer.gold_price, status.gold),
                                         Localize(NotEnoughGoldModalPositive), Localize(NotEnoughGoldModalNegative),
                                         [] { Navigation::Minigame::ChangeScene(); });
        return true;
    }
    return false;
}

// Called only for recoverable errors; other failures end in Purchase without a message from here.
void ConfirmShopBuyItemModalController::OnError(const std::string& status, const std::string& message)
{
    // These two statuses get a fixed text and pass on recoverableErrorCallback, so the caller can
    // react. Any other status shows the message of the request, without a callback.
    const bool isSaleOver = status == "1401" || status == "1402";
    if (isSaleOver)
        ShowMessageModal(Localize("ITEM_SHOP_ERROR_NOT_SALE"), LocalizeKey::ErrorModalTitle,
                         options.recoverableErrorCallback);
    else
        ShowMessageModal(message, LocalizeKey::ErrorModalTitle);
}

}

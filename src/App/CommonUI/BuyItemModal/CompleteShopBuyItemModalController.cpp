/*
 * Shows what a finished shop purchase changed: first the item's effect or the number owned, then
 * the gems or gold spent. The purchase result holds mostly balances from after the purchase, so
 * the earlier values are worked out from the count and the amount per lot. Init opens the frame,
 * creates the content from its template and fills the change list in that order. The caller's
 * callback is kept until the dialog closes.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "Engine/Data/Strings.h"

namespace App::CommonUI::BuyItemModal
{

namespace
{

using ItemTarget = Api::ShopBuyItem::ItemTarget;

/// An event value that the purchase did not concern.
constexpr std::int64_t Untouched = -1;

// Also decides what is listed: AddEffects passes over any target that has no entry here.
const std::map<ItemTarget, const char*> ItemEffectTargetToLocalizeKey{
    {ItemTarget::stamina_p, "STAMINA_POINT"},
    {ItemTarget::minigame_p, "MINIGAME_POINT"},
    {ItemTarget::love_p1, "LOVE_POINT_A"},
    {ItemTarget::love_p2, "LOVE_POINT_B"},
    {ItemTarget::event_parameter, "MINIGAME_POINT_SCENARIO"},
    {ItemTarget::room_avatar_max, "ROOM_AVATAR_MAX"},
    {ItemTarget::room_coordinate_max, "ROOM_COORDINATE_MAX"},
};

/// What `count` lots of `each` take away from `after`, or add to it.
std::int64_t Before(std::int64_t after, std::int64_t count, std::int64_t each)
{
    // Three lots of 10 that end at 130 started from 100. The saturating calls stop at the limits
    // of the type where plain arithmetic would overflow.
    return SaturatingSubtract(after, SaturatingMultiply(count, each));
}

std::int64_t After(std::int64_t before, std::int64_t count, std::int64_t each)
{
    return SaturatingAdd(before, SaturatingMultiply(count, each));
}

void AddEffects(ItemDialog::ChangeList& changes, const Api::ShopItem::Item& item, std::int64_t count,
                const Api::ShopBuyItem& result)
{
    // An item may name several targets, separated by commas, and the full effect applies to each.
    // Two lots with an effect of 10 on stamina_p,love_p1 show a rise of 20 in both rows.
    for (const auto& target : Strings::Split(item.item_target, ","))
    {
        const auto key = ItemEffectTargetToLocalizeKey.find(Api::ShopBuyItem::StringToItemTarget(target));
        if (key == ItemEffectTargetToLocalizeKey.end())
            continue;
        const std::int64_t after = result.GetTargetValue(target);
        changes.SetChangeValue(key->second, Before(after, count, item.item_effect), after);
    }
}

/// Before and after.
std::pair<std::int64_t, std::int64_t> OwnedCounts(const Api::ShopItem::Item& item, std::int64_t count,
                                                  const Api::ShopBuyItem& result)
{
    // The first event value that is not Untouched decides which counter is shown. This counter
    // rises by one per lot, whatever item_count says.
    if (result.scenario_event_parameter != Untouched)
        return {Before(result.scenario_event_parameter, count, 1), result.scenario_event_parameter};
    // Unlike the others, this one is the value before the purchase.
    if (result.collect_event_parameter != Untouched)
        return {result.collect_event_parameter, After(result.collect_event_parameter, count, item.item_count)};
    // As with the scenario counter, one lot counts as one.
    if (result.rookie_event_parameter != Untouched)
        return {Before(result.rookie_event_parameter, count, 1), result.rookie_event_parameter};
    // No event counter was touched, so the ordinary stock is shown, where each lot brings
    // item_count pieces.
    return {Before(result.item_count, count, item.item_count), result.item_count};
}

}

void CompleteShopBuyItemModalController::Init(const Api::ShopItem::Item& purchasedItem, std::int64_t purchasedItemCount,
                                              const Api::ShopBuyItem& shopBuyItem, PurchaseCallback callback)
{
    // The frame has no buttons, only the close button. The lambda holds its own copies of the
    // callback and the result, since it runs after Init has returned.
    frame->SetupBegin(ButtonLayout::None, Localize(TitleKey),
                      {.showCloseButton = true, .closeEndAction = [callback = std::move(callback), shopBuyItem] {
                           Invoke(callback, shopBuyItem);
                       }});
    ItemDialog::ChangeList& changes = *frame->SetupViewContent(ModalSize::Middle, contentTemplate)->changes;

    // Items used at once never reach the stock, so their effects are listed in place of an owned
    // count.
    if (purchasedItem.ImmediateUseFlg())
        AddEffects(changes, purchasedItem, purchasedItemCount, shopBuyItem);
    else
    {
        const auto [before, after] = OwnedCounts(purchasedItem, purchasedItemCount, shopBuyItem);
        changes.SetChangeValue(ItemCountKey, before, after);
    }

    // One currency is listed, and gems win if the item has a gem price. The spent amount is added
    // back to the remaining balance: 200 gems left after two lots at 50 gives 300 before.
    if (purchasedItem.point_price != PurchaseShopItem::PriceZero)
        changes.SetChangeValue(GemKey, After(shopBuyItem.point, purchasedItemCount, purchasedItem.point_price),
                               shopBuyItem.point);
    else
        changes.SetChangeValue(GoldKey, After(shopBuyItem.gold, purchasedItemCount, purchasedItem.gold_price),
                               shopBuyItem.gold);
}

}

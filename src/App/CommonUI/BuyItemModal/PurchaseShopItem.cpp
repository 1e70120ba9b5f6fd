#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"

#include "App/Common/Api/Response/Lookup.h"
#include "App/CommonUI/ItemDialog/ItemDialogController.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::CommonUI::BuyItemModal
{

using namespace ItemShopConfig;

namespace
{

/// It raises the number of outfits that can be saved.
constexpr char OutfitSlotItemCd[] = "cex_002_001";

template <class Entry>
bool IsAnyEntered(const std::vector<Entry>& entries)
{
    return Api::AnyOf(entries, &Entry::IsEntry);
}

}

std::int64_t PurchaseUserStatus::ScenarioEventParameter() const
{
    return userEventStatus.scenario.empty() ? 0 : userEventStatus.scenario.front().event_parameter;
}

std::int64_t PurchaseUserStatus::ArchiveEventParameter() const
{
    return userEventStatus.archive.empty() ? 0 : userEventStatus.archive.front().event_parameter;
}

std::int64_t PurchaseUserStatus::CollectItemParameter() const
{
    return userEventStatus.collect.empty() ? 0 : userEventStatus.collect.front().collect_event_parameter;
}

std::int64_t PurchaseUserStatus::PartyStaminaPoint() const
{
    return userEventStatus.party.empty() ? 0 : userEventStatus.party.front().party_stamina_point;
}

bool PurchaseUserStatus::IsEntryScenarioEvent() const
{
    return IsAnyEntered(userEventStatus.scenario);
}

bool PurchaseUserStatus::IsEntryCollectEvent() const
{
    return IsAnyEntered(userEventStatus.collect);
}

bool PurchaseUserStatus::IsEntryPartyEvent() const
{
    return IsAnyEntered(userEventStatus.party);
}

bool PurchaseUserStatus::IsEntryArchiveEvent() const
{
    return IsAnyEntered(userEventStatus.archive);
}

PurchaseShopItem::PurchaseShopItem(const Source& source)
    : itemOfShopItem(source.itemOfShopItem), itemOfItemMst(source.itemOfItemMst), purchaseUserStatus(source.user),
      callback(source.onButtonCallback)
{
    if (const auto effects = ItemEffectTarget.find(itemOfItemMst.category_cd); effects != ItemEffectTarget.end())
        itemEffectTarget = effects->second;
    else
        Log::Warning("Not user status target (itemEffectTarget) item category code : {}", itemOfItemMst.category_cd);
    SetUserDatas(source);
}

void PurchaseShopItem::SetUserDatas(const Source& source)
{
    if (source.itemOfItemList)
        userItemCount = source.itemOfItemList->item_count;
    if (const auto* limit = source.itemOfShopLimitItem)
    {
        buyCount = limit->buy_count;
        buyLimit = limit->buy_limit;
        constraintType = limit->constraint_type;
    }
    if (source.avatarFavoriteList && itemOfItemMst.item_cd == OutfitSlotItemCd)
    {
        buyCount = source.avatarFavoriteList->room_coordinate_max;
        buyLimit = source.avatarFavoriteList->limit_coordinate_max;
    }

    LanguageManager& language = LanguageManager::Instance();
    const std::optional<AttentionType> obstacle = Obstacle(source.timestamp);
    isDisabled = obstacle.has_value();
    if (obstacle)
        attention = language.LocalizeText(Attentions.at(*obstacle));
    else if (buyLimit > 0 && constraintType == ConstraintTypeDaily)
        attention = language.Format(Attentions.at(AttentionType::DailyPurchaseLimit), buyLimit, buyLimit - buyCount);
    height = attention.empty() ? source.itemShopShortHeight : source.itemShopLongHeight;
}

std::optional<AttentionType> PurchaseShopItem::Obstacle(std::int64_t now) const
{
    using enum ShopCategoryType;
    using enum AttentionType;

    const PurchaseUserStatus& user = purchaseUserStatus;
    const bool isForParty =
        IsOfCategory(PartyStaminaRecover) || IsOfCategory(PartyFeverItem) || IsOfCategory(PartyPointUpItem);
    if (!Api::InWindow(now, itemOfShopItem.start, itemOfShopItem.end))
        return OutOfTermPurchase;
    if (IsOfCategory(ScenarioParameterUpItem) && !user.IsEntryScenarioEvent())
        return EventClosedPurchase;
    if (IsOfCategory(CollectItem) && !user.IsEntryCollectEvent())
        return CollectEventClosedPurchase;
    if (isForParty && !user.IsEntryPartyEvent())
        return PartyEventClosedPurchase;
    if (IsOfCategory(ArchiveParameterUpItem) && !user.IsEntryArchiveEvent())
        return EventClosedPurchase;
    if (buyLimit >= 1 && buyCount >= buyLimit)
        return itemOfShopItem.item_cd == OutfitSlotItemCd ? MaxRoomCoordinate : MaxPurchased;
    if (!itemOfShopItem.ImmediateUseFlg() && userItemCount >= MAX_INVENTORY_COUNT)
        return MaxInventory;
    return std::nullopt;
}

void PurchaseShopItem::OnButton() const
{
    Invoke(callback, *this);
}

bool PurchaseShopItem::IsOfCategory(ShopCategoryType type) const
{
    return itemOfShopItem.shop_category_cd == ShopCategoryCode(type);
}

std::int64_t PurchaseShopItem::MostFor(std::int64_t balance, std::int64_t price) const
{
    const std::int64_t most = std::min(ItemDialog::Quotient(balance, price), itemOfShopItem.one_time_limit_count);
    return buyLimit >= 1 ? std::min(most, buyLimit - buyCount) : most;
}

}

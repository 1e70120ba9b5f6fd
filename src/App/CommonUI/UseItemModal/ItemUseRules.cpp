/*
 * Works out from an item's master data and the player's state how many may be used at once, and
 * which value each effect changes. CountCap starts from the stack's own limits and narrows them
 * effect by effect, taking present values from ValueBefore. The dialog uses ValueBefore for its
 * preview and ValueAfter for the server's answer. An empty optional means that the effect has no
 * such value here.
 */
#include "App/CommonUI/UseItemModal/ItemUseRules.h"

#include "App/Common/Const/Const.h"
#include "App/CommonUI/ItemDialog/ItemDialogController.h"

namespace App::CommonUI::UseItemModal
{

using ItemBoxConfig::ItemEffectType;
using ItemDialog::Quotient;
using enum ItemEffectType;

namespace
{

using Value = std::optional<std::int64_t>;
using Events = Api::UserEventStatus;

template <class Entry>
Value OfFirst(const std::vector<Entry>& entries, int Entry::* field)
{
    // Events are judged by their first entry alone. With no entry the result is empty rather than
    // 0, so callers can tell the two apart.
    return entries.empty() ? Value() : entries.front().*field;
}

/// The server marks a value that does not apply by a negative one.
Value UnlessNegative(Value value)
{
    // An empty optional compares as less than 0, so it stays empty.
    return value >= 0 ? value : std::nullopt;
}

Value CeilingOf(ItemEffectType effect, const ItemUser& user)
{
    switch (effect)
    {
    case LovePA:
    case LovePB: return user.lovePMax;
    case StaminaPoint: return Const::MaxRecoverStaminaPoint;
    case PartyStaminaPoint: return ItemBoxConfig::MAX_PARTY_STAMINA_POINT;
    default: return std::nullopt;
    }
}

}

std::int64_t CountCap(const ItemDialog::ItemStack& stack, const ItemUser& user, int coolTime)
{
    const Api::ItemMst::Item& master = stack.itemOfItemMst;
    std::int64_t cap = std::min<std::int64_t>(master.use_limit, stack.itemOfItemList.item_count);
    for (const ItemEffectType effect : ItemBoxConfig::EffectsOf(master.category_cd))
    {
        // The last item may overshoot, since any rest of the wait is worth one more: with 3000
        // seconds left and an effect of -1800, the quotient 1 plus 1 gives 2.
        if (effect == StoryPointSpeedUp)
            cap = std::min(cap, Quotient(coolTime, -master.item_effect) + 1);
        else if (const Value ceiling = CeilingOf(effect, user))
        {
            const Value before = ValueBefore(effect, user);
            // From 40 towards a ceiling of 100, an effect of 20 allows 3. A value already over the
            // ceiling can make the cap negative, and a missing one makes it 0.
            cap = std::min(cap, before ? Quotient(*ceiling - *before, master.item_effect) : 0);
        }
    }
    return cap;
}

Value ValueBefore(ItemEffectType effect, const ItemUser& user)
{
    const Events& events = user.userEventStatus;
    switch (effect)
    {
    case StaminaPoint: return user.userStatus.stamina_point;
    case MinigamePoint: return user.userStatus.minigame_p;
    case LovePA: return user.userStatus.love_p_a;
    case LovePB: return user.userStatus.love_p_b;
    case ScenarioEventParameter:
        return UnlessNegative(OfFirst(events.scenario, &Events::ScenarioInfo::event_parameter));
    case ScenarioEventPartnerParameter:
        return UnlessNegative(OfFirst(events.scenario, &Events::ScenarioInfo::partner_event_parameter));
    case ArchiveEventParameter: return UnlessNegative(OfFirst(events.archive, &Events::ScenarioInfo::event_parameter));
    case RookieEventMinigameP: return OfFirst(events.rookie, &Events::ScenarioInfo::event_parameter);
    case PartyStaminaPoint: return OfFirst(events.party, &Events::PartyInfo::party_stamina_point);
    case PartyEventParameter: return OfFirst(events.party, &Events::PartyInfo::party_point);
    default: return std::nullopt;
    }
}

// These are totals after the use, not gains; the completion dialog subtracts the gain to show the
// old value.
Value ValueAfter(ItemEffectType effect, const Api::ItemUse& itemUse)
{
    switch (effect)
    {
    case StaminaPoint: return UnlessNegative(itemUse.stamina_point);
    case MinigamePoint: return UnlessNegative(itemUse.minigame_p);
    case LovePA: return UnlessNegative(itemUse.love_p_a);
    case LovePB: return UnlessNegative(itemUse.love_p_b);
    case ScenarioEventParameter: return UnlessNegative(itemUse.scenario_event_parameter);
    case ScenarioEventPartnerParameter: return UnlessNegative(itemUse.scenario_event_partner_parameter);
    case ArchiveEventParameter: return UnlessNegative(itemUse.archive_event_parameter);
    case RookieEventMinigameP: return UnlessNegative(itemUse.rookie_event_minigame_p);
    case PartyStaminaPoint: return UnlessNegative(itemUse.party_stamina_point);
    case PartyEventParameter: return UnlessNegative(itemUse.party_point);
    default: return std::nullopt;
    }
}

}

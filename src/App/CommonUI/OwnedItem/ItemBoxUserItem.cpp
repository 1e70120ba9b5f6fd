/*
 * Judges an owned item against the player's state and builds its list row: the button's action,
 * whether it is disabled, the warning lines and the height. ItemBoxUserData first condenses the
 * event records into flags. The row's constructor then adds the date lines, asks for event reasons
 * and, only if there are none, for effect reasons. All of this is worked out once, from the state
 * and server time passed in, so a change in either needs new rows.
 */
#include "App/CommonUI/OwnedItem/ItemBoxUserItem.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::OwnedItem
{

using namespace ItemBoxConfig;
using enum AttentionType;
using enum ItemEffectType;

namespace
{

using Reasons = std::vector<AttentionType>;

// Marks a record of an event that the player has not entered. A record can thus make an event
// active without making it entered.
constexpr int NotEntered = -1;

std::string DateText(std::int64_t time, std::string_view formatKey)
{
    return Vestra::Utilities::UnixTime::DateTimeToFormat(time, LanguageManager::Instance().LocalizeText(formatKey));
}

bool IsAvailable(const Api::ItemList::Item& owned, const Api::ItemMst::Item& master, std::int64_t now)
{
    // An owned item with an end of its own is judged by its own dates alone. With a use_end of 0,
    // the master's start and end decide.
    return owned.use_end >= 1 ? Api::Between(now, owned.use_start, owned.use_end)
                              : Api::InWindow(now, master.start, master.end);
}

Reasons When(bool applies, AttentionType reason)
{
    return applies ? Reasons{reason} : Reasons();
}

Reasons ScenarioItemReasons(const ItemBoxUserData& user)
{
    if (user.isEntryScenarioEvent && user.isScenarioEventSelectCharaFlg)
        return {};
    // Being entered implies an active event, as both flags come from the same list. What remains
    // below is an active event that is either not entered or entered without a character.
    if (!user.isActiveScenarioEvent)
        return {EventClosed};
    return {user.isEntryScenarioEvent ? EventNotSelectChara : EventNotEntry};
}

Reasons FeverReasons(bool isEntered, bool isFever, AttentionType whenNotEntered)
{
    // A fever that is already running holds back another fever item. Not having entered is
    // reported first, whatever the fever flag says.
    return isEntered ? When(isFever, EventFever) : Reasons{whenNotEntered};
}

/// An item of an event can be used only while the player takes part in it.
Reasons EventReasons(const ItemBoxUserItem& item, const ItemBoxUserData& user)
{
    const std::string& category = item.itemOfItemMst.category_cd;
    // A hidden item skips this check, finds no event reason further down and is left to
    // EffectReasons.
    if (category == CategoryCdScenarioEventParameterItem && !item.isHidden)
        return ScenarioItemReasons(user);
    if (category == CategoryCdScenarioEventFeverItem)
        return FeverReasons(user.isEntryScenarioEvent, user.isScenarioEventFever, EventOutOfTerm);
    if (category == CategoryCdCollectEventFeverItem)
        return FeverReasons(user.isEntryCollectEvent, user.isCollectEventFever, EventOutOfTerm);
    if (category == CategoryCdPartyEventFeverItem)
        return FeverReasons(user.isEntryPartyEvent, user.isPartyEventFever, PartyEventNotEntry);
    if (category == CategoryCdArchiveEventParameterItem)
        return When(!user.isActiveArchiveEvent, ArchiveClose);
    if (category == CategoryCdRookieEventParameterItem)
        return When(!user.isEntryRookieEvent, RookieEventClosed);
    // Without a party record the event is closed; with a record whose joined_at is -1 it is open
    // but not entered.
    if (category == CategoryCdPartyEventParameterItem)
        return When(!user.isEntryPartyEvent, user.isActivePartyEvent ? PartyEventNotEntry : PartyEventClosed);
    return {};
}

Reasons PartyStaminaReasons(const ItemBoxUserData& user)
{
    // Has to come first: the last line calls front() on the party list, which needs at least one
    // record, and this flag is true only when there is one.
    if (!user.isActivePartyEvent)
        return {PartyEventClosed};
    if (!user.isEntryPartyEvent)
        return {PartyEventNotEntry};
    return When(user.userEventStatus.party.front().party_stamina_point >= MAX_STAMINA_POINT, PartyStaminaMax);
}

Reasons EffectReasons(const ItemBoxUserItem& item, const ItemBoxUserData& user)
{
    const Api::UserStatus& status = user.userStatus;
    const auto raises = [&](ItemEffectType effect) { return Api::Contains(item.itemEffectTarget, effect); };
    // The checks run from here down and the first that applies returns, so a stamina item never
    // reaches the story check.
    if (raises(StaminaPoint))
        return When(status.stamina_point >= MAX_STAMINA_POINT, StaminaMax);
    if (raises(PartyStaminaPoint))
        return PartyStaminaReasons(user);
    // Below the limit, a speed-up item goes on to the story check, since its category belongs to
    // the story group.
    if (raises(StoryPointSpeedUp) && status.remain_tickets >= MAX_STORY_POINT)
        return {StoryPointMax};

    // An unread epilogue counts as reading, so story items stay usable then, whatever the status.
    const bool isReading = status.story_status == Api::UserStatus::StoryStatusType::Nml || status.IsEpilogUnreadFlg();
    if (!isReading &&
        Api::Contains(ItemFilterCategoryCdGroup.at(FilterCategoryType::story), item.itemOfItemMst.category_cd))
        return {NotInProgress};

    // The two ratings are judged apart, and one at its maximum is enough to disable an item that
    // raises both. With both at lovePMax, NmlLoveP003 gets two reasons, and without date lines its
    // row is 265 + 2 * 30 = 325 high.
    Reasons reasons = When(raises(LovePA) && status.love_p_a >= user.lovePMax, MaxLoveRatingA);
    if (raises(LovePB) && status.love_p_b >= user.lovePMax)
        reasons.push_back(MaxLoveRatingB);
    return reasons;
}

}

ItemBoxUserData::ItemBoxUserData(Api::UserStatus status, Api::UserEventStatus events, std::int64_t serverTime,
                                 int mostLove, EventFevers fevers)
    : EventFevers(fevers), userStatus(std::move(status)), userEventStatus(std::move(events)), timestamp(serverTime),
      lovePMax(mostLove)
{
    const auto isEntered = [](const auto& entry) { return entry.entry_at != NotEntered; };
    // Only entered events touch these flags, so the character flag keeps its default of true
    // otherwise. If several are entered, the last one decides it.
    for (const auto& entry : Api::Filter(userEventStatus.scenario, isEntered))
    {
        isEntryScenarioEvent = true;
        isScenarioEventSelectCharaFlg = !entry.event_chara_cd.empty();
    }
    isEntryCollectEvent = Api::AnyOf(userEventStatus.collect, isEntered);
    isEntryRookieEvent = Api::AnyOf(userEventStatus.rookie, isEntered);
    isEntryPartyEvent =
        Api::AnyOf(userEventStatus.party, [](const auto& entry) { return entry.joined_at != NotEntered; });
    // A record is enough to make an event active, entered or not.
    isActiveScenarioEvent = !userEventStatus.scenario.empty();
    isActivePartyEvent = !userEventStatus.party.empty();
    isActiveArchiveEvent = !userEventStatus.archive.empty();
}

// Members are initialized in the order the struct declares them, not the order written here. The
// master item has to be declared before isTransition, itemEffectTarget and isHidden, and
// isTransition before callback, because each reads the earlier ones. They read the members and not
// the parameters, which have been moved from.
ItemBoxUserItem::ItemBoxUserItem(Api::ItemList::Item owned, Api::ItemMst::Item master, const ItemBoxUserData& userData,
                                 Callback onConsume, Callback onTransition)
    : itemOfItemList(std::move(owned)), itemOfItemMst(std::move(master)),
      isTransition(!ItemEffectTarget.contains(itemOfItemMst.category_cd)),
      itemEffectTarget(EffectsOf(itemOfItemMst.category_cd)),
      isHidden(!IsAvailable(itemOfItemList, itemOfItemMst, userData.timestamp)),
      callback(std::move(isTransition ? onTransition : onConsume))
{
    AddDateAttentions(userData.timestamp);
    AddStateAttentions(userData);
    // Comes after both Add methods, because the height depends on the final number of lines. With
    // none, the standard 235 stays.
    if (!attentions.empty())
        height = AttentionCellHight + AttentionCellLineHight * static_cast<float>(attentions.size());
}

void ItemBoxUserItem::OnButton() const
{
    Invoke(callback, *this);
}

void ItemBoxUserItem::AddDateAttentions(std::int64_t now)
{
    // A use_start below 1 means that no start is set. The line only informs; it adds nothing to
    // the reasons that disable the button.
    if (itemOfItemMst.use_start >= 1 && now < itemOfItemMst.use_start)
        attentions.push_back(DateText(itemOfItemMst.use_start, LocalizeKey::AttentionsUseBefore));
    if (std::string limit = UseLimitText(itemOfItemList, itemOfItemMst); !limit.empty())
        attentions.push_back(std::move(limit));
}

void ItemBoxUserItem::AddStateAttentions(const ItemBoxUserData& userData)
{
    // Event reasons replace effect reasons and are not joined with them: a fever item outside its
    // event reports just that.
    Reasons reasons = EventReasons(*this, userData);
    if (reasons.empty())
        reasons = EffectReasons(*this, userData);
    for (const AttentionType reason : reasons)
        attentions.push_back(LanguageManager::Instance().LocalizeText(Attentions.at(reason)));

    // Between two parties, their stamina item is only marked.
    const bool isOnlyMarked = Api::Contains(itemEffectTarget, PartyStaminaPoint) && !userData.isActivePartyEvent;
    // Tests the reasons and not the attentions, so a row with nothing but date lines keeps its
    // button. A party stamina item with no party active shows PartyEventClosed and still stays
    // enabled.
    isDisabled = !reasons.empty() && !isOnlyMarked;
}

std::string UseLimitText(const Api::ItemList::Item& owned, const Api::ItemMst::Item& master)
{
    // The owned item's end takes precedence over the master's. If both are below 1 the text is
    // empty, and AddDateAttentions adds no line.
    const std::int64_t end = owned.use_end >= 1 ? owned.use_end : master.use_end;
    return end >= 1 ? DateText(end, ItemBoxUserItem::LocalizeKey::AttentionsUseLimit) : "";
}

}

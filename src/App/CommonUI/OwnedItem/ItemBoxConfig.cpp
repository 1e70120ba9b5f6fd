/*
 * Holds the constant tables that map an item's category code to its effects, its destination
 * screen and its filter group, and that map the enums to string keys. ItemEffectTarget is keyed by
 * code and can be looked up directly, while the screen and filter tables are keyed by enum and
 * have to be searched for a code. EffectsOf and TransitionOf wrap these two kinds of lookup.
 * ItemBoxUserItem reads the same tables to decide what a row's button does and when it is
 * disabled.
 */
#include "App/CommonUI/OwnedItem/ItemBoxConfig.h"

#include "App/Common/Api/Response/Lookup.h"

namespace App::CommonUI::OwnedItem::ItemBoxConfig
{

using enum ItemEffectType;
using enum AttentionType;

namespace
{

// Copied into both the screen table and the filter table during start-up. Objects in one source
// file are initialized in the order they are written, so this has to stay above them; placed
// below, it would be copied before it was constructed.
const Categories GachaCategories{CategoryCd::GachaCommonMedal001,    CategoryCd::GachaCommonDecide4001,
                                 CategoryCd::GachaCommonDecide5001,  CategoryCd::GachaLimitedMedal001,
                                 CategoryCd::GachaLimitedDecide4001, CategoryCd::GachaLimitedDecide5001};

}

const std::map<ItemEffectType, const char*> StatusName{
    {StaminaPoint, "STAMINA_POINT"},
    {MinigamePoint, "MINIGAME_POINT"},
    {LovePA, "LOVE_POINT_A"},
    {LovePB, "LOVE_POINT_B"},
    {ScenarioEventParameter, "MINIGAME_POINT_SCENARIO"},
    {CollectEventParameter, "COLLECT_EVENT_USE_ITEM"},
    {RookieEventMinigameP, "MINIGAME_POINT_ROOKIE"},
    {ArchiveEventParameter, "MINIGAME_POINT_ARCHIVE"},
    {PartyStaminaPoint, "PARTY_STAMINA_POINT"},
    {PartyEventParameter, "MINIGAME_POINT_PARTY"},
    {ScenarioEventPartnerParameter, "MINIGAME_POINT_SCENARIO_PARTNER"},
    {StoryPointSpeedUp, "STORY_POINT_SPEED_UP_USE_ITEM"},
    {StoryPoint, "STORY_POINT"},
};

// Item rows read this with at(), which throws for a missing key, so a new AttentionType that a row
// can report needs an entry here.
const std::map<AttentionType, const char*> Attentions{
    {EventClosed, "ITEM_BOX_ATTENTION_EVENT_CLOSED"},
    {StaminaMax, "ITEM_BOX_ATTENTION_STAMINA_POINT_MAX"},
    {NotInProgress, "ITEM_BOX_ATTENTION_STORY_NOT_IN_PROGRESS"},
    {UsageStartDate, "ITEM_BOX_ATTENTION_USAGE_START_DATE"},
    {MaxLoveRatingA, "ITEM_BOX_ATTENTION_MAX_LOVE_RATING_A"},
    {MaxLoveRatingB, "ITEM_BOX_ATTENTION_MAX_LOVE_RATING_B"},
    {EventFever, "ITEM_BOX_ATTENTION_EVENT_FEVER"},
    {EventOutOfTerm, "ITEM_BOX_ATTENTION_EVENT_OUTOFTERM"},
    {RookieEventClosed, "ITEM_BOX_ATTENTION_ROOKIE_EVENT_CLOSED"},
    {EventNotEntry, "ITEM_BOX_ATTENTION_EVENT_NOT_ENTRY"},
    {PartyStaminaMax, "ITEM_BOX_ATTENTION_PARTY_STAMINA_POINT_MAX"},
    {PartyEventClosed, "ITEM_BOX_ATTENTION_PARTY_EVENT_CLOSED"},
    {PartyEventNotEntry, "ITEM_BOX_ATTENTION_PARTY_EVENT_NOT_ENTRY"},
    {EventNotSelectChara, "ITEM_BOX_ATTENTION_EVENT_NOT_SELECT_CHARA"},
    {StoryPointMax, "ITEM_BOX_ATTENTION_STORY_POINT_MAX"},
    {ArchiveClose, "ITEM_BOX_ATTENTION_ARCHIVE_CLOSED"},
};

const std::map<FilterCategoryType, const char*> ItemFilterCategoryName{
    {FilterCategoryType::all, "ITEM_BOX_FILTER_CATEGORY_ALL"},
    {FilterCategoryType::story, "ITEM_BOX_FILTER_CATEGORY_STORY"},
    {FilterCategoryType::minigame, "ITEM_BOX_FILTER_CATEGORY_MINIGAME"},
    {FilterCategoryType::gacha, "ITEM_BOX_FILTER_CATEGORY_GACHA"},
    {FilterCategoryType::other, "ITEM_BOX_FILTER_CATEGORY_OTHER"},
};

// Being a key here matters apart from the effects listed. The fever items have an empty list, yet
// their presence makes ItemBoxUserItem treat them as usable, with isTransition false. Removing
// such an entry would switch the row's button to the transition callback, though EffectsOf would
// still return the same empty list.
const std::map<std::string, Effects> ItemEffectTarget{
    {CategoryCd::NmlStaminaP001, {StaminaPoint}},
    {CategoryCd::NmlStaminaP002, {StaminaPoint}},
    {CategoryCd::NmlMinigameP001, {MinigamePoint}},
    {CategoryCd::NmlLoveP001, {LovePA}},
    {CategoryCd::NmlLoveP002, {LovePB}},
    {CategoryCd::NmlLoveP003, {LovePA, LovePB}},
    {CategoryCdScenarioEventParameterItem, {ScenarioEventParameter, ScenarioEventPartnerParameter}},
    {CategoryCdScenarioEventFeverItem, {}},
    {CategoryCdCollectEventFeverItem, {}},
    {CategoryCdRookieEventParameterItem, {RookieEventMinigameP}},
    {CategoryCdPartyEventFeverItem, {}},
    {CategoryCd::NmlPartyStaminaP001, {PartyStaminaPoint}},
    {CategoryCdPartyEventParameterItem, {PartyEventParameter}},
    {CategoryCd::NmlStoryTicketSpeedup, {StoryPointSpeedUp, StoryPoint}},
    {CategoryCdArchiveEventParameterItem, {ArchiveEventParameter}},
};

// No category constant stands under two screens. If one did, TransitionOf would return the screen
// that comes first in the enum, since the map iterates in key order.
const std::map<ItemTransitionType, Categories> ItemTransitionScenes{
    {ItemTransitionType::StoryList, {CategoryCd::NmlStoryTicket001, CategoryCd::NmlHeartKey001}},
    {ItemTransitionType::GachaTop, GachaCategories},
    {ItemTransitionType::CommuList, {CategoryCd::NmlCommuLimitBreak001}},
    {ItemTransitionType::ExchangeShop, {CategoryCd::NmlExchangeCoupon001}},
    {ItemTransitionType::CardLevelUp, {CategoryCd::UpgradeCard}},
};

// The story group does more than filter. EffectReasons also reads it with at() and disables its
// items while no story is being read, so adding a category here changes when that item can be
// used, and removing the group would make at() throw.
const std::map<FilterCategoryType, Categories> ItemFilterCategoryCdGroup{
    {FilterCategoryType::story,
     {CategoryCd::NmlStoryTicket001, CategoryCd::NmlHeartKey001, CategoryCd::NmlLoveP001, CategoryCd::NmlLoveP002,
      CategoryCd::NmlLoveP003, CategoryCd::NmlMinigameP001, CategoryCd::NmlStoryTicketSpeedup}},
    {FilterCategoryType::minigame,
     {CategoryCd::NmlStaminaP001, CategoryCd::NmlStaminaP002, CategoryCd::NmlPartyStaminaP001, CategoryCd::NmlFever001,
      CategoryCd::NmlFever002, CategoryCd::NmlFever003}},
    {FilterCategoryType::gacha, GachaCategories},
};

const Categories IgnoreCategoryCd{CategoryCd::Cex001};

Effects EffectsOf(const std::string& categoryCd)
{
    // A code without an entry is an ordinary case, hence find and not at(). An empty result does
    // not tell an unlisted category from a fever item; for that, ask ItemEffectTarget.contains().
    const auto found = ItemEffectTarget.find(categoryCd);
    return found == ItemEffectTarget.end() ? Effects() : found->second;
}

std::optional<ItemTransitionType> TransitionOf(const std::string& categoryCd)
{
    for (const auto& [type, categories] : ItemTransitionScenes)
    {
        if (Common::Api::Contains(categories, categoryCd))
            return type;
    }
    // Reached by categories that lead nowhere, such as NmlStaminaP001, which is used in place.
    return std::nullopt;
}

}

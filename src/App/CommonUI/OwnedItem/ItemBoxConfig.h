/*
 * Declares the vocabulary that item rows share: effects, reasons for a warning, destination
 * screens and filter groups, with the tables and lookups that connect them to category codes. The
 * numeric constants set row heights and the limits at which an item can no longer be used.
 */
#pragma once

#include "App/Common/Api/Response/Item.h"

#include <map>
#include <optional>

/// What each category of item does, and how the item lists group and label them.
namespace App::CommonUI::OwnedItem::ItemBoxConfig
{

using CategoryCd = Common::Api::ItemMst::CategoryCd;

// Height of a row without attention lines. A row with n lines takes AttentionCellHight plus n
// times AttentionCellLineHight: 265 + 30 = 295 for one line, 325 for two.
inline constexpr float StandardCellHight = 235;
inline constexpr float AttentionCellHight = 265;
inline constexpr float AttentionCellLineHight = 30;

inline constexpr int MAX_STAMINA_POINT = 100;
inline constexpr int MAX_PARTY_STAMINA_POINT = 999;
// Compared with the remaining tickets by >=, so a speed-up item is held back at five and above,
// and allowed at four.
inline constexpr int MAX_STORY_POINT = 5;

// These are second names for existing codes, and the tables use both spellings: NmlFever001 in the
// filter group is CategoryCdScenarioEventFeverItem in the effect table. Look for both when
// changing one. They are plain char pointers, so a comparison with == needs a std::string on one
// side to compare the text.
inline constexpr const char* CategoryCdScenarioEventParameterItem = CategoryCd::NmlEventMinigameP001;
inline constexpr const char* CategoryCdRookieEventParameterItem = CategoryCd::NmlEventMinigameP002;
inline constexpr const char* CategoryCdArchiveEventParameterItem = CategoryCd::NmlEventMinigameP60000;
inline constexpr const char* CategoryCdPartyEventParameterItem = CategoryCd::NmlPartyPoint001;
inline constexpr const char* CategoryCdScenarioEventFeverItem = CategoryCd::NmlFever001;
inline constexpr const char* CategoryCdCollectEventFeverItem = CategoryCd::NmlFever002;
inline constexpr const char* CategoryCdPartyEventFeverItem = CategoryCd::NmlFever003;

enum class ItemEffectType
{
    StaminaPoint,
    MinigamePoint,
    LovePA,
    LovePB,
    ScenarioEventParameter,
    CollectEventParameter,
    RookieEventMinigameP,
    PartyStaminaPoint,
    PartyEventParameter,
    ScenarioEventPartnerParameter,
    StoryPointSpeedUp,
    StoryPoint,
    ArchiveEventParameter
};

// Why a row carries a warning. Each value has its string key in Attentions.
enum class AttentionType
{
    EventClosed,
    StaminaMax,
    NotInProgress,
    UsageStartDate,
    MaxLoveRatingA,
    MaxLoveRatingB,
    EventFever,
    EventOutOfTerm,
    RookieEventClosed,
    EventNotEntry,
    PartyStaminaMax,
    PartyEventClosed,
    PartyEventNotEntry,
    EventNotSelectChara,
    StoryPointMax,
    ArchiveClose
};

// The order of the values is also the order in which TransitionOf searches the screens.
enum class ItemTransitionType
{
    StoryList,
    GachaTop,
    CommuList,
    ExchangeShop,
    CardLevelUp
};

enum class FilterCategoryType
{
    all,
    story,
    minigame,
    gacha,
    other
};

using Effects = std::vector<ItemEffectType>;
using Categories = std::vector<std::string>;

// String keys.
extern const std::map<ItemEffectType, const char*> StatusName;
extern const std::map<AttentionType, const char*> Attentions;
extern const std::map<FilterCategoryType, const char*> ItemFilterCategoryName;

/// The usable categories. An item of any other only leads to the screen where it is spent.
extern const std::map<std::string, Effects> ItemEffectTarget;
extern const std::map<ItemTransitionType, Categories> ItemTransitionScenes;
/// `all` and `other` have no entry.
extern const std::map<FilterCategoryType, Categories> ItemFilterCategoryCdGroup;
/// Never listed in the item box.
extern const Categories IgnoreCategoryCd;

/// Empty for a category that is not usable.
Effects EffectsOf(const std::string& categoryCd);
// Empty when no screen lists the category.
std::optional<ItemTransitionType> TransitionOf(const std::string& categoryCd);

}

namespace App
{
namespace ItemBoxConfig = CommonUI::OwnedItem::ItemBoxConfig;
}

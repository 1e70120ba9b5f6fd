#pragma once

#include "App/Common/Api/Response/CollectMst.h"
#include "App/Common/Api/Response/CollectUser.h"
#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Party.h"
#include "App/Common/Api/Response/Ranking.h"
#include "App/Common/Const/EventKind.h"
#include "App/CommonUI/StoryWidgets/EndingLooks.h"

#include <optional>
#include <string>
#include <vector>

// What each row of an event's bonus list shows, decided from the masters and the player's records before any row is
// made. The story events' list and the four-tab list of the collect and party events make their rows from these.
namespace App::EventBonusList
{

namespace Api = Common::Api;

/// The story events' bonus list's texts, which its rows read as well as its screen.
struct ScenarioBonusListKeys
{
    static constexpr char SceneTitle[] = "SCENARIO_EVENT_BONUS_LIST_TITLE";
    static constexpr char RarityValue[] = "RARITY_VALUE_WITH_UNIT";
    static constexpr char NumValueWithItemName[] = "NUM_VALUE_WITH_ITEM_NAME";
    static constexpr char PlayStory[] = "SCENARIO_EVENT_BONUS_LIST_PLAY_STORY_BUTTON";
    static constexpr char ReadLetter[] = "SCENARIO_EVENT_BONUS_LIST_READ_LETTER_BUTTON";
    static constexpr char EarlyBonusLimit[] = "SCENARIO_EVENT_BONUS_LIST_EARLY_BONUS_LIMIT";
    static constexpr char EarlyBonusLimitOver[] = "SCENARIO_EVENT_BONUS_LIST_EARLY_BONUS_LIMIT_OVER";
    static constexpr char RankingBonusFromToTitle[] = "SCENARIO_EVENT_BONUS_LIST_RANKING_BONUS_FROM_TO";
    static constexpr char RankingBonusFromTitle[] = "SCENARIO_EVENT_BONUS_LIST_RANKING_BONUS_FROM";
    static constexpr char TabPickup[] = "SCENARIO_EVENT_BONUS_LIST_TAB_PICKUP";
    static constexpr char TabClearBonus[] = "SCENARIO_EVENT_BONUS_LIST_TAB_CLEAR_BONUS";
    static constexpr char TabRanking[] = "SCENARIO_EVENT_BONUS_LIST_TAB_RANKING_BONUS";
    static constexpr char TabLovePBonus[] = "SCENARIO_EVENT_BONUS_LIST_TAB_LOVE_POINT_BONUS";
    static constexpr char ToPartnerLovePBonusButton[] = "SCENARIO_EVENT_BONUS_LIST_TO_PARTNER_LOVEP_BONUS_BUTTON";
    static constexpr char ToPartnerRankingBonusButton[] = "SCENARIO_EVENT_BONUS_LIST_TO_PARTNER_RANKING_BONUS_BUTTON";
    static constexpr char PartnerRankingBonusHeaderMessage[] =
        "SCENARIO_EVENT_BONUS_LIST_PARTNER_RANKING_BONUS_HEADER_MESSAGE";
    static constexpr char LovePParameterBonusDiscription[] =
        "SCENARIO_EVENT_BONUS_LIST_LOVEP_PARAMETER_BONUS_ITEM_DISCRIPTION";
    static constexpr char PartnerLovePParameterBonusDiscription[] =
        "SCENARIO_EVENT_BONUS_LIST_PARTNER_LOVEP_PARAMETER_BONUS_ITEM_DISCRIPTION";
    static constexpr char LovePParameterBonusLabelText[] = "SCENARIO_EVENT_BONUS_LIST_LOVEP_PARAMETER_BONUS_LABEL_TEXT";
};

/// The collect event's bonus list's texts, which its rows read as well as its screen.
struct CollectBonusListKeys
{
    static constexpr char SceneTitle[] = "COLLECT_EVENT_BONUS_LIST_TITLE";
    static constexpr char RarityValue[] = "RARITY_VALUE_WITH_UNIT";
    static constexpr char ItemNum[] = "COLLECT_EVENT_BONUS_LIST_ITEM_NUM";
    static constexpr char PlayStory[] = "COLLECT_EVENT_BONUS_LIST_PLAY_STORY_BUTTON";
    static constexpr char ReadLetter[] = "COLLECT_EVENT_BONUS_LIST_READ_LETTER_BUTTON";
    static constexpr char EarlyBonusLimit[] = "COLLECT_EVENT_BONUS_LIST_EARLY_BONUS_LIMIT";
    static constexpr char EarlyBonusLimitOver[] = "COLLECT_EVENT_BONUS_LIST_EARLY_BONUS_LIMIT_OVER";
    static constexpr char ClearBonusItemCountTitle[] = "COLLECT_EVENT_BONUS_LIST_CLEAR_BONUS_ITEM_COUNT";
    static constexpr char ClearBonusItemCountVoteTitle[] = "COLLECT_EVENT_BONUS_LIST_CLEAR_BONUS_ITEM_COUNT_VOTE";
    static constexpr char ClearBonusItemCountOverflowTitle[] =
        "COLLECT_EVENT_BONUS_LIST_CLEAR_BONUS_ITEM_COUNT_OVERFLOW";
    static constexpr char ClearBonusItemCountOverflowTouchTitle[] =
        "COLLECT_EVENT_BONUS_LIST_CLEAR_BONUS_ITEM_COUNT_OVERFLOW_TOUCH";
    static constexpr char ClearBonusItemCountOverflowVoteTitle[] =
        "COLLECT_EVENT_BONUS_LIST_CLEAR_BONUS_ITEM_COUNT_OVERFLOW_VOTE";
    static constexpr char RankingBonusFromToTitle[] = "COLLECT_EVENT_BONUS_LIST_RANKING_BONUS_FROM_TO";
    static constexpr char RankingBonusFromTitle[] = "COLLECT_EVENT_BONUS_LIST_RANKING_BONUS_FROM";
};

/// A text of the string table and its arguments, or a finished text when the key is empty.
struct BonusText
{
    static BonusText Plain(std::string text) { return {{}, {std::move(text)}}; }

    std::string key;
    std::vector<std::string> args;

    bool operator==(const BonusText&) const = default;
};

/// Which rewards of a row make cells.
enum class Category
{
    Story,
    Avatar,
    All
};

/// Which template a row is made from.
enum class RowKind
{
    Clear,
    Ranking,
    /// The collect and party events' plain row, whose cells carry its text.
    Bonus,
    PartnerRanking,
    LovePoint,
    PartnerLovePoint
};

enum class RowSection
{
    None,
    Description,
    /// The early bonus's description and the time that is left.
    Early
};

struct BonusRow
{
    RowKind kind = RowKind::Clear;
    /// None hides the label.
    std::optional<BonusText> label;
    bool showsSpace = false;
    RowSection section = RowSection::None;
    BonusText sectionText;
    BonusText limitText;
    bool showsLimit = false;
    /// The bonus picture's code; empty hides the banner.
    std::string bannerCd;
    Api::EventRewardLists rewards;
    Category category = Category::All;
    /// An ending's bonus wears that ending's emblem in place of the bonus star.
    std::optional<CommonUI::Ending> ending;
    /// A ranking bonus's highest place, whose medal it wears.
    int bestRank = 1;
    /// The text of every cell; none gives each reward its own.
    std::optional<BonusText> cellDescription;
    /// A title keeps its own text even where the row gives its cells one.
    bool titleKeepsOwnText = false;
    bool reached = false;
};

/// The keys of the early bonus's time that is left.
struct EarlyLimitKeys
{
    const char* limit;
    const char* limitOver;
};

/// "{hours}" and "{minutes of the hour}" while time is left and the bonus is not earned, else the limit-over text.
BonusText EarlyLimitText(std::int64_t secondsLeft, bool isEarned, const EarlyLimitKeys& keys);

/// The rewards in display order: presents, special stories, letters, stills, titles, stably sorted by `order_no`.
std::vector<Api::EventReward> OrderedRewards(const Api::EventRewardLists& rewards);
/// Whether a reward of that kind makes a cell under the category.
bool IsShown(const Api::EventReward& reward, Category category);

// The story events

using ScenarioBonus = Api::EventMst::ScenarioEvent::Bonus;
using ScenarioEventType = Api::EventMst::ScenarioEvent::EventType;

enum class ScenarioTab
{
    None,
    Pickup,
    ClearBonus,
    Ranking,
    LovePoint
};

struct ScenarioTabs
{
    ScenarioTab left, middle, right;

    bool Has(ScenarioTab tab) const { return left == tab || middle == tab || right == tab; }
};

ScenarioTabs ScenarioTabsOf(EventKind kind, ScenarioEventType type);

/// The pages of a story event's bonus list; the per-partner pages are made when a partner is chosen.
struct ScenarioBonusPages
{
    std::vector<BonusRow> clear, ranking, lovePoint;
    std::vector<ScenarioBonus> partnerRanking, partnerLovePoint;
    /// The event has overall love-point rewards.
    bool isAllLovePBonus = false;
};

struct ScenarioPlayer
{
    const Api::EventBonusSpecialitem& specialItems;
    bool isEventEntry = false;
};

ScenarioBonusPages RouteScenarioBonuses(const std::vector<ScenarioBonus>& bonuses, ScenarioEventType type,
                                        const ScenarioPlayer& player);
/// The label of a ranking bonus.
BonusText ScenarioRankingRange(const ScenarioBonus& bonus);
/// Whether the clear row of that type shows its description or its early block.
RowSection ScenarioClearSection(std::string_view bonusType);
/// One partner's rows; the first carries the partner's name.
std::vector<BonusRow> ScenarioPartnerLovePointRows(const std::vector<ScenarioBonus>& bonuses,
                                                   std::string_view eventCharaCd, const std::string& partnerName,
                                                   const ScenarioPlayer& player);
std::vector<BonusRow> ScenarioPartnerRankingRows(const std::vector<ScenarioBonus>& bonuses,
                                                 std::string_view eventCharaCd);

// The collect and party events

/// The four tabs, each row in its order. The category object of the story and avatar tabs goes before the row at
/// its index.
struct ItemEventTabs
{
    std::vector<BonusRow> pickup, story, avatar, last;
    std::size_t storyCategoryAt = 0;
    std::size_t avatarCategoryAt = 0;
    /// Of the last tab: the last row that the player has reached, which that tab scrolls to.
    std::optional<std::size_t> lastReachedRow;
};

/// The texts that tell the collect and party events' lists apart.
struct ItemEventRowKeys
{
    EarlyLimitKeys early;
    const char* rankingFrom;
    const char* rankingFromTo;
};

inline constexpr ItemEventRowKeys CollectRowKeys{
    .early = {CollectBonusListKeys::EarlyBonusLimit, CollectBonusListKeys::EarlyBonusLimitOver},
    .rankingFrom = CollectBonusListKeys::RankingBonusFromTitle,
    .rankingFromTo = CollectBonusListKeys::RankingBonusFromToTitle};

inline constexpr ItemEventRowKeys PartyRowKeys{
    .early = {"PARTY_EVENT_BONUS_LIST_EARLY_BONUS_LIMIT", "PARTY_EVENT_BONUS_LIST_EARLY_BONUS_LIMIT_OVER"},
    .rankingFrom = "PARTY_EVENT_BONUS_LIST_RANKING_BONUS_FROM",
    .rankingFromTo = "PARTY_EVENT_BONUS_LIST_RANKING_BONUS_FROM_TO"};

inline constexpr char PartyRankingTitle[] = "PARTY_EVENT_BONUS_LIST_RANKING_BONUS_TITLE";

/// Counts of event items as units of `use_unit_count`; none when that is 0.
int CollectUnits(int count, int useUnitCount);

struct CollectPlayer
{
    const Api::CollectUserStatus& status;
    const Api::CollectBonusEarlyList& earlyList;
    /// Vote and contribute events only.
    const Api::CollectRankingVoteStatus* voteStatus = nullptr;
    /// Entered, and the ranking runs.
    bool showsEarlyLimit = false;
};

ItemEventTabs CollectBonusTabs(const Api::CollectMst::CollectEvent& event, const CollectPlayer& player);

struct PartyPlayer
{
    const Api::PartyUserStatus& status;
    const Api::PartyBonusEarlylist& earlyList;
    bool showsEarlyLimit = false;
    /// The text of "PARTY_EVENT_BONUS_LIST_RANKING_BONUS_TITLE", which ranking labels take as an argument.
    std::string rankingTitle;
};

ItemEventTabs PartyBonusTabs(const Api::PartyMst::PartyEvent& event, const PartyPlayer& player);

}

/*
 * Turns event data and the player's progress into plain lists of rows for the bonus-list tabs,
 * without touching any UI object. Scenario events sort their bonuses into pages by type code;
 * collect and party events build four tabs, filtering the same bonus lists anew for each tab. Both
 * of the latter put the early rows of the story and avatar tabs first and note their count as the
 * place of the category heading. Texts are kept as keys with arguments, or as plain words, instead
 * of finished strings.
 */
#include "App/EventBonusList/EventBonusListRows.h"

#include "Engine/Data/Format.h"

#include <algorithm>
#include <regex>

namespace App::EventBonusList
{

namespace
{

using ItemType = Api::EventReward::ItemType;

std::string Number(std::int64_t value)
{
    return FormatValue(value, "N0");
}

// A text to be looked up by key, with its arguments already formatted; BonusText::Plain is the
// other form, for words that come with the data.
BonusText Key(std::string key, std::vector<std::string> args = {})
{
    return {std::move(key), std::move(args)};
}

// A range of one rank gets the shorter text: 1 to 1 gives rankingFrom with the title and 1, while
// 2 to 10 gives rankingFromTo with both ends.
BonusText RankingRange(const ItemEventRowKeys& keys, const std::string& title, int from, int to)
{
    return from == to ? Key(keys.rankingFrom, {title, Number(from)})
                      : Key(keys.rankingFromTo, {title, Number(from), Number(to)});
}

bool HasSpecialStory(const Api::EventRewardLists& rewards)
{
    return !rewards.special_story_list.empty();
}

// One avatar among the presents is enough; the bonus may hold other rewards too, which IsShown
// rejects for the avatar category.
bool HasAvatar(const Api::EventRewardLists& rewards)
{
    return std::ranges::any_of(rewards.present_list,
                               [](const Api::EventReward& present) { return present.Type() == ItemType::Avatar; });
}

// Copies the matching items in their original order, so the source list stays untouched and can be
// filtered again for the next tab.
template <class T, class Test>
std::vector<T> Where(const std::vector<T>& list, Test test)
{
    std::vector<T> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), test);
    return kept;
}

/// One ranking row for each group of ranking bonuses with avatar items, holding each avatar item once; the groups
/// come in the order of their first member.
template <class RankingBonus, class GroupKey>
std::vector<RankingBonus> GetAvatarRankingBonusListForAvatarTab(const std::vector<RankingBonus>& rankingBonuses,
                                                                GroupKey groupKey)
{
    std::vector<RankingBonus> rows;
    std::vector<std::string> keys;
    for (const RankingBonus& bonus : Where(rankingBonuses, [](const auto& b) { return HasAvatar(b); }))
    {
        const std::string key = groupKey(bonus);
        // A key not found yields keys.size(), which is just where the new key and row are about to
        // be added. Both lists grow together, so one index serves them.
        const auto index = static_cast<std::size_t>(std::ranges::find(keys, key) - keys.begin());
        if (index == keys.size())
        {
            keys.push_back(key);
            // The first member gives the row its title and other fields. Its presents are cleared
            // so that they pass through the same duplicate test below as those of later members.
            rows.push_back(bonus);
            rows.back().present_list.clear();
        }
        auto& presents = rows[index].present_list;
        // Presents without an avatar item code are dropped, and a code already in the row is
        // skipped: members with a1, a2 and a2, a3 make one row of a1, a2, a3.
        for (const Api::EventReward& present : bonus.present_list)
            if (!present.avatar_item_cd.empty() && std::ranges::none_of(presents, [&](const auto& p) {
                    return p.avatar_item_cd == present.avatar_item_cd;
                }))
                presents.push_back(present);
    }
    return rows;
}

BonusRow RewardRow(RowKind kind, const Api::EventRewardLists& rewards, Category category)
{
    return {.kind = kind, .rewards = rewards, .category = category};
}

void Append(std::vector<BonusRow>& rows, std::vector<BonusRow> more)
{
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}

// Rounds down to whole minutes: 93784 seconds give 26 hours and 3 minutes, and 59 seconds still
// give the limit text with 0 and 0. A limit that has run out and a bonus already earned share the
// limit-over text.
BonusText EarlyLimitText(std::int64_t secondsLeft, bool isEarned, const EarlyLimitKeys& keys)
{
    if (secondsLeft <= 0 || isEarned)
        return Key(keys.limitOver);
    return Key(keys.limit, {Number(secondsLeft / 3600), Number(secondsLeft / 60 % 60)});
}

// Merges the five reward lists into one by order_no. The sort is stable, so equal numbers keep the
// order in which the lists are joined: a present 2, a story 1 and a title 2 come out as story,
// present, title.
std::vector<Api::EventReward> OrderedRewards(const Api::EventRewardLists& rewards)
{
    std::vector<Api::EventReward> all;
    for (const auto* list : {&rewards.present_list, &rewards.special_story_list, &rewards.letter_list,
                             &rewards.still_list, &rewards.title_list})
        all.insert(all.end(), list->begin(), list->end());
    std::ranges::stable_sort(all, {}, &Api::EventReward::order_no);
    return all;
}

// The story and avatar categories show a single reward type each, while All drops only None. The
// return after the switch covers values outside the enumeration.
bool IsShown(const Api::EventReward& reward, Category category)
{
    switch (category)
    {
    case Category::Story: return reward.Type() == ItemType::SpecialStory;
    case Category::Avatar: return reward.Type() == ItemType::Avatar;
    case Category::All: return reward.Type() != ItemType::None;
    }
    return false;
}

// The story events

namespace
{

using BonusType = ScenarioBonus::Type;

constexpr EarlyLimitKeys ScenarioEarlyKeys{ScenarioBonusListKeys::EarlyBonusLimit,
                                           ScenarioBonusListKeys::EarlyBonusLimitOver};

bool IsLovePointType(std::string_view type)
{
    return type == BonusType::EventParameterN || type == BonusType::ParameterLoop;
}

bool IsObtained(const ScenarioBonus& bonus, const ScenarioPlayer& player)
{
    const auto* item = player.specialItems.FindByBonusCode(bonus.event_bonus_cd);
    return item && item->GetFlg();
}

BonusRow ScenarioRowOf(RowKind kind, const ScenarioBonus& bonus)
{
    BonusRow row = RewardRow(kind, bonus, Category::All);
    if (bonus.ImgDispFlg())
        row.bannerCd = bonus.event_bonus_cd;
    return row;
}

BonusRow ScenarioRankingRow(RowKind kind, const ScenarioBonus& bonus)
{
    BonusRow row = ScenarioRowOf(kind, bonus);
    row.label = ScenarioRankingRange(bonus);
    row.bestRank = bonus.from;
    return row;
}

/// The route whose ending a bonus is for, when it is one ending's.
std::string_view EndingRouteOf(std::string_view bonusType)
{
    if (bonusType == BonusType::SweetEndClear)
        return "a";
    if (bonusType == BonusType::PremierEndClear)
        return "b";
    if (bonusType == BonusType::SecretEndClear)
        return "c";
    return {};
}

BonusRow ScenarioClearRow(const ScenarioBonus& bonus, const ScenarioPlayer& player, ScenarioEventType type)
{
    BonusRow row = ScenarioRowOf(RowKind::Clear, bonus);
    row.label = BonusText::Plain(bonus.bonus_name);
    row.ending = CommonUI::EndingOf(type, EndingRouteOf(bonus.bonus_type));
    row.reached = IsObtained(bonus, player);
    row.section = ScenarioClearSection(bonus.bonus_type);
    row.sectionText = BonusText::Plain(bonus.detail_word);
    // Only early rows carry a limit. Without a player record the time left is taken as 0, which
    // gives the limit-over text; the limit is shown only to a player who has entered the event.
    if (row.section == RowSection::Early)
    {
        const auto* item = player.specialItems.FindByBonusCode(bonus.event_bonus_cd);
        row.limitText = EarlyLimitText(item ? item->limit_time : 0, row.reached, ScenarioEarlyKeys);
        row.showsLimit = player.isEventEntry;
    }
    return row;
}

BonusRow ScenarioLovePointRow(const ScenarioBonus& bonus, const ScenarioPlayer& player)
{
    BonusRow row = ScenarioRowOf(RowKind::LovePoint, bonus);
    row.reached = IsObtained(bonus, player);
    row.cellDescription = bonus.bonus_type == BonusType::ParameterLoop
                              ? BonusText::Plain(bonus.detail_word)
                              : Key(ScenarioBonusListKeys::LovePParameterBonusDiscription, {Number(bonus.event_point)});
    row.titleKeepsOwnText = true;
    return row;
}

}

// Gives the three tab slots in order. Only scenario events have a ranking tab; there a partner
// event puts love points where the others have the clear bonuses. Other kinds of event have no
// middle tab and show the clear bonuses last.
ScenarioTabs ScenarioTabsOf(EventKind kind, ScenarioEventType type)
{
    using enum ScenarioTab;
    if (kind != EventKind::ScenarioEvent)
        return {Pickup, None, ClearBonus};
    if (type == ScenarioEventType::Partner)
        return {Pickup, LovePoint, Ranking};
    return {Pickup, ClearBonus, Ranking};
}

BonusText ScenarioRankingRange(const ScenarioBonus& bonus)
{
    return bonus.from == bonus.to
               ? Key(ScenarioBonusListKeys::RankingBonusFromTitle, {bonus.bonus_name, Number(bonus.from)})
               : Key(ScenarioBonusListKeys::RankingBonusFromToTitle,
                     {bonus.bonus_name, Number(bonus.from), Number(bonus.to)});
}

// Exact codes are tried first, and the patterns only for codes in neither list, so a regex is
// built just for the rest. The first match wins, descriptions before early ones in both rounds; a
// code that matches nothing gets no section.
RowSection ScenarioClearSection(std::string_view bonusType)
{
    static constexpr std::string_view Described[] = {"1eb", "2eb",  "3eb", "4eb",  "5eb",  "6eb",    "7eb",
                                                     "8eb", "9eb",  "aeb", "apeb", "aseb", "asceb",  "peb",
                                                     "seb", "sceb", "beb", "aepi", "favo", "pclear", "plb"};
    static constexpr std::string_view Early[] = {"eab", "eapb", "easb", "eascb", "egb", "esb"};
    if (std::ranges::find(Described, bonusType) != std::end(Described))
        return RowSection::Description;
    if (std::ranges::find(Early, bonusType) != std::end(Early))
        return RowSection::Early;
    const std::string type(bonusType);
    if (std::regex_search(type, std::regex(BonusType::DistinctEventEndClear)))
        return RowSection::Description;
    if (std::regex_search(type, std::regex(BonusType::EarlyDistinctEventEndClear)))
        return RowSection::Early;
    return RowSection::None;
}

// Sends each bonus to at most one page, and the order of the tests decides which. Partner bonuses
// stay raw, because their rows depend on the character and are made by the two ScenarioPartner
// functions.
ScenarioBonusPages RouteScenarioBonuses(const std::vector<ScenarioBonus>& bonuses, ScenarioEventType type,
                                        const ScenarioPlayer& player)
{
    ScenarioBonusPages pages;
    for (const ScenarioBonus& bonus : bonuses)
    {
        // Love-point codes make love-point rows only in partner events; in others they fall
        // through to the clear rows. The two entry codes get no row.
        const std::string& code = bonus.bonus_type;
        if (code == BonusType::Ranking)
            pages.ranking.push_back(ScenarioRankingRow(RowKind::Ranking, bonus));
        else if (code == BonusType::LastPartnerRanking)
            pages.partnerRanking.push_back(bonus);
        else if (code == BonusType::PartnerParameterClear || code == BonusType::PartnerParameterLoop)
            pages.partnerLovePoint.push_back(bonus);
        else if (IsLovePointType(code) && type == ScenarioEventType::Partner)
            pages.lovePoint.push_back(ScenarioLovePointRow(bonus, player));
        else if (code != BonusType::FirstEntry && code != BonusType::Entry)
            pages.clear.push_back(ScenarioClearRow(bonus, player, type));
    }
    // Looks at all bonuses whatever page they went to, so a love-point code counts even in an
    // event that is not a partner one.
    pages.isAllLovePBonus =
        std::ranges::any_of(bonuses, [](const ScenarioBonus& bonus) { return IsLovePointType(bonus.bonus_type); });
    return pages;
}

std::vector<BonusRow> ScenarioPartnerLovePointRows(const std::vector<ScenarioBonus>& bonuses,
                                                   std::string_view eventCharaCd, const std::string& partnerName,
                                                   const ScenarioPlayer& player)
{
    std::vector<BonusRow> rows;
    for (const ScenarioBonus& bonus : bonuses)
    {
        if (bonus.event_chara_cd != eventCharaCd)
            continue;
        BonusRow row = ScenarioRowOf(RowKind::PartnerLovePoint, bonus);
        // Testing the result rather than the index gives the label and the space to the first row
        // of this character, even when other characters' bonuses come before it.
        if (rows.empty())
        {
            row.label = Key(ScenarioBonusListKeys::LovePParameterBonusLabelText, {partnerName});
            row.showsSpace = true;
        }
        row.reached = IsObtained(bonus, player);
        row.cellDescription = bonus.bonus_type == BonusType::PartnerParameterLoop
                                  ? BonusText::Plain(bonus.detail_word)
                                  : Key(ScenarioBonusListKeys::PartnerLovePParameterBonusDiscription,
                                        {partnerName, Number(bonus.event_point)});
        row.titleKeepsOwnText = true;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<BonusRow> ScenarioPartnerRankingRows(const std::vector<ScenarioBonus>& bonuses,
                                                 std::string_view eventCharaCd)
{
    std::vector<BonusRow> rows;
    for (const ScenarioBonus& bonus : bonuses)
        if (bonus.event_chara_cd == eventCharaCd && bonus.bonus_type == BonusType::LastPartnerRanking)
            rows.push_back(ScenarioRankingRow(RowKind::PartnerRanking, bonus));
    return rows;
}

// The collect and party events

int CollectUnits(int count, int useUnitCount)
{
    // Whole units only: 25 items at 10 a unit make 2. A unit size of 0 gives 0 units instead of a
    // division by zero.
    return useUnitCount == 0 ? 0 : count / useUnitCount;
}

namespace
{

using CollectEvent = Api::CollectMst::CollectEvent;
using CollectBonus = CollectEvent::BonusList::Bonus;
using CollectionBonus = CollectEvent::BonusList::CollectionBonus;
using CollectRankingBonus = CollectEvent::BonusList::RankingBonus;
using Group = CollectEvent::BonusList::BonusGroupType;
using PlayEventType = CollectEvent::PlayEventType;

// Leaves kind, rewards, category and banner to the caller, which has to set them afterwards, since
// assigning this result replaces the whole row.
BonusRow EarlyRow(const std::string& title, const std::string& description, std::int64_t limit, bool isEarned,
                  const EarlyLimitKeys& keys, bool showsLimit)
{
    return {.label = BonusText::Plain(title),
            .section = RowSection::Early,
            .sectionText = BonusText::Plain(description),
            .limitText = EarlyLimitText(limit, isEarned, keys),
            .showsLimit = showsLimit,
            .reached = isEarned};
}

// The bonus group decides both the section and the test for reached; groups named in neither keep
// the defaults. The fields common to all groups are set last.
BonusRow CollectClearRow(const CollectEvent& event, const CollectBonus& bonus, Category category,
                         const CollectPlayer& player)
{
    BonusRow row;
    switch (bonus.BonusGroup())
    {
    case Group::EarlySilver:
    case Group::EarlyGold:
    case Group::EarlyChara:
    {
        // No early record means a limit of 0 and not earned, so the row gets the limit-over text.
        const auto* early = player.earlyList.FindByBonusCode(bonus.bonus_cd);
        row = EarlyRow(bonus.title, bonus.description, early ? early->limit : 0, early && early->IsEarned(),
                       CollectRowKeys.early, player.showsEarlyLimit);
        break;
    }
    case Group::TouchCharaClear:
    case Group::TouchAllCharaClear:
    case Group::VoteChara:
        row.section = RowSection::Description;
        row.sectionText = BonusText::Plain(bonus.description);
        break;
    default: break;
    }
    if (bonus.BonusGroup() == Group::TouchCharaClear)
        row.reached = player.status.IsRouteCleared(bonus.touch_route_cd);
    else if (bonus.BonusGroup() == Group::TouchAllCharaClear)
        row.reached = player.status.IsAllRouteCleared();
    else if (bonus.BonusGroup() == Group::VoteChara)
    {
        row.cellDescription = BonusText::Plain(bonus.title);
        // Without a vote status, or without this character in its list, the votes stay 0. With 250
        // votes, a use_unit_count of 100 and a collect_item_count of 2, the 2 whole units are
        // enough.
        int votes = 0;
        if (player.voteStatus)
            for (const auto& rank : player.voteStatus->rank_list)
                if (rank.collect_vote_chara_cd == bonus.collect_vote_chara_cd)
                    votes = rank.vote_count;
        row.reached = CollectUnits(votes, event.use_unit_count) >= bonus.collect_item_count;
    }
    row.kind = RowKind::Clear;
    row.label = BonusText::Plain(bonus.title);
    row.rewards = bonus;
    row.category = category;
    if (bonus.ImgDispFlg())
        row.bannerCd = bonus.bonus_cd;
    return row;
}

std::vector<BonusRow> CollectClearRows(const CollectEvent& event, const std::vector<CollectBonus>& bonuses,
                                       Category category, const CollectPlayer& player)
{
    std::vector<BonusRow> rows;
    for (const CollectBonus& bonus : bonuses)
        rows.push_back(CollectClearRow(event, bonus, category, player));
    return rows;
}

// The collect and party bonuses are different types, so the callers pass in how to get the title
// and the description. The row's label names the rank range here, whereas RankingBonusRows puts it
// in the cell.
template <class RankingBonus>
std::vector<BonusRow> RankingItemRows(const std::vector<RankingBonus>& bonuses, const ItemEventRowKeys& keys,
                                      const auto& titleOf, const auto& descriptionOf)
{
    std::vector<BonusRow> rows;
    for (const RankingBonus& bonus : bonuses)
    {
        BonusRow row = RewardRow(RowKind::Ranking, bonus, Category::All);
        row.label = RankingRange(keys, titleOf(bonus), bonus.from, bonus.to);
        row.bestRank = bonus.from;
        row.section = RowSection::Description;
        row.sectionText = descriptionOf(bonus);
        rows.push_back(std::move(row));
    }
    return rows;
}

template <class RankingBonus>
std::vector<BonusRow> RankingBonusRows(const std::vector<RankingBonus>& bonuses, const ItemEventRowKeys& keys,
                                       const auto& titleOf, Category category)
{
    std::vector<BonusRow> rows;
    for (const RankingBonus& bonus : bonuses)
    {
        BonusRow row = RewardRow(RowKind::Bonus, bonus, category);
        // An avatar row may stand for several merged bonuses, whose ranges can differ, so it names
        // only the title; the story rows are one for each bonus and can give its range.
        row.cellDescription = category == Category::Avatar ? BonusText::Plain(titleOf(bonus))
                                                           : RankingRange(keys, titleOf(bonus), bonus.from, bonus.to);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Overflow bonuses describe the event-wide overflow count and coefficient, others their own item
// count. Touch has its own text only for overflow and otherwise shares the one of normal and
// contribute events, while vote differs in both. A type not listed gets an empty text.
BonusText CollectionDescription(const CollectEvent& event, const CollectionBonus& bonus)
{
    const PlayEventType type = event.EventType();
    if (bonus.OverFlowFlg())
    {
        const std::vector args{Number(event.collect_item_overflow_count), Number(event.collect_item_coefficient)};
        switch (type)
        {
        case PlayEventType::Normal:
        case PlayEventType::Contribute: return Key(CollectBonusListKeys::ClearBonusItemCountOverflowTitle, args);
        case PlayEventType::Touch: return Key(CollectBonusListKeys::ClearBonusItemCountOverflowTouchTitle, args);
        case PlayEventType::Vote: return Key(CollectBonusListKeys::ClearBonusItemCountOverflowVoteTitle, args);
        default: return BonusText::Plain("");
        }
    }
    const std::vector args{Number(bonus.collect_item_count)};
    switch (type)
    {
    case PlayEventType::Normal:
    case PlayEventType::Touch:
    case PlayEventType::Contribute: return Key(CollectBonusListKeys::ClearBonusItemCountTitle, args);
    case PlayEventType::Vote: return Key(CollectBonusListKeys::ClearBonusItemCountVoteTitle, args);
    default: return BonusText::Plain("");
    }
}

std::vector<BonusRow> CollectionRows(const CollectEvent& event, const std::vector<CollectionBonus>& bonuses,
                                     Category category, const CollectPlayer& player)
{
    // Progress is compared in whole units: a total of 1250 with a use_unit_count of 100 makes 12,
    // so a bonus at 12 is reached and one at 13 is not.
    const int units = CollectUnits(player.status.total_collect_count, event.use_unit_count);
    std::vector<BonusRow> rows;
    for (const CollectionBonus& bonus : bonuses)
    {
        BonusRow row = RewardRow(RowKind::Bonus, bonus, category);
        row.cellDescription = CollectionDescription(event, bonus);
        // Overflow rows are never marked as reached, whatever the total, so they can't become the
        // last reached row either.
        row.reached = !bonus.OverFlowFlg() && units >= bonus.collect_item_count;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Holds the two touch clear groups as well as the three early ones. A clear bonus whose group is
// neither here nor VoteChara gets no row in the collect tabs.
std::vector<CollectBonus> GetEarlyBunusList(const std::vector<CollectBonus>& bonuses)
{
    return Where(bonuses, [](const CollectBonus& bonus) {
        const Group group = bonus.BonusGroup();
        return group == Group::EarlySilver || group == Group::EarlyGold || group == Group::TouchCharaClear ||
               group == Group::TouchAllCharaClear || group == Group::EarlyChara;
    });
}

std::vector<CollectBonus> VoteCharaBonuses(const std::vector<CollectBonus>& bonuses)
{
    return Where(bonuses, [](const CollectBonus& bonus) { return bonus.BonusGroup() == Group::VoteChara; });
}

// Gives the highest reached index, even past a gap: with rows 0, 1 and 3 reached it is 3. The
// result is empty when none is reached, and count may exceed the number of rows.
std::optional<std::size_t> LastReached(const std::vector<BonusRow>& rows, std::size_t count)
{
    std::optional<std::size_t> last;
    for (std::size_t index = 0; index < count && index < rows.size(); ++index)
        if (rows[index].reached)
            last = index;
    return last;
}

}

// Each tab filters the event's lists afresh, so one bonus can appear in several tabs, each time
// with the category that selects its rewards. The player's vote status may be null.
ItemEventTabs CollectBonusTabs(const CollectEvent& event, const CollectPlayer& player)
{
    const CollectEvent::BonusList& list = event.bonus_list;
    const auto title = [](const CollectRankingBonus& bonus) { return bonus.title; };
    const auto description = [](const CollectRankingBonus& bonus) { return BonusText::Plain(bonus.description); };
    ItemEventTabs tabs;

    tabs.pickup = CollectClearRows(event, GetEarlyBunusList(list.bonus), Category::All, player);
    Append(tabs.pickup, CollectClearRows(event, VoteCharaBonuses(list.bonus), Category::All, player));
    Append(tabs.pickup, RankingItemRows(list.ranking_bonus, CollectRowKeys, title, description));

    const auto storyBonuses = Where(list.bonus, [](const auto& b) { return HasSpecialStory(b); });
    tabs.story = CollectClearRows(event, GetEarlyBunusList(storyBonuses), Category::Story, player);
    // Taken before the later rows are appended, so it equals the number of early rows: with 2 of
    // them the heading goes in front of row 2.
    tabs.storyCategoryAt = tabs.story.size();
    Append(tabs.story, RankingBonusRows(Where(list.ranking_bonus, [](const auto& b) { return HasSpecialStory(b); }),
                                        CollectRowKeys, title, Category::Story));
    Append(tabs.story,
           CollectionRows(event, Where(list.collection_bonus, [](const auto& b) { return HasSpecialStory(b); }),
                          Category::Story, player));
    Append(tabs.story, CollectClearRows(event, VoteCharaBonuses(storyBonuses), Category::Story, player));

    const auto avatarBonuses = Where(list.bonus, [](const auto& b) { return HasAvatar(b); });
    tabs.avatar = CollectClearRows(event, GetEarlyBunusList(avatarBonuses), Category::Avatar, player);
    tabs.avatarCategoryAt = tabs.avatar.size();
    // Grouped by collect_vote_chara_cd, so bonuses for different characters keep separate rows,
    // while the rank ranges of one character are merged.
    Append(tabs.avatar, RankingBonusRows(GetAvatarRankingBonusListForAvatarTab(
                                             list.ranking_bonus,
                                             [](const CollectRankingBonus& b) { return b.collect_vote_chara_cd; }),
                                         CollectRowKeys, title, Category::Avatar));
    Append(tabs.avatar, CollectionRows(event, Where(list.collection_bonus, [](const auto& b) { return HasAvatar(b); }),
                                       Category::Avatar, player));
    Append(tabs.avatar, CollectClearRows(event, VoteCharaBonuses(avatarBonuses), Category::Avatar, player));

    tabs.last = CollectionRows(event, list.collection_bonus, Category::All, player);
    // Found while the tab holds only collection rows, so a reached vote row further down doesn't
    // count for the scroll position.
    tabs.lastReachedRow = LastReached(tabs.last, list.collection_bonus.size());
    Append(tabs.last, CollectClearRows(event, VoteCharaBonuses(list.bonus), Category::All, player));
    return tabs;
}

namespace
{

using PartyEvent = Api::PartyMst::PartyEvent;
using PartyBonus = PartyEvent::BonusList::Bonus;
using PartyRankingBonus = PartyEvent::BonusList::RankingBonus;
using PartyType = PartyBonus::Type;

std::vector<PartyBonus> OfType(const std::vector<PartyBonus>& bonuses, std::string_view type, bool isIt = true)
{
    return Where(bonuses, [&](const PartyBonus& bonus) { return (bonus.bonus_type == type) == isIt; });
}

std::vector<PartyBonus> GetEarlyBunusList(const std::vector<PartyBonus>& bonuses)
{
    return OfType(bonuses, PartyType::EarlyPpartyLevelBonus);
}

// Wider than the level and point lists together: types of neither kind are kept too, and
// PartyBonusRows gives those an empty description.
std::vector<PartyBonus> GetNotEarlyBunusList(const std::vector<PartyBonus>& bonuses)
{
    return OfType(bonuses, PartyType::EarlyPpartyLevelBonus, false);
}

std::vector<PartyBonus> GetPartyLevelBunusList(const std::vector<PartyBonus>& bonuses)
{
    return OfType(bonuses, PartyType::PartyLevelBonus);
}

std::vector<PartyBonus> GetPartyPointBunusList(const std::vector<PartyBonus>& bonuses)
{
    return OfType(bonuses, PartyType::PartyPointBonus);
}

std::vector<BonusRow> PartyEarlyRows(const std::vector<PartyBonus>& bonuses, Category category,
                                     const PartyPlayer& player)
{
    std::vector<BonusRow> rows;
    for (const PartyBonus& bonus : bonuses)
    {
        BonusRow row{.label = BonusText::Plain(bonus.title)};
        if (bonus.bonus_type == PartyType::EarlyPpartyLevelBonus)
        {
            const auto* early = player.earlyList.FindByBonusCode(bonus.party_bonus_cd);
            // Replaces the whole row, the label included, so the common fields are set after it. A
            // bonus without an early record counts as not earned and out of time.
            row = EarlyRow(bonus.title, bonus.description, early ? early->limit_time : 0, early && early->GetFlg(),
                           PartyRowKeys.early, player.showsEarlyLimit);
        }
        row.kind = RowKind::Clear;
        row.rewards = bonus;
        row.category = category;
        if (bonus.ImgDispFlg())
            row.bannerCd = bonus.party_bonus_cd;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Level rows are reached once the player's party level is at least theirs: at level 12 a bonus for
// 10 is reached. Point rows name the top level and the points, and are never marked as reached.
std::vector<BonusRow> PartyBonusRows(const PartyEvent& event, const std::vector<PartyBonus>& bonuses, Category category,
                                     const PartyPlayer& player)
{
    std::vector<BonusRow> rows;
    for (const PartyBonus& bonus : bonuses)
    {
        BonusRow row = RewardRow(RowKind::Bonus, bonus, category);
        row.cellDescription = BonusText::Plain("");
        if (bonus.bonus_type == PartyType::PartyLevelBonus)
        {
            row.cellDescription = Key("PARTY_EVENT_BONUS_LIST_CLEAR_BONUS_ITEM_COUNT", {Number(bonus.party_level)});
            row.reached = player.status.party_level >= bonus.party_level;
        }
        else if (bonus.bonus_type == PartyType::PartyPointBonus)
            row.cellDescription = Key("PARTY_EVENT_BONUS_LIST_CLEAR_BONUS_ITEM_COUNT_OVERFLOW",
                                      {Number(event.GetMaxLevel()), Number(bonus.party_point)});
        rows.push_back(std::move(row));
    }
    return rows;
}

}

ItemEventTabs PartyBonusTabs(const PartyEvent& event, const PartyPlayer& player)
{
    const PartyEvent::BonusList& list = event.bonus_list;
    // Each party ranking bonus has the same title, which the caller has localized; only the rank
    // ranges tell the labels apart.
    const auto title = [&](const PartyRankingBonus&) { return player.rankingTitle; };
    const auto description = [](const PartyRankingBonus&) {
        return Key("PARTY_EVENT_BONUS_LIST_RANKING_BONUS_DESCTIPTION");
    };
    ItemEventTabs tabs;

    tabs.pickup = PartyEarlyRows(GetEarlyBunusList(list.bonus), Category::All, player);
    Append(tabs.pickup, RankingItemRows(list.ranking_bonus, PartyRowKeys, title, description));

    const auto storyBonuses = Where(list.bonus, [](const auto& b) { return HasSpecialStory(b); });
    tabs.story = PartyEarlyRows(GetEarlyBunusList(storyBonuses), Category::Story, player);
    tabs.storyCategoryAt = tabs.story.size();
    Append(tabs.story, RankingBonusRows(Where(list.ranking_bonus, [](const auto& b) { return HasSpecialStory(b); }),
                                        PartyRowKeys, title, Category::Story));
    Append(tabs.story, PartyBonusRows(event, GetNotEarlyBunusList(storyBonuses), Category::Story, player));

    const auto avatarBonuses = Where(list.bonus, [](const auto& b) { return HasAvatar(b); });
    tabs.avatar = PartyEarlyRows(GetEarlyBunusList(avatarBonuses), Category::Avatar, player);
    tabs.avatarCategoryAt = tabs.avatar.size();
    // The party's ranking bonuses make one avatar row whatever their characters.
    Append(tabs.avatar,
           RankingBonusRows(GetAvatarRankingBonusListForAvatarTab(list.ranking_bonus, [](const auto&) { return ""; }),
                            PartyRowKeys, title, Category::Avatar));
    Append(tabs.avatar, PartyBonusRows(event, GetNotEarlyBunusList(avatarBonuses), Category::Avatar, player));

    // Levels come first and are the only rows searched for the last reached one; the point rows
    // are appended after that search and follow them.
    const auto levels = GetPartyLevelBunusList(list.bonus);
    tabs.last = PartyBonusRows(event, levels, Category::All, player);
    tabs.lastReachedRow = LastReached(tabs.last, levels.size());
    Append(tabs.last, PartyBonusRows(event, GetPartyPointBunusList(list.bonus), Category::All, player));
    return tabs;
}

}

/*
 * Picks the bonus to name next from the event's bonuses and the player's special item records.
 * Choose walks the priority list and hands each entry to the function for its type, which fills
 * the shared Choice. Point bonuses only leave a provisional result and the walk goes on, while the
 * other functions end it by returning true. IsAvailable is the common test for a bonus that can
 * still be won, and HasCountdown tells the caller whether the chosen one has a time to count down.
 */
#include "App/ScenarioEvent/ScenarioEventNextBonus.h"

#include <algorithm>
#include <regex>

namespace App::ScenarioEvent::NextBonus
{

namespace
{

// Matches a bonus with the player's record by code. Null means there is no record, which
// IsAvailable treats as not available.
const SpecialItem* FindItem(const Input& input, const Bonus& bonus)
{
    const auto found = std::ranges::find(input.specialItems, bonus.event_bonus_cd, &SpecialItem::special_item_cd);
    return found == input.specialItems.end() ? nullptr : &*found;
}

std::optional<Reward> FirstReward(const Bonus& bonus)
{
    const auto all = bonus.AllItemList();
    return all.empty() ? std::nullopt : std::optional(all.front());
}

// The present with the lowest order_no, which need not be the first in the list; none if the list
// is empty.
std::optional<Reward> FirstPresent(const Bonus& bonus)
{
    const auto first = std::ranges::min_element(bonus.present_list, {}, &Reward::order_no);
    return first == bonus.present_list.end() ? std::nullopt : std::optional(*first);
}

// Works on copies, so the event's own list keeps its order. The sort is stable, so bonuses with
// equal keys stay in the order of the event.
template <class Test, class Key>
std::vector<Bonus> Sorted(const Input& input, Test test, Key key)
{
    std::vector<Bonus> found;
    std::ranges::copy_if(input.event->bonus_list, std::back_inserter(found), test);
    std::ranges::stable_sort(found, {}, key);
    return found;
}

void Take(Choice& choice, const Bonus& bonus, const SpecialItem* item, std::string_view type)
{
    choice.pictureReward = FirstReward(bonus);
    choice.chosenPresent = FirstPresent(bonus);
    choice.chosenItem = item ? std::optional(*item) : std::nullopt;
    choice.chosenType = type;
}

// The texts run parallel to the priority list, so the position in one is the index in the other. A
// missing text gives an empty key, which Choose replaces at the end.
std::string TextAt(const Input& input, std::size_t position)
{
    return position < input.texts.size() ? std::string(input.texts[position]) : std::string();
}

/// The point bonuses, lowest first, up to the first one still to come.
void WalkPointBonuses(const Input& input, Choice& choice, std::optional<Reward>& walkedPicture)
{
    const Bonus* current = nullptr;
    const SpecialItem* item = nullptr;
    bool stopped = false;
    const auto bonuses =
        Sorted(input, [](const Bonus& b) { return b.bonus_type == Bonus::Type::EventParameterN; }, &Bonus::event_point);
    for (const Bonus& bonus : bonuses)
    {
        // Set before the test, so that when no bonus is available the last and highest one remains
        // as the current one.
        current = &bonus;
        item = FindItem(input, bonus);
        if (IsAvailable(item))
        {
            stopped = true;
            // Kept outside the choice, because the picture is used only if no later type ends the
            // walk with a reward of its own.
            walkedPicture = FirstReward(bonus);
            break;
        }
    }
    if (!current)
        return; // An event without point bonuses has no line for them.
    choice.chosenPresent = FirstPresent(*current);
    choice.chosenItem = item ? std::optional(*item) : std::nullopt;
    choice.chosenType = Bonus::Type::EventParameterN;
    choice.completionMark = !stopped;
    choice.nameArgument.reset();
    if (stopped)
    {
        choice.lineKey = Keys::EventParameter;
        // With bonuses at 1000, 2000 and 3000 points, the first already got and 1500 points
        // reached, the walk stops at 2000 and 500 are missing.
        choice.pointArgument = current->event_point - input.totalEventPoint;
    }
    else
    {
        choice.lineKey = Keys::EventParameterComplete;
        choice.pointArgument.reset();
    }
}

bool DistinctEnd(const Input& input, Choice& choice, std::size_t position)
{
    // Static, so the expression is compiled once and not on each call.
    static const std::regex pattern(DistinctEndPattern);
    const auto bonuses =
        Sorted(input, [](const Bonus& b) { return std::regex_search(b.bonus_type, pattern); }, &Bonus::order_no);
    for (const Bonus& bonus : bonuses)
        if (const SpecialItem* item = FindItem(input, bonus); IsAvailable(item))
        {
            // The pattern is stored as the type, not the bonus's own type. It is not among the
            // untimed types, so the bonus gets a countdown.
            Take(choice, bonus, item, DistinctEndPattern);
            choice.lineKey = TextAt(input, position);
            choice.nameArgument = bonus.bonus_name;
            return true;
        }
    return false;
}

// Looks only at bonuses of the current partner, lowest points first. A bonus at 500 with 320
// partner points leaves 180 missing.
bool PartnerPoints(const Input& input, Choice& choice)
{
    const auto bonuses = Sorted(
        input,
        [&](const Bonus& b) {
            return b.bonus_type == Bonus::Type::PartnerParameterClear && b.event_chara_cd == input.eventCharaCd;
        },
        &Bonus::event_point);
    for (const Bonus& bonus : bonuses)
        if (const SpecialItem* item = FindItem(input, bonus); IsAvailable(item))
        {
            Take(choice, bonus, item, Bonus::Type::PartnerParameterClear);
            choice.lineKey = Keys::PartnerParameterClear;
            choice.nameArgument = input.partnerName;
            choice.missingPartnerPoints = bonus.event_point - input.partnerEventPoint;
            return true;
        }
    return false;
}

bool PlainType(const Input& input, Choice& choice, std::string_view type, std::size_t position,
               const std::optional<Reward>& walkedPicture)
{
    const auto bonuses = Sorted(input, [&](const Bonus& b) { return b.bonus_type == type; }, &Bonus::order_no);
    // Only the first bonus by order_no counts; if it has no present, the type is passed over.
    if (bonuses.empty() || bonuses.front().present_list.empty())
        return false;
    const Bonus& bonus = bonuses.front();
    if (const SpecialItem* item = FindItem(input, bonus); IsAvailable(item))
    {
        Take(choice, bonus, item, type);
        choice.lineKey = TextAt(input, position);
        return true;
    }
    // The bonus is not available, but every special item record has its GetFlg set, so the line
    // says that all is done. An empty list of records passes this test too. The picture comes from
    // the point bonuses, if their walk found one.
    if (std::ranges::all_of(input.specialItems, &SpecialItem::GetFlg))
    {
        choice.lineKey = Keys::AllEndClearGet;
        choice.pictureReward = walkedPicture;
        return true;
    }
    return false;
}

}

// A limited item counts as available down to a limit_time of 0 and drops out below that. The time
// of an unlimited item is not looked at.
bool IsAvailable(const SpecialItem* item)
{
    return item && !item->GetFlg() && (!item->IsLimitFlg() || item->limit_time >= 0);
}

// Needs a record to read the time from and a type outside the untimed list. A choice left by the
// point bonuses therefore has no countdown.
bool Choice::HasCountdown() const
{
    using Type = Bonus::Type;
    static const std::vector<std::string_view> untimed{Type::AllEndClear, Type::Ranking, Type::EventParameterN,
                                                       Type::PartnerParameterClear, Type::PartnerParameterLoop};
    return chosenItem && !chosenType.empty() && std::ranges::find(untimed, chosenType) == untimed.end();
}

// Without an event the choice comes back empty, even without a line key. With one, the line key is
// always set.
Choice Choose(const Input& input)
{
    Choice choice;
    if (!input.event)
        return choice;
    std::optional<Reward> walkedPicture;
    bool stopped = false;
    for (std::size_t position = 0; position < input.priority.size() && !stopped; ++position)
    {
        // The position counts every entry of the priority list, also those whose functions take no
        // text, to stay in step with the texts.
        const std::string_view type = input.priority[position];
        if (type == Bonus::Type::EventParameterN)
            WalkPointBonuses(input, choice, walkedPicture);
        else if (type == DistinctEndPattern)
            stopped = DistinctEnd(input, choice, position);
        else if (type == Bonus::Type::PartnerParameterClear)
            stopped = PartnerPoints(input, choice);
        else
            stopped = PlainType(input, choice, type, position, walkedPicture);
    }
    // Only the point bonuses can have filled the choice here, so their picture goes with their
    // line.
    if (!stopped)
        choice.pictureReward = walkedPicture;
    if (choice.lineKey.empty())
        choice.lineKey = Keys::AllEarlyEnded;
    return choice;
}

}

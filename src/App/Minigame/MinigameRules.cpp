/*
 * Decides the mini-game's choices and numbers as free functions that keep no state: results depend
 * on the arguments alone. One group maps the mini-game type to a text key or to the point field
 * that belongs to it, with the plain mini-game as the default case. The other works on lists:
 * picking a deck, placing bonuses in boxes, ordering characters and sorting rental rows.
 * BoxContents and CardRentalListSort return indices into the caller's list, so that list must stay
 * unchanged while they are used.
 */
#include "App/Minigame/MinigameRules.h"

#include "App/Common/Api/Response/Card.h"
#include "App/Minigame/MinigameHistorySceneController.h"
#include "App/Minigame/MinigameTopWidgets.h"

#include <numeric>

namespace App::Minigame
{

using namespace Api::MinigameTypeExention;

int ChooseDeckNo(int requested, const std::vector<Api::MinigameTop::Deck>& decks)
{
    // A number in range is returned without checking that decks contains it, so a later lookup by
    // that number has to allow for no match.
    if (requested >= 1 && requested <= 4)
        return requested;
    if (const auto main = std::ranges::find_if(decks, &Api::MinigameTop::Deck::IsMain); main != decks.end())
        return main->deck_no;
    // With a request of 0 and decks 2 and 3, the result is 3 if that one is main and 2 if neither
    // is; an empty list gives 1.
    return decks.empty() ? 1 : decks.front().deck_no;
}

bool CanPlay(const Api::MinigameTop::Deck* deck)
{
    if (!deck)
        return false;
    // The leader is the card whose position is 1, wherever it stands in the list. An entry with an
    // empty card code counts as no leader.
    const auto leader = std::ranges::find(deck->card_list, 1, &Api::DeckGet::Deck::Card::position);
    return leader != deck->card_list.end() && !leader->card_cd.empty();
}

std::string TopTitleKey(MinigameType type)
{
    switch (type)
    {
    case MinigameType::ScenarioEvent:
    case MinigameType::ArchiveEvent: return "SCENARIO_EVENT_MINIGAME_TOP_TITLE";
    case MinigameType::RookieEvent: return "ROOKIE_EVENT_MINIGAME_TOP_TITLE";
    case MinigameType::PartyEvent: return "PARTY_EVENT_MINIGAME_TOP_TITLE";
    default: return "MINIGAME_TOP_TITLE";
    }
}

std::string HistoryTitleKey(MinigameType type)
{
    switch (type)
    {
    case MinigameType::ScenarioEvent:
    case MinigameType::ArchiveEvent: return MinigameHistorySceneController::LocalizeKey::ScenarioTitle;
    case MinigameType::RookieEvent: return MinigameHistorySceneController::LocalizeKey::RookieTitle;
    case MinigameType::PartyEvent: return MinigameHistorySceneController::LocalizeKey::PartyTitle;
    default: return MinigameHistorySceneController::LocalizeKey::Title;
    }
}

// Only the scenario event has a separate partner page; isPartner has no effect on the other types.
std::string HelpUrlKey(MinigameType type, bool isPartner)
{
    switch (type)
    {
    case MinigameType::ScenarioEvent:
        return isPartner ? "TUTORIAL_PARTNER_EVENT_MINIGAME_URL" : "TUTORIAL_SCENARIO_EVENT_MINIGAME_URL";
    case MinigameType::RookieEvent: return "TUTORIAL_ROOKIE_EVENT_MINIGAME_URL";
    case MinigameType::PartyEvent: return "TUTORIAL_PARTY_EVENT_MINIGAME_URL";
    case MinigameType::ArchiveEvent: return "TUTORIAL_ARCHIVE_EVENT_MINIGAME_URL";
    default: return "TUTORIAL_MINIGAME_URL";
    }
}

// Unlike HelpUrlKey, the partner switch applies to the scenario, rookie and archive events alike.
// The party and plain totals ignore it.
std::int64_t TotalPoints(MinigameType type, const Api::MinigameTop& top, bool isPartner)
{
    switch (type)
    {
    case MinigameType::ScenarioEvent:
    case MinigameType::RookieEvent:
    case MinigameType::ArchiveEvent: return isPartner ? top.partner_minigame_p : top.event_minigame_p;
    case MinigameType::PartyEvent: return top.total_party_point;
    default: return top.minigame_p;
    }
}

// Groups the types as TotalPoints does, so a deck's estimate is in the same kind of points as the
// total; there is no partner variant here.
std::int64_t ExpectedPoints(MinigameType type, const Api::MinigameTop::Deck& deck)
{
    switch (type)
    {
    case MinigameType::ScenarioEvent:
    case MinigameType::RookieEvent:
    case MinigameType::ArchiveEvent: return deck.expect_get_event_minigame_p;
    case MinigameType::PartyEvent: return deck.expect_get_party_point;
    default: return deck.expect_get_minigame_p;
    }
}

std::string StaminaFormatKey(int stamina, int required)
{
    // Having exactly what is needed is enough: with 20 required, 20 takes the normal format and 19
    // the low one.
    return stamina < required ? StaminaView::LocalizeKey::StaminaFormatLowValue
                              : StaminaView::LocalizeKey::StaminaFormat;
}

PointChange HistoryPoints(MinigameType type, const Api::MinigameHistory::History& play)
{
    using Names = MinigameHistoryListViewCell::LocalizeKey;
    constexpr std::int64_t NoPartnerPoints = MinigameHistoryListViewCell::DefaultAfterPartnerMinigameP;
    switch (type)
    {
    case MinigameType::ScenarioEvent:
    case MinigameType::ArchiveEvent:
        // The default value marks a play without partner points, in which case the event's own
        // total is shown.
        if (play.after_partner_minigame_p == NoPartnerPoints)
            return {Names::EventMinigamePointName, play.BeforeEventMinigameP(), play.after_event_minigame_p};
        // The partner total has no stored earlier value, so it is worked back from the gain: 500
        // after a gain of 120 gives 380 before.
        return {Names::EventMinigamePointName, play.after_partner_minigame_p - play.add_event_minigame_p,
                play.after_partner_minigame_p};
    case MinigameType::RookieEvent:
        return {Names::RookieMinigamePointName, play.BeforeEventMinigameP(), play.after_event_minigame_p};
    case MinigameType::PartyEvent:
        return {Names::PartyMinigamePointName, play.BeforePartyMinigamePoint(), play.after_party_point};
    default: return {Names::MinigamePointName, play.BeforeMinigameP(), play.after_minigame_p};
    }
}

// Works in two passes, first sorting the entries into the hit and the misses, then dealing the
// misses out. For miss, hit, miss with box 0 picked, the boxes hold entries 1, 0 and 2.
std::array<std::optional<std::size_t>, 3> BoxContents(
    const std::vector<Api::MinigameExec::TreasurePresentInfo>& bonuses, std::size_t pickedBox)
{
    std::array<std::optional<std::size_t>, 3> boxes;
    std::vector<std::size_t> misses;
    for (std::size_t index = 0; index < bonuses.size(); ++index)
    {
        // The remainder keeps the box number within the three boxes. The test asks whether the box
        // has an entry, not what it is, so a hit at index 0 counts as filled. Any further hit is
        // left out, since it is not a miss either.
        if (bonuses[index].IsHit() && !boxes[pickedBox % 3])
            boxes[pickedBox % 3] = index;
        else if (!bonuses[index].IsHit())
            misses.push_back(index);
    }
    std::size_t next = 0;
    for (std::size_t box = 0; box < boxes.size(); ++box)
        if (box != pickedBox % 3 && next < misses.size())
            boxes[box] = misses[next++];
    return boxes;
}

std::vector<std::string> DeckCharaOrder(const Api::MinigameTop::Deck& deck, const std::string& rentedCardCd,
                                        const Api::CardMst& cardMst)
{
    std::vector<std::string> order;
    const auto add = [&](const std::string& cardCd) {
        // A code the master does not know gives null and adds nothing. Comparing characters
        // instead of cards means two cards of one character take a single place, that of the
        // first.
        if (const Api::CardMst::Card* card = cardMst.GetByCardCd(cardCd))
            if (std::ranges::find(order, card->chara_cd) == order.end())
                order.push_back(card->chara_cd);
    };
    for (const Api::DeckGet::Deck::Card& card : deck.card_list)
        add(card.card_cd);
    // Added last, so a rented card whose character is already in the deck changes nothing.
    add(rentedCardCd);
    return order;
}

std::vector<std::size_t> CardRentalListSort(CardRentalListConst::SortType type,
                                            const std::vector<Api::OtherUserStatus>& players,
                                            const Api::CardMst& cardMst)
{
    using Sort = CardRentalListConst::SortType;
    std::vector<std::size_t> order(players.size());
    // Starts from 0, 1, 2 and so on, and only these indices are moved; players itself is not
    // touched.
    std::iota(order.begin(), order.end(), 0);
    const auto rarity = [&](std::size_t index) {
        const Api::CardMst::Card* card = cardMst.GetByCardCd(players[index].leader_card_info.card_cd);
        // A leader card missing from the master counts as rarity 0, which puts it below any
        // positive rarity.
        return card ? card->rarity : 0;
    };
    const auto login = [&](std::size_t index) { return players[index].last_login; };
    const auto charm = [&](std::size_t index) { return players[index].leader_card_info.parameter; };
    // Each key as a number that sorts descending.
    using Key = std::function<std::int64_t(std::size_t)>;
    const auto desc = [](auto key) -> Key {
        return [key](std::size_t i) { return static_cast<std::int64_t>(key(i)); };
    };
    const auto asc = [](auto key) -> Key {
        // Negating turns ascending into descending, so one comparison serves both directions: 3
        // and 5 become -3 and -5, and 3 comes first.
        return [key](std::size_t i) { return -static_cast<std::int64_t>(key(i)); };
    };
    std::vector<Key> keys;
    switch (type)
    {
    // Only the first key follows the chosen direction; the two tie-breakers are descending in
    // every sort. Under RARITY_DESC, two rows of rarity 4 with charms 900 and 1000 put the 1000
    // first.
    case Sort::LAST_LOGIN_DESC: keys = {desc(login), desc(rarity), desc(charm)}; break;
    case Sort::LAST_LOGIN_ASC: keys = {asc(login), desc(rarity), desc(charm)}; break;
    case Sort::CARD_CHARM_PARAMETER_DESC: keys = {desc(charm), desc(rarity), desc(login)}; break;
    case Sort::CARD_CHARM_PARAMETER_ASC: keys = {asc(charm), desc(rarity), desc(login)}; break;
    case Sort::RARITY_DESC: keys = {desc(rarity), desc(charm), desc(login)}; break;
    case Sort::RARITY_ASC: keys = {asc(rarity), desc(charm), desc(login)}; break;
    default: return order;
    }
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        for (const Key& key : keys)
            if (key(a) != key(b))
                return key(a) > key(b);
        // Rows equal in all three keys must compare as not less, as the sort requires a strict
        // order; being stable, it then keeps their input order.
        return false;
    });
    return order;
}

}

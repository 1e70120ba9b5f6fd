/*
 * Runs one card game for five families of actions: the everyday game and four kinds of event. A
 * `Game` tells the shared code where points go, which stamina is spent and how answers are named.
 * The top previews each deck with a rented card, and a play spends stamina, then pays gold,
 * points, character points and a present. It then adds a record to the player's list of plays,
 * which the history reads back and whose length picks the next present.
 */
#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Commu.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Friends.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

constexpr int StaminaPerPlay = 10;
// Limits a summary play, however much stamina there is.
constexpr int MostPlaysAtOnce = 10;
constexpr int CommuPointsPerPlay = 5;
// One list holds the plays of all the games, so they share this limit.
constexpr int KeptPlays = 60;
constexpr Time GuestListLife = 300;
/// The boxes of a play: the first of three in a row of this list is won.
constexpr std::array BonusPresents{"gold_500", "bread_1", "spars_2", "tickets_3", "gems_10", "shell_1"};

/// Which game a family of actions plays, and where its points go.
struct Game
{
    // Stored as the kind of each recorded play, and matched by `History`; a changed name would
    // hide the plays recorded under the old one.
    const char* name;
    const EventKind* event; ///< None for the everyday game.
};

// These need static storage, because the handler templates below take them by reference as
// template arguments.
constexpr Game Everyday{"minigame", nullptr};
constexpr Game Scenario{"event", &ScenarioEvent};
constexpr Game Rookie{"rookie", &RookieEvent};
constexpr Game Party{"party", &PartyEvent};
constexpr Game Archive{"archive", &ArchiveEvent};

// Kinds are told apart by address, so a `Game` must point at the shared `PartyEvent` itself and
// not at a copy.
bool IsParty(const Game& game)
{
    return game.event == &PartyEvent;
}

// A reference to the player's own gauge, so that spending through it changes the player. Every
// game but the party one draws on the same stamina.
Gauge& StaminaOf(Call& call, const Game& game)
{
    return IsParty(game) ? call.player.partyStamina : call.player.stamina;
}

/// The running event that a play is for: the one it names, else the first that the player is in.
Row PlayedEvent(const Call& call, const EventKind& kind)
{
    // An event counts only once the player has entered it. Naming an event that isn't running or
    // wasn't entered is refused, and doesn't fall back to another one.
    const std::string named = call.data.Text("event_cd");
    for (const Row event : RunningEvents(call, kind))
        if ((named.empty() || event.Text("event_cd") == named) && EntryOf(call, kind, event).enteredAt > 0)
            return event;
    throw Refusal(kind.closedStatus, "目前沒有參加中的活動。");
}

// Refuses like `PlayedEvent` when the player is in no such event, so no entry is made for one that
// was never entered.
EventEntry& PlayedEntry(Call& call, const EventKind& kind)
{
    return call.player.events[KeyOf(kind, PlayedEvent(call, kind))];
}

// Event points go to the entry of the played event, the others to the player's own total; a play
// never adds to both.
void AddPoints(Call& call, const Game& game, std::int64_t points)
{
    if (game.event)
        PlayedEntry(call, *game.event).points += static_cast<int>(points);
    else
        call.player.minigamePoints += points;
}

std::int64_t Points(Call& call, const Game& game)
{
    return game.event ? PlayedEntry(call, *game.event).points : call.player.minigamePoints;
}

/// What the event's fever under way multiplies a play's gold and points by, and how the play's answer says so.
struct PlayFever
{
    double gold = 1;
    double points = 1;
    JsonObject info;
};

// Needs a game with an event, as it dereferences `game.event`; `Exec` uses a plain `PlayFever` for
// the everyday game. Without a fever the info says -1 while the factor stays 1, and with a value
// of 2 both are 2.
PlayFever FeverOfPlay(const Call& call, const Game& game)
{
    const Row fever = FeverOf(call, *game.event, PlayedEvent(call, *game.event));
    // A field that the fever doesn't set is -1, for none.
    const auto value = [&](std::string_view key) { return fever[key] ? fever.Number(key) : -1; };
    if (IsParty(game))
    {
        // A party fever raises only the points; gold keeps its default factor of 1.
        const double party = value("coefficient_party_point");
        return {.points = std::max(1.0, party),
                .info = {{"is_active_fever_flg", Flag(bool(fever))},
                         {"coefficient_party_point", static_cast<std::int64_t>(party)}}};
    }
    const double gold = value("fever_grant_gold");
    const double points = value("fever_grant_parameter");
    return {.gold = std::max(1.0, gold),
            .points = std::max(1.0, points),
            .info = {{"is_active_fever_flg", Flag(bool(fever))},
                     {"fever_grant_gold", static_cast<std::int64_t>(gold)},
                     {"fever_grant_parameter", static_cast<std::int64_t>(points)}}};
}

// What one play earns, from the charm of the deck and the rented card.
std::int64_t GoldOf(std::int64_t charm)
{
    // Whole division: a charm of 1234 earns 100 + 123 = 223 gold.
    return 100 + charm / 10;
}
std::int64_t PointsOfCharm(std::int64_t charm)
{
    // The same charm of 1234 earns 10 + 24 = 34 points.
    return 10 + charm / 50;
}

/// The neighbour whose card is lent: the one asked for, or else the first guest.
struct Rental
{
    const Neighbour* neighbour;
    bool isGuest;
};

Rental RentalOf(const Call& call, std::string_view searchCode)
{
    const Neighbour* neighbour = FindNeighbour(searchCode);
    if (!neighbour)
    {
        // A code that matches nobody leads to the first neighbour whom the player doesn't follow,
        // or to the first of all when every one is followed. The list must therefore not be empty.
        const auto& all = Neighbours();
        const auto guest =
            std::ranges::find_if(all, [&](const Neighbour& n) { return !Has(call.player.follows, n.searchCode); });
        neighbour = guest == all.end() ? &all.front() : &*guest;
    }
    // Worked out again from the follows, since a neighbour asked for by code may be a guest too,
    // and the last fallback is not.
    return {neighbour, !Has(call.player.follows, neighbour->searchCode)};
}

std::int64_t RentalCharm(const Call& call, const Rental& rental)
{
    return Rules::CharmOf(call.masters.Card(rental.neighbour->leaderCardCd), rental.neighbour->cardLevel);
}

// The key holds the day, so a rental marks the neighbour for that day only. `Exec` counts under it
// and `Rentals` looks for it.
std::string RentedKey(const Call& call, std::string_view searchCode)
{
    return DailyKey(call, fmt::format("rented/{}", searchCode));
}

/// The lines that the top rotates: a running fever of the played event, with its end, and for the everyday game the
/// running collect event that its plays gather items for.
JsonArray Appeals(const Call& call, const Game& game)
{
    JsonArray appeals;
    if (game.event)
    {
        const std::string named = call.data.Text("event_cd");
        for (const Row event : RunningEvents(call, *game.event))
        {
            const EventEntry entry = EntryOf(call, *game.event, event);
            if ((!named.empty() && event.Text("event_cd") != named) || entry.enteredAt <= 0)
                continue;
            if (!entry.feverCd.empty() && entry.feverEnd > call.now)
                appeals.push_back(JsonObject{{"type", "fever"}, {"bind_parameter", entry.feverEnd}});
            // Stops at the first event that fits, with or without a fever, which is the same one
            // that `PlayedEvent` picks.
            break;
        }
    }
    else
    {
        // The partner's story that waits at a mission of mini-game points, with the points still wanted.
        const auto story = call.player.stories.find(call.player.partner);
        const std::string missionCd = story == call.player.stories.end() ? "" : story->second.reading.missionCd;
        if (const Row mission =
                missionCd.empty() ? Row() : call.masters.Table("mission").Find("parameter", "mission_cd", missionCd))
        {
            // A mission found here means that the code wasn't empty, and so that `story` is valid.
            // The goal is a total: a mission of 500 points with a base of 1200 waits for 1700, so
            // a player with 1450 is shown 250. Past the goal it stays at 0.
            const std::int64_t wanted =
                mission["conditions"].Int("parameter") + story->second.reading.missionPointsBase;
            appeals.push_back(
                JsonObject{{"type", "parameter_mission"},
                           {"bind_parameter", std::max<std::int64_t>(wanted - call.player.minigamePoints, 0)}});
        }
        if (!RunningEvents(call, CollectEvent).empty())
            appeals.push_back(JsonObject{{"type", "collect"}, {"bind_parameter", 0}});
    }
    return appeals;
}

JsonObject Top(Call& call, const Game& game)
{
    const Rental rental = RentalOf(call, call.data.Text("friend_search_code"));
    const std::int64_t rentalCharm = RentalCharm(call, rental);
    JsonArray decks;
    for (const Deck& deck : DecksOf(call))
    {
        // Decks are numbered from 1, in the order of `DecksOf`; `Exec` takes the same number back.
        const int deckNo = static_cast<int>(decks.size()) + 1;
        // The forecast counts the rented card as `Exec` does, while "deck_p" below is the deck's
        // charm alone.
        const std::int64_t charm = DeckCharm(call, deck) + rentalCharm;
        JsonArray cards;
        for (std::size_t position = 0; position < deck.cards.size(); ++position)
            cards.push_back(JsonObject{{"position", position + 1}, {"card_cd", deck.cards[position]}});
        // The forecast for a single play, without a fever. It goes into just one of the three
        // fields below, by the kind of game, and the other two are 0.
        const std::int64_t points = PointsOfCharm(charm);
        decks.push_back(JsonObject{{"deck_no", deckNo},
                                   {"deck_name", deck.name.empty() ? fmt::format("牌組 {}", deckNo) : deck.name},
                                   {"main_deck_flg", Flag(deckNo == call.player.mainDeck)},
                                   {"deck_p", DeckCharm(call, deck)},
                                   {"card_list", cards},
                                   {"expect_get_minigame_p", game.event ? 0 : points},
                                   {"expect_get_event_minigame_p", game.event && !IsParty(game) ? points : 0},
                                   {"expect_get_party_point", IsParty(game) ? points : 0}});
    }
    JsonObject friendInfo = Describe(call, *rental.neighbour);
    friendInfo["is_guest_flg"] = Flag(rental.isGuest);
    // For an event game this refuses the whole top when the player is in no running event of the
    // kind.
    const std::int64_t points = Points(call, game);
    return {{"rentaled_bonus", JsonObject{{"rentaled_count", 0}}},
            {"minigame_p", call.player.minigamePoints},
            {"event_minigame_p", game.event && !IsParty(game) ? points : 0},
            {"partner_minigame_p", 0},
            {"total_party_point", IsParty(game) ? points : 0},
            {"avatar_p", AvatarPoints(call)},
            {"deck_list", decks},
            {"rental_friend", friendInfo},
            {"appeal_message_list", Appeals(call, game)},
            {"require_stamina_p", StaminaPerPlay},
            {"require_party_stamina_point", StaminaPerPlay}};
}

JsonArray Bonus(Call& call)
{
    // The number of recorded plays picks the start, so this must run before the new play is
    // recorded. With 4 plays the boxes are gems_10, shell_1 and, past the end of the list,
    // gold_500; gems_10 is won.
    const std::size_t first = static_cast<std::size_t>(call.player.plays.size()) % BonusPresents.size();
    JsonArray bonuses;
    for (std::size_t box = 0; box < 3; ++box)
        bonuses.push_back(JsonObject{{"present_item_cd", BonusPresents[(first + box) % BonusPresents.size()]},
                                     {"hit_flg", Flag(box == 0)}});
    SendPresent(call, BonusPresents[first]);
    return bonuses;
}

JsonObject Exec(Call& call, const Game& game)
{
    const std::int64_t deckNo = call.data.Int("deck_no");
    // Checked before the number is used as an index, as it comes from the request.
    Require(deckNo >= 1 && deckNo <= std::ssize(DecksOf(call)));
    const Deck deck = DecksOf(call)[static_cast<std::size_t>(deckNo - 1)];
    // The first card leads the deck, and the answer below looks up its character.
    Require(!deck.cards.front().empty(), Status::BadParameter, "隊長的位置不能空著。");
    // Comes before any stamina is spent, because it refuses a player who is in no running event.
    const PlayFever fever = game.event ? FeverOfPlay(call, game) : PlayFever();

    Gauge& stamina = StaminaOf(call, game);
    // With 47 stamina a summary makes 4 plays and a plain call 1. With 7 either comes to 0 and is
    // refused.
    const int plays = call.data.Int("summary_flg") == 1 ? std::min(MostPlaysAtOnce, stamina.value / StaminaPerPlay)
                                                        : static_cast<int>(stamina.value >= StaminaPerPlay);
    Require(plays >= 1, "1114", "體力不足。");
    stamina.Spend(plays * StaminaPerPlay, call.now);

    const Rental rental = RentalOf(call, call.data.Text("friend_search_code"));
    // A summary counts as one rental, whatever its number of plays.
    CountInPeriod(call.player, RentedKey(call, rental.neighbour->searchCode)) += 1;
    const std::int64_t charm = DeckCharm(call, deck) + RentalCharm(call, rental);
    // The fever multiplies the sum of all plays, and only then is the fraction cut off. A charm of
    // 1234 over 4 plays at 1.5 gives 892 * 1.5 = 1338 gold.
    const auto gold = static_cast<std::int64_t>(static_cast<double>(GoldOf(charm) * plays) * fever.gold);
    const auto points = static_cast<std::int64_t>(static_cast<double>(PointsOfCharm(charm) * plays) * fever.points);
    call.player.gold += gold;
    AddPoints(call, game, points);

    JsonArray commu;
    Codes charas;
    // Two cards of one character count once, and empty positions are skipped. The rented card's
    // character gains nothing here.
    for (const std::string& cardCd : deck.cards)
        if (!cardCd.empty())
            AddOnce(charas, call.masters.Card(cardCd).Text("chara_cd"));
    // Each character gains for all plays together: 4 plays bring 20 points.
    for (const std::string& charaCd : charas)
        for (auto& gain : AddCommuPoints(call, charaCd, CommuPointsPerPlay * plays))
            commu.push_back(gain);

    // One set of boxes and one present for the whole call, also for a summary.
    const JsonArray bonuses = Bonus(call);
    const std::string won = bonuses.front().as_object().at("present_item_cd").as_string().c_str();
    // Recorded after gold, points and stamina have changed, since the "after" fields read the
    // present values.
    call.player.plays.push_back({.kind = game.name,
                                 .at = call.now,
                                 .addGold = gold,
                                 .afterGold = call.player.gold,
                                 .addPoints = points,
                                 .afterPoints = Points(call, game),
                                 .afterStamina = stamina.value,
                                 .consumedStamina = plays * StaminaPerPlay,
                                 .bonusPresentCd = won});
    // A call adds one record, so dropping the oldest one is enough to keep the limit.
    if (call.player.plays.size() > KeptPlays)
        call.player.plays.erase(call.player.plays.begin());
    // Moves the tutorial on only from the step just before; at any other step a play leaves it
    // alone.
    if (call.player.tutorialId == Tutorial::DeckEnd)
        call.player.tutorialId = Tutorial::MinigameEnd;

    JsonObject result{
        {"add_gold", gold},
        {"after_gold", call.player.gold},
        {"add_minigame_p", points},
        {"after_minigame_p", call.player.minigamePoints},
        {"stamina_p", call.player.stamina.value},
        {"chara_cd", call.masters.Card(deck.cards.front()).Text("chara_cd")},
        {"after_partner_minigame_p", -1},
        {"result_status", Flag(charm >= 1000)},
        {"rentaled_friend", JsonObject{{"friend_search_code", rental.neighbour->searchCode},
                                       {"is_guest_flg", Flag(rental.isGuest)},
                                       {"leader_card_info", Describe(call, *rental.neighbour).at("leader_card_info")}}},
        {"bonus_present_list", bonuses},
        {"commu_add_point_list", commu}};
    // "stamina_p" above is always the ordinary stamina, so a party play reports its own gauge and
    // points besides.
    if (IsParty(game))
    {
        result["add_party_point"] = points;
        result["after_party_point"] = Points(call, game);
        result["after_party_stamina_point"] = stamina.value;
    }
    // Only everyday plays gather items for a collect event, in step with the number of plays.
    if (game.event)
        result["fever_info"] = fever.info;
    else
        result["collect_item_info"] = GiveMinigameCollectItems(call, plays);
    return result;
}

/// Day by day, the newest first, and within a day the newest play first.
JsonObject History(Call& call, const Game& game)
{
    // The reversed order puts the newest day first; walking the plays backwards does the same
    // within each day.
    std::map<std::int64_t, JsonArray, std::greater<>> days;
    for (auto play = call.player.plays.rbegin(); play != call.player.plays.rend(); ++play)
    {
        if (play->kind != game.name)
            continue;
        const bool party = IsParty(game);
        days[DayOf(play->at)].push_back(
            JsonObject{{"timestamp", play->at},
                       {"add_gold", play->addGold},
                       {"after_gold", play->afterGold},
                       {"add_minigame_p", game.event ? 0 : play->addPoints},
                       {"after_minigame_p", game.event ? 0 : play->afterPoints},
                       {"add_event_minigame_p", game.event && !party ? play->addPoints : 0},
                       {"after_event_minigame_p", game.event && !party ? play->afterPoints : 0},
                       {"after_partner_minigame_p", -1},
                       {"after_stamina_p", party ? 0 : play->afterStamina},
                       {"consumed_stamina_p", party ? 0 : play->consumedStamina},
                       {"add_party_point", party ? play->addPoints : 0},
                       {"after_party_point", party ? play->afterPoints : 0},
                       {"after_party_stamina_point", party ? play->afterStamina : 0},
                       {"consumed_party_stamina_point", party ? play->consumedStamina : 0},
                       {"bonus_present_item_cd", play->bonusPresentCd}});
    }
    JsonArray groups;
    // Turns the day number back into a time, less the time zone's offset. The lists are moved out,
    // so `days` is spent afterwards.
    for (auto& [day, histories] : days)
        groups.push_back(JsonObject{{"date", day * Day - TimeZoneOffset}, {"histories", std::move(histories)}});
    // The scenario and archive games share the last name.
    const char* list = game.event == nullptr        ? "minigame_history_list"
                       : game.event == &RookieEvent ? "rookie_minigame_history_list"
                       : IsParty(game)              ? "party_minigame_history_list"
                                                    : "event_minigame_history_list";
    return {{list, groups}};
}

/// The guests are the neighbours whom the player doesn't follow.
JsonObject Rentals(Call& call)
{
    JsonArray guests;
    JsonArray rented;
    for (const Neighbour& neighbour : Neighbours())
    {
        if (!Has(call.player.follows, neighbour.searchCode))
            guests.push_back(Describe(call, neighbour));
        // Covers followed neighbours as well, who are missing from the guests but may have been
        // rented today.
        if (call.player.counts.contains(RentedKey(call, neighbour.searchCode)))
            rented.push_back(JsonObject{{"friend_search_code", neighbour.searchCode}});
    }
    return {{"user_cache_expired_at", call.now + GuestListLife},
            {"guest_list", JsonObject{{"select_leader_card", guests}, {"select_minigame_p", JsonArray{}}}},
            {"rentaled_friend_list", rented}};
}

// Binding the game as a template argument gives plain functions of one type, which the table of
// handlers can hold for every game.
template <const Game& game>
JsonObject TopOf(Call& call)
{
    return Top(call, game);
}

template <const Game& game>
JsonObject ExecOf(Call& call)
{
    return Exec(call, game);
}

template <const Game& game>
JsonObject HistoryOf(Call& call)
{
    return History(call, game);
}

}

// Builds three actions from each prefix, such as "party/minigame/exec". A further game needs its
// `Game` and one more row here.
Handlers MinigameHandlers()
{
    // Both paths share one handler, as the guests don't depend on the game.
    Handlers handlers{{"deck/rental", Rentals}, {"party/deck/rental", Rentals}};
    for (const auto& [prefix, top, exec, history] :
         {std::tuple{"minigame", &TopOf<Everyday>, &ExecOf<Everyday>, &HistoryOf<Everyday>},
          std::tuple{"event/minigame", &TopOf<Scenario>, &ExecOf<Scenario>, &HistoryOf<Scenario>},
          std::tuple{"rookie/minigame", &TopOf<Rookie>, &ExecOf<Rookie>, &HistoryOf<Rookie>},
          std::tuple{"party/minigame", &TopOf<Party>, &ExecOf<Party>, &HistoryOf<Party>},
          std::tuple{"archive/minigame", &TopOf<Archive>, &ExecOf<Archive>, &HistoryOf<Archive>}})
    {
        // Made a string first, because `+` can't join two character pointers.
        const std::string base = prefix;
        handlers[base + "/top"] = top;
        handlers[base + "/exec"] = exec;
        handlers[base + "/history"] = history;
    }
    return handlers;
}

}

/*
 * Answers requests about a player's cards, the home page's cards and the decks, and gives other
 * handlers the deck rules. A change to a card goes through Owned, which refuses one that the
 * player lacks; a change to a deck goes through DeckNumbered, which first stores the list as
 * DecksOf completes it. DecksOf itself works on a copy, so reading decks changes nothing. Raising
 * a card and collecting what the new level brings are two requests: Upgrade lists the levels, and
 * ReceiveBonus grants one bonus at a time.
 */
#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

constexpr int Decks = 4;
constexpr int DeckPositions = 4;
constexpr int LongestDeckName = 10;
/// The home page's positions for cards, as many as the veteran's list has.
constexpr std::size_t HomeCardPositions = 5;

// The values go out as status_code, counted from 0, so their order is part of the wire's contract.
enum BonusStatus
{
    Sent,
    NotFound,
    AlreadyReceived,
    LevelNotReached
};

// Returns a reference into the player's record, so what callers write to it stays. The check must
// come first, since operator[] would create a missing card.
Card& Owned(Call& call, const std::string& cardCd)
{
    Require(call.player.cards.contains(cardCd), "1801", "沒有這張卡片。");
    return call.player.cards[cardCd];
}

// At level 5 with level 2 received, a bonus at 5 counts as waiting, one at 6 does not.
bool HasBonusWaiting(Row master, const Card& card)
{
    return std::ranges::any_of(master.List("synthesis_bonus"), [&](Row bonus) {
        return bonus.Int("level") <= card.level && !Has(card.receivedLevels, static_cast<int>(bonus.Int("level")));
    });
}

/// With the keys of both the list and the status.
JsonObject Describe(const Call& call, const std::string& cardCd, const Card& card)
{
    const Row master = call.masters.Card(cardCd);
    return {{"card_cd", cardCd},
            {"count", 1},
            {"opened_at", card.at},
            {"read_flg", Flag(card.read)},
            {"synthesis_count", card.level},
            {"level", card.level},
            {"parameter", Rules::CharmOf(master, card.level)},
            {"unlock_voice_flg", Flag(card.level >= master.Int("voice_unlock_count"))},
            {"change_illust_flg",
             Flag(master.Int("illust_change_flg") == 1 && card.level >= master.Int("illust_change_count"))},
            {"level_bonus_flg", Flag(HasBonusWaiting(master, card))},
            {"received_level_list", ListOf(card.receivedLevels)}};
}

JsonObject List(Call& call)
{
    return {{"cards",
             ListOf(call.player.cards, [&](const auto& card) { return Describe(call, card.first, card.second); })}};
}

// Reads through Peek and not Owned, so a card that the player lacks is neither refused nor
// created.
JsonObject StatusOf(Call& call)
{
    const std::string cardCd = call.data.Text("card_cd");
    return Describe(call, cardCd, Peek(call.player.cards, cardCd));
}

JsonObject MarkRead(Call& call)
{
    for (const Row card : call.data.List("card_list"))
        Owned(call, card.Text("card_cd")).read = true;
    return {};
}

/// Null and empty entries are empty positions; the first is never one.
JsonObject SaveHomeCards(Call& call)
{
    Codes cards;
    for (const Row card : call.data.List("card_list"))
    {
        if (!card.Text().empty())
            Owned(call, card.Text());
        // Empty entries are kept, since the index in this list is the position on the home page.
        cards.push_back(card.Text());
    }
    Require(!cards.empty() && !cards.front().empty(), "1801", "首頁的第一張卡片不能空著。");
    Require(cards.size() <= HomeCardPositions, Status::BadParameter, "首頁放不下這麼多卡片。");
    call.player.homeCards = std::move(cards);
    return {};
}

JsonObject DeckList(Call& call)
{
    JsonArray decks;
    for (const Deck& deck : DecksOf(call))
    {
        // The deck is pushed only at the end of the pass, so the size here counts those before it:
        // 0 gives deck 1.
        const int deckNo = static_cast<int>(decks.size()) + 1;
        JsonArray cards;
        for (std::size_t position = 0; position < deck.cards.size(); ++position)
            cards.push_back(JsonObject{{"position", position + 1}, {"card_cd", deck.cards[position]}});
        decks.push_back(JsonObject{{"deck_no", deckNo},
                                   {"deck_name", deck.name.empty() ? fmt::format("牌組 {}", deckNo) : deck.name},
                                   {"main_deck_flg", Flag(deckNo == call.player.mainDeck)},
                                   {"deck_p", DeckCharm(call, deck)},
                                   {"card_list", cards}});
    }
    return {{"deck_list", decks},
            {"card_num_open_limit_list", JsonArray(Rules::DeckPositionCharm.begin(), Rules::DeckPositionCharm.end())}};
}

// Stores the completed list before indexing it, so a player with fewer saved decks still has the
// one asked for. The next call replaces the whole list, so a reference from an earlier call must
// not be used after it.
Deck& DeckNumbered(Call& call, std::int64_t deckNo)
{
    Require(deckNo >= 1 && deckNo <= Decks);
    call.player.decks = DecksOf(call);
    return call.player.decks[static_cast<std::size_t>(deckNo - 1)];
}

/// The positions past those that are open must stay empty, and the leader's never is.
void SaveDeck(Call& call, Row sent)
{
    Deck& deck = DeckNumbered(call, sent.Int("deck_no"));
    Codes cards;
    for (const Row card : sent.List("card_list"))
    {
        const std::string cardCd = card.Text("card_cd");
        if (!cardCd.empty())
        {
            Owned(call, cardCd);
            Require(!Has(cards, cardCd), Status::BadParameter, "同一張卡片不能放進兩個位置。");
        }
        cards.push_back(cardCd);
    }
    // All four positions must be sent, the empty ones too; the size test also keeps front() off an
    // empty list.
    Require(cards.size() == DeckPositions && !cards.front().empty(), Status::BadParameter, "隊長的位置不能空著。");
    // With two positions open, indexes 2 and 3 must be empty.
    for (std::size_t position = DeckCardMax(call); position < cards.size(); ++position)
        Require(cards[position].empty(), Status::BadParameter, "這個位置還沒有開放。");
    deck.cards = std::move(cards);
}

JsonObject SaveDecks(Call& call)
{
    for (const Row deck : call.data.List("deck_list"))
        SaveDeck(call, deck);
    // Only a player who stands at GachaEnd moves on; later saves leave the tutorial step as it is.
    if (call.player.tutorialId == Tutorial::GachaEnd)
        call.player.tutorialId = Tutorial::DeckEnd;
    return {};
}

JsonObject SetMainDeck(Call& call)
{
    // Called for its range check, before the number is stored.
    DeckNumbered(call, call.data.Int("deck_no"));
    call.player.mainDeck = call.data.Int<int>("deck_no");
    return {};
}

JsonObject SaveDeckName(Call& call)
{
    const std::string name = call.data.Text("name");
    Require(!name.empty(), "0201", "請輸入牌組名稱。");
    Require(Fits(name, {LongestDeckName, Measure::Utf16Units}), "0202", "牌組名稱太長了。");
    Require(IsPlainText(name), "0203", "牌組名稱裡有無法使用的字。");
    Require(name.find("管理員") == std::string::npos, "0203", "這個名稱無法使用。");
    DeckNumbered(call, call.data.Int("deck_no")).name = name;
    return {};
}

bool HasSkillFor(Row master, std::string_view eventKind)
{
    // Everything but scenario is type 2, so collect and commu choose the same cards.
    const int eventType = eventKind == "scenario" ? 1 : 2;
    return std::ranges::any_of(master.List("skill_list"),
                               [&](Row skill) { return skill.Int("event_type") == eventType; });
}

/// The strongest owned cards of the chosen characters or events, strongest first; every card when none is chosen.
JsonObject AutoDeck(Call& call)
{
    Codes charaCds;
    Codes eventKinds;
    for (const Row filter : call.data.List("sort_filters"))
        (filter.Text() == "scenario" || filter.Text() == "collect" || filter.Text() == "commu" ? eventKinds : charaCds)
            .push_back(filter.Text());

    // Charm stands first in the pair because the sort compares it first; equal charm falls back to
    // the card code.
    std::vector<std::pair<std::int64_t, std::string>> candidates;
    for (const auto& [cardCd, card] : call.player.cards)
    {
        const Row master = call.masters.Card(cardCd);
        const bool chosen =
            (charaCds.empty() && eventKinds.empty()) || Has(charaCds, master.Text("chara_cd")) ||
            std::ranges::any_of(eventKinds, [&](const std::string& kind) { return HasSkillFor(master, kind); });
        if (chosen)
            candidates.emplace_back(Rules::CharmOf(master, card.level), cardCd);
    }
    // Too few of the chosen ones are made up with the others.
    const int open = DeckCardMax(call);
    // The million taken off sorts the fillers behind the chosen cards as long as charm stays below
    // it: a filler of 3000 becomes -997000 and follows a chosen card of 500. Among themselves the
    // fillers keep their order by charm.
    if (std::ssize(candidates) < open)
        for (const auto& [cardCd, card] : call.player.cards)
            if (std::ranges::count(candidates, cardCd, &std::pair<std::int64_t, std::string>::second) == 0)
                candidates.emplace_back(Rules::CharmOf(call.masters.Card(cardCd), card.level) - 1'000'000, cardCd);
    std::ranges::sort(candidates, std::greater{});

    JsonArray cards;
    for (std::size_t index = 0; index < candidates.size() && std::ssize(cards) < open; ++index)
        cards.push_back(JsonObject{{"position", index + 1}, {"card_cd", candidates[index].second}});
    return {{"card_list", cards}};
}

JsonObject Upgrade(Call& call)
{
    const std::string cardCd = call.data.Text("item_cd");
    // Whole levels only: were a level to cost 5 spars, a count of 12 would buy 2 levels and take
    // 10.
    const std::int64_t levels = call.data.Int("used_count") / Rules::SparsPerLevel;
    Card& card = Owned(call, cardCd);
    Require(levels >= 1 && card.level + levels <= Rules::CardLevels);
    PayItem(call, ItemCd::Spar, levels * Rules::SparsPerLevel);

    JsonArray unlocked;
    // Must run before the level is raised below, as it compares with the old one: going from 3 up
    // by 2 lists the bonuses at 4 and 5.
    for (const Row bonus : call.masters.Card(cardCd).List("synthesis_bonus"))
        if (bonus.Int("level") > card.level && bonus.Int("level") <= card.level + levels)
            unlocked.push_back(bonus.Int("level"));
    card.level += static_cast<int>(levels);
    JsonObject result = Describe(call, cardCd, card);
    result["unlock_level_list"] = unlocked;
    return result;
}

BonusStatus ReceiveBonus(Call& call, const std::string& cardCd, int level)
{
    Card& card = Owned(call, cardCd);
    for (const Row bonus : call.masters.Card(cardCd).List("synthesis_bonus"))
    {
        if (bonus.Int("level") != level)
            continue;
        // Tested before AddOnce, which would otherwise note the level as received too early and
        // block the bonus for good.
        if (card.level < level)
            return LevelNotReached;
        if (!AddOnce(card.receivedLevels, level))
            return AlreadyReceived;
        GrantBonus(call, bonus);
        return Sent;
    }
    return NotFound;
}

JsonObject Receive(Call& call)
{
    return {
        {"status_code", static_cast<int>(ReceiveBonus(call, call.data.Text("card_cd"), call.data.Int<int>("level")))}};
}

}

namespace
{

// The card with the earliest time, or an empty code when the player has none.
std::string FirstOwnedCard(const Player& player)
{
    const auto first = std::ranges::min_element(player.cards, {}, [](const auto& card) { return card.second.at; });
    return first == player.cards.end() ? "" : first->first;
}

}

int DeckCardMax(const Call& call)
{
    return Rules::OpenDeckPositions(AvatarPoints(call));
}

std::vector<Deck> DecksOf(const Call& call)
{
    const std::size_t open = DeckCardMax(call);
    std::vector<Deck> decks = call.player.decks;
    decks.resize(Decks);
    for (Deck& deck : decks)
    {
        deck.cards.resize(DeckPositions);
        // The number of open positions must not exceed DeckPositions, for the fill starts that far
        // in. With 3 open, only the last position is blanked.
        std::fill(deck.cards.begin() + open, deck.cards.end(), "");
        // An empty leader's position takes the player's earliest card, and stays empty only when
        // there is none.
        if (deck.cards.front().empty())
            deck.cards.front() = FirstOwnedCard(call.player);
    }
    return decks;
}

// Sums the cards' charm at their present levels. An empty position, or a card that the player
// lacks, is not found and adds nothing.
std::int64_t DeckCharm(const Call& call, const Deck& deck)
{
    std::int64_t charm = 0;
    for (const std::string& cardCd : deck.cards)
        if (const auto owned = call.player.cards.find(cardCd); owned != call.player.cards.end())
            charm += Rules::CharmOf(call.masters.Card(cardCd), owned->second.level);
    return charm;
}

Handlers CardHandlers()
{
    return {{"card/list", List},           {"card/status", StatusOf},
            {"card/read", MarkRead},       {"card/save", SaveHomeCards},
            {"card/upgrade", Upgrade},     {"card/synthesisbonus/receive", Receive},
            {"deck/get", DeckList},        {"deck/fullsave", SaveDecks},
            {"deck/setmain", SetMainDeck}, {"deck/savename", SaveDeckName},
            {"deck/auto", AutoDeck}};
}

}

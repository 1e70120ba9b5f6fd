/*
 * Changes what a player owns: it takes payments, hands out goods and applies the effects of items,
 * all directly in call.player. A present's code leads through Grant to a card, an avatar or an
 * item. Bonuses go through PayBonus, which either grants their presents at once or puts them in
 * the present box. What the player cannot afford or use ends in a refusal with a code, while a
 * code that the tables lack throws std::runtime_error.
 */
#include "sandbox/Economy.h"

#include "sandbox/DerivedMasters.h"
#include "sandbox/Handlers/Events.h"

namespace Sandbox
{
namespace
{

// Holds for the player's own stamina and for the party's.
constexpr int MostStamina = 999;
// Paid for a duplicate of a card at its top level: 500 for rarity 5.
constexpr int GoldPerRarity = 100;

int Recover(Gauge& stamina, std::int64_t points)
{
    // A recovery that would pass the top is refused whole and not cut: 979 + 20 gives 999, but 990
    // + 20 is turned down.
    Require(stamina.value + points <= MostStamina, "1208", "體力已經滿了。");
    return stamina.value += static_cast<int>(points);
}

JsonObject RaiseLove(Call& call, const std::string& category, std::int64_t points)
{
    // Category 001 raises A alone, 002 raises B alone, and any other raises both.
    const bool raisesA = category != "nml_love_p_002";
    const bool raisesB = category != "nml_love_p_001";
    // Refers to the same reading that AddLove changes, so the answer below shows the new values. A
    // gauge that was not raised is told as -1.
    const Reading& reading = call.player.stories[call.player.partner].reading;
    Require(!reading.chapterCd.empty(), "1204", "請先開始一段故事。");
    AddLove(call, raisesA ? points : 0, raisesB ? points : 0);
    return {{"love_p_a", raisesA ? reading.loveA : -1}, {"love_p_b", raisesB ? reading.loveB : -1}};
}

int AddEventPoints(Call& call, const EventKind& kind, std::int64_t points)
{
    return EnteredEvent(call, kind).points += static_cast<int>(points);
}

}

// Free gems go first: a price of 50 from 30 free and 100 paid leaves 0 and 80. A negative price is
// refused, as it would add gems.
void PayGems(Call& call, std::int64_t gems)
{
    Require(gems >= 0 && call.player.Gems() >= gems, "1412", "寶石不足。");
    const std::int64_t free = std::min(gems, call.player.freeGems);
    call.player.freeGems -= free;
    call.player.paidGems -= gems - free;
}

void PayGold(Call& call, std::int64_t gold)
{
    Require(gold >= 0 && call.player.gold >= gold, "1411", "金幣不足。");
    call.player.gold -= gold;
}

void PayItem(Call& call, const std::string& itemCd, std::int64_t count)
{
    // Unlike gems and gold, a count of zero is refused too. Peek comes before the subscript below,
    // so a refused payment leaves no empty entry behind.
    Require(count > 0 && Peek(call.player.items, itemCd) >= count, "1202", "道具不足。");
    // The last one takes its entry along, so the map does not fill up with zeros.
    if ((call.player.items[itemCd] -= count) == 0)
        call.player.items.erase(itemCd);
}

// Gems and gold have fields of their own and are not in the item map. GrantItem makes the same
// split, and both must agree on it.
std::int64_t CountOf(const Player& player, const std::string& itemCd)
{
    if (itemCd == ItemCd::Gem)
        return player.Gems();
    return itemCd == ItemCd::Gold ? player.gold : Peek(player.items, itemCd);
}

void GrantItem(Call& call, const std::string& itemCd, std::int64_t count)
{
    if (!call.masters.Item(itemCd))
        throw std::runtime_error("The item table lacks " + itemCd);
    // Granted gems count as free ones; the paid ones are left alone.
    if (itemCd == ItemCd::Gem)
        call.player.freeGems += count;
    else if (itemCd == ItemCd::Gold)
        call.player.gold += count;
    else
        call.player.items[itemCd] += count;
}

// Empty for a card that is new to the player; otherwise tells what the duplicate brought.
std::optional<Duplicate> GrantCard(Call& call, const std::string& cardCd)
{
    const Row master = call.masters.Card(cardCd);
    if (!master)
        throw std::runtime_error("The card table lacks " + cardCd);
    // try_emplace leaves a card that is already owned untouched, with its level and date.
    const auto [owned, isNew] = call.player.cards.try_emplace(cardCd, Card{.at = call.now});
    if (isNew)
        return std::nullopt;
    // Both levels start equal, and only one thing then changes: below the top the card rises by
    // one, at the top it turns into gold, 300 for rarity 3. Merges::Add tells the cases apart by
    // gold being above 0.
    Duplicate duplicate{.levelBefore = owned->second.level, .levelAfter = owned->second.level};
    if (owned->second.level < Rules::CardLevels)
        duplicate.levelAfter = ++owned->second.level;
    else
        call.player.gold += duplicate.gold = GoldPerRarity * master.Int("rarity");
    return duplicate;
}

namespace
{

// The pointer leads into the list, so it must not be kept once the list grows. Null when the card
// has no entry.
JsonObject* EntryOf(JsonArray& list, const std::string& cardCd)
{
    const auto found =
        std::ranges::find_if(list, [&](const Json& entry) { return Row(entry).Text("card_cd") == cardCd; });
    return found == list.end() ? nullptr : &found->as_object();
}

}

// Folds repeated duplicates of a card into one entry. When a card rises from 1 to 2 and then to 3,
// before_count stays 1 from the first call and after_count ends at 3; gold for a card is added up.
void Merges::Add(const Masters& masters, const std::string& cardCd, const Duplicate& duplicate)
{
    if (duplicate.gold > 0)
    {
        if (JsonObject* entry = EntryOf(converted, cardCd))
            (*entry)["gold"] = entry->at("gold").as_int64() + duplicate.gold;
        else
            converted.push_back(JsonObject{{"card_cd", cardCd}, {"gold", duplicate.gold}});
        return;
    }
    const Row card = masters.Card(cardCd);
    JsonObject* entry = EntryOf(synthesised, cardCd);
    if (!entry)
        entry = &synthesised
                     .emplace_back(JsonObject{{"card_cd", cardCd},
                                              {"before_count", duplicate.levelBefore},
                                              {"after_count", 0},
                                              {"before_parameter", Rules::CharmOf(card, duplicate.levelBefore)},
                                              {"after_parameter", 0},
                                              {"unlock_level_list", JsonArray()}})
                     .as_object();
    (*entry)["after_count"] = duplicate.levelAfter;
    (*entry)["after_parameter"] = Rules::CharmOf(card, duplicate.levelAfter);
    // Compares with this duplicate's own levels and not with the entry's before_count, so the
    // second rise adds the bonus of level 3 without repeating that of level 2.
    JsonArray& unlocked = entry->at("unlock_level_list").as_array();
    for (const Row bonus : card.List("synthesis_bonus"))
        if (bonus.Int("level") > duplicate.levelBefore && bonus.Int("level") <= duplicate.levelAfter)
            unlocked.push_back(bonus.Int("level"));
}

// Adds a new piece even when the same avatar is owned already; the serial tells them apart.
std::int64_t GrantAvatar(Call& call, const std::string& avatarItemCd)
{
    return call.player.avatars.emplace_back(Avatar{call.player.NewSerial(), avatarItemCd, call.now}).id;
}

// True only when the code is new. An owned one keeps its first serial and date, and an empty code
// is passed over, which lets PayBonus call this without checking.
bool Keep(Call& call, std::map<std::string, Keepsake>& collection, const std::string& code)
{
    if (code.empty() || collection.contains(code))
        return false;
    collection[code] = {.id = call.player.NewSerial(), .at = call.now};
    return true;
}

// Any type but "card" and "avatar" is treated as an item. What GrantCard says of a duplicate is
// dropped here, though its level or gold still reaches the player.
void Grant(Call& call, const std::string& presentCd)
{
    const Row present = call.masters.Present(presentCd);
    if (!present)
        throw std::runtime_error("The present table lacks " + presentCd);
    if (present.Text("type") == "card")
        GrantCard(call, present.Text("card_cd"));
    else if (present.Text("type") == "avatar")
        GrantAvatar(call, present.Text("avatar_item_cd"));
    else
        GrantItem(call, present.Text("item_cd"), present.Int("item_count"));
}

// Only puts the code in the box; nothing is granted yet, and the code is not looked up.
void SendPresent(Call& call, const std::string& presentCd, Time limit)
{
    call.player.presents.push_back({.id = call.player.NewSerial(), .code = presentCd, .at = call.now, .limit = limit});
}

namespace
{

void PayBonus(Call& call, Row bonus, void (*payPresent)(Call&, const std::string&))
{
    for (const char* key : {"present_item_cd", "present_cd"})
        if (!bonus.Text(key).empty())
            payPresent(call, bonus.Text(key));
    Keep(call, call.player.letters, bonus.Text("letter_cd"));
    Keep(call, call.player.stills, bonus.Text("still_cd"));
    Keep(call, call.player.specialStories, bonus.Text("special_story_cd"));
    Keep(call, call.player.titles, bonus.Text("title_cd"));
    // Each reward in these lists has the shape of a bonus itself, so it is paid the same way, with
    // the same choice of granting or sending.
    for (const char* list : {"present_list", "letter_list", "still_list", "special_story_list", "title_list"})
        for (const Row reward : bonus.List(list))
            PayBonus(call, reward, payPresent);
}

}

void GrantBonus(Call& call, Row bonus)
{
    PayBonus(call, bonus, Grant);
}

void SendBonus(Call& call, Row bonus)
{
    // A lambda, because a pointer to SendPresent would still demand the limit that a plain call
    // may leave out.
    PayBonus(call, bonus, [](Call& call, const std::string& presentCd) { SendPresent(call, presentCd); });
}

// Gives the new standing under the key for that kind of item, not the amount added. The item
// itself is not taken from the player here.
JsonObject ApplyItem(Call& call, Row item, std::int64_t count)
{
    Player& player = call.player;
    const std::string category = item.Text("category_cd");
    // All the items used count at once: five with an effect of 20 act as 100.
    const std::int64_t effect = item.Int("item_effect") * count;

    if (category.starts_with("nml_stamina_p_"))
        return {{"stamina_point", Recover(player.stamina, effect)}};
    if (category == "nml_party_stamina_p_001")
        return {{"party_stamina_point", Recover(player.partyStamina, effect)}};
    if (category == "nml_minigame_p_001")
        return {{"minigame_p", player.minigamePoints += effect}};
    if (category.starts_with("nml_love_p_"))
        return RaiseLove(call, category, effect);
    if (category == "nml_story_ticket_speedup")
    {
        Require(player.freeTickets.value < player.freeTickets.full, "1204", "免費故事券已經滿了。");
        player.freeTickets.since += effect; // The effect is a negative number of seconds.
        // Has to come between the earlier start and the reading of the value, so that the answer
        // includes the tickets gained.
        player.freeTickets.Refill(call.now);
        return {{"remaining_ticket_count", player.freeTickets.value}};
    }
    if (category == "cex_001")
        return {{"clothes_max", player.closetSize += static_cast<int>(effect)}};
    if (category == "cex_002")
        return {{"room_coordinate_max", player.outfitSlots += static_cast<int>(effect)}};
    if (category == "nml_event_minigame_p_001")
        return AddStoryEventPoints(call, effect);
    if (category == "nml_event_minigame_p_002")
        return {{"rookie_event_minigame_p", AddEventPoints(call, RookieEvent, effect)}};
    if (category == "nml_event_minigame_p_60000")
        return {{"archive_event_parameter", AddEventPoints(call, ArchiveEvent, effect)}};
    if (category == "nml_party_point_001")
        return {{"party_point", JoinedParty(call).points += static_cast<int>(effect)}};
    for (const EventKind* kind : {&ScenarioEvent, &CollectEvent, &PartyEvent})
        if (category == kind->feverCategory)
        {
            EventEntry& entry = kind == &PartyEvent ? JoinedParty(call) : EnteredEvent(call, *kind);
            entry.feverCd = "fever_item";
            // A fever that still runs is extended, and one that is over starts from now. At time
            // 1000 with an effect of 600, an end of 1300 becomes 1900, and an end of 400 becomes
            // 1600.
            entry.feverEnd = std::max(entry.feverEnd, call.now) + effect;
            return {};
        }
    throw Refusal("1203", "這個道具無法直接使用。");
}

// Each gauge stops at the partner's maximum and the surplus is lost: 95 + 10 with a maximum of 100
// gives 100. RaiseLove passes 0 for a gauge that it leaves out.
void AddLove(Call& call, std::int64_t a, std::int64_t b)
{
    const std::int64_t most = call.masters.Chara(call.player.partner).Int("love_p_max");
    Reading& reading = call.player.stories[call.player.partner].reading;
    reading.loveA = static_cast<int>(std::min(most, reading.loveA + a));
    reading.loveB = static_cast<int>(std::min(most, reading.loveB + b));
}

// Counts each piece, so two of the same avatar add their charm twice.
std::int64_t AvatarPoints(const Call& call)
{
    std::int64_t points = 0;
    for (const Avatar& avatar : call.player.avatars)
        points += call.masters.Avatar(avatar.code).Int("charm_value");
    return points;
}

// The day stands after the last slash, where CountInPeriod expects the period.
std::string DailyKey(const Call& call, std::string_view what)
{
    return fmt::format("{}/{}", what, DayOf(call.now));
}

std::int64_t& CountInPeriod(Player& player, const std::string& key)
{
    // Everything up to the last slash: for "shop/7" the stem is "shop/", so the count of "shop/6"
    // is dropped and that of "shop/7" is kept, or starts at 0. The key must have a slash, as an
    // empty stem matches every count, and must not start with "panel/", where AdvancePanels keeps
    // its own.
    const std::string_view stem(key.data(), key.rfind('/') + 1);
    std::erase_if(player.counts,
                  [&](const auto& count) { return count.first.starts_with(stem) && count.first != key; });
    return player.counts[key];
}

void AdvancePanels(Call& call, std::string_view what)
{
    for (const Row board : call.masters.Table("panelmission").List("panelmission_mst_list"))
        for (const Row panel : board.List("panels"))
            if (panel.Text("counts") == what)
            {
                // These counts belong to no period. They stop at the panel's need: with 3 needed,
                // a fourth event leaves 3.
                std::int64_t& count = call.player.counts["panel/" + panel.Text("panelmission_panel_cd")];
                count = std::min(count + 1, panel["condition_info"].Int("need_count"));
            }
}

}

/*
 * Answers the requests for items, the shop, store purchases and the subscription. ShopHandlers at
 * the end ties each request path to its handler, and the handlers work on the player and the
 * master tables in Call. A purchase with gems or gold is paid and granted in one request by Buy. A
 * store purchase takes two: PreBuyPoint issues a payment token, and RelayPurchase later accepts
 * the store's receipt only with that token still unspent. The purchase tallies, tokens and
 * subscription state all live in the player's counts, told apart by key.
 */
#include "Engine/Data/Crypto.h"
#include "Engine/Data/DateTime.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

// The buy_type that pays with gold; any other value pays with gems.
constexpr int WithGold = 2;
// Stands in an answer for a value that the request did not change.
constexpr int Unchanged = -1;

JsonObject ItemList(Call& call)
{
    return {{"item_list", ListOf(call.player.items, [](const auto& item) {
                 return JsonObject{{"item_cd", item.first}, {"item_count", item.second}};
             })}};
}

// Takes the item from the player before applying it, and reads the count for the answer after
// both, so that it is the count left over.
JsonObject UseItem(Call& call)
{
    const std::string itemCd = call.data.Text("item_cd");
    const std::int64_t count = call.data.Int("item_count");
    PayItem(call, itemCd, count);
    JsonObject result = ApplyItem(call, call.masters.Item(itemCd), count);
    AdvancePanels(call, "item");
    result.insert({{"item_cd", itemCd}, {"item_count", CountOf(call.player, itemCd)}});
    // The answer names all of these values. emplace leaves a key alone that is there already, so
    // what ApplyItem reported stays and only the others become -1.
    for (const char* key :
         {"remaining_ticket_count", "minigame_p", "gacha_point", "love_p_a", "love_p_b", "stamina_point",
          "party_stamina_point", "clothes_max", "scenario_event_parameter", "scenario_event_partner_parameter",
          "rookie_event_minigame_p", "archive_event_parameter", "party_point"})
        result.emplace(key, Unchanged);
    return result;
}

bool IsDaily(Row offer)
{
    return offer.Text("constraint_type") == "daily";
}

// Key of the tally that a purchase limit is checked against. A daily offer gets a key through
// DailyKey, so its limit is one for the day; any other offer keeps a single tally under "bought/"
// and its code. The sets use that second form of key as well.
std::string BoughtKey(const Call& call, Row offer)
{
    const std::string key = "bought/" + offer.Text("shop_item_cd");
    return IsDaily(offer) ? DailyKey(call, key) : key;
}

// Returns a reference into the player's counts, so adding to it records the purchase. Looking up a
// tally that is not there yet creates it; code that only reads goes through Peek instead.
std::int64_t& BoughtCount(Call& call, Row offer)
{
    const std::string key = BoughtKey(call, offer);
    return IsDaily(offer) ? CountInPeriod(call.player, key) : call.player.counts[key];
}

// Lists the offers that have a limit, with what the player has bought against it. An offer with
// limit_count 0 has no limit and is left out.
JsonObject Limits(Call& call)
{
    JsonArray limits;
    for (const Row offer : call.masters.Table("shop_item").List("shop_item_list"))
        if (offer.Int("limit_count") > 0)
            limits.push_back(JsonObject{{"shop_item_cd", offer.Text("shop_item_cd")},
                                        {"constraint_type", offer.Text("constraint_type")},
                                        {"buy_count", Peek(call.player.counts, BoughtKey(call, offer))},
                                        {"buy_limit", offer.Int("limit_count")}});
    return {{"shop_list", limits}};
}

// Takes the price in the chosen currency, times the count: a price of 30 and a count of 3 take 90.
// A price of 0 means that the offer is not sold for that currency, and is refused rather than
// given for nothing.
void PayFor(Call& call, Row offer, std::int64_t count, bool withGold)
{
    const std::int64_t price = offer.Int(withGold ? "gold_price" : "point_price");
    Require(price > 0, "1401", "目前沒有販售這項商品。");
    withGold ? PayGold(call, price * count) : PayGems(call, price * count);
}

void BuyItem(Call& call, Row offer, std::int64_t count, bool withGold)
{
    // The row is tested first, since a code that matches no offer arrives here as an empty one.
    // Both ends of the sale period are inclusive, and an end of 0 means that the sale does not
    // end.
    Require(offer && offer.Int("start") <= call.now, "1401", "目前沒有販售這項商品。");
    Require(offer.Int("end") == 0 || call.now <= offer.Int("end"), "1402", "販售期間已經結束。");
    Require(count >= 1 && count <= offer.Int("one_time_limit_count"), "1403", "超過單次可購買的數量。");
    // The tally is raised first and the raised value compared, so the limit covers this purchase
    // too: with a limit of 5 and 3 bought, a count of 2 gives 5 and passes, a count of 3 gives 6
    // and is refused.
    const std::int64_t bought = BoughtCount(call, offer) += count;
    Require(offer.Int("limit_count") == 0 || bought <= offer.Int("limit_count"), "1403", "已達購買上限。");
    PayFor(call, offer, count, withGold);

    const Row item = call.masters.Item(offer.Text("item_cd"));
    // An offer may hold several pieces: buying 2 of an offer with item_count 5 gives 10. Where
    // they go depends on the item: a collect item becomes points of its event, an item for
    // immediate use is applied at once, and anything else goes to the player's items.
    const std::int64_t pieces = count * offer.Int("item_count");
    if (item.Text("category_type") == "collect")
        CollectEntryOf(call, offer.Text("item_cd")).points += static_cast<int>(pieces);
    else if (offer.Int("immediate_use_flg") != 1)
        GrantItem(call, offer.Text("item_cd"), pieces);
    else
        try
        {
            ApplyItem(call, item, pieces);
        }
        catch (Refusal& refusal)
        {
            // The refusal is caught by reference, so the status set here is the one that the bare
            // throw passes on.
            if (refusal.status == "1208") // The shop has a code of its own for full stamina.
                refusal.status = "1419";
            throw;
        }
}

// Buys one avatar item, whatever buy_count says, and returns the id of the player's new copy.
std::int64_t BuyAvatar(Call& call, Row avatar, bool withGold)
{
    // The request may buy a closet extension along with the avatar item, for gems even when the
    // avatar item itself is paid in gold. It comes before the check of the closet's size, so that
    // the extension counts for it.
    if (call.data.Int("buy_closet_flg") == 1)
        BuyItem(call, call.masters.Table("shop_item").Find("shop_item_list", "item_cd", ItemCd::Closet), 1, false);
    Require(std::ssize(call.player.avatars) < call.player.closetSize, "1020", "衣櫥已經滿了。");
    PayFor(call, avatar, 1, withGold);
    return GrantAvatar(call, avatar.Text("avatar_item_cd"));
}

/// The event's points when the purchase changed them. A collect event reports those from before it.
int ChangedPoints(const Call& call, const Player& before, const EventKind& kind)
{
    // The first running event of the kind whose points differ from the copy is the one reported.
    // Going from 100 to 130 points reports 130, but 100 for a collect event.
    for (const Row event : RunningEvents(call, kind))
    {
        const int was = Peek(before.events, KeyOf(kind, event)).points;
        if (const int points = Peek(call.player.events, KeyOf(kind, event)).points; points != was)
            return &kind == &CollectEvent ? was : points;
    }
    return Unchanged;
}

// Declared ahead of its definition because CurrencySetItems needs it.
Row SetOffer(const Call& call, std::string_view field, const std::string& value);

/// The items of the sets that are bought for gems, gold or an advert: those that the store does not sell.
std::vector<Row> CurrencySetItems(const Call& call)
{
    // Leaving out the sets that have a store offer matters to BuySet, which gives a set without a
    // gem or gold price for nothing: a set sold by the store must go through RelayPurchase
    // instead.
    std::vector<Row> items;
    for (const Row set : call.masters.Table("shop_combinedsale").List("shop_combinedsale_list"))
        for (const Row item : set.List("combinedsale_item_list"))
            if (!SetOffer(call, "combinedsale_item_cd", item.Text("combinedsale_item_cd")))
                items.push_back(item);
    return items;
}

// Buys sets for gems, gold or an advert. As in BuyItem, the raised tally is what the limit is
// compared with, and a limit_count of 0 means no limit.
void BuySet(Call& call, Row item, std::int64_t count, bool withGold)
{
    Require(count >= 1 && count <= item.Int("one_time_limit_count"), "1403", "超過單次可購買的數量。");
    const std::int64_t bought = call.player.counts["bought/" + item.Text("shop_item_cd")] += count;
    Require(item.Int("limit_count") == 0 || bought <= item.Int("limit_count"), "1403", "已達購買上限。");
    // A set with no price is given for watching an advert.
    if (item.Int("point_price") > 0 || item.Int("gold_price") > 0)
        PayFor(call, item, count, withGold);
    // GrantBonus is called once for each set bought, so a count of 3 gives the contents three
    // times.
    for (std::int64_t set = 0; set < count; ++set)
        GrantBonus(call, item);
}

// Which table Buy found the offer in; it decides how BuyOffer pays for it and grants it.
enum class OfferKind
{
    Avatar,
    Set,
    Item
};

/// The new avatar item's id, or 0.
std::int64_t BuyOffer(Call& call, Row offer, OfferKind kind, bool withGold)
{
    switch (kind)
    {
    case OfferKind::Avatar: return BuyAvatar(call, offer, withGold);
    case OfferKind::Set: BuySet(call, offer, call.data.Int("buy_count"), withGold); break;
    case OfferKind::Item: BuyItem(call, offer, call.data.Int("buy_count"), withGold); break;
    }
    return 0;
}

// Finds what the code stands for, buys it, and answers with the player's balances afterwards.
JsonObject Buy(Call& call)
{
    // A copy, not a reference: ChangedPoints compares it with the player after the purchase, so it
    // has to be taken before anything is bought.
    const Player before = call.player;
    const std::string code = call.data.Text("shop_item_cd");
    const bool withGold = call.data.Int("buy_type") == WithGold;
    const Row avatar = call.masters.Table("avatar").Find("avatar_mst_list", "shop_item_cd", code);
    // Kept in a variable because setItem is an iterator into it and is used until the purchase is
    // made.
    const std::vector<Row> setItems = CurrencySetItems(call);
    const auto setItem = std::ranges::find(setItems, code, [](Row item) { return item.Text("shop_item_cd"); });
    // Avatar items are looked for first, then sets, then the ordinary offers. A code found nowhere
    // leaves an empty row, which goes on as an Item and is refused by BuyItem.
    const Row offer = avatar ? avatar
                      : setItem != setItems.end()
                          ? *setItem
                          : call.masters.Table("shop_item").Find("shop_item_list", "shop_item_cd", code);
    // An epilogue of a story event is sold by its event.
    const std::optional<JsonObject> epilogueBonuses = BuyEpilogue(call, code);
    // When BuyEpilogue has a result, the purchase is done and BuyOffer must not run: the code
    // would be handled a second time as an ordinary offer.
    const std::int64_t avatarId = epilogueBonuses ? 0
                                                  : BuyOffer(call, offer,
                                                             avatar                      ? OfferKind::Avatar
                                                             : setItem != setItems.end() ? OfferKind::Set
                                                                                         : OfferKind::Item,
                                                             withGold);

    const Player& player = call.player;
    // The love values reported are those of the story with the current partner.
    const Reading reading = Peek(player.stories, player.partner).reading;
    JsonObject result{{"point", player.Gems()},
                      {"point_free", player.freeGems},
                      {"point_purchased", player.paidGems},
                      {"gold", player.gold},
                      {"item_cd", offer.Text("item_cd")},
                      {"item_count", CountOf(player, offer.Text("item_cd"))},
                      {"user_avatar_id", avatarId},
                      {"avatar_p", AvatarPoints(call)},
                      {"minigame_p", player.minigamePoints},
                      {"stamina_p", player.stamina.value},
                      {"love_p1", reading.loveA},
                      {"love_p2", reading.loveB},
                      {"room_avatar_max", player.closetSize},
                      {"room_coordinate_max", player.outfitSlots},
                      {"scenario_event_parameter", ChangedPoints(call, before, ScenarioEvent)},
                      {"collect_event_parameter", ChangedPoints(call, before, CollectEvent)},
                      {"rookie_event_parameter", ChangedPoints(call, before, RookieEvent)},
                      {"party_point", ChangedPoints(call, before, PartyEvent)},
                      {"party_stamina_point", player.partyStamina.value}};
    // The bonuses go in last, so one of them replaces a value above that has the same key.
    if (epilogueBonuses)
        for (const auto& [key, codes] : *epilogueBonuses)
            result[key] = codes;
    return result;
}

// What the store sells. The store signs a purchase with the digest of its data, and the purchase carries the payment
// token in its payload. A purchase is granted once: a second relay of it is answered with "result" 2.

namespace Relay
{
// The "result" values that RelayPurchase answers with.
constexpr int Refused = -1;
constexpr int Granted = 1;
constexpr int GrantedBefore = 2;
}

// The states of a token in the player's counts. A token that was not issued to the player has no
// entry and reads as 0, which is neither.
constexpr std::int64_t TokenIssued = 1;
constexpr std::int64_t TokenSpent = 2;
/// A store's purchase token is a few hundred characters; a receipt is kept for good, so a longer one is not genuine.
constexpr std::size_t LongestReceipt = 4096;

/// A token pays for the product that it was issued for and no other.
std::string PaymentTokenKey(const std::string& token, const std::string& inapp)
{
    // The product is part of the key, so a token issued for one product and relayed with another
    // leads to a key with no entry, and the purchase is refused.
    return fmt::format("payment_token/{}/{}", token, inapp);
}

// Finds a store offer by whichever column the caller has a value for: the billing product, the
// store's product id or the set's item. The row tests false if there is none, which is how callers
// tell a set sold by the store from one sold for gems or gold.
Row SetOffer(const Call& call, std::string_view field, const std::string& value)
{
    return call.masters.Table("set_offer").Find("set_offer_list", field, value);
}

// The tally that GrantSet raises, read without creating it.
std::int64_t BoughtSets(const Call& call, Row offer)
{
    return Peek(call.player.counts, "bought/" + offer.Text("shop_item_cd"));
}

// The start and the end both belong to the sale period; an end of 0 leaves it open.
bool IsOnSale(const Call& call, Row offer)
{
    return offer.Int("start") <= call.now && (offer.Int("end") == 0 || call.now <= offer.Int("end"));
}

// A negative buy_limit means no limit here, while 0 counts as sold out from the start. This
// differs from limit_count, where 0 means no limit.
bool IsSoldOut(const Call& call, Row offer)
{
    return offer.Int("buy_limit") >= 0 && BoughtSets(call, offer) >= offer.Int("buy_limit");
}

// First step of a store purchase: checks that the product can be bought and issues the token for
// it. Nothing is granted or counted yet.
JsonObject PreBuyPoint(Call& call)
{
    const std::string code = call.data.Text("billing_product_cd");
    const Row offer = SetOffer(call, "billing_product_cd", code);
    // A set offer takes precedence; the other billing products are tried only when no offer has
    // the code.
    if (const Row product = BillingProduct(call, "billing_product_cd", code); !offer && product)
        return PreBuyBillingProduct(call, product);
    Require(static_cast<bool>(offer), "1403", "目前沒有販售這項商品。");
    Require(IsOnSale(call, offer), "1410", "販售期間已經結束。");
    Require(!IsSoldOut(call, offer), "1406", "已達購買上限。");
    return {{"payment_token", IssuePaymentToken(call, offer)}};
}

/// The set master's item that an offer sells.
Row SetItemOf(const Call& call, Row offer)
{
    // Goes through the set first, then to the item inside it, so an offer has to carry both codes.
    return call.masters.Table("shop_combinedsale")
        .Find("shop_combinedsale_list", "combinedsale_cd", offer.Text("combinedsale_cd"))
        .Find("combinedsale_item_list", "combinedsale_item_cd", offer.Text("combinedsale_item_cd"));
}

/// What a set holds, as the offer records name it.
JsonArray PresentsOf(Row item)
{
    JsonArray presents;
    for (const Row present : item.List("present_list"))
        presents.push_back(
            JsonObject{{"item_name", present.Text("item_name")}, {"present_item_cd", present.Text("present_cd")}});
    return presents;
}

// Grants one set for one store purchase.
void GrantSet(Call& call, Row offer)
{
    // Tokens taken out before the first of them was spent must not go past the limit.
    Require(!IsSoldOut(call, offer), "1403", "已達購買上限。");
    // The tally goes up by one after the grant, so the check above sees only earlier purchases.
    // With a limit of 1 and two tokens issued at a tally of 0, the first grant makes it 1 and the
    // second is refused.
    GrantBonus(call, SetItemOf(call, offer));
    ++call.player.counts["bought/" + offer.Text("shop_item_cd")];
}

/// A set, or gems or a pass.
bool GrantPoint(Call& call, Row purchase)
{
    // The store's productId is matched with the inapp column, the same value that the token's key
    // was made with.
    const std::string productId = purchase.Text("productId");
    if (const Row offer = SetOffer(call, "inapp", productId))
    {
        GrantSet(call, offer);
        return true;
    }
    // This answer goes back to RelayPurchase, which spends the token only if it is true.
    return GrantBillingProduct(call, BillingProduct(call, "inapp", productId));
}

JsonObject BuyPoint(Call& call)
{
    return {{"result", RelayPurchase(call, GrantPoint)}};
}

}

// Makes a new token, "PT" and the 24 hex digits of 12 random bytes, and notes it with this player
// as issued for the product. The row needs its inapp value, since RelayPurchase looks the token up
// by the productId of the purchase.
std::string IssuePaymentToken(Call& call, Row product)
{
    const std::string token = "PT" + Crypto::ToHex(Crypto::RandomBytes(12));
    call.player.counts[PaymentTokenKey(token, product.Text("inapp"))] = TokenIssued;
    return token;
}

// Second step of a store purchase: checks the receipt, then the token, then lets grant hand out
// the product. The caller supplies grant, which returns false to have the purchase refused.
int RelayPurchase(Call& call, bool (*grant)(Call&, Row purchase))
{
    // A test may ask for another answer, once.
    if (const auto asked = call.player.counts.find("buypoint/answer"); asked != call.player.counts.end())
    {
        // The value is copied before the erase, which ends the life of the entry that asked points
        // to.
        const auto result = static_cast<int>(asked->second);
        call.player.counts.erase(asked);
        return result;
    }

    const std::string data = call.data.Text("purchase_data");
    const std::string receipt = call.data.Text("receipt");
    const std::optional<Json> purchase = ParseJson(data);
    // The parse result is tested first because the last condition dereferences it. The digest is
    // taken over the text as it was sent, not over the parsed data, so even a changed space makes
    // it differ.
    if (!purchase || receipt.empty() || receipt.size() > LongestReceipt ||
        Crypto::Sha256Hex(data) != call.data.Text("signature") || Row(*purchase).Text("purchaseToken") != receipt)
        return Relay::Refused;
    // A receipt is the player's who relayed it first; anybody else relaying it has a receipt that is not theirs.
    const std::string receiptKey = "receipt/" + receipt;
    // Receipts are looked up in the store, across players, whereas tokens are in one player's
    // counts. This has to come before the token check: on a second relay the token is already
    // spent, and the answer would be Refused instead of GrantedBefore.
    if (const std::optional<std::int64_t> owner = call.store.PlayerIdOf(receiptKey))
        return *owner == call.player.id ? Relay::GrantedBefore : Relay::Refused;

    const std::string token = call.data.Text("paymet_token");
    const std::string tokenKey = PaymentTokenKey(token, Row(*purchase).Text("productId"));
    // The payload has to name the token that the request gives, and that token must be issued and
    // unspent. grant stands last because it changes the player: the || runs it only when the other
    // checks have passed.
    if (Row(*purchase).Text("developerPayload") != token || Peek(call.player.counts, tokenKey) != TokenIssued ||
        !grant(call, Row(*purchase)))
        return Relay::Refused;
    // The receipt is linked and the token spent only after grant has succeeded, so a purchase that
    // it turns down uses up neither.
    call.store.Link(receiptKey, call.player);
    call.player.counts[tokenKey] = TokenSpent;
    return Relay::Granted;
}

namespace
{

// A subscriber's daily bonuses: one with the subscription and one on each later day of login. The count so far is
// "subscription/bonus_count", and the flags of user/status say whether the day's and the month's bonus are still to be
// seen, until "subscription/status" shows them.

constexpr char Subscribed[] = "subscription/active";
constexpr char DailyCount[] = "subscription/bonus_count";
constexpr char DailyUnseen[] = "subscription/daily_unseen";
constexpr char MonthlyUnseen[] = "subscription/monthly_unseen";

/// The present of the bonus with that number: through all sheets once, then round the loop sheet.
std::string DailyPresent(Row daily, std::int64_t number)
{
    // The panels of all sheets are put in one row, in sheet order, and number counts from 1. A
    // number below 1, or a master without panels, has no present.
    std::vector<Row> panels;
    for (const Row sheet : daily.List("sheet"))
        for (const Row panel : sheet.List("panels"))
            panels.push_back(panel);
    if (panels.empty() || number < 1)
        return {};
    if (number <= std::ssize(panels))
        return panels[number - 1].Text("present_item_cd");
    std::vector<Row> loop;
    for (const Row sheet : daily.List("sheet"))
        if (sheet.Int("sheet_no") == daily.Int("loop_sheet_no"))
            loop = sheet.List("panels");
    // The place in the loop goes by the whole number, not by the days since the sheets ran out.
    // With 6 panels in all and a loop sheet of 3, number 7 gives 6 % 3 = 0, the first panel, and
    // number 8 the second.
    return loop.empty() ? "" : loop[(number - 1) % std::ssize(loop)].Text("present_item_cd");
}

// Shows the subscription's bonuses and, by doing so, marks them as seen.
JsonObject SubscriptionStatus(Call& call)
{
    const Row table = call.masters.Table("subscription");
    const std::int64_t count = Peek(call.player.counts, DailyCount);
    JsonArray history;
    // One bonus a day, the latest first.
    for (std::int64_t number = count; number > std::max<std::int64_t>(0, count - 10); --number)
    {
        // The times are not stored but worked back from now, a day for each bonus. With a count of
        // 12 the list runs from number 12, dated now, down to number 3, dated nine days ago; with
        // a count of 3 it stops at number 1.
        const Time granted = call.now - (count - number) * Day;
        history.push_back(JsonObject{{"present_item_cd", DailyPresent(table["daily"], number)},
                                     {"user_present_id", number},
                                     {"add_present_time", granted},
                                     {"get_present_time", granted + 60},
                                     {"accept_limit", 0}});
    }
    // The masters' own fields are copied and the player's added to the copy.
    JsonObject daily = table["daily"].Object();
    daily["bonus_count"] = count;
    daily["present_history_list"] = history;
    JsonObject monthly = table["subscription"].Object();
    // The subscription's entry is more than a flag: its value is reported as the number of monthly
    // bonuses.
    monthly["bonus_count"] = Peek(call.player.counts, Subscribed);
    monthly["present_history_list"] = JsonArray();
    // With the entries gone, SubscriptionFlags reports both bonuses as seen.
    call.player.counts.erase(DailyUnseen);
    call.player.counts.erase(MonthlyUnseen);
    return {{"daily", daily}, {"subscription", monthly}};
}

/// Whether the player has every story that the set holds; a set without stories has none to have.
bool HasItsStories(const Call& call, Row item)
{
    // The test for an empty list is needed because all_of is true for one.
    const std::vector<Row> stories = item.List("special_story_list");
    return !stories.empty() && std::ranges::all_of(stories, [&](Row story) {
        return call.player.specialStories.contains(story.Text("special_story_cd"));
    });
}

/// The sets of one kind of sale as this player may buy them: 0 the ordinary ones, 1 the scenario sales, 2 birthdays.
JsonObject ListCombinedsale(Call& call)
{
    const std::int64_t kind = call.data.Int("sale_mst_type");
    // Any type other than the two named counts as ordinary, so a new type in the master appears
    // under kind 0.
    const auto isOfKind = [kind](const std::string& type) {
        return type == "scenariosale" ? kind == 1 : type == "my_birthday" ? kind == 2 : kind == 0;
    };
    // Birthday sets are sold in the player's birth month.
    const std::string month = fmt::format("{:02}", DateTime::FromUnixSeconds(call.now + TimeZoneOffset).Month());
    // The birthday begins with its month in two digits, so the month is padded to match: "04" fits
    // "0412", where "4" would not. The time zone offset makes it the month of the local date. An
    // empty birthday matches no month.
    const bool isBirthMonth = call.player.birthday.starts_with(month);
    JsonArray sets;
    for (const Row set : call.masters.Table("shop_combinedsale").List("shop_combinedsale_list"))
    {
        if (!isOfKind(set.Text("sale_mst_type")) || (kind == 2 && !isBirthMonth))
            continue;
        JsonArray items;
        bool isInApp = false;
        for (const Row item : set.List("combinedsale_item_list"))
        {
            // Empty for a set sold for gems, gold or an advert; the fields below that come from
            // the offer then have nothing to show.
            const Row offer = SetOffer(call, "combinedsale_item_cd", item.Text("combinedsale_item_cd"));
            const std::int64_t bought = Peek(call.player.counts, "bought/" + item.Text("shop_item_cd"));
            // One item with a store offer is enough to mark the whole set as sold by the store.
            isInApp |= static_cast<bool>(offer);
            // The limit is the store offer's if there is one, else the item's own. The two write
            // "no limit" differently, so an item's limit_count of 0 is turned into -1, while an
            // offer's buy_limit goes out as it is.
            items.push_back(JsonObject{{"user_shop_condition_id", 0},
                                       {"shop_item_cd", item.Text("shop_item_cd")},
                                       {"billing_product_cd", offer.Text("billing_product_cd")},
                                       {"inapp", offer.Text("inapp")},
                                       {"icon_card_cd", offer.Text("icon_card_cd")},
                                       {"present_list", PresentsOf(item)},
                                       {"price", offer.Int("price")},
                                       {"item_cd", item.Text("item_cd")},
                                       {"combinedsale_item_cd", item.Text("combinedsale_item_cd")},
                                       {"start", offer ? offer.Int("start") : 0},
                                       {"end", offer ? offer.Int("end") : 0},
                                       {"constraint_type", "total"},
                                       {"buy_count", bought},
                                       {"buy_limit", offer                         ? offer.Int("buy_limit")
                                                     : item.Int("limit_count") > 0 ? item.Int("limit_count")
                                                                                   : -1},
                                       {"has_story_flg", HasItsStories(call, item) ? 1 : 0}});
        }
        sets.push_back(JsonObject{{"combinedsale_cd", set.Text("combinedsale_cd")},
                                  {"filter_type", set.Text("filter_type").empty() ? "event" : set.Text("filter_type")},
                                  {"chara_cd", set.Text("chara_cd")},
                                  {"start", set.Int("start")},
                                  {"end", set.Int("end")},
                                  {"has_all_story_flg", 0},
                                  {"is_inapp_flg", isInApp ? 1 : 0},
                                  {"combinedsale_item_list", items}});
    }
    return {{"combinedsale_list", sets}};
}

}

// Counts the day's bonus for a subscriber, at most once a day however often it is called. No
// present is handed out here; SubscriptionStatus works out which one belongs to the number.
void GrantSubscriberBonus(Call& call)
{
    // The increment yields the count from before it: 0 on the day's first call, which goes on, and
    // 1 on the second, which returns. A player without a subscription leaves at the first test and
    // the day's count is not touched.
    if (Peek(call.player.counts, Subscribed) == 0 || CountInPeriod(call.player, DailyKey(call, DailyCount))++ > 0)
        return;
    ++call.player.counts[DailyCount];
    call.player.counts[DailyUnseen] = 1;
}

// The two show flags have three values: -1 without a subscription, 1 while a bonus waits to be
// seen, 0 once it has been.
JsonObject SubscriptionFlags(const Call& call)
{
    constexpr int Unseen = 1;
    constexpr int Seen = 0;
    constexpr int NotGranted = -1;
    const auto flag = [&](const char* key) {
        if (Peek(call.player.counts, Subscribed) == 0)
            return NotGranted;
        return Peek(call.player.counts, key) > 0 ? Unseen : Seen;
    };
    return {{"subscription_flg", Peek(call.player.counts, Subscribed) > 0 ? 1 : 0},
            {"started_at", Peek(call.player.counts, "subscription/started_at")},
            {"ended_at", Peek(call.player.counts, "subscription/ended_at")},
            {"daily_enable_show_flg", flag(DailyUnseen)},
            {"subscription_enable_show_flg", flag(MonthlyUnseen)}};
}

namespace
{

/// The sets of `set_offer_list` that are on sale and not sold out, those promoted after a draw or the others.
JsonArray SetOffers(const Call& call, bool afterDraw)
{
    JsonArray offers;
    // Comparing the two conditions puts an offer in just one of the two lists: after_draw 1 goes
    // with the draw, any other value with the home screen. Offers outside their sale period or
    // sold out are in neither.
    for (const Row offer : call.masters.Table("set_offer").List("set_offer_list"))
        if ((offer.Int("after_draw") == 1) == afterDraw && IsOnSale(call, offer) && !IsSoldOut(call, offer))
            offers.push_back(JsonObject{{"user_shop_condition_id", offer.Int("user_shop_condition_id")},
                                        {"shop_item_cd", offer.Text("shop_item_cd")},
                                        {"billing_product_cd", offer.Text("billing_product_cd")},
                                        {"inapp", offer.Text("inapp")},
                                        {"icon_card_cd", offer.Text("icon_card_cd")},
                                        {"present_list", PresentsOf(SetItemOf(call, offer))},
                                        {"price", offer.Int("price")},
                                        {"item_cd", ""},
                                        {"combinedsale_cd", offer.Text("combinedsale_cd")},
                                        {"combinedsale_item_cd", offer.Text("combinedsale_item_cd")},
                                        {"start", offer.Int("start")},
                                        {"end", offer.Int("end")},
                                        {"constraint_type", "total"},
                                        {"buy_count", BoughtSets(call, offer)},
                                        {"buy_limit", offer.Int("buy_limit")}});
    return offers;
}

}

// The offers not tied to a draw.
JsonArray HomeSetOffers(const Call& call)
{
    return SetOffers(call, false);
}

// The offers to promote after a draw.
JsonArray DrawSetOffers(const Call& call)
{
    return SetOffers(call, true);
}

// The handlers have internal linkage, so this table is how they are reached from outside; a new
// one has to be entered here.
Handlers ShopHandlers()
{
    return {{"item/list", ItemList},
            {"item/use", UseItem},
            {"shop/getlimititem", Limits},
            {"shop/listcombinedsale", ListCombinedsale},
            {"shop/buyitem", Buy},
            {"shop/prebuypoint", PreBuyPoint},
            {"shop/buypoint", BuyPoint},
            {"subscription/status", SubscriptionStatus},
            // The shop items of this player alone; the sample game has none.
            {"shop/item", [](Call&) { return JsonObject{{"shop_item_list", JsonArray()}}; }}};
}

}

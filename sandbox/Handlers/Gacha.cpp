/*
 * Lists the open gachas, draws from them and settles results that are on hold. In Exec, Pay
 * charges the player and names a rate list, Draw rolls presents from it, and Give hands them out;
 * a gacha that holds its results leaves them with the player instead, to be redrawn through Exec
 * or accepted through Decide. Progress in each gacha is kept in the player's counts, under keys
 * made by Key: draws, ten-draws, rolls, and the day's free and discounted draws. Prices,
 * guarantees and rolls all follow from those counts, so the order in which Exec raises them
 * matters.
 */
#include "Engine/Data/Numbers.h"
#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

constexpr char CommonTicket[] = "gacha_common_medal_001_001";
constexpr char CommonDecide4[] = "gacha_common_decide4_001_001";
constexpr char CommonDecide5[] = "gacha_common_decide5_001_001";

Row GachaOf(const Call& call, std::string_view gachaCd)
{
    return call.masters.Table("gacha").Find("gacha_list", "gacha_cd", gachaCd);
}

std::string Key(Row gacha, std::string_view what)
{
    // A gacha `g1` counts its draws under `gacha/g1/exec`. The words in use are "exec", "tens" and
    // "rolls", which run on, and "free" and "discount", which go through DailyKey. Another
    // spelling would start that count from nought.
    return fmt::format("gacha/{}/{}", gacha.Text("gacha_cd"), what);
}

std::int64_t ExecCount(const Call& call, Row gacha)
{
    // Counts single draws, so a ten-draw adds ten; the guarantee in Draw depends on that.
    return Peek(call.player.counts, Key(gacha, "exec"));
}

std::int64_t DiscountsLeft(const Call& call, Row gacha)
{
    if (gacha.Int("discount_flg") != 1)
        return 0;
    // With three discounts a day and one used today, two are left. The floor covers a daily count
    // that is lower than what was already used.
    return std::max<std::int64_t>(0, gacha.Int("daily_discount_count") -
                                         Peek(call.player.counts, DailyKey(call, Key(gacha, "discount"))));
}

bool HasFreeDraw(const Call& call, Row gacha)
{
    return gacha.Int("free_flg") == 1 && Peek(call.player.counts, DailyKey(call, Key(gacha, "free"))) == 0;
}

/// Which ten-draw of this gacha the player's next one is, counting from 1.
std::int64_t NextTenDraw(const Call& call, Row gacha)
{
    return Peek(call.player.counts, Key(gacha, "tens")) + 1;
}

/// What the next ten-draw costs: the entry of the gacha's price list for it, whose last entry holds for every draw
/// after it. A draw that the list leaves out, or gives no price, costs the gacha's own ten price.
std::int64_t TenPrice(const Call& call, Row gacha)
{
    const std::int64_t ownPrice = gacha["price"].Int("ten");
    const std::vector<Row> serial = gacha.List("ten_discount_serial");
    // The place in the price list, from 0: with a `ten_discount_start` of 1, the first ten-draw
    // takes the first entry.
    const std::int64_t position = NextTenDraw(call, gacha) - gacha.Int("ten_discount_start");
    // A negative position must be caught before the cast to `std::size_t` below, which would turn
    // it into a huge number and so pick the last entry.
    if (gacha.Int("ten_discount_flg") != 1 || serial.empty() || position < 0)
        return ownPrice;
    // With three entries, positions 0, 1 and 2 take their own, and position 3 and later stay on
    // the third.
    const std::string entry = serial[std::min<std::size_t>(position, serial.size() - 1)].Text();
    const std::optional<int> price = ParseInt(entry);
    // An entry of 0 is a real price and makes the draw free; a negative or unreadable one falls
    // back to the gacha's own price.
    return price && *price >= 0 ? *price : ownPrice;
}

bool IsOpen(const Call& call, Row gacha)
{
    const bool inPeriod = gacha.Int("start") <= call.now && (gacha.Int("end") == 0 || call.now <= gacha.Int("end"));
    const bool isTutorial = gacha.Text("category") == "tutorial";
    // Works both ways: at the `PartnerChosen` step only tutorial gachas are open, and at any other
    // step only the rest.
    return inPeriod && isTutorial == (call.player.tutorialId == Tutorial::PartnerChosen);
}

/// The limited tickets of one kind that this gacha takes.
std::vector<Row> LimitedTickets(const Call& call, std::string_view categoryCd, std::string_view gachaCd)
{
    // An empty `gachaCd` takes the tickets of every gacha, as LimitedMedals needs; Pay names one
    // gacha.
    std::vector<Row> tickets;
    for (const Row item : call.masters.Table("item").List("item_mst_list"))
        if (item.Text("category_cd") == categoryCd && (gachaCd.empty() || item.Text("gacha_cd") == gachaCd))
            tickets.push_back(item);
    return tickets;
}

JsonArray LimitedMedals(const Call& call)
{
    JsonArray medals;
    for (const char* category : {"gacha_limited_medal_001", "gacha_limited_decide4_001", "gacha_limited_decide5_001"})
        for (const Row item : LimitedTickets(call, category, {}))
            if (const std::int64_t count = CountOf(call.player, item.Text("item_cd")); count > 0)
                medals.push_back(JsonObject{
                    {"gacha_cd", item.Text("gacha_cd")}, {"medal", count}, {"item_cd", item.Text("item_cd")}});
    return medals;
}

JsonObject ListEntry(const Call& call, Row gacha)
{
    // A copy of the master row, which the lines below overwrite with the player's own state.
    // Fields that they don't touch reach the client as the table has them.
    JsonObject entry = gacha.Object();
    entry.erase("daily_discount_count");
    const std::int64_t execs = ExecCount(call, gacha);
    entry["new_flg"] = Flag(execs == 0 && gacha.Text("category") != "tutorial");
    // -1 tells a gacha without discounts from one whose discounts are used up for today, which
    // gives 0. `exec_count` below uses -1 in the same way for a gacha without a guarantee.
    entry["draw_remaining_count"] = gacha.Int("discount_flg") == 1 ? DiscountsLeft(call, gacha) : -1;
    entry["discount_flg"] = Flag(DiscountsLeft(call, gacha) > 0);
    entry["free_flg"] = Flag(HasFreeDraw(call, gacha));
    entry["exec_count"] = gacha["guaranteed"].Int("count") > 0 ? execs : -1;
    entry["draw_count"] = NextTenDraw(call, gacha);
    // Only the ten price depends on the player, so the others stay as they are. A gacha without a
    // price object is left alone.
    if (JsonObject* price = entry["price"].if_object())
        (*price)["ten"] = TenPrice(call, gacha);
    JsonArray presents;
    // Only the normal rates feed this list, numbered from 1 in the table's order; the lists for
    // the "4over" and "5over" tickets aren't shown here.
    for (const Row item : gacha["rarity_probability"]["normal"].List("item_probability_list"))
        presents.push_back(JsonObject{{"present_cd", item.Text("present_cd")},
                                      {"order_no", static_cast<std::int64_t>(presents.size()) + 1},
                                      {"new_disp_flg", 0}});
    entry["present_list"] = presents;
    return entry;
}

JsonObject HeldResult(const Call& call)
{
    // An empty object means that nothing is held, and List then leaves the key out altogether.
    if (call.player.heldDraw.empty())
        return {};
    const Row gacha = GachaOf(call, call.player.heldGachaCd);
    JsonArray presents;
    for (const std::string& code : call.player.heldDraw)
    {
        // Only codes are kept with the player, so the rarity is looked up again, taking the
        // present's code as the card's code. A code without a card gets rarity 0.
        const Row card = call.masters.Card(code);
        presents.push_back(
            JsonObject{{"rarity", card ? card.Int("rarity") : 0}, {"hit_present_cd", code}, {"give_present_cd", code}});
    }
    // With a limit of 10 and 3 redraws made, 7 remain. The gacha may have left the table since the
    // draw, so `period_flg` tests the row before its dates.
    return {{"gacha_cd", call.player.heldGachaCd},
            {"present_list", presents},
            {"draw_remaining_count", gacha.Int("draw_again_limit") - call.player.heldRedraws},
            {"period_flg", Flag(gacha && IsOpen(call, gacha))}};
}

JsonObject List(Call& call)
{
    JsonArray gachas;
    for (const Row gacha : call.masters.Table("gacha").List("gacha_list"))
        if (IsOpen(call, gacha))
            gachas.push_back(ListEntry(call, gacha));
    JsonObject answer{{"gold", call.player.gold},
                      {"point", call.player.Gems()},
                      {"medal", CountOf(call.player, CommonTicket)},
                      {"over4_medal", CountOf(call.player, CommonDecide4)},
                      {"over5_medal", CountOf(call.player, CommonDecide5)},
                      {"limited_medal", LimitedMedals(call)},
                      {"convert_gold_list", ListOf(call.masters.Table("gacha").List("convert_gold_list"),
                                                   [](Row row) { return row.Object(); })},
                      {"gacha_list", gachas}};
    if (JsonObject held = HeldResult(call); !held.empty())
        answer["hold_gacha_result"] = std::move(held);
    return answer;
}

/// The same for the same player and the same point in their draws, so that a test can count on it.
double Roll(const Call& call, std::uint64_t draw)
{
    // Depends on nothing but the player's id and the draw's number. The products may overflow,
    // which for unsigned numbers wraps by definition. Changing a constant or a shift changes all
    // the draws to come.
    std::uint64_t x = static_cast<std::uint64_t>(call.player.id) * 0x9E3779B97F4A7C15ull + draw * 0xBF58476D1CE4E5B9ull;
    x ^= x >> 31;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 29;
    // Gives steps of a millionth from 0 up to 0.999999, never 1, so a roll scaled by a positive
    // total stays below it in Pick.
    return static_cast<double>(x % 1'000'000) / 1'000'000.0;
}

/// Walks an ordered list of weights with a roll from 0 to 1.
template <class Weight>
Row Pick(const std::vector<Row>& rows, double roll, Weight weight)
{
    double total = 0;
    for (const Row row : rows)
        total += weight(row);
    // The weights needn't add up to 1 or 100, since the roll is scaled to their sum. With 70, 25
    // and 5, a roll of 0.8 starts at 80; taking off 70 leaves 10, taking off 25 goes below 0, so
    // the second row wins.
    double at = roll * total;
    for (const Row row : rows)
        if ((at -= weight(row)) < 0)
            return row;
    // Reached when rounding leaves a remainder or when all weights are 0; the last row then stands
    // in. No rows give an empty row.
    return rows.empty() ? Row() : rows.back();
}

Row DrawOne(Row rates, double rarityRoll, double itemRoll, std::int64_t leastRarity)
{
    // The rarity is rolled first, then an item within it. Rarities below the least one are
    // dropped, and the others keep their proportions: with 90, 8 and 2 for rarities 3, 4 and 5 and
    // a least rarity of 4, rarity 4 comes up in 8 of 10 cases.
    std::vector<Row> rarities;
    for (const Row rarity : rates.List("rarity_probability_list"))
        if (rarity.Int("item_rarity") >= leastRarity)
            rarities.push_back(rarity);
    // A guarantee above everything in the list would leave nothing to pick from, so the full list
    // is used instead.
    if (rarities.empty())
        rarities = rates.List("rarity_probability_list");
    const auto probability = [](Row row) { return row.Number("probability"); };
    const std::int64_t rarity = Pick(rarities, rarityRoll, probability).Int("item_rarity");
    std::vector<Row> items;
    // The two lists must agree: a rarity that has no items here ends in an empty row.
    for (const Row item : rates.List("item_probability_list"))
        if (item.Int("item_rarity") == rarity)
            items.push_back(item);
    return Pick(items, itemRoll, probability);
}

/// What pays for the draw, and which of the gacha's rate lists it draws from.
std::string Pay(Call& call, Row gacha, const std::string& priceType, int draws)
{
    const Row price = gacha["price"];
    const std::string gachaCd = gacha.Text("gacha_cd");
    const auto payTicket = [&](const char* limitedCategory, const char* common) {
        // Tickets made for this gacha go before the common ones. One kind has to cover all the
        // draws: 6 of one and 4 of another don't pay for ten, and the common ticket is charged
        // instead. The return stops after the first kind that suffices, so only one kind is
        // charged.
        for (const Row item : LimitedTickets(call, limitedCategory, gachaCd))
            if (CountOf(call.player, item.Text("item_cd")) >= draws)
                return PayItem(call, item.Text("item_cd"), draws);
        PayItem(call, common, draws);
    };
    if (priceType == "point")
        PayGems(call, draws == 1 ? price.Int("one") : TenPrice(call, gacha));
    else if (priceType == "discount")
    {
        Require(draws == 1 && DiscountsLeft(call, gacha) > 0, "1502", "今天的優惠已經用完了。");
        ++CountInPeriod(call.player, DailyKey(call, Key(gacha, "discount")));
        // The discount is taken from the paid gems alone, however many other gems the player has.
        Require(call.player.paidGems >= price.Int("discount"), "1412", "付費寶石不足。");
        call.player.paidGems -= price.Int("discount");
    }
    else if (priceType == "gold")
        PayGold(call, draws == 1 ? price.Int("one") : TenPrice(call, gacha));
    else if (priceType == "free")
    {
        Require(draws == 1 && HasFreeDraw(call, gacha), "1502", "今天的免費轉蛋已經用過了。");
        ++CountInPeriod(call.player, DailyKey(call, Key(gacha, "free")));
    }
    else if (priceType == "medal")
        payTicket("gacha_limited_medal_001", CommonTicket);
    else if (priceType == "4over" || priceType == "5over")
    {
        // These tickets buy a single draw and also choose the rates: the name returned is looked
        // up in the gacha's `rarity_probability`, and Exec refuses a ticket whose list the gacha
        // doesn't have.
        Require(draws == 1);
        const bool five = priceType == "5over";
        payTicket(five ? "gacha_limited_decide5_001" : "gacha_limited_decide4_001",
                  five ? CommonDecide5 : CommonDecide4);
        return five ? "over5" : "over4";
    }
    else
        Require(false);
    return "normal";
}

// One result of Draw, before anything is given. The rarity is the one in the rate list, so that
// Give can report it without looking it up.
struct Drawn
{
    std::string presentCd;
    std::int64_t rarity = 0;
};

std::vector<Drawn> Draw(Call& call, Row gacha, const std::string& rateList, int draws)
{
    const Row rates = gacha["rarity_probability"][rateList];
    const Row guarantee = gacha["guaranteed"];
    const std::int64_t execs = ExecCount(call, gacha);
    // A reference, so each roll is saved in the player's counts as it is made. It isn't used again
    // after the write at the end, which may add an entry to the same counts.
    std::int64_t& serial = call.player.counts[Key(gacha, "rolls")];
    std::vector<Drawn> drawn;
    for (int n = 0; n < draws; ++n)
    {
        // Every draw whose running number divides by the guarantee's count is guaranteed, even
        // inside a ten-draw: with a count of 10 and 7 draws made, the third of the ten is number
        // 10. The test for a count above 0 also keeps the remainder from dividing by zero.
        const bool guaranteed = guarantee.Int("count") > 0 && (execs + n + 1) % guarantee.Int("count") == 0;
        // Each draw takes two numbers of its own, one for the rarity and one for the item: serial
        // 5 uses 10 and 11, serial 6 uses 12 and 13.
        const Row item = DrawOne(rates, Roll(call, 2 * serial), Roll(call, 2 * serial + 1),
                                 guaranteed ? guarantee.Int("rarity") : 0);
        ++serial;
        drawn.push_back({item.Text("present_cd"), item.Int("item_rarity")});
    }
    // Redraws of a held result come through here too, so they count towards the guarantee like
    // paid draws.
    call.player.counts[Key(gacha, "exec")] = execs + draws;
    return drawn;
}

/// Gives a drawn present, and tells what became of a duplicate card.
JsonObject Give(Call& call, const Drawn& drawn, Merges& merges)
{
    const Row present = call.masters.Present(drawn.presentCd);
    const std::string cardCd = present.Text("type") == "card" ? present.Text("card_cd") : std::string();
    // Has to be settled before the grant below, after which the card would be owned. In a ten-draw
    // with the same new card twice, the first is flagged new and the second isn't.
    const bool isNew = cardCd.empty() ? present.Text("type") == "avatar" : !call.player.cards.contains(cardCd);
    if (cardCd.empty())
        Grant(call, drawn.presentCd);
    else if (const auto duplicate = GrantCard(call, cardCd))
        merges.Add(call.masters, cardCd, *duplicate);
    return {{"rarity", drawn.rarity},
            {"hit_present_cd", drawn.presentCd},
            {"give_present_cd", drawn.presentCd},
            {"new_flg", Flag(isNew)}};
}

/// A card draw paid with gems that leaves too few for another ten: the moment to promote a set.
bool RunsLow(const Call& call, Row gacha)
{
    // Exec asks this after paying and after counting the ten-draw, so the gems left are compared
    // with the price of the next ten and not of the one just made.
    return gacha.Text("category") == "card" && call.data.Text("price_type") == "point" &&
           call.player.Gems() < TenPrice(call, gacha);
}

JsonObject Exec(Call& call)
{
    const Row gacha = GachaOf(call, call.data.Text("gacha_cd"));
    Require(gacha && IsOpen(call, gacha), "1501", "這個轉蛋已經結束了。");
    const std::string drawType = call.data.Text("draw_type");
    Require(drawType == "one" || drawType == "ten");
    // A gacha may be bound to one kind of draw; one that names none takes both.
    Require(gacha.Text("draw_type").empty() || gacha.Text("draw_type") == drawType);
    const int draws = drawType == "one" ? 1 : 10;

    const bool holds = gacha.Int("draw_again_flg") == 1;
    // A redraw needs a result on hold from this same gacha. It skips Pay, so it costs nothing, its
    // price type isn't read, and it uses the normal rates.
    const bool isRedraw = holds && !call.player.heldDraw.empty() && call.player.heldGachaCd == gacha.Text("gacha_cd");
    Require(!isRedraw || call.player.heldRedraws < gacha.Int("draw_again_limit"), "1503", "已經不能再重抽了。");
    const std::string rateList = isRedraw ? "normal" : Pay(call, gacha, call.data.Text("price_type"), draws);
    Require(static_cast<bool>(gacha["rarity_probability"][rateList]), Status::BadParameter, "這個轉蛋不能使用這張券。");
    const std::vector<Drawn> drawn = Draw(call, gacha, rateList, draws);
    // Raised after Pay, which prices this ten-draw as the next one; raised sooner, it would charge
    // the following entry of the price list.
    if (drawType == "ten")
        ++call.player.counts[Key(gacha, "tens")];

    JsonArray presents;
    Merges merges;
    if (holds)
    {
        Require(call.player.heldDraw.empty() || isRedraw, "1504", "請先決定保留中的轉蛋結果。");
        // A redraw replaces the whole earlier result; nothing of it is kept or given.
        call.player.heldDraw.clear();
        for (const Drawn& each : drawn)
        {
            // The cards only wait here and are granted in Decide, so `new_flg` is a look at what
            // the player owns now.
            call.player.heldDraw.push_back(each.presentCd);
            presents.push_back(JsonObject{{"rarity", each.rarity},
                                          {"hit_present_cd", each.presentCd},
                                          {"give_present_cd", each.presentCd},
                                          {"new_flg", Flag(!call.player.cards.contains(each.presentCd))}});
        }
        call.player.heldGachaCd = gacha.Text("gacha_cd");
        // The first result starts at 0 and each redraw adds one, until the count reaches
        // `draw_again_limit`.
        call.player.heldRedraws = isRedraw ? call.player.heldRedraws + 1 : 0;
    }
    else
        for (const Drawn& each : drawn)
            presents.push_back(Give(call, each, merges));

    // From this step on, IsOpen hides the tutorial gachas and shows the others.
    if (gacha.Text("category") == "tutorial" && call.player.tutorialId == Tutorial::PartnerChosen)
        call.player.tutorialId = Tutorial::GachaEnd;
    AdvancePanels(call, "gacha");
    return {{"gold", call.player.gold},
            {"point", call.player.Gems()},
            {"medal", CountOf(call.player, CommonTicket)},
            {"present_list", presents},
            {"limited_medal", JsonArray()},
            {"convert_gold_card_list", merges.converted},
            {"unlock_voice_list", JsonArray()},
            {"synthesis_card_list", merges.synthesised},
            {"continue_flg", Flag(holds)},
            {"popup_promote_combinedsale", RunsLow(call, gacha) ? DrawSetOffers(call) : JsonArray()},
            {"feedback_item_count", 0}};
}

JsonObject Decide(Call& call)
{
    // The gacha's period isn't checked, so a held result can still be accepted after the gacha has
    // closed.
    Require(!call.player.heldDraw.empty() && call.data.Text("gacha_cd") == call.player.heldGachaCd, "1505",
            "沒有保留中的轉蛋結果。");
    JsonArray presents;
    Merges merges;
    // The held result is emptied as it is taken, so a second call finds nothing and is refused
    // above. `heldGachaCd` keeps its old value, which does no harm because it is read only while
    // `heldDraw` has entries.
    for (const std::string& code : std::exchange(call.player.heldDraw, {}))
    {
        const Row card = call.masters.Card(code);
        // Give runs as it does for a direct draw, so duplicates merge here and not at the time of
        // the draw. The rarity comes from the card's master, since the rolled one wasn't kept.
        presents.push_back(Give(call, {code, card ? card.Int("rarity") : 0}, merges));
    }
    call.player.heldRedraws = 0;
    return {{"present_list", presents},
            {"synthesis_card_list", merges.synthesised},
            {"convert_gold_card_list", merges.converted}};
}

}

Handlers GachaHandlers()
{
    return {{"gacha/list", List}, {"gacha/exec", Exec}, {"gacha/decide", Decide}};
}

}

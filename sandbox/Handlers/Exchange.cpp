/*
 * Lists the open exchanges, trades coupons for one of their lines and shows past trades. What is
 * left of a line's limit isn't stored: it is worked out from a count kept with the player under a
 * key that names the line and the current period, so a new month, week or day starts from nought
 * without a reset. List and Exec judge a line through the same helpers, so both agree on what is
 * left. Exec makes its own checks first, then pays, counts, grants and records, and History reads
 * those records back.
 */
#include "Engine/Data/DateTime.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

/// What the client takes for a line without a limit.
constexpr int Unlimited = 999;

bool IsLive(const Call& call, Row exchange)
{
    // Both ends count as live, and an `ended_at` of 0 means no end: with 100 and 200, the exchange
    // is live at 100 and at 200, but not at 201.
    return exchange.Int("started_at") <= call.now &&
           (exchange.Int("ended_at") == 0 || call.now <= exchange.Int("ended_at"));
}

bool HasEnded(const Call& call, Row line)
{
    return line.Int("ended_at") != 0 && call.now > line.Int("ended_at");
}

bool IsAllTime(Row line)
{
    // Must name the same three types as PeriodKey; any other type is counted under the bare key,
    // for all time.
    const std::string type = line.Text("limit_type");
    return type != "monthly" && type != "weekly" && type != "daily";
}

/// The key that counts a line's exchanges in its limit's period: a month, a week from Monday, a day, or all time.
std::string PeriodKey(const Call& call, Row line)
{
    const std::string type = line.Text("limit_type");
    const std::string base = "exchange/" + line.Text("exchange_item_cd");
    const std::int64_t day = DayOf(call.now);
    if (type == "monthly")
        return base + "/" + Engine::DateTime::FromUnixSeconds(call.now + TimeZoneOffset).ToString("yyyyMM");
    // Day 3, a Sunday, gives 6 / 7 = 0, and day 4, the Monday after it, 7 / 7 = 1, so the key
    // changes on Mondays.
    if (type == "weekly")
        return fmt::format("{}/w{}", base, (day + 3) / 7); // 1 January 1970 was a Thursday.
    if (type == "daily")
        return fmt::format("{}/d{}", base, day);
    return base;
}

/// Letters, stills and stories can be owned once.
bool IsOwned(const Call& call, Row line)
{
    return call.player.letters.contains(line.Text("letter_cd")) || call.player.stills.contains(line.Text("still_cd")) ||
           call.player.specialStories.contains(line.Text("special_story_cd"));
}

int Available(const Call& call, Row line)
{
    if (line.Int("limit_count") <= 0)
        return Unlimited;
    // A limit of 5 with 3 counted leaves 2. The floor of 0 covers a limit that is lower than what
    // the player has already exchanged.
    return static_cast<int>(
        std::max<std::int64_t>(0, line.Int("limit_count") - Peek(call.player.counts, PeriodKey(call, line))));
}

std::pair<Row, Row> FindLine(const Call& call, const std::string& exchangeItemCd)
{
    // Dates aren't looked at here, so the caller must check both rows. An unknown code gives two
    // empty rows.
    for (const Row exchange : call.masters.Table("exchange").List("exchange_mst_list"))
        if (const Row line = exchange.Find("exchange_item_list", "exchange_item_cd", exchangeItemCd))
            return {exchange, line};
    return {};
}

JsonObject List(Call& call)
{
    JsonArray exchanges;
    for (const Row exchange : call.masters.Table("exchange").List("exchange_mst_list"))
    {
        if (!IsLive(call, exchange))
            continue;
        JsonArray lines;
        for (const Row line : exchange.List("exchange_item_list"))
        {
            // A line that has ended is offered no more, though its exchange goes on.
            if (HasEnded(call, line))
                continue;
            lines.push_back(JsonObject{{"exchange_item_cd", line.Text("exchange_item_cd")},
                                       {"already_have_flg", IsOwned(call, line) ? 1 : 0},
                                       {"available_count", IsOwned(call, line) ? 0 : Available(call, line)}});
        }
        // An exchange whose lines have all ended is still listed, with an empty line list.
        exchanges.push_back(JsonObject{{"exchange_cd", exchange.Text("exchange_cd")}, {"exchange_item_list", lines}});
    }
    return {{"exchange_list", exchanges}};
}

JsonObject Exec(Call& call)
{
    const auto [exchange, line] = FindLine(call, call.data.Text("exchange_item_cd"));
    const std::int64_t count = call.data.Int("exchange_count");
    Require(exchange && IsLive(call, exchange), "1401", "這項兌換已經結束。");
    Require(!HasEnded(call, line), "1401", "這項兌換已經結束。");
    // A count below 1 would turn the price and the tally around. The upper bound also keeps the
    // count within an `int` for the record below, and holds a line without a limit to `Unlimited`
    // in one call.
    Require(count >= 1 && count <= Available(call, line) && !IsOwned(call, line), "1403", "已達兌換上限。");
    const std::string couponCd = exchange.Text("coupon_item_cd");
    // Read before the payment, because the record and the answer show the coupons held on both
    // sides of the trade.
    const std::int64_t before = CountOf(call.player, couponCd);
    PayItem(call, couponCd, line.Int("coupon_count") * count);
    const std::string periodKey = PeriodKey(call, line);
    (IsAllTime(line) ? call.player.counts[periodKey] : CountInPeriod(call.player, periodKey)) += count;
    // Presents go to the box; letters, stills and stories straight to the collection.
    for (std::int64_t time = 0; time < count; ++time)
        SendBonus(call, line);
    const std::int64_t after = CountOf(call.player, couponCd);
    call.player.exchanges.push_back({.exchangeCd = exchange.Text("exchange_cd"),
                                     .exchangeItemCd = line.Text("exchange_item_cd"),
                                     .at = call.now,
                                     .count = static_cast<int>(count),
                                     .from = before,
                                     .to = after});
    // The predicate matches this exchange's records alone, so many trades here don't push out the
    // history of another exchange.
    KeepNewest(call.player.exchanges, MostHistory,
               [&](const ExchangeRecord& record) { return record.exchangeCd == exchange.Text("exchange_cd"); });
    return {{"coupon_count_from", before}, {"coupon_count_to", after}};
}

JsonObject History(Call& call)
{
    // An exchange without records, or an unknown code, gives an empty list and no error.
    const std::string exchangeCd = call.data.Text("exchange_cd");
    JsonArray histories;
    // The latest first.
    for (auto record = call.player.exchanges.rbegin(); record != call.player.exchanges.rend(); ++record)
        if (record->exchangeCd == exchangeCd)
            histories.push_back(JsonObject{{"exchange_item_cd", record->exchangeItemCd},
                                           {"history_date", record->at},
                                           {"history_count", record->count},
                                           {"history_from", record->from},
                                           {"history_to", record->to}});
    return {{"exchange_history_list", histories}};
}

}

Handlers ExchangeHandlers()
{
    return {{"exchange/list", List}, {"exchange/exec", Exec}, {"exchange/history", History}};
}

}

#include "sandbox/Economy.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Handlers.h"

// Entering a collect event, and where the player stands in it: the next collection bonus, the early bonuses and the
// rank. Counts on the wire are items; a bonus counts units of `use_unit_count` items.
namespace Sandbox
{
namespace
{

enum class EarlyStatus
{
    Available = 1,
    EarnedAndReceived = 3,
    Expired = 4
};

int Units(Row event, int items)
{
    const std::int64_t unit = event.Int("use_unit_count");
    return unit > 0 ? static_cast<int>(items / unit) : 0;
}

/// The first collection bonus that the player has not received yet; none once all are.
Row NextCollection(Row event, const EventEntry& entry)
{
    for (const Row bonus : event["bonus_list"].List("collection_bonus"))
        if (!Has(entry.receivedBonuses, bonus.Text("collect_bonus_cd")))
            return bonus;
    return {};
}

/// The first present comes with the entry.
JsonObject Enter(Call& call)
{
    const Row event = NamedEvent(call, CollectEvent);
    Require(call.now <= event.Int("ended_at"), CollectEvent.closedStatus, "活動已經結束了。");
    EventEntry& entry = call.player.events[KeyOf(CollectEvent, event)];
    if (entry.enteredAt > 0)
        return {};
    entry.enteredAt = call.now;
    const auto first = static_cast<int>(event["get_collect_item_conf"].Int("first_bonus"));
    RecordCollectGain(call, entry, "first_bonus", first);
    call.player.counts[UntoldCollectGainKey(event, "get")] += first;
    return {};
}

JsonObject EarlyBonuses(Call& call)
{
    const Row event = NamedEvent(call, CollectEvent);
    const EventEntry entry = EntryOf(call, CollectEvent, event);
    JsonArray list;
    for (const Row bonus : event["bonus_list"].List("bonus"))
    {
        if (!IsEarlyCollectBonus(bonus))
            continue;
        const Time left = std::max<Time>(0, EarlyBonusEnd(event, bonus) - call.now);
        const EarlyStatus status = Has(entry.receivedBonuses, bonus.Text("bonus_cd")) ? EarlyStatus::EarnedAndReceived
                                   : left > 0                                         ? EarlyStatus::Available
                                                                                      : EarlyStatus::Expired;
        list.push_back(JsonObject{{"status", static_cast<int>(status)},
                                  {"limit", left},
                                  {"bonus_cd", bonus.Text("bonus_cd")},
                                  {"duration", bonus.Int("duration")}});
    }
    return {{"early_bonus_list", list}};
}

}

bool IsEarlyCollectBonus(Row bonus)
{
    const std::string group = bonus.Text("bonus_group_type");
    return group == "early_silver" || group == "early_gold" || group == "early_chara";
}

Time EarlyBonusEnd(Row event, Row bonus)
{
    return event.Int("started_at") + bonus.Int("duration");
}

JsonObject CollectStanding(const Call& call, Row event, const EventEntry& entry)
{
    const Row next = NextCollection(event, entry);
    const int spent = Units(event, entry.spent);
    const int toNext = next ? std::max(static_cast<int>(next.Int("collect_item_count")) - spent, 0) : 0;
    // The rank is the player's place on the ranking's own board, which the status is given beside this.
    return {{"next_collect_count", toNext * event.Int("use_unit_count")},
            {"collect_bonus_cd", next.Text("collect_bonus_cd")},
            {"ranking_tally_flg", Flag(call.now >= event.Int("ranking_count_started_at"))}};
}

void StockCollectItems(Call& call, int items)
{
    for (const Row event : RunningEvents(call, CollectEvent))
        if (const auto found = call.player.events.find(KeyOf(CollectEvent, event)); found != call.player.events.end())
            RecordCollectGain(call, found->second, "login", items);
}

void LeaveCollectEvent(Call& call)
{
    if (const std::vector<Row> events = RunningEvents(call, CollectEvent); !events.empty())
        call.player.events.erase(KeyOf(CollectEvent, events.front()));
}

Handlers CollectEventHandlers()
{
    return {{"collect/user/entry", Enter}, {"collect/bonus/earlylist", EarlyBonuses}};
}

}

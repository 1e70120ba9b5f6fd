#include "sandbox/Economy.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Handlers.h"

// The archive of past story events: entering one, which stays open for a while, and the list of them.
namespace Sandbox
{
namespace
{

constexpr char AlreadyEntered[] = "4003";

Row ArchiveTable(const Call& call)
{
    return call.masters.Table(ArchiveEvent.name);
}

bool IsOpen(const Call& call, const EventEntry& entry)
{
    return entry.enteredAt > 0 && call.now <= ArchiveEnd(call, entry);
}

/// The entry window that is open now; an end of 0 is none.
Row LiveEntry(const Call& call, Row event)
{
    for (const Row entry : event.List("entry_list"))
        if (entry.Int("entry_started_at") <= call.now &&
            (entry.Int("entry_ended_at") == 0 || call.now <= entry.Int("entry_ended_at")))
            return entry;
    return {};
}

/// Paid with gold or an album, or for nothing in a free window. One archive event is open at a time: entering
/// another closes it, its progress kept.
JsonObject Enter(Call& call)
{
    const Row event = NamedEvent(call, ArchiveEvent);
    const std::string key = KeyOf(ArchiveEvent, event);
    Require(!IsOpen(call, call.player.events[key]), AlreadyEntered, "已經在參加這個活動了。");
    const Row window = LiveEntry(call, event);
    Require(bool(window), ArchiveEvent.closedStatus, "這場回憶活動現在不能參加。");

    const Row cost = ArchiveTable(call)["entry_cost"];
    const std::string type = call.data.Text("entry_type");
    if (window.Text("entry_type") == "free")
        Require(type == "free");
    else if (type == "item")
        PayItem(call, ItemCd::ArchiveEntry, cost.Int("item"));
    else
    {
        Require(type == "gold");
        PayGold(call, cost.Int("gold"));
    }

    for (const Row other : RunningEvents(call, ArchiveEvent))
        if (EventEntry& open = call.player.events[KeyOf(ArchiveEvent, other)];
            other.Text("event_cd") != event.Text("event_cd") && IsOpen(call, open))
            open.enteredAt = call.now - ArchiveTable(call).Int("active_time") - 1;
    EventEntry& entered = call.player.events[key];
    entered.enteredAt = call.now;
    ChooseTheOnlyChara(event, entered);
    return {};
}

JsonObject List(Call& call)
{
    JsonObject active{{"event_cd", ""}, {"ended_at", 0}};
    JsonArray events;
    for (const Row event : RunningEvents(call, ArchiveEvent))
    {
        events.push_back(JsonObject{{"event_cd", event.Text("event_cd")}, {"favorite_flg", 0}});
        if (const EventEntry entry = EntryOf(call, ArchiveEvent, event); IsOpen(call, entry))
            active = {{"event_cd", event.Text("event_cd")}, {"ended_at", ArchiveEnd(call, entry)}};
    }
    return {{"gold", call.player.gold},
            {"item", CountOf(call.player, ItemCd::ArchiveEntry)},
            {"active_event", active},
            {"event_list", events}};
}

}

std::optional<Time> OpenArchiveEnd(const Call& call)
{
    for (const Row event : RunningEvents(call, ArchiveEvent))
        if (const EventEntry entry = EntryOf(call, ArchiveEvent, event); IsOpen(call, entry))
            return ArchiveEnd(call, entry);
    return std::nullopt;
}

Handlers ArchiveHandlers()
{
    return {{"archive/user/entry", Enter}, {"archive/event/list", List}};
}

}

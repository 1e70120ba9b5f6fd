/*
 * Answers the client's event actions and offers other handlers what they need to read or add to a
 * player's part in an event. An action finds the event's row in the masters by its "event_cd" and
 * pairs it with the player's entry, kept in `Player::events` under `KeyOf`. Reads go through
 * `EntryOf`, a copy with the fever worked out for the moment; changes have to go through the map
 * itself, or they are lost. Kinds are told apart by address, so functions must be handed the
 * shared `EventKind` constants, not copies. Collect items also wait in `Player::counts` until
 * `CollectItemInfo` announces them.
 */
#include "sandbox/Handlers/Events.h"

#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

// Entering the five kinds of event, the player's status in them, and their bonuses.
namespace Sandbox
{
namespace
{

// What the client is sent in place of a time; the stored entry has 0 instead, which is what the
// checks here test.
constexpr int NotEntered = -1;
constexpr Time RookieDays = 14;

Time EntryTime(const EventEntry& entry)
{
    return entry.enteredAt > 0 ? entry.enteredAt : NotEntered;
}

/// The sample runs several story events at once, where the client and the event items count on one: the one whose home
/// the player opened last.
bool IsStoryEventOnScreen(const Call& call, const EventKind& kind, Row event)
{
    // Kinds other than `ScenarioEvent` never match, so callers can ask this of any kind without
    // testing it first.
    return &kind == &ScenarioEvent && event.Text("event_cd") == call.player.storyEventCd;
}

bool IsPartnerEvent(Row event)
{
    return event.Text("event_type") == "partner";
}

JsonObject Enter(Call& call, const EventKind& kind)
{
    const Row event = NamedEvent(call, kind);
    // `NamedEvent` admits an event until its ranking ends, but entering stops at its own end. With
    // ended_at 1000 and ranking_ended_at 1500, a player at 1200 can still receive bonuses but
    // can't enter.
    Require(call.now <= event.Int("ended_at"), kind.closedStatus, EventClosed);
    // A rookie event is open to a new player for a time from the player's own start.
    Require(&kind != &RookieEvent || call.now <= RookieEnd(call), kind.closedStatus, EventClosed);
    // Entering again succeeds but changes nothing: the first time has to stand, as `ArchiveEnd`
    // counts the player's window from it.
    if (EventEntry& entry = call.player.events[KeyOf(kind, event)]; entry.enteredAt == 0)
    {
        entry.enteredAt = call.now;
        ChooseTheOnlyChara(event, entry);
    }
    return {};
}

/// Answered past every end too, so that the client can tell which end has passed.
JsonObject StoryEventStatus(Call& call, const EventKind& kind)
{
    const Row event = KnownEvent(call, kind);
    const EventEntry entry = EntryOf(call, kind, event);
    // Remembered for `IsStoryEventOnScreen`. The rookie and archive kinds share this handler and
    // must not replace the code.
    if (&kind == &ScenarioEvent)
        call.player.storyEventCd = event.Text("event_cd");
    const Row chara = event.Find("event_chara", "event_route_cd", entry.routeCd);
    // An entry has a single points total, so the event's and the partner's figures are all the
    // same number.
    JsonObject status{{"entry_flg", Flag(entry.enteredAt > 0)},
                      {"chara_cd", chara.Text("chara_cd")},
                      {"event_chara_cd", chara.Text("event_chara_cd")},
                      {"event_route_cd", entry.routeCd},
                      {"fever_cd", entry.feverCd},
                      {"fever_time", FeverLeft(call, entry)},
                      {"fever_end_time", entry.feverEnd},
                      {"total_event_p", entry.points},
                      {"event_p", entry.points},
                      {"partner_event_p", entry.points},
                      {"stamina_point", call.player.stamina.value}};
    // Merged by assignment, so a key that `StoryStatusOf` also gives replaces the one above.
    for (auto& [key, value] : StoryStatusOf(event, entry))
        status[key] = value;
    return status;
}

JsonObject RookieStatus(Call& call)
{
    const Time start = call.player.createdAt;
    // Stricter than the `StoryEventStatus` called below, which alone would go on answering after
    // the ranking's end.
    const Row event = NamedEvent(call, RookieEvent);
    const EventEntry entry = EntryOf(call, RookieEvent, event);
    JsonObject status = StoryEventStatus(call, RookieEvent);
    status.insert({{"started_at", start},
                   {"tutorial_ended_at", start},
                   {"entry_at", EntryTime(entry)},
                   {"entry_ended_at", RookieEnd(call)},
                   {"ended_at", RookieEnd(call)}});
    return status;
}

JsonObject ChooseChara(Call& call, const EventKind& kind)
{
    const std::string routeCd = call.data.Text("event_route_cd");
    const Row event = NamedEvent(call, kind);
    // The route comes from the client, so it has to be one of this event's before it is stored.
    Require(bool(event.Find("event_chara", "event_route_cd", routeCd)));
    EventEntry& entry = call.player.events[KeyOf(kind, event)];
    Require(entry.enteredAt > 0, kind.closedStatus, "還沒有參加這個活動。");
    entry.routeCd = routeCd;
    // Comes after the route is stored, since the call learns the chosen route from the entry
    // alone.
    RestartEndedRoute(event, entry);
    return {{"bonus_list", JsonArray()}};
}

/// Grants the bonuses that the points have reached, and gives their codes.
JsonArray ReceiveBonuses(Call& call, const std::string& entryKey, const std::vector<Row>& bonuses,
                         std::string_view codeKey, std::string_view pointsKey)
{
    JsonArray codes;
    EventEntry& entry = call.player.events[entryKey];
    // `AddOnce` has to be the last test, because it marks the code as received: any earlier, it
    // would use up a bonus that the points haven't reached. With 500 points and bonuses at 300,
    // 500 and 800, the first call grants two and a repeat grants none. A bonus without a points
    // field is passed over.
    for (const Row bonus : bonuses)
        if (entry.enteredAt > 0 && bonus[pointsKey] && bonus.Int(pointsKey) <= entry.points &&
            AddOnce(entry.receivedBonuses, bonus.Text(codeKey)))
        {
            SendBonus(call, bonus);
            codes.emplace_back(bonus.Text(codeKey));
        }
    return codes;
}

/// A partner's bonus counts the points gathered with that partner: the one chosen.
JsonObject StoryEventBonuses(Call& call, const EventKind& kind)
{
    const Row event = NamedEvent(call, kind);
    const std::string partner =
        event.Find("event_chara", "event_route_cd", EntryOf(call, kind, event).routeCd).Text("event_chara_cd");
    // The vector is this call's own, so erasing from it leaves the event's list whole for the next
    // player.
    std::vector<Row> bonuses = event.List("bonus_list");
    // A bonus that names no character is for everyone. One of another partner is dropped before
    // `ReceiveBonuses` sees it, so it isn't marked as received and can still be had after a change
    // of partner.
    std::erase_if(bonuses, [&](Row bonus) {
        return !bonus.Text("event_chara_cd").empty() && bonus.Text("event_chara_cd") != partner;
    });
    return {{"bonus_list", ReceiveBonuses(call, KeyOf(kind, event), bonuses, "event_bonus_cd", "event_point")}};
}

JsonObject SpecialItems(Call& call, const EventKind& kind)
{
    const Row event = NamedEvent(call, kind);
    // The same codes that `ReceiveBonuses` fills, so an item shows as gained once its bonus was
    // granted; listing grants nothing.
    const Codes received = EntryOf(call, kind, event).receivedBonuses;
    return {{"special_item_list", ListOf(event.List("bonus_list"), [&](Row bonus) {
                 return JsonObject{{"special_item_cd", bonus.Text("event_bonus_cd")},
                                   {"get_flg", Flag(Has(received, bonus.Text("event_bonus_cd")))}};
             })}};
}

/// What the fever under way in a collect event multiplies an occasion's items by; an item's fever that the event
/// doesn't list doubles them.
double CollectCoefficient(const Call& call, Row event, std::string_view occasion)
{
    const EventEntry entry = EntryOf(call, CollectEvent, event);
    if (entry.feverCd.empty())
        return 1;
    // A listed fever without a field for this occasion gives 2 as well. If its row has only
    // "coefficient_story" at 1.5, "story" gives 1.5 and "minigame" gives 2.
    const Row fever = event.Find("fever_list", CollectEvent.feverCode, entry.feverCd);
    const std::string key = fmt::format("coefficient_{}", occasion);
    return fever[key] ? fever.Number(key) : 2;
}

/// Also once the event is over, which its screens then tell the player.
JsonObject CollectStatus(Call& call)
{
    // Looked up directly, because `NamedEvent` and `KnownEvent` refuse by the clock; here only an
    // unknown code is refused.
    const Row event =
        call.masters.Table(CollectEvent.name).Find(CollectEvent.list, "event_cd", call.data.Text("event_cd"));
    Require(bool(event), CollectEvent.closedStatus, "沒有這個活動。");
    const EventEntry entry = EntryOf(call, CollectEvent, event);
    // The active flags follow the coefficients, not the fever's code: under a fever whose story
    // coefficient is 1, the story flag stays off.
    const JsonObject fever{{"fever_cd", entry.feverCd},
                           {"fever_time", std::to_string(FeverLeft(call, entry))},
                           {"fever_end_time", entry.feverEnd},
                           {"minigame_active_flg", Flag(CollectCoefficient(call, event, "minigame") > 1)},
                           {"story_active_flg", Flag(CollectCoefficient(call, event, "story") > 1)}};
    JsonObject status{{"tutorial_end_flg", Flag(entry.enteredAt > 0)},
                      {"entry_at", entry.enteredAt},
                      {"fever_info", fever},
                      {"total_get_collect_count", entry.points}};
    for (const auto& field : CollectChoices(event, entry))
        status.insert(field);
    for (const auto& field : CollectStanding(call, event, entry))
        status.insert(field);
    return status;
}

/// The items gained on an occasion since the client last asked, of one event at a time: the answer names one item,
/// whose icon the client shows beside every line, so another event's gains wait for the next ask.
JsonObject CollectItemInfo(Call& call)
{
    const std::vector<Row> events = RunningEvents(call, CollectEvent);
    if (events.empty())
        return {{"acquisition_list", JsonArray()}};
    const std::string key = call.data.Text("type");
    const auto told = std::ranges::find_if(
        events, [&](Row event) { return call.player.counts.contains(UntoldCollectGainKey(event, key)); });
    // With nothing waiting, the first running event still names its item, beside an empty list.
    const Row event = told == events.end() ? events.front() : *told;
    JsonArray acquisitions;
    // `extract` takes the count out as it reads it, so a gain is announced once. For an absent key
    // it gives an empty node, and the list stays empty.
    if (const auto gained = call.player.counts.extract(UntoldCollectGainKey(event, key)))
        acquisitions.push_back(
            JsonObject{{"title", event.Text("title")},
                       {"acquisition_text", fmt::format("獲得了 {} {}{}", gained.mapped(), event.Text("unit"),
                                                        event.Text("collect_item_name"))},
                       {"get_flg", true}});
    return {
        {"item_cd", event.Text("item_cd")}, {"event_cd", event.Text("event_cd")}, {"acquisition_list", acquisitions}};
}

JsonArray Entries(const Call& call, const EventKind& kind)
{
    // The story event that the player is in comes first, as the client takes the first for the current one: of several,
    // the one on screen.
    std::vector<Row> events = RunningEvents(call, kind);
    // Both passes are stable, and the later one wins. With A, B and C running, B and C entered and
    // C on screen, this gives B, C, A and the next pass C, B, A.
    if (&kind == &ScenarioEvent || &kind == &RookieEvent || &kind == &ArchiveEvent)
        std::ranges::stable_partition(events, [&](Row event) { return EntryOf(call, kind, event).enteredAt > 0; });
    std::ranges::stable_partition(events, [&](Row event) { return IsStoryEventOnScreen(call, kind, event); });
    return ListOf(events, [&](Row event) {
        const EventEntry entry = EntryOf(call, kind, event);
        // The kinds differ in more than field names: a collect event not entered sends 0 as its
        // entry time, the others -1.
        JsonObject row{{"event_cd", event.Text("event_cd")}};
        if (&kind == &PartyEvent)
            row.insert({{"joined_at", EntryTime(entry)},
                        {"party_point", entry.points},
                        {"party_stamina_point", call.player.partyStamina.value}});
        else if (&kind == &CollectEvent)
            row.insert({{"entry_at", entry.enteredAt}, {"collect_event_parameter", entry.points}});
        else
            row.insert(
                {{"entry_at", EntryTime(entry)},
                 {"event_parameter", entry.points},
                 {"event_chara_cd", event.Find("event_chara", "event_route_cd", entry.routeCd).Text("event_chara_cd")},
                 // Only a partner event has partner points; the others mark them as not applying.
                 {"partner_event_parameter", IsPartnerEvent(event) ? entry.points : -1},
                 {"required_parameter_mission_parameter", -1},
                 {"started_at", event.Int("started_at")},
                 {"ended_at", event.Int("ended_at")}});
        return row;
    });
}

JsonObject AllEntries(Call& call)
{
    return {{"scenario", Entries(call, ScenarioEvent)},
            {"collect", Entries(call, CollectEvent)},
            {"rookie", Entries(call, RookieEvent)},
            {"party", Entries(call, PartyEvent)},
            {"archive", Entries(call, ArchiveEvent)}};
}

}

void ChooseTheOnlyChara(Row event, EventEntry& entry)
{
    // With several characters the route stays empty until `ChooseChara` sets it.
    if (const auto charas = event.List("event_chara"); charas.size() == 1 && entry.routeCd.empty())
        entry.routeCd = charas.front().Text("event_route_cd");
}

Row KnownEvent(const Call& call, const EventKind& kind)
{
    const Row event = call.masters.Table(kind.name).Find(kind.list, "event_cd", call.data.Text("event_cd"));
    // The row is tested first, so an unknown code is refused before its start is read, with the
    // same answer as an event yet to begin.
    Require(event && event.Int("started_at") <= call.now, kind.closedStatus, EventClosed);
    return event;
}

Row NamedEvent(const Call& call, const EventKind& kind)
{
    const Row event = KnownEvent(call, kind);
    Require(call.now <= event.Int("ranking_ended_at"), kind.closedStatus, EventClosed);
    return event;
}

EventEntry EntryOf(const Call& call, const EventKind& kind, Row event)
{
    EventEntry entry = Peek(call.player.events, KeyOf(kind, event));
    // The last second still counts: with feverEnd 1000, the fever is on at 1000 with nothing left,
    // and cleared at 1001.
    if (entry.feverEnd < call.now)
        entry.feverCd.clear();
    if (entry.feverCd.empty())
        for (const Row fever : event.List("fever_list"))
        {
            // The rookie event's windows count from the player's own start.
            const Time base = &kind == &RookieEvent ? call.player.createdAt : 0;
            // For a rookie event the window is an offset: a start of 86400 opens it one day after
            // the player was created. For other kinds the base is 0 and the fields are clock
            // times.
            const Time start = base + fever.Int(kind.feverStart);
            const Time end = base + fever.Int(kind.feverEnd);
            // A row without a start has no schedule and is skipped; it can be under way only
            // through a code stored in the entry. Where windows overlap, the first listed wins.
            if (fever[kind.feverStart] && start <= call.now && call.now <= end)
            {
                entry.feverCd = fever.Text(kind.feverCode);
                entry.feverEnd = end;
                break;
            }
        }
    return entry;
}

Row FeverOf(const Call& call, const EventKind& kind, Row event)
{
    const std::string code = EntryOf(call, kind, event).feverCd;
    return code.empty() ? Row() : event.Find("fever_list", kind.feverCode, code);
}

Time FeverLeft(const Call& call, const EventEntry& entry)
{
    // Clearing an ended fever in `EntryOf` leaves its end in place, so the difference can be
    // negative and is held at 0.
    return std::max<Time>(0, entry.feverEnd - call.now);
}

Time ArchiveEnd(const Call& call, const EventEntry& entry)
{
    // Means something only for an entry that was entered. Entered at 5000 with an active_time of
    // 3600, it closes at 8600; the length is the table's, one for all archive events.
    return entry.enteredAt + call.masters.Table("archive").Int("active_time");
}

std::vector<Row> RunningEvents(const Call& call, const EventKind& kind)
{
    std::vector<Row> events = call.masters.Table(kind.name).List(kind.list);
    // Both ends are inclusive, and the ranking's end plays no part: an event whose ranking still
    // runs is not running here, though `NamedEvent` accepts it.
    std::erase_if(events,
                  [&](Row event) { return call.now < event.Int("started_at") || call.now > event.Int("ended_at"); });
    return events;
}

Time RookieEnd(const Call& call)
{
    // Created on day 100, a player has until the same time on day 114.
    return call.player.createdAt + RookieDays * Day;
}

std::string KeyOf(const EventKind& kind, Row event)
{
    // The kind's name keeps events of two kinds with the same code apart, as "event/12" and
    // "archive/12".
    return fmt::format("{}/{}", kind.name, event.Text("event_cd"));
}

namespace
{

/// The running event of the kind that the player is in, the story event on screen first.
Row EnteredEventRow(const Call& call, const EventKind& kind)
{
    const std::vector<Row> events = RunningEvents(call, kind);
    const auto entered = [&](Row event) { return EntryOf(call, kind, event).enteredAt > 0; };
    // Being on screen isn't enough, since a home can be opened without entering. Failing that, the
    // first entered event in the table's order serves.
    for (const Row event : events)
        if (IsStoryEventOnScreen(call, kind, event) && entered(event))
            return event;
    for (const Row event : events)
        if (entered(event))
            return event;
    throw Refusal(kind.closedStatus, "目前沒有參加中的活動。");
}

}

EventEntry& EnteredEvent(Call& call, const EventKind& kind)
{
    // A reference into the player's own entries, so what the caller changes is kept, unlike with
    // `EntryOf`.
    return call.player.events[KeyOf(kind, EnteredEventRow(call, kind))];
}

JsonObject AddStoryEventPoints(Call& call, std::int64_t points)
{
    const Row event = EnteredEventRow(call, ScenarioEvent);
    const int total = call.player.events[KeyOf(ScenarioEvent, event)].points += static_cast<int>(points);
    return {{"scenario_event_parameter", total},
            {"scenario_event_partner_parameter", IsPartnerEvent(event) ? total : -1}};
}

EventEntry& CollectEntryOf(Call& call, const std::string& itemCd)
{
    // If two running events gather the same item, the first listed that the player has entered
    // takes it.
    for (const Row event : RunningEvents(call, CollectEvent))
        if (event.Text("item_cd") == itemCd && EntryOf(call, CollectEvent, event).enteredAt > 0)
            return call.player.events[KeyOf(CollectEvent, event)];
    throw Refusal(CollectEvent.closedStatus, "目前沒有參加中的活動。");
}

std::string UntoldCollectGainKey(Row event, std::string_view occasion)
{
    // `GiveCollectItems` and `CollectItemInfo` meet only through this key, so the occasion must be
    // spelled the same in both, such as "collect/7/story".
    return fmt::format("collect/{}/{}", event.Text("event_cd"), occasion);
}

void GiveCollectItems(Call& call, const std::string& occasion)
{
    for (const Row event : RunningEvents(call, CollectEvent))
        if (const EventEntry entry = EntryOf(call, CollectEvent, event); entry.enteredAt > 0)
        {
            // The cast drops the fraction: 5 items at 1.5 make 7.
            const auto items = static_cast<int>(static_cast<double>(event["get_collect_item_conf"].Int(occasion)) *
                                                CollectCoefficient(call, event, occasion));
            RecordCollectGain(call, call.player.events[KeyOf(CollectEvent, event)], occasion, items);
            call.player.counts[UntoldCollectGainKey(event, occasion)] += items;
        }
}

namespace
{

/// The items of one mini-game's plays, with what the event's fever adds.
struct MinigameGain
{
    // For all the plays together, before the fever; `fever` is only the extra, so the two add up
    // to what is given.
    int base;
    int fever;
};

MinigameGain MinigameCollectItems(const Call& call, Row event, int plays)
{
    const int base = static_cast<int>(event["get_collect_item_conf"].Int("minigame")) * plays;
    // The fraction is dropped once, after the plays are multiplied: 3 items for 3 plays at 1.5 are
    // 13.5, so 13, of which 9 are base and 4 fever. Cutting each play to 4 would give 12.
    return {base, static_cast<int>(base * CollectCoefficient(call, event, "minigame")) - base};
}

}

JsonObject GiveMinigameCollectItems(Call& call, int plays)
{
    const std::vector<Row> events = RunningEvents(call, CollectEvent);
    if (events.empty())
        return {{"total_count", 0}, {"get_minigame_count", 0}, {"get_fever_count", 0}, {"get_skill_bonus_count", 0}};
    for (const Row event : events)
        if (EntryOf(call, CollectEvent, event).enteredAt > 0)
        {
            const auto [base, fever] = MinigameCollectItems(call, event, plays);
            RecordCollectGain(call, call.player.events[KeyOf(CollectEvent, event)], "minigame", base + fever);
            call.player.counts[UntoldCollectGainKey(event, "minigame")] += base + fever;
        }
    // The result shows the first event's, which the client takes for the current one.
    const Row first = events.front();
    // Worked out again rather than kept from the loop, which skips this event when the player
    // isn't in it.
    const auto [base, fever] = MinigameCollectItems(call, first, plays);
    // The total is read after the loop, so it includes whatever `RecordCollectGain` has changed in
    // the entry.
    return {{"total_count", EntryOf(call, CollectEvent, first).points},
            {"get_minigame_count", base + fever},
            {"get_fever_count", fever},
            {"get_skill_bonus_count", 0}};
}

Handlers EventHandlers()
{
    Handlers handlers{{"user/eventstatus", AllEntries},
                      {"rookie/user/status", RookieStatus},
                      {"collect/user/status", CollectStatus},
                      {"collect/item/info", CollectItemInfo}};
    // An action named above keeps its own handler.
    const auto add = [&](const EventKind& kind, std::string_view action,
                         JsonObject (*handler)(Call&, const EventKind&)) {
        // The handler keeps a reference to the kind, which outlives it because the kinds are
        // global constants. A copy would have another address and fail every `&kind ==` test.
        handlers.emplace(fmt::format("{}/{}", kind.name, action),
                         [&kind, handler](Call& call) { return handler(call, kind); });
    };
    // Pointers, for the same reason. `ScenarioEvent` is named "event", so its actions are
    // "event/user/entry" and the like.
    for (const EventKind* kind : {&ScenarioEvent, &RookieEvent, &ArchiveEvent})
    {
        add(*kind, "user/status", StoryEventStatus);
        add(*kind, "user/entry", Enter);
        add(*kind, "chara/change", ChooseChara);
        add(*kind, "bonus/receive", StoryEventBonuses);
        add(*kind, "bonus/specialitem", SpecialItems);
    }
    return handlers;
}
}

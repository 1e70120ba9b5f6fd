#include "sandbox/Economy.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Handlers.h"

// The party event: joining, the daily visit, party levels, and the bonuses that they pay.
namespace Sandbox
{
namespace
{

constexpr char BonusClosed[] = "3914";
constexpr Time Hour = 3600;

std::vector<Row> Bonuses(Row event)
{
    return event["bonus_list"].List("bonus");
}

int LevelOf(Row event, int points)
{
    return 1 + static_cast<int>(std::ranges::count_if(
                   event.List("level_list"), [&](Row level) { return level.Int("required_party_point") <= points; }));
}

/// An early bonus pays only when its level is reached within its hours from joining.
Time EarlyEnd(Row bonus, const EventEntry& entry)
{
    return entry.enteredAt + bonus.Int("limit_hours") * Hour;
}

/// Whether the player's level or points have reached the bonus; the visit bonuses are paid by the visit alone.
bool IsDue(const Call& call, Row event, Row bonus, const EventEntry& entry)
{
    const std::string type = bonus.Text("bonus_type");
    const int level = LevelOf(event, entry.points);
    if (type == "plb")
        return level >= bonus.Int("party_level");
    if (type == "eplb")
        return level >= bonus.Int("party_level") && call.now <= EarlyEnd(bonus, entry);
    if (type == "ppb")
        return entry.points >= bonus.Int("party_point");
    return false;
}

/// Pays each bonus once, and gives the codes of those paid now.
JsonArray Pay(Call& call, Row event, const std::function<bool(Row)>& isDue, void (*pay)(Call&, Row))
{
    JsonArray codes;
    EventEntry& entry = call.player.events[KeyOf(PartyEvent, event)];
    for (const Row bonus : Bonuses(event))
        if (isDue(bonus) && AddOnce(entry.receivedBonuses, bonus.Text("party_bonus_cd")))
        {
            pay(call, bonus);
            codes.emplace_back(bonus.Text("party_bonus_cd"));
        }
    return codes;
}

JsonArray PayPointBonuses(Call& call, Row event)
{
    const EventEntry entry = EntryOf(call, PartyEvent, event);
    if (entry.enteredAt == 0)
        return {};
    // A level's or the points' bonus waits in the box, as its page says.
    return Pay(call, event, [&](Row bonus) { return IsDue(call, event, bonus, entry); }, SendBonus);
}

JsonObject PartyStatus(Call& call)
{
    const Row event = KnownEvent(call, PartyEvent);
    const EventEntry entry = EntryOf(call, PartyEvent, event);
    return {{"joined_flg", Flag(entry.enteredAt > 0)},
            {"joined_time", entry.enteredAt},
            {"party_stamina_point", call.player.partyStamina.value},
            {"total_party_point", entry.points},
            {"party_level", LevelOf(event, entry.points)},
            {"fever_cd", entry.feverCd},
            {"fever_time", FeverLeft(call, entry)},
            {"fever_end_time", entry.feverEnd}};
}

bool IsRunning(const Call& call, Row event)
{
    return event && event.Int("started_at") <= call.now && call.now <= event.Int("ended_at");
}

/// Opening the party's page joins it while it runs; the join bonus comes with joining, the login bonus once a day.
JsonObject Visit(Call& call)
{
    const Row event = NamedEvent(call, PartyEvent);
    const std::string key = KeyOf(PartyEvent, event);
    bool hasJoined = false;
    if (EventEntry& entry = call.player.events[key]; entry.enteredAt == 0 && call.now <= event.Int("ended_at"))
    {
        entry.enteredAt = call.now;
        hasJoined = true;
    }
    if (call.player.events[key].enteredAt == 0)
        return {{"party_bonus_cds", JsonArray()}};

    const bool isNewDay = AddOnce(call.player.events[key].receivedBonuses, DailyKey(call, key));
    // The join and visit gifts are handed over by the dialog that shows them, at once.
    JsonArray codes = Pay(
        call, event,
        [&](Row bonus) {
            const std::string type = bonus.Text("bonus_type");
            return (type == "jeb" && hasJoined) || (type == "lmb" && isNewDay);
        },
        GrantBonus);
    // Points that an item adds after the end pay no more levels.
    if (IsRunning(call, event))
        for (auto& code : PayPointBonuses(call, event))
            codes.push_back(std::move(code));
    return {{"party_bonus_cds", codes}};
}

JsonObject ReceiveBonuses(Call& call)
{
    // An item's bonuses are refused for a party that is not running, or not named, as the player's event status
    // lists none once the party has ended.
    const Row named = call.masters.Table(PartyEvent.name).Find(PartyEvent.list, "event_cd", call.data.Text("event_cd"));
    if (call.data.Text("action_type") == "item_use")
        Require(IsRunning(call, named), BonusClosed, "派對已經結束，獎勵無法再領取。");
    const Row event = NamedEvent(call, PartyEvent);
    // The page asks on every visit, also after the end, when nothing more is paid.
    if (!IsRunning(call, event))
        return {{"party_bonus_cds", JsonArray()}};
    return {{"party_bonus_cds", PayPointBonuses(call, event)}};
}

JsonObject EarlyBonuses(Call& call)
{
    const Row event = NamedEvent(call, PartyEvent);
    const EventEntry entry = EntryOf(call, PartyEvent, event);
    JsonArray early;
    for (const Row bonus : Bonuses(event))
        if (bonus.Text("bonus_type") == "eplb")
        {
            const bool isJoined = entry.enteredAt > 0;
            early.push_back(
                JsonObject{{"party_bonus_cd", bonus.Text("party_bonus_cd")},
                           {"get_flg", Flag(Has(entry.receivedBonuses, bonus.Text("party_bonus_cd")))},
                           {"limit_time", isJoined ? std::max<Time>(0, EarlyEnd(bonus, entry) - call.now) : 0}});
        }
    return {{"early_bonus_list", early}};
}

}

EventEntry& JoinedParty(Call& call)
{
    std::vector<Row> events = RunningEvents(call, PartyEvent);
    for (const Row event : call.masters.Table(PartyEvent.name).List(PartyEvent.list))
        if (event.Int("started_at") <= call.now && call.now <= event.Int("ranking_ended_at"))
            events.push_back(event);
    for (const Row event : events)
        if (const auto entry = call.player.events.find(KeyOf(PartyEvent, event));
            entry != call.player.events.end() && entry->second.enteredAt > 0)
            return entry->second;
    throw Refusal(PartyEvent.closedStatus, "目前沒有參加中的派對。");
}

Handlers PartyHandlers()
{
    return {{"party/user/status", PartyStatus},
            {"party/user/mypage", Visit},
            {"party/bonus/receive", ReceiveBonuses},
            {"party/bonus/earlylist", EarlyBonuses}};
}

}

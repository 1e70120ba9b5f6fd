#pragma once

#include "sandbox/Call.h"

#include <optional>

namespace Sandbox
{

struct EventKind
{
    const char* name; ///< Its table, and the first word of its actions.
    const char* list;
    const char* closedStatus;
    const char* feverCategory = "none";
    /// The fields of a fever in the event's `fever_list`: its code, and the window of a scheduled one.
    const char* feverCode = "event_fever_cd";
    const char* feverStart = "fever_started_at";
    const char* feverEnd = "fever_ended_at";
};

inline constexpr EventKind ScenarioEvent{"event", "event_mst_list", "3001", "nml_fever_001"};
inline constexpr EventKind CollectEvent{"collect",  "collect_mst_list", "3101",    "nml_fever_002",
                                        "fever_cd", "started_at",       "ended_at"};
inline constexpr EventKind RookieEvent{"rookie", "event_mst_list", "3501"};
inline constexpr EventKind PartyEvent{"party", "party_mst_list", "3901", "nml_fever_003", "fever_cd"};
inline constexpr EventKind ArchiveEvent{"archive", "event_mst_list", "4001"};

inline constexpr char EventClosed[] = "活動已經結束了。";

/// When the player's own time in the rookie event ends: a while after their start, however late they enter, so that a
/// screen that read the end before the entry tells the same as one that reads it after.
Time RookieEnd(const Call& call);
/// When the player's window in an archive event closes.
Time ArchiveEnd(const Call& call, const EventEntry& entry);
/// When the archive event that the player has open closes; none while none is open.
std::optional<Time> OpenArchiveEnd(const Call& call);
std::vector<Row> RunningEvents(const Call& call, const EventKind& kind);
/// The event that the action names. Its pages stay open for as long as its ranking does.
Row NamedEvent(const Call& call, const EventKind& kind);
/// The same once it has begun, whatever has ended since: for a status that tells the client which end has passed.
Row KnownEvent(const Call& call, const EventKind& kind);
/// A copy, with a fever that has ended cleared. An item's fever comes first; without one, the schedule's fever that
/// the clock is within is under way.
EventEntry EntryOf(const Call& call, const EventKind& kind, Row event);
/// The row of the event's `fever_list` that is under way for the player; empty for none.
Row FeverOf(const Call& call, const EventKind& kind, Row event);
Time FeverLeft(const Call& call, const EventEntry& entry);
/// Entering an event of one character chooses that character, unless one was chosen on an earlier entry.
void ChooseTheOnlyChara(Row event, EventEntry& entry);
/// Into `Player::events`.
std::string KeyOf(const EventKind& kind, Row event);
/// The player's part in the kind's running event. Refuses when there is none.
EventEntry& EnteredEvent(Call& call, const EventKind& kind);
/// Adds an event item's points to the story event that the player is in, and says what it and, in a partner event,
/// the partner has now.
JsonObject AddStoryEventPoints(Call& call, std::int64_t points);
/// The player's part in the party that it joined, the running one first, also past its end while its ranking runs:
/// using a party item is not bound to the party's period, only its bonuses are. Refuses when there is none.
EventEntry& JoinedParty(Call& call);
/// The player's part in the running collect event that gathers that item. Refuses when they are in none.
EventEntry& CollectEntryOf(Call& call, const std::string& itemCd);
/// Gives a player who is in a collect event its items for an occasion such as "story".
void GiveCollectItems(Call& call, const std::string& occasion);
/// Gives the items of every running collect event that the player is in for that many plain mini-game plays, and
/// says what those of the first running one were, or would have been for a player not in it, as "collect_item_info".
JsonObject GiveMinigameCollectItems(Call& call, int plays);
/// Keeps the gain for the item history, and for the announcement of the occasion's items.
void RecordCollectGain(Call& call, EventEntry& entry, const std::string& occasion, int items);
/// Where a player's items of a collect event gained on an occasion wait to be announced, each event's apart, since
/// each announcement names its own event and item.
std::string UntoldCollectGainKey(Row event, std::string_view occasion);
/// The next collection bonus and whether the ranking is tallied, for "collect/user/status".
JsonObject CollectStanding(const Call& call, Row event, const EventEntry& entry);
/// Early bonuses are paid only within their `duration` from the event's start.
bool IsEarlyCollectBonus(Row bonus);
Time EarlyBonusEnd(Row event, Row bonus);
/// Gives the items to a player in each running collect event, gained on logging in.
void StockCollectItems(Call& call, int items);
/// Takes the latest player out of the first running collect event, as if never entered.
void LeaveCollectEvent(Call& call);
/// The touch game's and the chosen characters' part of "collect/user/status".
JsonObject CollectChoices(Row event, const EventEntry& entry);

/// Whether the player has reached an end of that event character's route, which puts its epilogue on sale.
bool HasReachedEnd(const Call& call, const EventKind& kind, Row event, const std::string& eventCharaCd);
void ReachEnd(Call& call, const EventKind& kind, Row event, const std::string& eventCharaCd);
/// Buys a story event's epilogue when the shop item is one, and gives the bonuses that the purchase reached under the
/// key of "shop/buyitem" that lists them; nothing for any other shop item.
std::optional<JsonObject> BuyEpilogue(Call& call, const std::string& shopItemCd);

// The story of a story event, in EventStory.cpp.

/// "user_status", "route_type", "story_status" and "first_mission_clear_flg" of the player's status.
JsonObject StoryStatusOf(Row event, const EventEntry& entry);
/// A partner chosen again after the end of that route's story takes it up at the branch, for another ending.
void RestartEndedRoute(Row event, EventEntry& entry);

}

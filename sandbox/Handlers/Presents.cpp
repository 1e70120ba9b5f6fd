/*
 * Serves the present box and its history, which are one list of the player's: a present with a
 * zero receivedAt waits, any other has been received. Receive checks each wanted present by
 * itself, grants it and then trims the history, so one refusal does not stop the rest. Delete
 * turns waiting avatar presents into gold and takes them out of the list.
 */
#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

#include <set>

namespace Sandbox
{
namespace
{

namespace Refusal
{
// These go to the client in error_cds, as results of single presents rather than as a refusal of
// the whole call.
constexpr char ClosetFull[] = "1020";
constexpr char Gone[] = "1301";
constexpr char Expired[] = "1302";
}

// Sent to the client as a number, so the order is part of the answer: 0, 1, 2.
enum ReceiveStatus
{
    DidNot,
    Did,
    Remain
};

JsonArray Listed(const Player& player, bool received)
{
    JsonArray list;
    for (const Present& present : player.presents)
        if ((present.receivedAt != 0) == received)
            list.push_back(JsonObject{{"present_item_cd", present.code},
                                      {"user_present_id", present.id},
                                      {"add_present_time", present.at},
                                      {"get_present_time", present.receivedAt},
                                      {"accept_limit", present.limit}});
    return list;
}

/// The received ones of that type, as the history lists them.
JsonArray History(const Call& call, const std::string& type)
{
    JsonArray list;
    for (const Json& present : Listed(call.player, true))
        if (type.empty() || call.masters.Present(present.at("present_item_cd").as_string()).Text("type") == type)
            list.push_back(present);
    return list;
}

// The key under which Receive counts a present. An avatar counts by its own avatar_type, gems as
// "point", gold as "gold", and the rest by the present's type.
std::string KindOf(const Masters& masters, Row present)
{
    if (present.Text("type") == "avatar")
        return masters.Avatar(present.Text("avatar_item_cd")).Text("avatar_type");
    if (present.Text("item_cd") == ItemCd::Gem)
        return "point";
    return present.Text("item_cd") == ItemCd::Gold ? "gold" : present.Text("type");
}

/// Why the present cannot be received now, or null.
const char* RefusalOf(const Call& call, const Present* present)
{
    if (!present || present->receivedAt != 0)
        return Refusal::Gone;
    // A limit of 0 means none, and a present can still be received in the very second of its
    // limit.
    if (present->limit != 0 && present->limit < call.now)
        return Refusal::Expired;
    const bool isAvatar = call.masters.Present(present->code).Text("type") == "avatar";
    if (isAvatar && std::ssize(call.player.avatars) >= call.player.closetSize)
        return Refusal::ClosetFull;
    return nullptr;
}

/// Whether presents of that type still wait in the box.
bool Waiting(const Call& call, const std::string& type)
{
    return std::ranges::any_of(call.player.presents, [&](const Present& present) {
        return present.receivedAt == 0 && call.masters.Present(present.code).Text("type") == type;
    });
}

/// Keeps the latest `MostHistory` received presents of each type, the history's.
void ForgetOldReceipts(Call& call)
{
    // The pointers hold only while the list is unchanged, so the ids are gathered first and the
    // erasing comes last.
    std::vector<const Present*> received;
    for (const Present& present : call.player.presents)
        if (present.receivedAt != 0)
            received.push_back(&present);
    // Newest first, so the counter below passes the ones to keep before the ones to drop. Presents
    // received in one call share a time and keep their order in the list.
    std::ranges::stable_sort(received, std::greater(), &Present::receivedAt);
    std::map<std::string, std::size_t> kept;
    std::set<std::int64_t> forgotten;
    for (const Present* present : received)
        if (++kept[call.masters.Present(present->code).Text("type")] > MostHistory)
            forgotten.insert(present->id);
    std::erase_if(call.player.presents, [&](const Present& present) { return forgotten.contains(present.id); });
}

JsonObject Receive(Call& call)
{
    JsonObject counts;
    Codes errors;
    Merges merges;
    int received = 0;
    for (const Row wanted : call.data.List("present_list"))
    {
        // Looked up anew for each wanted id: an id sent twice is granted once, as the second round
        // finds it received and answers Gone.
        const auto found = std::ranges::find(call.player.presents, wanted.Int("user_present_id"), &Present::id);
        Present* present = found == call.player.presents.end() ? nullptr : &*found;
        if (const char* refusal = RefusalOf(call, present))
        {
            AddOnce(errors, refusal);
            continue;
        }
        present->receivedAt = call.now;
        const Row master = call.masters.Present(present->code);
        if (master.Text("type") == "card")
        {
            if (const auto duplicate = GrantCard(call, master.Text("card_cd")))
                merges.Add(call.masters, master.Text("card_cd"), *duplicate);
        }
        else
            Grant(call, present->code);
        // The emplace starts a kind at 0 or finds its running count, and either way the count goes
        // up by one.
        ++counts.emplace(KindOf(call.masters, master), 0).first->value().as_int64();
        ++received;
    }
    // Only after the loop, so that the presents received just now count towards the history's
    // limit too.
    ForgetOldReceipts(call);
    const bool isAllDone = errors.empty() && !Waiting(call, call.data.Text("present_type"));
    // Of two wanted presents with one expired, received is 1 and errors is not empty, so the
    // status is Remain; with both refused it is DidNot.
    const int status = received == 0 ? DidNot : isAllDone ? Did : Remain;
    return {{"status", status},
            {"error_cds", ListOf(errors)},
            {"receive_count", counts},
            {"synthesis_card_list", merges.synthesised},
            {"convert_gold_card_list", merges.converted}};
}

/// Sells avatar presents for their charm in gold, without receiving them.
JsonObject Delete(Call& call)
{
    const std::int64_t before = call.player.gold;
    for (const Row wanted : call.data.List("user_present_ids"))
    {
        const auto present = std::ranges::find(call.player.presents, wanted.Int("user_present_id"), &Present::id);
        Require(present != call.player.presents.end() && present->receivedAt == 0, "1301", "這份禮物已經不在了。");
        // Read before the erase below, which ends the use of the iterator; the next round searches
        // the list again.
        const Row master = call.masters.Present(present->code);
        Require(master.Text("type") == "avatar", "1305", "只能出售服飾。");
        call.player.gold += call.masters.Avatar(master.Text("avatar_item_cd")).Int("charm_value");
        call.player.presents.erase(present);
    }
    return {{"before_gold", before}, {"after_gold", call.player.gold}};
}

}

Handlers PresentHandlers()
{
    return {{"present/receive", Receive},
            {"present/delete", Delete},
            {"present/list", [](Call& call) { return JsonObject{{"present_list", Listed(call.player, false)}}; }},
            {"present/history", [](Call& call) {
                 return JsonObject{{"present_history_list", History(call, call.data.Text("present_type"))}};
             }}};
}

}

/*
 * Lists and sells epilogues, with the player's counts map as the only record of which ends were
 * reached and which epilogues were bought. The story code calls ReachEnd, which turns an
 * epilogue's status from CanNotBuy to CanBuy; Sell then turns it to SoldOut. BuyEpilogue is the
 * way in for a purchase and finds the epilogue by its shop item code, while the registered
 * handlers only list. The sale that completes an event's set also hands out its "aepi" bonuses.
 */
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Handlers.h"

// The epilogues of the story events, sold for gems once the player has reached the character's end, each once.
namespace Sandbox
{
namespace
{

namespace PurchaseStatus
{
// These values go to the client as purchase_status, so their numbers are part of the reply format.
constexpr int CanNotBuy = 0;
constexpr int CanBuy = 1;
constexpr int SoldOut = 2;
}

// Holds addresses, because a kind is recognised by identity, as in the comparison with
// &RookieEvent in Sell.
constexpr const EventKind* StoryKinds[] = {&ScenarioEvent, &RookieEvent, &ArchiveEvent};
constexpr char Closed[] = "活動已經結束了。";

// Ends are kept per event character and sales per epilogue item, under different prefixes of the
// same map. One reached end thus opens all epilogues of that character, while each is bought
// separately.
std::string EndKey(const EventKind& kind, Row event, const std::string& eventCharaCd)
{
    return "event_end/" + KeyOf(kind, event) + "/" + eventCharaCd;
}

std::string SoldKey(const EventKind& kind, Row event, Row epilogue)
{
    return "epilogue/" + KeyOf(kind, event) + "/" + epilogue.Text("epilog_item_cd");
}

int StatusOf(const Call& call, const EventKind& kind, Row event, Row epilogue)
{
    // Asked before the end is looked at, so a bought epilogue reports SoldOut whatever the end's
    // record says.
    if (Peek(call.player.counts, SoldKey(kind, event, epilogue)) > 0)
        return PurchaseStatus::SoldOut;
    return HasReachedEnd(call, kind, event, epilogue.Text("event_chara_cd")) ? PurchaseStatus::CanBuy
                                                                             : PurchaseStatus::CanNotBuy;
}

/// A shop stays open for as long as its event's ranking does.
bool IsShopOpen(const Call& call, Row event)
{
    // The row is tested first, so an unknown event counts as closed and its dates are not read.
    // Both limits are inclusive.
    return event && event.Int("started_at") <= call.now && call.now <= event.Int("ranking_ended_at");
}

JsonObject Epilogues(Call& call, const EventKind& kind)
{
    const Row event = call.masters.Table(kind.name).Find(kind.list, "event_cd", call.data.Text("event_cd"));
    Require(IsShopOpen(call, event), kind.closedStatus, Closed);
    return {{"avatar_max_flg", 0}, {"chara_list", ListOf(event["event_epilog"].List("chara_list"), [&](Row epilogue) {
                                        return JsonObject{{"epilog_item_cd", epilogue.Text("epilog_item_cd")},
                                                          {"chara_cd", epilogue.Text("chara_cd")},
                                                          {"event_chara_cd", epilogue.Text("event_chara_cd")},
                                                          {"letter_limit_time", 0},
                                                          {"purchase_status", StatusOf(call, kind, event, epilogue)}};
                                    })}};
}

/// The all-epilogues bonus, once every epilogue of the event is the player's.
JsonArray AllEpiloguesBonus(Call& call, const EventKind& kind, Row event)
{
    JsonArray codes;
    const auto epilogues = event["event_epilog"].List("chara_list");
    // Relies on Sell having marked the current purchase already; otherwise the last epilogue would
    // still count as missing.
    const bool hasAll = std::ranges::all_of(
        epilogues, [&](Row epilogue) { return StatusOf(call, kind, event, epilogue) == PurchaseStatus::SoldOut; });
    if (!hasAll)
        return codes;
    EventEntry& entry = call.player.events[KeyOf(kind, event)];
    for (const Row bonus : event.List("bonus_list"))
        if (bonus.Text("bonus_type") == "aepi" && AddOnce(entry.receivedBonuses, bonus.Text("event_bonus_cd")))
        {
            SendBonus(call, bonus);
            codes.push_back(JsonObject{{"bonus_cd", bonus.Text("event_bonus_cd")}});
        }
    return codes;
}

JsonObject Sell(Call& call, const EventKind& kind, Row event, Row epilogue)
{
    // The period is checked here as well as in Epilogues, since a purchase arrives by shop item
    // code without passing through the listing.
    Require(IsShopOpen(call, event), kind.closedStatus, Closed);
    const int status = StatusOf(call, kind, event, epilogue);
    Require(status != PurchaseStatus::SoldOut, "1403", "已經買過這段後日談了。");
    Require(status == PurchaseStatus::CanBuy, "1401", "還沒有讀到這段故事的結局。");
    Require(call.data.Int("buy_count") == 1, "1403", "後日談一次只能買一段。");
    // Payment follows every check and comes before the sale is recorded, so the epilogue becomes
    // SoldOut only after PayGems has returned.
    PayGems(call, epilogue.Int("point_price"));
    call.player.counts[SoldKey(kind, event, epilogue)] = 1;
    // The epilogue's special story, and its set item.
    GrantBonus(call, epilogue);
    // Archive events share the scenario events' key; only rookie events have their own.
    const char* listKey = &kind == &RookieEvent ? "rookie_event_bonus_list" : "scenario_event_bonus_list";
    return {{listKey, AllEpiloguesBonus(call, kind, event)}};
}

}

bool HasReachedEnd(const Call& call, const EventKind& kind, Row event, const std::string& eventCharaCd)
{
    return Peek(call.player.counts, EndKey(kind, event, eventCharaCd)) > 0;
}

void ReachEnd(Call& call, const EventKind& kind, Row event, const std::string& eventCharaCd)
{
    call.player.counts[EndKey(kind, event, eventCharaCd)] = 1;
}

// Gives nullopt when the code belongs to no epilogue, which lets the caller tell "not an epilogue"
// from a sale. A refused sale does not end that way: it stops in Sell.
std::optional<JsonObject> BuyEpilogue(Call& call, const std::string& shopItemCd)
{
    for (const EventKind* kind : StoryKinds)
        for (const Row event : call.masters.Table(kind->name).List(kind->list))
            for (const Row epilogue : event["event_epilog"].List("chara_list"))
                if (epilogue.Text("shop_item_cd") == shopItemCd)
                    return Sell(call, *kind, event, epilogue);
    return std::nullopt;
}

Handlers EpilogueShopHandlers()
{
    Handlers handlers;
    for (const EventKind* kind : StoryKinds)
        handlers.emplace(fmt::format("{}/epilogue/get", kind->name),
                         [kind](Call& call) { return Epilogues(call, *kind); });
    return handlers;
}

}

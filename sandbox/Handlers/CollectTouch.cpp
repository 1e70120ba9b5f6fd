/*
 * Spends the items of a collect event and pays out what the spending reaches. UseItem checks the
 * amount against the entry's points less what is spent, raises the spent count, moves the touch
 * progress or the votes, and only then calls PayBonuses, which judges by the new values.
 * RecordCollectGain raises the points and keeps the history beside them; spending does not lower
 * them. The choices of route and home character are stored in the same entry and read back by
 * CollectChoices.
 */
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Handlers.h"

// Spending a collect event's item: on the touch game's stages, on votes and contributions, or plainly; the choice of
// route or home character, and the history of the items gained.
namespace Sandbox
{
namespace
{

constexpr char RandomChara[] = "999";
// Answers both a lack of items and a touch that the stage has no room for.
constexpr char NotEnough[] = "3114";
constexpr char CannotChoose[] = "3115";

/// An event that can still be played, for the actions that spend or choose.
Row PlayedEvent(const Call& call)
{
    const Row event = NamedEvent(call, CollectEvent);
    Require(call.now <= event.Int("ended_at"), CollectEvent.closedStatus, "活動已經結束了。");
    return event;
}

// Enter is what sets enteredAt, so it must have run before an action here is let through. The
// reference is into the player's record, so changes made through it are kept.
EventEntry& EnteredEntry(Call& call, Row event)
{
    EventEntry& entry = call.player.events[KeyOf(CollectEvent, event)];
    Require(entry.enteredAt > 0, CollectEvent.closedStatus, "還沒有參加這個活動。");
    return entry;
}

// At least 1, because callers divide by it and take remainders.
int UnitOf(Row event)
{
    return static_cast<int>(std::max<std::int64_t>(event.Int("use_unit_count"), 1));
}

/// The chosen route, or the first by code when none is.
std::string RouteOf(Row event, const EventEntry& entry)
{
    if (!entry.routeCd.empty())
        return entry.routeCd;
    // Codes compare as text, so "10" comes before "9".
    std::vector<std::string> codes;
    for (const Row route : event.List("route_list"))
        codes.push_back(route.Text("route_cd"));
    return codes.empty() ? std::string() : *std::ranges::min_element(codes);
}

Row StageOf(Row route, int stageNo)
{
    for (const Row stage : route.List("stage_list"))
        if (stage.Int("stage_no") == stageNo)
            return stage;
    return {};
}

/// The stage after this one, or none on the last.
std::optional<int> NextStageNo(Row route, int stageNo)
{
    // Looks for the smallest number above the present one, so the list needs no order and may have
    // gaps: with stages 1, 5 and 3, stage 3 follows 1.
    std::optional<int> next;
    for (const Row stage : route.List("stage_list"))
        if (const auto no = static_cast<int>(stage.Int("stage_no")); no > stageNo && (!next || no < *next))
            next = no;
    return next;
}

int RequiredTouches(Row stage)
{
    return static_cast<int>(stage.List("pattern_list").size());
}

/// Every route, an untouched one at its first stage.
JsonArray TouchRoutes(Row event, const EventEntry& entry)
{
    JsonArray routes;
    for (const Row route : event.List("route_list"))
    {
        const std::string code = route.Text("route_cd");
        const TouchProgress progress = Peek(entry.touchRoutes, code);
        routes.push_back(JsonObject{
            {"touch_route_cd", code},
            {"chara_cd", route.Text("chara_cd")},
            {"stage_no", progress.stageNo},
            {"touch_count", progress.touches},
            {"clear_flg", Flag(progress.cleared)},
        });
    }
    return routes;
}

/// Grants each bonus that `reached` allows once, and lists its code under `codeKey`.
JsonArray Receive(Call& call, EventEntry& entry, const std::vector<Row>& bonuses, std::string_view codeKey,
                  const std::function<bool(Row)>& reached)
{
    JsonArray codes;
    // The order of the two tests matters: AddOnce notes the code, so if it ran first, a bonus not
    // yet reached would be marked as received and never paid. Collection bonuses and the others
    // share the one list of noted codes.
    for (const Row bonus : bonuses)
        if (reached(bonus) && AddOnce(entry.receivedBonuses, bonus.Text(codeKey)))
        {
            SendBonus(call, bonus);
            codes.push_back(JsonObject{{codeKey, bonus.Text(codeKey)}});
        }
    return codes;
}

/// Bonus thresholds count units.
JsonObject PayBonuses(Call& call, Row event, EventEntry& entry, const std::string& voteCharaCd)
{
    // Whole units count: with a unit of 10 and 35 items spent, a threshold of 3 is reached and one
    // of 4 is not.
    const int unit = UnitOf(event);
    const int spentUnits = entry.spent / unit;
    const Row list = event["bonus_list"];
    // Narrows a test to one group of bonuses. Both are captured by value, since the returned
    // lambda outlives this call.
    const auto ofGroup = [&](std::string_view group, auto test) {
        return [group, test](Row bonus) { return bonus.Text("bonus_group_type") == group && test(bonus); };
    };
    const auto unitsReached = [spentUnits](Row bonus) { return bonus.Int("collect_item_count") <= spentUnits; };
    // all_of is true for an empty list, so without the first test an event with no routes would
    // count as cleared.
    const bool allCleared =
        !event.List("route_list").empty() && std::ranges::all_of(event.List("route_list"), [&](Row route) {
            const auto progress = entry.touchRoutes.find(route.Text("route_cd"));
            return progress != entry.touchRoutes.end() && progress->second.cleared;
        });
    // Uses find and not operator[], so a route never touched counts as not cleared and gains no
    // progress entry.
    const auto routeCleared = [&](Row bonus) {
        const auto progress = entry.touchRoutes.find(bonus.Text("touch_route_cd"));
        return progress != entry.touchRoutes.end() && progress->second.cleared;
    };
    // Judges only the character named in this request, by all the items the player has given that
    // character so far.
    const auto voted = [&](Row bonus) {
        const std::string code = bonus.Text("collect_vote_chara_cd");
        return code == voteCharaCd && Peek(entry.votes, code) / unit >= bonus.Int("collect_item_count");
    };

    JsonArray touch = Receive(call, entry, list.List("bonus"), "bonus_cd", ofGroup("touch_chara_clear", routeCleared));
    for (auto& code : Receive(call, entry, list.List("bonus"), "bonus_cd",
                              ofGroup("touch_all_chara_clear", [&](Row) { return allCleared; })))
        touch.push_back(code);
    return {{"collection_bonus_list",
             Receive(call, entry, list.List("collection_bonus"), "collect_bonus_cd", unitsReached)},
            {"bonus_list", Receive(call, entry, list.List("bonus"), "bonus_cd",
                                   [&](Row bonus) {
                                       // An early bonus must have its threshold met by its end,
                                       // the end included; the collection group has no such limit.
                                       return unitsReached(bonus) &&
                                              (bonus.Text("bonus_group_type") == "collection" ||
                                               (IsEarlyCollectBonus(bonus) && call.now <= EarlyBonusEnd(event, bonus)));
                                   })},
            {"touch_bonus", touch},
            {"vote_bonus", Receive(call, entry, list.List("bonus"), "bonus_cd", ofGroup("vote_chara", voted))}};
}

// Counts units, not items, and fills one stage at most in a request.
void Touch(Row event, EventEntry& entry, int units)
{
    const std::string routeCd = RouteOf(event, entry);
    const Row route = event.Find("route_list", "route_cd", routeCd);
    Require(bool(route), NotEnough, "沒有可以進行的路線。");
    TouchProgress& progress = entry.touchRoutes[routeCd];
    const int required = RequiredTouches(StageOf(route, progress.stageNo));
    // A request may fill the stage but not run past it: with 5 touches needed and 3 done, 2 units
    // pass and 3 are refused.
    Require(!progress.cleared && progress.touches + units <= required, NotEnough, "這一幕已經不需要互動了。");
    progress.touches += units;
    if (progress.touches < required)
        return;
    // Assigning the whole struct resets the touches for the new stage. After the last stage the
    // route is marked cleared instead, which refuses further touches.
    if (const auto next = NextStageNo(route, progress.stageNo))
        progress = {.stageNo = *next};
    else
        progress.cleared = true;
}

JsonObject UseItem(Call& call)
{
    const Row event = PlayedEvent(call);
    EventEntry& entry = EnteredEntry(call, event);
    const int unit = UnitOf(event);
    const auto items = call.data.Int<int>("item_count");
    // Without the first test, a negative count would lower what is spent.
    Require(items > 0 && items % unit == 0);
    Require(items / unit <= event.Int("max_use_count"));
    // Points are the total gained, so the items at hand are the difference: 50 gained and 30 spent
    // leave 20.
    Require(items <= entry.points - entry.spent, NotEnough, "道具不足。");
    entry.spent += items;

    const std::string type = event.Text("event_type");
    const std::string voteCharaCd = call.data.Text("collect_vote_chara_cd");
    if (type == "touch")
        Touch(event, entry, items / unit);
    if (type == "vote" || type == "contribute")
    {
        // Tested before operator[] below, which would start a count for an unknown code.
        Require(bool(event.Find("vote_chara_list", "collect_vote_chara_cd", voteCharaCd)));
        entry.votes[voteCharaCd] += items;
    }
    return {{"collect_modal", PayBonuses(call, event, entry, voteCharaCd)}};
}

JsonObject SelectRoute(Call& call)
{
    const Row event = PlayedEvent(call);
    EventEntry& entry = EnteredEntry(call, event);
    const Row route = event.Find("route_list", "route_cd", call.data.Text("route_cd"));
    Require(bool(route));
    entry.routeCd = route.Text("route_cd");
    // try_emplace leaves existing progress alone, so switching back to a route loses nothing.
    entry.touchRoutes.try_emplace(entry.routeCd);
    const Row stage = route.List("stage_list").empty() ? Row() : route.List("stage_list").front();
    return {{"route_cd", entry.routeCd},
            {"voice_cd", stage.Text("voice_cd")},
            {"sheet", stage.Text("voice_sheet")},
            {"message_text", stage.Text("voice_text")}};
}

/// The random choice shows a character of the day.
JsonObject SelectHomeChara(Call& call)
{
    const Row event = PlayedEvent(call);
    EventEntry& entry = EnteredEntry(call, event);
    const std::string code = call.data.Text("collect_vote_chara_cd");
    const std::vector<Row> charas = event.List("vote_chara_list");
    Row chara = event.Find("vote_chara_list", "collect_vote_chara_cd", code);
    // The day's number modulo the list's size picks the character: day 20000 with three characters
    // gives index 2, the third. The test for an empty list prevents a remainder by zero.
    if (code == RandomChara && !charas.empty())
        chara = charas[static_cast<std::size_t>(call.now / Day) % charas.size()];
    Require(bool(chara), CannotChoose, "無法選擇這個角色。");
    // The choice is kept as sent, a vote code or 999, and the shown character by character code. A
    // random pick is settled here, so it stays until the next choice.
    entry.homeCharaCd = code;
    entry.shownCharaCd = chara.Text("chara_cd");
    // The character greets the choice with a line of this kind of event.
    const std::string voiceCd =
        entry.shownCharaCd + (event.Text("event_type") == "contribute" ? "_gift_choice" : "_vote_choice");
    return {
        {"collect_vote_chara_cd", code},
        {"voice_cd", voiceCd},
        {"sheet", "VOICE_EVENT"},
        {"message_text", call.masters.Table("voice").Find("voice_mst_list", "voice_cd", voiceCd).Text("message_text")}};
}

/// Each character's rank by the items given to it.
JsonObject VoteStatus(Call& call)
{
    const Row event = NamedEvent(call, CollectEvent);
    const EventEntry entry = EntryOf(call, CollectEvent, event);
    std::vector<std::pair<std::string, int>> counts;
    for (const Row chara : event.List("vote_chara_list"))
        counts.emplace_back(chara.Text("collect_vote_chara_cd"),
                            Peek(entry.votes, chara.Text("collect_vote_chara_cd")));
    JsonArray ranks;
    for (const auto& [code, count] : counts)
    {
        // The rank is one more than the number of characters with more items, so equals share a
        // place: 30, 20, 20 and 10 rank 1, 2, 2 and 4. The items are those this player gave.
        const auto higher = std::ranges::count_if(counts, [&](const auto& other) { return other.second > count; });
        ranks.push_back(JsonObject{{"collect_vote_chara_cd", code},
                                   {"rank", higher + 1},
                                   {"rankin_flg", Flag(count > 0)},
                                   {"vote_count", count},
                                   {"ranking_vote_count", count}});
    }
    return {{"rank_list", ranks}};
}

/// Newest first.
JsonObject History(Call& call)
{
    const EventEntry entry = EntryOf(call, CollectEvent, NamedEvent(call, CollectEvent));
    // Gains are appended as they happen, so walking them backwards puts the newest first. The
    // count returned is of the rows still kept.
    JsonArray rows;
    for (auto gain = entry.gains.rbegin(); gain != entry.gains.rend(); ++gain)
        rows.push_back(JsonObject{{"history_type", 1},
                                  {"history_text", gain->text},
                                  {"history_date", gain->at},
                                  {"history_count", gain->count},
                                  {"history_from", gain->from},
                                  {"history_to", gain->to},
                                  {"total_count_before", gain->from},
                                  {"total_count_after", gain->to}});
    return {{"history_count", rows.size()}, {"history", rows}};
}

std::string GainText(const std::string& occasion)
{
    static const std::map<std::string, std::string, std::less<>> texts{
        {"first_bonus", "參加活動"}, {"login", "每日登入"},       {"story", "閱讀故事"},       {"mission", "完成任務"},
        {"minigame", "小遊戲"},      {"friend_like", "收到按讚"}, {"panelmission", "挑戰面板"}};
    const auto text = texts.find(occasion);
    return text != texts.end() ? text->second : occasion;
}

}

// Raises the points together with the history row that explains them; an amount of 0 or less
// leaves both alone.
void RecordCollectGain(Call& call, EventEntry& entry, const std::string& occasion, int items)
{
    if (items <= 0)
        return;
    // Must run before the points are raised below: 40 points and 5 items give a row from 40 to 45.
    entry.gains.push_back(
        {.text = GainText(occasion), .at = call.now, .count = items, .from = entry.points, .to = entry.points + items});
    // Trimming drops old rows only; the points keep their full total.
    KeepNewest(entry.gains, MostHistory, [](const CollectGain&) { return true; });
    entry.points += items;
}

namespace
{

/// The home's character as the choice names him: by his character code, or the random choice's own.
std::string ChosenHomeChara(Row event, const EventEntry& entry)
{
    const Row chara = event.Find("vote_chara_list", "collect_vote_chara_cd", entry.homeCharaCd);
    return chara ? chara.Text("chara_cd") : entry.homeCharaCd;
}

}

JsonObject CollectChoices(Row event, const EventEntry& entry)
{
    // RouteOf falls back to the first route, so the remaining touches are known before a choice is
    // made, while touch_select_route_cd below names only a route that was chosen.
    const std::string routeCd = RouteOf(event, entry);
    const TouchProgress progress = Peek(entry.touchRoutes, routeCd);
    const Row stage = StageOf(event.Find("route_list", "route_cd", routeCd), progress.stageNo);
    const std::vector<Row> homes = event.List("mypage_chara_list");
    std::string shown = entry.shownCharaCd;
    // Until a character is chosen, the first of the home list is shown; with an empty list the
    // code stays empty.
    if (shown.empty() && !homes.empty())
        shown = homes.front().Text("chara_cd");
    // Both collect counts are items spent, not gained. A stage of 5 patterns with 3 touches leaves
    // 2 to go, and a cleared route leaves 0.
    return {{"total_collect_count", entry.spent},
            {"ranking_collect_count", entry.spent},
            {"touch_select_route_cd", event.Find("route_list", "route_cd", entry.routeCd) ? entry.routeCd : ""},
            {"touch_remain_count", progress.cleared ? 0 : RequiredTouches(stage) - progress.touches},
            {"touch_route_list", TouchRoutes(event, entry)},
            {"mypage_select_chara_cd", ChosenHomeChara(event, entry)},
            {"mypage_disp_chara_cd", shown}};
}

Handlers CollectTouchHandlers()
{
    return {{"collect/item/use", UseItem},
            {"collect/touch/select", SelectRoute},
            {"collect/mypage/select", SelectHomeChara},
            {"collect/ranking/votestatus", VoteStatus},
            {"collect/item/history", History}};
}

}

/*
 * Keeps the commu rooms of the characters: points raise a room's level, levels open bonuses and
 * titles, and limit breaks raise the highest level. Only points, the limit break, the last level
 * shown and the received bonuses are stored per room; the level itself is computed from the points
 * on each request. Requests that name a character go through RoomOf first, so its variants lead to
 * one room and one stored state. Other handlers add points with AddCommuPoints, which stops at the
 * cap that LimitBreak raises.
 */
#include "sandbox/Handlers/Commu.h"

#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

std::vector<Row> Rooms(const Call& call)
{
    return call.masters.Table("commu").List("chara_list");
}

/// The variants of a character share the original's room.
Row RoomOf(const Call& call, const std::string& charaCd)
{
    const Row room = call.masters.Table("commu").Find("chara_list", "chara_cd",
                                                      call.masters.Chara(charaCd).Text("original_chara_cd"));
    Require(bool(room));
    return room;
}

Commu StateOf(const Call& call, Row room)
{
    return Peek(call.player.commu, room.Text("chara_cd"));
}

std::vector<Row> Levels(const Call& call, Row room)
{
    return call.masters.Table("commu")
        .Find("level_pattern_list", "level_pattern_cd", room.Text("level_pattern_cd"))
        .List("level_list");
}

// The highest level the room can reach now: the upper_level of the limit break last taken, or
// default_max_level when the stored code matches no step.
std::int64_t CapOf(const Call& call, Row room)
{
    const Row limitBreak =
        room.Find("limit_break_list", "commu_chara_limit_break_cd", StateOf(call, room).limitBreakCd);
    return limitBreak ? limitBreak.Int("upper_level") : room.Int("default_max_level");
}

// The level is the number of thresholds reached. With thresholds 0, 10 and 30, 10 points give
// level 2 and 29 points still give 2, since a threshold counts when it is met exactly.
int LevelOf(const Call& call, Row room)
{
    const int points = StateOf(call, room).points;
    return static_cast<int>(std::ranges::count_if(
        Levels(call, room), [&](Row level) { return level.Int("required_commu_point") <= points; }));
}

// Ticket 1 of the character's first commu chapter, whatever the room's level; empty when there is
// no such chapter.
std::string StoryOf(const Call& call, Row room)
{
    const std::vector<Row> stories = call.masters.Chapters("commu", room.Text("chara_cd"));
    return stories.empty() ? "" : TicketOf(stories.front(), 1);
}

std::vector<Row> ReachedBonuses(const Call& call, Row room)
{
    const int level = LevelOf(call, room);
    std::vector<Row> bonuses = room.List("bonus_list");
    // Works on this function's own vector; a bonus at exactly the current level stays in.
    std::erase_if(bonuses, [&](Row bonus) { return bonus.Int("level") > level; });
    return bonuses;
}

JsonObject List(Call& call)
{
    return {{"chara_list", ListOf(Rooms(call), [&](Row room) {
                 const int level = LevelOf(call, room);
                 // The level-up flag stays on until MarkShown stores the current level as
                 // shownLevel, and comes back at the next rise.
                 return JsonObject{{"chara_cd", room.Text("chara_cd")},
                                   {"level", level},
                                   {"level_up_disp_flg", Flag(level > StateOf(call, room).shownLevel)}};
             })}};
}

JsonObject RoomStatus(Call& call)
{
    const Row room = RoomOf(call, call.data.Text("chara_cd"));
    const Commu commu = StateOf(call, room);
    const int level = LevelOf(call, room);
    const JsonArray bonuses = ListOf(ReachedBonuses(call, room), [&](Row bonus) {
        return JsonObject{{"commu_level", bonus.Int("level")},
                          {"commu_chara_bonus_cd", bonus.Text("bonus_item_cd")},
                          {"receive_flg", Flag(Has(commu.receivedBonuses, bonus.Text("bonus_item_cd")))}};
    });
    return {{"chara_cd", room.Text("chara_cd")},
            {"commu_chara_limit_break_cd", commu.limitBreakCd},
            {"total_commu_point", commu.points},
            {"commu_level", level},
            {"level_up_disp_flg", Flag(level > commu.shownLevel)},
            {"story_ticket_cd", StoryOf(call, room)},
            {"bonus_list", bonuses}};
}

JsonObject MarkShown(Call& call)
{
    const Row room = RoomOf(call, call.data.Text("chara_cd"));
    call.player.commu[room.Text("chara_cd")].shownLevel = LevelOf(call, room);
    return {};
}

// Finds the room by the bonus, as the request names no character. Gives false when the bonus is
// unknown, not reached yet or already received.
bool ReceiveBonus(Call& call, const std::string& bonusCd)
{
    for (const Row room : Rooms(call))
        for (const Row bonus : ReachedBonuses(call, room))
            if (bonus.Text("bonus_item_cd") == bonusCd &&
                AddOnce(call.player.commu[room.Text("chara_cd")].receivedBonuses, bonusCd))
            {
                GrantBonus(call, bonus);
                return true;
            }
    return false;
}

JsonObject Receive(Call& call)
{
    for (const Row wanted : call.data.List("bonus_list"))
        Require(ReceiveBonus(call, wanted.Text("commu_chara_bonus_cd")), Status::BadParameter,
                "現在無法領取這份獎勵。");
    return {};
}

JsonObject LimitBreak(Call& call)
{
    const Row room = RoomOf(call, call.data.Text("chara_cd"));
    const std::vector<Row> steps = room.List("limit_break_list");
    // A step begins one level above the old cap. At level 10 with a cap of 10 this looks for
    // lower_level 11, and that step's upper_level then becomes the cap.
    const auto next =
        std::ranges::find(steps, LevelOf(call, room) + 1, [](Row step) { return step.Int("lower_level"); });
    // The end test must come first, as next is dereferenced below. Comparing with the cap keeps a
    // room from breaking a limit it has not reached.
    Require(next != steps.end() && LevelOf(call, room) == CapOf(call, room));
    for (const Row item : next->List("required_item_list"))
        PayItem(call, item.Text("item_cd"), item.Int("count"));
    call.player.commu[room.Text("chara_cd")].limitBreakCd = next->Text("commu_chara_limit_break_cd");
    return {{"story_ticket_cd", StoryOf(call, room)}};
}

/// Titles need no collecting: they arrive when the room is entered.
JsonObject Titles(Call& call)
{
    // Only titles for which Keep returns true are listed.
    JsonArray titles;
    for (const Row bonus : ReachedBonuses(call, RoomOf(call, call.data.Text("chara_cd"))))
        if (Keep(call, call.player.titles, bonus.Text("title_cd")))
            titles.emplace_back(bonus.Text("title_cd"));
    return {{"title_list", titles}};
}

}

JsonArray AddCommuPoints(Call& call, const std::string& charaCd, int points)
{
    const Row room = RoomOf(call, charaCd);
    // The points that the cap level requires; levels count from 1 and the list from 0, hence the
    // minus 1. With thresholds 0, 10 and 30 and a cap of 3 this is 30, so a room at 28 that is
    // given 5 gains 2. The at() throws when the cap lies outside the level list.
    const auto most = static_cast<int>(Levels(call, room).at(CapOf(call, room) - 1).Int("required_commu_point"));
    Commu& commu = call.player.commu[room.Text("chara_cd")];
    const int gained = std::min(points, most - commu.points);
    commu.points += gained;
    return JsonArray(1, JsonObject{{"chara_cd", room.Text("chara_cd")},
                                   {"add_commu_p", gained},
                                   {"total_commu_p", commu.points},
                                   {"commu_chara_limit_break_cd", commu.limitBreakCd}});
}

int WaitingCommuBonuses(const Call& call)
{
    std::size_t waiting = 0;
    for (const Row room : Rooms(call))
        waiting += ReachedBonuses(call, room).size() - StateOf(call, room).receivedBonuses.size();
    return static_cast<int>(waiting);
}

Handlers CommuHandlers()
{
    return {{"commu/chara/list", List},       {"commu/chara/status", RoomStatus},
            {"commu/chara/read", MarkShown},  {"commu/chara/limitbreak", LimitBreak},
            {"commu/bonus/receive", Receive}, {"commu/bonus/titlelist", Titles}};
}

}

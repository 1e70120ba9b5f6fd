/*
 * Moves a player through an event story ticket by ticket. Progress is kept per route inside the
 * player's event entry, and EventStory joins it with the route's master rows to work out the next
 * chapter, ticket or mission. Actions that change it go through Reading, which refers to the
 * stored entry; those that only look use Looking, which works on copies. CompleteTicket advances
 * the story until a mission or route choice blocks it, CompleteMission lifts the block, and the
 * last ticket of a route records the ending through ReachEnd. RestartEndedRoute later rewinds an
 * ended route for another reading.
 */
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Commu.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Handlers.h"

// The story of a scenario, rookie or archive event: chapters of five tickets along the chosen route, the parameter
// missions that hold it up, and the choice of an ending; reaching one puts its epilogue on sale.
namespace Sandbox
{
namespace
{

constexpr int TicketsInChapter = 5;
constexpr int CommuPointsPerTicket = 3;
constexpr int CommuPointsPerMission = 5;
constexpr int LovePointsPerTicket = 5;
constexpr char NotRouted[] = "0";
// This code and the next one are compared with a mission's mission_type in the masters and sent to
// the client as mission_group_cd.
constexpr char ParameterMission[] = "119";
constexpr char RouteSelectMission[] = "117";

// StoryStatusOf sends the number itself, so the order is part of the reply format: First is 0,
// PostEnding is 4.
enum class UserStatus
{
    First,
    Normal,
    Mission,
    PreEnding,
    PostEnding
};

/// Rookie events refuse their stories with the scenario event's status, as their requests expect.
const char* StoryClosedStatus(const EventKind& kind)
{
    return &kind == &ArchiveEvent ? ArchiveEvent.closedStatus : ScenarioEvent.closedStatus;
}

// Both an empty type and "0" mean no route. The test serves for chapters as well as for the
// player's progress.
bool IsCommon(std::string_view routeType)
{
    return routeType.empty() || routeType == NotRouted;
}

/// The bonus type of a route's ending.
std::string_view EndBonusType(std::string_view routeType)
{
    return routeType == "a" ? "seb" : routeType == "b" ? "peb" : "sceb";
}

bool IsVersus(Row event)
{
    return event.Text("event_type") == "versus";
}

/// The route's character whose `key` (of the record, or else of its `select_route`) has the value; else the route's
/// first.
Row RouteChara(Row event, std::string_view routeCd, std::string_view key, std::string_view value)
{
    // Stays an empty Row when the route has no character at all, so the result can be false.
    Row first;
    for (const Row each : event.List("event_chara"))
        if (each.Text("event_route_cd") == routeCd)
        {
            if (each.Text(key) == value || each["select_route"].Text(key) == value)
                return each;
            if (!first)
                first = each;
        }
    return first;
}

/// The player's place in one route of one event.
struct EventStory
{
    Row event;
    Row chara;
    std::vector<Row> chapters;
    // A reference: changes made through the story land in whatever it was built on, which must
    // outlive it. chapterNo is the chapter last begun and ticketNo, 1 to 5, the ticket to read
    // next. After ticket 5 of chapter 2 they are 2 and 1, so chapter 3 follows; after ticket 2 of
    // chapter 3 they are 3 and 3, so chapter 3 goes on.
    EventStoryProgress& progress;

    bool IsPartner() const { return event.Text("event_type") == "partner"; }
    bool IsVersus() const { return Sandbox::IsVersus(event); }
    bool IsLovePoint() const { return event.Int("max_favorability_p") > 0; }

    /// The chapter that the next ticket belongs to.
    int NextChapterNo() const { return progress.ticketNo == 1 ? progress.chapterNo + 1 : progress.chapterNo; }

    // The chapter of that number as this player sees it: a common one or one of the chosen route.
    // An empty Row means that the route is over or that a choice is still due; PendingRouteChoice
    // tells the two apart.
    Row ChapterAt(int number) const
    {
        for (const Row chapter : chapters)
            if (chapter.Int("story_num") == number &&
                (IsCommon(chapter.Text("route_type")) || chapter.Text("route_type") == progress.routeType))
                return chapter;
        return {};
    }

    /// The route mission when the next chapter begins an ending that has not been chosen.
    Row PendingRouteChoice() const
    {
        // No choice is due once a route is taken, or while the next chapter can be found without
        // one. With common chapters 1 to 3 and endings from 4 on, this lets the search through
        // only when chapter 3 is finished.
        if (!IsCommon(progress.routeType) || ChapterAt(NextChapterNo()))
            return {};
        for (const Row chapter : chapters)
            if (chapter.Int("story_num") == NextChapterNo())
                if (const Row mission = chapter.Find("mission", "mission_type", RouteSelectMission))
                    return event.Find("event_route_mission", "mission_cd", mission.Text("mission_cd"));
        // No chapter of the next number carries a route mission, so the story has simply run out.
        return {};
    }

    std::string NextTicketCd(const Call& call) const
    {
        const Row chapter = ChapterAt(NextChapterNo());
        const auto tickets = call.masters.Chapter(chapter.Text("chapter_cd_main")).List("tickets");
        // Tickets count from 1 and the list from 0. A chapter with fewer tickets than ticketNo
        // gives an empty code instead of reading past the end.
        const auto index = static_cast<std::size_t>(progress.ticketNo - 1);
        return index < tickets.size() ? tickets[index].Text("ticket_cd") : "";
    }

    /// The parameter mission that stands after that ticket of the chapter, if any is left to clear.
    std::string MissionAfter(Row chapter, int ticketNo) const
    {
        // Cleared missions are passed over, and RestartEndedRoute leaves clearedMissions alone, so
        // a second reading does not stop at the same mission again.
        for (const Row mission : chapter.List("mission"))
            if (mission.Text("mission_type") == ParameterMission && mission.Int("order_no") == ticketNo &&
                !Has(progress.clearedMissions, mission.Text("mission_cd")))
                return mission.Text("mission_cd");
        return "";
    }

    /// Whose ending it is: in a versus event the route's character of that side, else the route's own.
    Row EndingChara(std::string_view routeType) const
    {
        return IsVersus() ? RouteChara(event, chara.Text("event_route_cd"), "route_type", routeType) : chara;
    }

    /// Who the chapter's love points go to: in a versus event the route's character whom it is about.
    Row LovedChara(Row chapter) const
    {
        return IsVersus() ? RouteChara(event, chara.Text("event_route_cd"), "chara_cd", chapter.Text("chara_cd"))
                          : chara;
    }

    UserStatus Status() const
    {
        // The order decides: without a character nothing else has a meaning, and an ended route
        // reports PostEnding before missions are looked at.
        if (!chara)
            return UserStatus::First;
        if (progress.ended)
            return UserStatus::PostEnding;
        if (!progress.missionCd.empty() || PendingRouteChoice())
            return UserStatus::Mission;
        return UserStatus::Normal;
    }
};

// Character and chapters both follow entry.routeCd. When that names no route, chara is empty,
// which Status reports as First and RequireOpen refuses.
EventStory StoryOf(Row event, const EventEntry& entry, EventStoryProgress& progress)
{
    const Row chara = event.Find("event_chara", "event_route_cd", entry.routeCd);
    return {event, chara, event.Find("story_list", "event_route_cd", entry.routeCd).List("chapter_list"), progress};
}

void RequireOpen(const Call& call, const EventKind& kind, Row event, const EventEntry& entry, const EventStory& story)
{
    // An archive event's end is worked out from the player's own entry, the other kinds' from the
    // event row. The last moment still counts as open.
    const Time end = &kind == &ArchiveEvent ? ArchiveEnd(call, entry) : event.Int("ended_at");
    Require(entry.enteredAt > 0 && call.now <= end, StoryClosedStatus(kind), EventClosed);
    Require(bool(story.chara), Status::BadParameter, "還沒有選擇角色。");
}

/// The event's story for an action that moves it: refused once the player's window has closed.
struct Reading
{
    // Members are initialised in the order of their declaration, and each needs the one before it:
    // the event gives the key of the entry, the entry gives the progress for the story. Changing
    // the order of the fields would use them before they exist.
    Reading(Call& call, const EventKind& kind)
        : event(NamedEvent(call, kind)), entry(call.player.events[KeyOf(kind, event)]),
          story(StoryOf(event, entry, entry.stories[entry.routeCd]))
    {
        RequireOpen(call, kind, event, entry, story);
    }

    Row event;
    // Refers to the player's stored entry, so a change through it or through story is a change to
    // the player.
    EventEntry& entry;
    EventStory story;
};

/// The same for an action that only looks, which must leave the player as it is.
struct Looking
{
    // Does not check the event's window, so that the home page can be shown outside it; NextTicket
    // and ValidateTicket call RequireOpen themselves.
    Looking(const Call& call, const EventKind& kind)
        : event(NamedEvent(call, kind)), entry(EntryOf(call, kind, event)),
          progress(Peek(entry.stories, entry.routeCd)), story(StoryOf(event, entry, progress))
    {
    }

    Row event;
    EventEntry entry;
    // The copy that story refers to. It must be declared before story, and a copied Looking would
    // still point at the progress of the first.
    EventStoryProgress progress;
    EventStory story;
};

JsonArray Favorability(const EventStory& story)
{
    return ListOf(story.event.List("event_chara"), [&](Row chara) {
        return JsonObject{{"event_chara_cd", chara.Text("event_chara_cd")},
                          {"event_route_cd", chara.Text("event_route_cd")},
                          {"total_favorability_p", Peek(story.progress.favorability, chara.Text("event_chara_cd"))}};
    });
}

/// What the story list and the mission scene read of the player's place; also before the entry and after the end,
/// for the event's home page.
JsonObject StoryListOf(Call& call, const EventKind& kind)
{
    Looking reading(call, kind);
    const EventStory& story = reading.story;
    JsonArray cleared;
    // Goes through the endings of all routes the player has progress in, not just the current one.
    // In a versus event the ending's type picks the character within the route; elsewhere the
    // route's own character stands for it.
    for (const auto& [routeCd, progress] : reading.entry.stories)
        for (const std::string& route : progress.clearedEnds)
            cleared.push_back(
                JsonObject{{"event_chara_cd",
                            (IsVersus(reading.event) ? RouteChara(reading.event, routeCd, "route_type", route)
                                                     : reading.event.Find("event_chara", "event_route_cd", routeCd))
                                .Text("event_chara_cd")},
                           {"event_route_cd", routeCd},
                           {"route", route}});
    std::string missionCd = story.progress.missionCd;
    if (const Row choice = story.PendingRouteChoice())
        missionCd = choice.Text("mission_cd");
    return {{"chara_cd", story.chara.Text("chara_cd")},
            {"ticket_no", story.progress.ticketNo},
            {"chapter_cd", story.ChapterAt(story.NextChapterNo()).Text("chapter_cd_main")},
            {"ticket_cd", story.progress.ended ? "" : story.NextTicketCd(call)},
            {"mission_cd", missionCd},
            {"clear_chara_list", cleared},
            {"clear_mission_list", ListOf(story.progress.clearedMissions)},
            {"clear_flg", Flag(story.progress.ended)},
            {"favorability_list", Favorability(story)}};
}

JsonObject NextTicket(Call& call, const EventKind& kind)
{
    Looking reading(call, kind);
    RequireOpen(call, kind, reading.event, reading.entry, reading.story);
    const EventStory& story = reading.story;
    JsonObject next{{"ticket_cd", story.progress.ended ? "" : story.NextTicketCd(call)},
                    {"ticket_order_no", story.progress.ticketNo},
                    {"next_chapter_order_no", story.NextChapterNo()}};
    // A waiting parameter mission is named first, and a route choice only when there is none. The
    // parameter mission's single requirement goes out as required_b_parameter, while a choice
    // sends one value for a and one for b.
    if (!story.progress.missionCd.empty())
    {
        const Row mission = reading.event.Find("event_parameter_mission", "mission_cd", story.progress.missionCd);
        next.insert({{"mission_cd", story.progress.missionCd},
                     {"mission_group_cd", ParameterMission},
                     {"required_b_parameter", mission.Int("required_parameter")}});
    }
    else if (const Row choice = story.PendingRouteChoice())
        next.insert({{"mission_cd", choice.Text("mission_cd")},
                     {"mission_group_cd", RouteSelectMission},
                     {"required_a_parameter", choice.Int("required_a_parameter")},
                     {"required_b_parameter", choice.Int("required_b_parameter")}});
    return next;
}

/// A chapter that asks for points (a partner event's) waits for them too.
bool IsReadable(const Call& call, const EventStory& story, int points, std::string_view ticketCd)
{
    // Shared by ValidateTicket and CompleteTicket, so the preview and the action apply the same
    // rule. The code must be that of the very next ticket, which refuses both skipping ahead and
    // completing a ticket twice.
    return !story.progress.ended && story.progress.missionCd.empty() && !story.PendingRouteChoice() &&
           story.ChapterAt(story.NextChapterNo()).Int("require_point") <= points &&
           story.NextTicketCd(call) == ticketCd;
}

JsonObject ValidateTicket(Call& call, const EventKind& kind)
{
    Looking reading(call, kind);
    RequireOpen(call, kind, reading.event, reading.entry, reading.story);
    return {{"readable_flg", Flag(IsReadable(call, reading.story, reading.entry.points, call.data.Text("ticket_cd")))}};
}

/// The bonuses of the route's ending, each once.
JsonArray RouteClearBonuses(Call& call, Reading& reading)
{
    JsonArray codes;
    const std::string charaCd = reading.story.EndingChara(reading.story.progress.routeType).Text("event_chara_cd");
    for (const Row bonus : reading.event.List("bonus_list"))
        if (bonus.Text("event_chara_cd") == charaCd &&
            bonus.Text("bonus_type") == EndBonusType(reading.story.progress.routeType) &&
            AddOnce(reading.entry.receivedBonuses, bonus.Text("event_bonus_cd")))
        {
            SendBonus(call, bonus);
            codes.emplace_back(bonus.Text("event_bonus_cd"));
        }
    return codes;
}

JsonObject CompleteTicket(Call& call, const EventKind& kind)
{
    Reading reading(call, kind);
    EventStory& story = reading.story;
    EventStoryProgress& progress = story.progress;
    Require(IsReadable(call, story, reading.entry.points, call.data.Text("ticket_cd")), Status::BadParameter,
            "這一話現在不能讀。");

    // The chapter and ticket being completed are taken before progress moves, since NextChapterNo
    // depends on ticketNo. At chapterNo 2 and ticketNo 1 the chapter is 3; read after the update,
    // with ticketNo at 2, it would depend on the new values.
    const int chapterNo = story.NextChapterNo();
    const Row chapter = story.ChapterAt(chapterNo);
    const int ticketNo = progress.ticketNo;
    progress.chapterNo = chapterNo;
    // Goes round from 1 to 5: ticket 4 gives 4 % 5 + 1 = 5, and ticket 5 gives 5 % 5 + 1 = 1,
    // which makes NextChapterNo move on.
    progress.ticketNo = ticketNo % TicketsInChapter + 1;
    // Empty when no mission stands here; otherwise IsReadable refuses further tickets until
    // CompleteMission clears it.
    progress.missionCd = story.MissionAfter(chapter, ticketNo);

    JsonArray love;
    if (story.IsLovePoint())
    {
        const std::string eventCharaCd = story.LovedChara(chapter).Text("event_chara_cd");
        int& total = progress.favorability[eventCharaCd];
        // Only what is left up to the event's maximum is given: with a maximum of 100 and a total
        // of 98, 2 of the 5 points count. A total already above the maximum makes this negative,
        // so the zero floor below keeps it from dropping.
        const int gained =
            std::min<int>(LovePointsPerTicket, static_cast<int>(reading.event.Int("max_favorability_p")) - total);
        total += std::max(gained, 0);
        love.push_back(JsonObject{{"event_chara_cd", eventCharaCd},
                                  {"event_route_cd", reading.entry.routeCd},
                                  {"add_favorability_p", std::max(gained, 0)},
                                  {"total_favorability_p", total}});
    }

    const bool isLastTicket = ticketNo == TicketsInChapter;
    // Progress has moved on already, so PendingRouteChoice looks at the coming chapter. With
    // endings from chapter 4 on, finishing chapter 3 without a route finds no chapter 4 but a
    // pending choice, so the route is not over. After choosing "a" it ends with the last chapter
    // of "a".
    const bool routeEnd = isLastTicket && !story.ChapterAt(chapterNo + 1) && !story.PendingRouteChoice();
    JsonArray routeBonuses;
    bool firstClear = false;
    if (routeEnd)
    {
        progress.ended = true;
        // Has to be read before the ending is added below, or it would never be true.
        firstClear = progress.clearedEnds.empty();
        // A partner event's ending is recorded as "a" whatever its routeType; elsewhere the chosen
        // route is stored. CompleteMission consults this list to unlock routes "b" and "c".
        AddOnce(progress.clearedEnds, story.IsPartner() ? std::string("a") : progress.routeType);
        routeBonuses = RouteClearBonuses(call, reading);
        // From here on the epilogue shop offers the epilogues of this ending's character.
        ReachEnd(call, kind, reading.event, story.EndingChara(progress.routeType).Text("event_chara_cd"));
    }

    // Built after progress has moved, so next_ticket_cd already names the following ticket.
    // AddCommuPoints runs while the reply is put together and adds the ticket's points to the room
    // as it reports them.
    JsonObject result{
        {"chapter_order_no", chapterNo},
        {"ticket_order_no", ticketNo},
        {"last_ticket_order_no", TicketsInChapter},
        {"next_ticket_cd", routeEnd ? "" : story.NextTicketCd(call)},
        {"route_end", Flag(routeEnd)},
        {"route_clear_bonus", routeBonuses},
        {"favorability_bonus", JsonArray()},
        {"first_chara_clear_flg", Flag(firstClear)},
        {"favorability_list", love},
        {"commu_add_point_list", AddCommuPoints(call, story.chara.Text("chara_cd"), CommuPointsPerTicket)}};
    if (!progress.missionCd.empty())
        result.insert({{"mission_cd", progress.missionCd}, {"mission_group_cd", ParameterMission}});
    else if (const Row choice = story.PendingRouteChoice())
        result.insert({{"mission_cd", choice.Text("mission_cd")}, {"mission_group_cd", RouteSelectMission}});
    GiveCollectItems(call, "story");
    return result;
}

/// A parameter mission clears once the points are there; a route choice takes the route that they allow.
JsonObject CompleteMission(Call& call, const EventKind& kind)
{
    // The presence of route_type in the request decides: without it a parameter mission is
    // cleared, with it a route is chosen.
    Reading reading(call, kind);
    EventStoryProgress& progress = reading.story.progress;
    const std::string missionCd = call.data.Text("mission_cd");
    if (!call.data["route_type"])
    {
        // The test for an empty code is needed because progress.missionCd is empty when no mission
        // waits; an empty request would otherwise match it.
        Require(!missionCd.empty() && missionCd == progress.missionCd);
        const Row mission = reading.event.Find("event_parameter_mission", "mission_cd", missionCd);
        // The points are compared, not spent, so they stay available for later missions and the
        // route choice.
        Require(reading.entry.points >= mission.Int("required_parameter"), Status::BadParameter, "點數還不夠。");
        progress.missionCd.clear();
        AddOnce(progress.clearedMissions, missionCd);
        reading.entry.missionCleared = true;
        return {{"commu_add_point_list",
                 AddCommuPoints(call, reading.story.chara.Text("chara_cd"), CommuPointsPerMission)}};
    }

    const Row choice = reading.story.PendingRouteChoice();
    Require(choice && choice.Text("mission_cd") == missionCd);
    const std::string route = call.data.Text("route_type");
    const bool clearedA = Has(progress.clearedEnds, "a");
    const bool clearedB = Has(progress.clearedEnds, "b");
    const int points = reading.entry.points;
    // Stays false for a route other than "a", "b" and "c", which is then refused below.
    bool allowed = false;
    if (route == "a")
        allowed = points >= choice.Int("required_a_parameter");
    else if (route == "b")
        allowed =
            points >= choice.Int("required_b_parameter") && (choice.Text("clear_required_route_b") != "a" || clearedA);
    else if (route == "c")
        allowed = clearedA && clearedB && bool(reading.story.chapters.size()) &&
                  bool(reading.event.Find("story_list", "event_route_cd", reading.entry.routeCd)
                           .Find("chapter_list", "route_type", "c"));
    Require(allowed, Status::BadParameter, "這條路線還不能選。");
    // Once this is set, ChapterAt finds the chapters of the chosen ending and PendingRouteChoice
    // has nothing left to report, so reading can go on.
    progress.routeType = route;
    AddOnce(progress.clearedMissions, missionCd);
    return {{"commu_add_point_list", JsonArray()}};
}

}

JsonObject StoryStatusOf(Row event, const EventEntry& entry)
{
    // A copy, since EventStory needs progress it could change and the entry is const here.
    EventStoryProgress progress = Peek(entry.stories, entry.routeCd);
    const EventStory story = StoryOf(event, entry, progress);
    return {{"user_status", static_cast<int>(story.Status())},
            {"route_type", progress.routeType},
            {"story_status", std::to_string(progress.chapterNo)},
            {"first_mission_clear_flg", Flag(entry.missionCleared)}};
}

void RestartEndedRoute(Row event, EventEntry& entry)
{
    EventStoryProgress& progress = entry.stories[entry.routeCd];
    // A route still being read is left where it is.
    if (!progress.ended)
        return;
    const EventStory story = StoryOf(event, entry, progress);
    // The rewind goes to the end of the shared part, so that an ending can be chosen anew. With
    // common chapters 1 to 3 it sets chapterNo 3, ticketNo 1 and no route, which makes chapter 4
    // next and the choice pending. Cleared endings, cleared missions and love points remain.
    int lastCommon = 0;
    for (const Row chapter : story.chapters)
        if (IsCommon(chapter.Text("route_type")))
            lastCommon = std::max(lastCommon, static_cast<int>(chapter.Int("story_num")));
    progress.ended = false;
    progress.routeType = NotRouted;
    progress.chapterNo = lastCommon;
    progress.ticketNo = 1;
    // A partner event starts over from the beginning: chapterNo 0 with ticketNo 1 makes chapter 1
    // next.
    if (story.IsPartner() || lastCommon == 0)
        progress.chapterNo = 0;
}

Handlers EventStoryHandlers()
{
    Handlers handlers;
    const auto add = [&](const EventKind& kind, std::string_view action,
                         JsonObject (*handler)(Call&, const EventKind&)) {
        // The reference capture binds to the event kind object itself, not to the local pointer of
        // the loop below, so it stays valid after this function returns. Handlers tell kinds apart
        // by that address.
        handlers.emplace(fmt::format("{}/{}", kind.name, action),
                         [&kind, handler](Call& call) { return handler(call, kind); });
    };
    for (const EventKind* kind : {&ScenarioEvent, &RookieEvent, &ArchiveEvent})
    {
        add(*kind, "story/list", StoryListOf);
        add(*kind, "story/nextticket", NextTicket);
        add(*kind, "story/valid", ValidateTicket);
        add(*kind, "story/completeticket", CompleteTicket);
        add(*kind, "story/completemission", CompleteMission);
    }
    return handlers;
}

}

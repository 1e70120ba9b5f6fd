/*
 * Checks how a chapter's state is derived from the event type, the player's story status, ticket
 * and route, and whether a route is being chosen. ScenarioEventUserChapterStatus takes all of
 * these in its constructor and answers through its query methods. The first tests cover progress,
 * points and missions; the last passes such a state to the chapter cell and checks which mission
 * icon it picks. Every test fills plain API structs by hand, so no scene is needed.
 */
#include "App/ScenarioEventStory/ScenarioEventChapterCells.h"
#include "App/ScenarioEventStory/ScenarioEventUserChapterStatus.h"

#include <gtest/gtest.h>

namespace App::ScenarioEventStory
{
namespace
{

using EventType = Api::EventMst::ScenarioEvent::EventType;
using Chapter = ScenarioEventUserChapterStatus::Chapter;

/// The state of one chapter, as a row of letters: Current, Enabled, Cleared, New, and the progression.
struct Expected
{
    // The flags are independent: a chapter can be enabled without being cleared, or cleared
    // without being enabled.
    bool current, enabled, cleared, isNew;
    int progression;
};

// One row of input and outcome. The fields from storyStatus to clearFlg describe the player, while
// chapterNum and chapterRoute describe the chapter being asked about.
struct Case
{
    const char* name;
    EventType type;
    std::string storyStatus;
    int ticketNo;
    std::string route;
    bool routeSelecting;
    int clearFlg;
    int chapterNum;
    std::string chapterRoute;
    Expected expected;
};

Api::EventMst::ScenarioEvent Master(EventType type)
{
    // The name is found by the enum's numeric value, so this order must match EventType. A type
    // added in the middle of the enum would shift the names after it.
    static constexpr const char* Names[] = {"normal", "birthday", "versus", "group", "partner"};
    Api::EventMst::ScenarioEvent master;
    master.event_type = Names[static_cast<int>(type)];
    return master;
}

TEST(EventChapterStatus, FollowsTheStoryStatusTicketAndRouteForEveryType)
{
    // With story status "2" the ticket decides the place: at ticket 4 the player is inside chapter
    // 2, but at ticket 1 chapter 2 is just finished and chapter 3 is current. A current chapter
    // reports the ticket number as its progression, except while a route is being chosen, when it
    // is 1 even though the ticket is 3. Passed chapters report 6, locked ones 0. On the player's
    // own route chapter 6 is current at status "5", while route b's chapter 4 counts as cleared
    // but stays disabled. Partner chapters keep progression 0, and their clear flag opens and
    // clears even later ones.
    const Case cases[] = {
        {"not started", EventType::Normal, "0", 3, "0", false, 0, 1, "", {true, true, false, true, 3}},
        {"not started, later chapter",
         EventType::Versus,
         "0",
         3,
         "0",
         false,
         0,
         2,
         "",
         {false, false, false, false, 0}},
        {"next chapter at its first ticket",
         EventType::Group,
         "2",
         1,
         "0",
         false,
         0,
         3,
         "",
         {true, true, false, true, 1}},
        {"the chapter just finished",
         EventType::Birthday,
         "2",
         1,
         "0",
         false,
         0,
         2,
         "",
         {false, true, false, false, 6}},
        {"a chapter before", EventType::Normal, "2", 1, "0", false, 0, 1, "", {false, true, true, false, 6}},
        {"mid chapter", EventType::Normal, "2", 4, "0", false, 0, 2, "", {true, true, false, true, 4}},
        {"mid chapter, the next locked",
         EventType::Normal,
         "2",
         4,
         "0",
         false,
         0,
         3,
         "",
         {false, false, false, false, 0}},
        {"common chapters of route 0 all current",
         EventType::Normal,
         "2",
         4,
         "0",
         false,
         0,
         3,
         "0",
         {true, true, false, true, 4}},
        {"empty status is the first chapter",
         EventType::Normal,
         "",
         2,
         "0",
         false,
         0,
         1,
         "",
         {true, true, false, true, 2}},
        {"route selection: every ending current",
         EventType::Normal,
         "3",
         3,
         "0",
         true,
         0,
         4,
         "c",
         {true, true, false, true, 1}},
        {"route selection: common chapters below",
         EventType::Normal,
         "3",
         3,
         "0",
         true,
         0,
         2,
         "",
         {false, true, true, false, 6}},
        {"another route's early chapter",
         EventType::Normal,
         "5",
         2,
         "a",
         false,
         0,
         4,
         "b",
         {false, false, true, false, 0}},
        {"own route's later chapter", EventType::Normal, "5", 2, "a", false, 0, 6, "a", {true, true, false, true, 2}},
        {"partner: read before", EventType::Partner, "1", 3, "0", false, 0, 1, "", {false, true, true, false, 0}},
        {"partner: the next one", EventType::Partner, "1", 3, "0", false, 0, 2, "", {true, true, false, true, 0}},
        {"partner: later, locked", EventType::Partner, "1", 3, "0", false, 0, 3, "", {false, false, false, false, 0}},
        {"partner: all cleared", EventType::Partner, "1", 3, "0", false, 1, 2, "", {false, true, true, false, 0}},
        {"partner: later, all cleared",
         EventType::Partner,
         "1",
         3,
         "0",
         false,
         1,
         3,
         "",
         {false, true, true, false, 0}},
    };
    for (const Case& c : cases)
    {
        const auto master = Master(c.type);
        Chapter chapter;
        chapter.story_num = c.chapterNum;
        chapter.route_type = c.chapterRoute;
        Api::EventUserStatus status;
        status.story_status = c.storyStatus;
        status.route_type = c.route;
        Api::EventStoryList list;
        list.ticket_no = c.ticketNo;
        list.clear_flg = c.clearFlg;
        // The flag for choosing a route is passed separately, as neither the user status nor the
        // story list filled here carries it.
        const ScenarioEventUserChapterStatus state(master, chapter, status, list, c.routeSelecting);
        // The results are stored in a named object first because std::tie binds references to its
        // fields, and a tuple gives the comparison that Expected lacks.
        const Expected got{state.IsCurrent(), state.IsEnabled(), state.IsCleared(), state.IsNew(), state.Progression()};
        EXPECT_EQ(std::tie(got.current, got.enabled, got.cleared, got.isNew, got.progression),
                  std::tie(c.expected.current, c.expected.enabled, c.expected.cleared, c.expected.isNew,
                           c.expected.progression))
            << c.name;
    }
}

TEST(EventChapterStatus, APartnerChapterNeedsAtLeastItsPoints)
{
    const auto master = Master(EventType::Partner);
    Chapter chapter;
    chapter.story_num = 1;
    chapter.require_point = 100;
    Api::EventUserStatus status;
    status.story_status = "1";
    Api::EventStoryList list;
    // The bound is inclusive: 99 of 100 points is too few, and exactly 100 is enough.
    for (const auto& [points, enough] : {std::pair{99, false}, std::pair{100, true}})
    {
        status.partner_event_p = points;
        EXPECT_EQ(ScenarioEventUserChapterStatus(master, chapter, status, list, false).IsRequirePoint(), enough);
    }
    // The status still holds 100 points from the last round of the loop, so the refusal comes from
    // the event type and not from a lack of points.
    EXPECT_FALSE(
        ScenarioEventUserChapterStatus(Master(EventType::Normal), chapter, status, list, false).IsRequirePoint())
        << "only partner events count points";
}

TEST(EventChapterStatus, TellsOfTheChaptersMissions)
{
    const auto master = Master(EventType::Normal);
    Chapter chapter;
    chapter.story_num = 1;
    // Each mission is a type, a code and the ticket at which it stands. The "117" entry is left
    // out of the order numbers below, and the remaining two keep their listed order, 4 before 2,
    // without sorting.
    chapter.mission = {{"119", "m_2", 4}, {"117", "r_1", 5}, {"119", "m_1", 2}};
    Api::EventUserStatus status;
    status.story_status = "1";
    Api::EventStoryList list;
    list.ticket_no = 4;
    // The code of the mission the player has reached; matching "m_1" in the chapter is what makes
    // a mission count as occurred.
    list.mission_cd = "m_1";
    const ScenarioEventUserChapterStatus state(master, chapter, status, list, false);
    EXPECT_TRUE(state.IsMissionExist());
    EXPECT_TRUE(state.IsMissionOccurred());
    EXPECT_EQ(state.IsMissionOrderNoList(), (std::vector<int>{4, 2})) << "in master order";
    EXPECT_FALSE(state.IsLastParameterMissionCleared()) << "the last one stands at ticket 4, where the player is";

    // A mission of type "40" does not count here. The order list is then absent rather than empty,
    // so callers must test it before use, and the last mission counts as cleared because there is
    // none left to do.
    chapter.mission = {{"40", "card", 3}};
    const ScenarioEventUserChapterStatus none(master, chapter, status, list, false);
    EXPECT_FALSE(none.IsMissionExist());
    EXPECT_FALSE(none.IsMissionOrderNoList());
    EXPECT_TRUE(none.IsLastParameterMissionCleared());
}

TEST(EventChapterCell, ShowsTheMissionIconOfItsChapterInEachKindsLook)
{
    using Icon = ScenarioEventChapterViewCell::MissionStatusToggle;
    struct IconCase
    {
        const char* name;
        std::vector<Chapter::Mission> missions;
        std::string storyStatus;
        std::string reachedMission;
        // Both expected icons come from the same state; the second argument of MissionIconOf picks
        // the set, true for scenario and false for rookie. An empty value means no icon is shown.
        std::optional<Icon> scenario, rookie;
    };
    // The player stands at ticket 2 of chapter 1 in the rows with status "1", short of the mission
    // at ticket 4. Whether the icon is active there depends on the reached mission code and not on
    // the ticket. Status "3" puts the player past chapter 1, which turns the same mission to its
    // cleared icon.
    const IconCase cases[] = {
        {"no mission", {{"40", "card", 3}}, "1", "", std::nullopt, std::nullopt},
        {"the player stands at it",
         {{"119", "m_1", 4}},
         "1",
         "m_1",
         Icon::ActiveParameter,
         Icon::RookieActiveParameter},
        {"ahead of the player", {{"119", "m_1", 4}}, "1", "", Icon::InactiveParameter, Icon::RookieInactiveParameter},
        {"only a branch, which counts as done",
         {{"117", "r_1", 5}},
         "1",
         "",
         Icon::ClearParameter,
         Icon::RookieClearParameter},
        {"the chapter is cleared", {{"119", "m_1", 4}}, "3", "", Icon::ClearParameter, Icon::RookieClearParameter},
    };
    const auto master = Master(EventType::Normal);
    for (const IconCase& test : cases)
    {
        Chapter chapter;
        chapter.story_num = 1;
        chapter.mission = test.missions;
        Api::EventUserStatus status;
        status.story_status = test.storyStatus;
        Api::EventStoryList list;
        list.ticket_no = 2;
        list.mission_cd = test.reachedMission;
        const ScenarioEventUserChapterStatus state(master, chapter, status, list, false);
        EXPECT_EQ(ScenarioEventChapterViewCell::MissionIconOf(state, true), test.scenario) << test.name;
        EXPECT_EQ(ScenarioEventChapterViewCell::MissionIconOf(state, false), test.rookie) << test.name;
    }
}

}
}

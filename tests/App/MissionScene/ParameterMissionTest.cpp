/*
 * Checks the arithmetic behind parameter missions: how a gauge reads points against a requirement,
 * and when a story or event mission counts as cleared. StatusWith and MasterWith build the two
 * sides that the clear check compares, the user's points with pending missions and the master's
 * requirement.
 */
#include "App/MissionScene/GaugeView.h"
#include "App/MissionScene/ParameterMissionClearCheckService.h"

#include <gtest/gtest.h>

namespace App::MissionScene
{
namespace
{

using Api::EventStoryNextTicket;
using Api::EventUserStatus;
using Api::MissionMst;
using Api::UserStatus;

TEST(GaugeReading, ShowsThePercentageWithOnlyTheDigitsItNeeds)
{
    struct Case
    {
        std::int64_t points, required;
        int percent, digitCount;
        std::int64_t missing;
    };
    // Percent is held between 0 and 100, but missing is taken from the raw points: -5 of 100 reads
    // 0 percent with 105 missing. A requirement of 0 reads as full instead of dividing by zero,
    // and the last case needs more than 32 bits.
    for (const Case c :
         {Case{7, 100, 7, 1, 93}, Case{42, 100, 42, 2, 58}, Case{100, 100, 100, 3, 0}, Case{250, 100, 100, 3, 0},
          Case{-5, 100, 0, 1, 105}, Case{0, 0, 100, 3, 0}, Case{3'000'000'000, 4'000'000'000, 75, 2, 1'000'000'000}})
    {
        const GaugeReading reading = GaugeReading::Of(c.points, c.required);
        EXPECT_EQ(reading.percent, c.percent) << c.points << "/" << c.required;
        EXPECT_EQ(reading.digitCount, c.digitCount) << c.points << "/" << c.required;
        EXPECT_EQ(reading.missing, c.missing) << c.points << "/" << c.required;
        EXPECT_GE(reading.ratio, 0.0f);
        EXPECT_LE(reading.ratio, 1.0f);
    }
}

// The base is the point total at which the mission began, so it is left out of the progress.
UserStatus StatusWith(int points, int base, std::vector<UserStatus::MissionListInfo> missions)
{
    UserStatus status;
    status.minigame_p = points;
    status.mission_minigame_p_base = base;
    status.mission_list = std::move(missions);
    return status;
}

MissionMst MasterWith(std::string missionCd, std::int64_t parameter)
{
    MissionMst master;
    MissionMst::Info mission;
    mission.mission_cd = std::move(missionCd);
    Vestra::Missions::IConditionsInfo conditions;
    conditions.parameter = parameter;
    mission.conditions = conditions;
    master.parameter.push_back(mission);
    return master;
}

// A mission is clear once the points reach base plus requirement. In the last case that is
// 4,000,000,000, which would turn negative in 32 bits and let 2,000,000,000 points pass.
TEST(ParameterMissionClearCheck, CountsThePointsGainedSinceTheMissionBegan)
{
    const MissionMst master = MasterWith("p_1", 1000);
    const std::vector<UserStatus::MissionListInfo> pending{{"r_1", "route"}, {"p_1", "parameter"}};
    // 500 + 1000 = 1500 is just enough and 1499 is one short. The route mission ahead in the list
    // must be passed over.
    EXPECT_TRUE(ParameterMissionClearCheckService::CanClear(StatusWith(1500, 500, pending), master));
    EXPECT_FALSE(ParameterMissionClearCheckService::CanClear(StatusWith(1499, 500, pending), master));
    // None pending, or none in the master.
    EXPECT_FALSE(ParameterMissionClearCheckService::CanClear(StatusWith(9999, 0, {{"r_1", "route"}}), master));
    EXPECT_FALSE(ParameterMissionClearCheckService::CanClear(StatusWith(9999, 0, {{"p_2", "parameter"}}), master));
    // The sum does not wrap.
    EXPECT_FALSE(ParameterMissionClearCheckService::CanClear(StatusWith(2'000'000'000, 2'000'000'000, pending),
                                                             MasterWith("p_1", 2'000'000'000)));
}

TEST(ParameterMissionClearCheck, FindsTheFirstParameterMission)
{
    // The avatar mission in front is skipped, and the second parameter mission shows that list
    // order decides.
    const UserStatus status = StatusWith(0, 0, {{"a_1", "avatar"}, {"p_1", "parameter"}, {"p_2", "parameter"}});
    const auto* found = ParameterMissionClearCheckService::FindUserParameterMission(status);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->mission_cd, "p_1");
}

TEST(ParameterMissionClearCheck, AnEventMissionCountsOnlyARequirementThatIsSet)
{
    struct Case
    {
        std::string group;
        int a, b, points;
        bool clearable;
    };
    // A requirement of 0 is unset, so two zeros clear nothing and one set value is enough.
    // Reaching it exactly counts, as 60 of 60 does. Group "117" stays closed although 60 points
    // exceed both of its values.
    for (const Case& c : {Case{"119", 0, 0, 60, false}, Case{"119", 0, 50, 60, true}, Case{"119", 80, 0, 60, false},
                          Case{"119", 60, 0, 60, true}, Case{"117", 10, 10, 60, false}})
    {
        EventUserStatus status;
        status.event_p = c.points;
        EventStoryNextTicket next;
        next.mission_group_cd = c.group;
        next.required_a_parameter = c.a;
        next.required_b_parameter = c.b;
        EXPECT_EQ(ParameterMissionClearCheckService::CanClearEventMission(status, next), c.clearable)
            << c.group << " " << c.a << " " << c.b;
    }
}

}
}

/*
 * Runs text commands against a logged-in player and checks their JSON answers: bad lines are
 * answered with an error, and time in the background passes on the server and the device alike.
 */
#include "Journeys/Journey.h"
#include "tools/playtest/Drive.h"

using namespace Playtest;

namespace
{

TEST_F(Journey, DriveAnswersEveryLineAndSurvivesBadOnes)
{
    player.LogIn();
    // Covers an unknown command, a word for a number, a missing number and names that do not
    // exist.
    for (const char* line : {"dance", "step many", "drag 1 2 3", "open Nowhere", "tap NoSuchButton", "fault wobble"})
    {
        const JsonObject answer = RunCommand(player, line);
        EXPECT_EQ(answer.at("ok"), false) << line;
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    // The same player must still answer after all those failures.
    EXPECT_EQ(RunCommand(player, "settle").at("ok"), true);
    EXPECT_EQ(RunCommand(player, "state").at("input"), true);
    EXPECT_THAT(WriteJson(RunCommand(player, "requests")), testing::HasSubstr("user/gamestart"));
}

TEST_F(Journey, DriveSendsTheAppAwayWhileBothClocksRunOn)
{
    player.LogIn();
    const auto serverBefore = server.World().Now();
    const auto deviceBefore = Time::UnixSeconds();
    EXPECT_EQ(RunCommand(player, "background 600").at("ok"), true);
    // Both clocks are compared with readings from before the command, as each must advance by the
    // full 600 seconds.
    EXPECT_GE(server.World().Now() - serverBefore, 600);
    EXPECT_GE(Time::UnixSeconds() - deviceBefore, 600);
    EXPECT_EQ(RunCommand(player, "settle").at("ok"), true);
    // Without a duration the command is refused.
    EXPECT_EQ(RunCommand(player, "background").at("ok"), false);
}

}

#include "Journeys/Journey.h"
#include "tools/playtest/Drive.h"

using namespace Playtest;

namespace
{

TEST_F(Journey, DriveAnswersEveryLineAndSurvivesBadOnes)
{
    player.LogIn();
    for (const char* line : {"dance", "step many", "drag 1 2 3", "open Nowhere", "tap NoSuchButton", "fault wobble"})
    {
        const JsonObject answer = RunCommand(player, line);
        EXPECT_EQ(answer.at("ok"), false) << line;
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    EXPECT_EQ(RunCommand(player, "settle").at("ok"), true);
    EXPECT_EQ(RunCommand(player, "state").at("input"), true);
    EXPECT_THAT(WriteJson(RunCommand(player, "requests")), testing::HasSubstr("user/gamestart"));
}

}

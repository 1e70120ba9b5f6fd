/*
 * Checks two static rules of the friend profile scene: how a follower count moves after a change,
 * and which text a refused block shows.
 */
#include "App/FriendProfile/FriendProfileSceneController.h"

#include <gtest/gtest.h>

using App::FriendProfile::FriendProfileSceneController;

namespace
{

TEST(FriendProfileRules, TheShownFollowerCountStaysWithinNoneAndTheMaximum)
{
    const struct
    {
        // The shift comes before the limit: 60 - 1 is 59, which is cut to 50. Limiting first would
        // give 49. Likewise 0 - 1 is raised to 0.
        int count, delta, max, shown;
    } cases[] = {
        {12, 1, 50, 13}, {50, 1, 50, 50}, {49, 1, 50, 50}, {12, -1, 50, 11}, {0, -1, 50, 0}, {60, -1, 50, 50},
    };
    for (const auto& each : cases)
        EXPECT_EQ(FriendProfileSceneController::ShiftedFollowerCount(each.count, each.delta, each.max), each.shown)
            << each.count << " " << each.delta;
}

TEST(FriendProfileRules, ABlockRefusedForBeingThereAlreadyHasItsOwnText)
{
    EXPECT_STREQ(FriendProfileSceneController::BlacklistAddErrorKey("0303"), "BLACKLIST_ADD_ERROR_MODAL_MESSAGE_01");
    EXPECT_STREQ(FriendProfileSceneController::BlacklistAddErrorKey("0301"), "BLACKLIST_ADD_ERROR_MODAL_MESSAGE_02");
}

}

/*
 * Checks the rules behind the like list: when a day of likes ends, whom a like to all reaches and
 * in which order, and which texts and dates are shown. The scene's and cells' static functions are
 * called with hand-made rows, so no scene is needed. The status codes link two of the tests:
 * NoTargetStatus yields a code that ErrorMessageKey turns into a text key.
 */
#include "App/LikeList/LikeConst.h"
#include "App/LikeList/LikeListSceneController.h"

#include <gtest/gtest.h>

using namespace App;
using App::LikeList::LikeConst;
using App::LikeList::LikeListCellItem;
using App::LikeList::LikeListSceneController;
using Type = LikeListCellItem::Type;
using ListType = LikeListSceneController::ListType;
namespace Api = App::Common::Api;

namespace
{

// Seconds by which the server's zone is ahead of UTC. Midnight below is a UTC time stamp, so
// adding this offset gives a multiple of 86400.
constexpr std::int64_t Offset = 8 * 3600;
/// 2026-04-01 00:00 in the server's zone.
constexpr std::int64_t Midnight = 1774972800;

TEST(LikeListRules, ADayOfLikesEndsAtTheServersMidnight)
{
    // Midnight itself already belongs to the new day: one second before it and midnight differ,
    // while midnight and 86399 seconds later are the same day. The time between the two stamps
    // does not matter, as two minutes across midnight are a change and almost 23 hours within a
    // day are not.
    const struct
    {
        std::int64_t listTime, now;
        bool changed;
    } cases[] = {
        {Midnight + 60, Midnight + 23 * 3600, false},
        {Midnight - 60, Midnight + 60, true},
        {Midnight - 1, Midnight, true},
        {Midnight, Midnight + 86399, false},
        {Midnight, Midnight + 86400, true},
        // By the server's zone, not by UTC: 15:59 and 16:01 UTC are two days.
        {Midnight + 16 * 3600 - 60, Midnight + 16 * 3600 + 60, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(LikeListSceneController::IsDayChanged(each.listTime, each.now, Offset), each.changed)
            << each.listTime << " " << each.now;
}

Api::LikeUserStatus User(const char* code, bool likedToday)
{
    Api::LikeUserStatus user;
    user.friend_search_code = code;
    user.send_like_flg = likedToday ? 1 : 0;
    return user;
}

TEST(LikeListRules, LikingAllSkipsTheLikedAndSendsTheReceivedTabFromItsLastRow)
{
    // B is already liked and drops out for every tab. The others keep the row order A, C, D,
    // except on the received tab, which turns it round to D, C, A.
    const std::vector rows{User("A", false), User("B", true), User("C", false), User("D", false)};
    EXPECT_EQ(LikeListSceneController::AllLikeCodes(rows, Type::Received), (std::vector<std::string>{"D", "C", "A"}));
    EXPECT_EQ(LikeListSceneController::AllLikeCodes(rows, Type::Send), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(LikeListSceneController::AllLikeCodes(rows, Type::MutualFollow),
              (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_TRUE(LikeListSceneController::AllLikeCodes({User("B", true)}, Type::Received).empty());
}

TEST(LikeListRules, EachTabSendsItsListTypeAndNobodyLeftTellsWhy)
{
    EXPECT_EQ(LikeListSceneController::ListTypeOf(Type::Received), ListType::Receive);
    EXPECT_EQ(LikeListSceneController::ListTypeOf(Type::Send), ListType::Send);
    EXPECT_EQ(LikeListSceneController::ListTypeOf(Type::MutualFollow), ListType::Mutual);

    Api::LikeList list;
    list.max_daily_send_like_count = 10;
    // With 9 of 10 likes sent the limit is not the reason, so the status says that nobody is left.
    // At 10 of 10 the limit is the reason and takes precedence.
    list.daily_send_like_count = 9;
    EXPECT_STREQ(LikeListSceneController::NoTargetStatus(list), "0331");
    list.daily_send_like_count = 10;
    EXPECT_STREQ(LikeListSceneController::NoTargetStatus(list), "0325");
}

TEST(LikeListRules, ARefusedLikeHasATextForTheMaximumForNobodyAndForTheRest)
{
    EXPECT_STREQ(LikeConst::ErrorMessageKey("0325"), "LIKE_SEND_REQUEST_ERROR_MODAL_MAX");
    EXPECT_STREQ(LikeConst::ErrorMessageKey("0331"), "LIKE_SEND_REQUEST_ERROR_MODAL_NO_USER");
    // Any other code, the empty one included, falls back to the general text, so a new server code
    // still gets a message.
    for (const char* other : {"0115", "0301", "0321", "0324", ""})
        EXPECT_STREQ(LikeConst::ErrorMessageKey(other), "LIKE_SEND_REQUEST_ERROR_MODAL_OTHER") << other;
}

TEST(LikeListRules, AReceivedRowShowsWhenItWasLikedASentRowWhenItLikedAndAMutualRowNeither)
{
    Api::LikeUserStatus user;
    // The two times differ so that a row reading the wrong field is noticed.
    user.received_like = 100;
    user.send_like = 200;
    EXPECT_EQ(LikeListCellItem::LikeDateOf(user, Type::Received), 100);
    EXPECT_EQ(LikeListCellItem::LikeDateOf(user, Type::Send), 200);
    EXPECT_EQ(LikeListCellItem::LikeDateOf(user, Type::MutualFollow), std::nullopt);
}

}

/*
 * Feeds canned user/badge answers to one badge manager in turn and checks which counter values
 * each answer leaves behind.
 */
#include "App/Common/Manager/UserBadgeManager.h"

#include "Support/NetworkTest.h"

using namespace Engine;
using App::Common::Manager::UserBadgeManager;

namespace
{

struct UserBadgeManagerTest : NetworkTest
{
    /// Whether the pull reached its end.
    bool Pull()
    {
        bool isEnded = false;
        RunToEnd(badges.Pull([&] { isEnded = true; }));
        return isEnded;
    }

    UserBadgeManager& badges = UserBadgeManager::InstallBindings();
};

TEST_F(UserBadgeManagerTest, CountersKeepTheirValuesUnlessARecordArrives)
{
    results["user/badge"] = JsonObject{{"present", 3}, {"friend", 1}, {"shop_flg", 1}};
    EXPECT_TRUE(Pull());
    EXPECT_EQ(badges.present.Get(), 3);
    // The total is 3 presents plus 1 friend; the shop flag is not counted.
    EXPECT_EQ(badges.total.Get(), 4);
    EXPECT_TRUE(badges.shopFlg.Get());

    results["user/badge"] = nullptr;
    EXPECT_TRUE(Pull());
    EXPECT_EQ(badges.present.Get(), 3);

    ExpectCommonErrorNotice();
    // A refused request still runs the end callback, and the counters stay as they were.
    Refuse("user/badge", "0999");
    EXPECT_TRUE(Pull());
    EXPECT_EQ(badges.total.Get(), 4);
}

}

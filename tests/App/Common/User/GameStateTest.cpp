#include "App/Common/Const/CardListConst.h"
#include "App/Common/User/MinorsPrefs.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Utility/AppUnixTime.h"
#include "App/Common/Utility/DateTimeUtil.h"
#include "App/Common/Utility/SequentialAction.h"
#include "App/Common/Utility/TimeLog.h"
#include "Support/EngineTest.h"
#include "Vestra/User/UserConfig.h"

namespace App::Common
{

using namespace User;
using namespace Utility;
using GameStateTest = EngineTest;

TEST_F(GameStateTest, NewPlayerKeepsTheDevicesSettingsOnly)
{
    const MinorData minor(DateTime(2024, 5, 6), 2008, 2, 100);
    MinorsPrefs::SaveBirthYearAndDay(minor);
    Vestra::User::UserConfig::SetPlayerName("小晴");
    UserConfig::SetCollectEventFeverModalLastShowTimestamp(5);
    UserConfig::SetPartyEventFeverModalLastShowTimestamp(5);
    UserConfig::SetAgreeTermsOfService("v2");
    Restart();
    EXPECT_EQ(MinorsPrefs::GetBirthYear(), 2008);
    EXPECT_EQ(MinorsPrefs::GetAgeRegistDate(), "20240506");
    EXPECT_TRUE(MinorsPrefs::IsAgeRegist(100));
    EXPECT_FALSE(MinorsPrefs::IsAgeRegist(101) || MinorsPrefs::IsMinorAgreed(100));

    UserConfig::ClearByInitUser();
    EXPECT_FALSE(MinorsPrefs::IsAgeRegist(1));
    EXPECT_EQ(Vestra::User::UserConfig::GetPlayerName("unset"), "");
    EXPECT_EQ(UserConfig::GetCollectEventFeverModalLastShowTimestamp(), -1);
    EXPECT_EQ(UserConfig::GetPartyEventFeverModalLastShowTimestamp(), 5);
    EXPECT_EQ(UserConfig::GetAgreeTermsOfService(), "v2");
}

TEST_F(GameStateTest, LastLoginRoundsUp)
{
    constexpr int Now = 1'700'000'000;
    runtime->clock.wallClock = [] { return Now; };
    const std::pair<int, const char*> cases[] = {{-50, "1分鐘內"},  {359, "1分鐘內"},       {360, "10分鐘內"},
                                                 {600, "10分鐘內"}, {601, "15分鐘內"},      {3599, "60分鐘內"},
                                                 {3600, "1小時內"}, {3601, "2小時內"},      {86399, "24小時內"},
                                                 {86400, "1天前"},  {200 * 86400, "90天前"}};
    for (const auto& [ago, text] : cases)
        EXPECT_EQ(AppUnixTime::GetLastLoginTime(Now - ago), text) << ago;
}

TEST_F(GameStateTest, DayChangesAtTheGivenHour)
{
    EXPECT_TRUE(DateTimeUtil::IsChangeDate({2024, 1, 2, 4, 59}, {2024, 1, 2, 5, 0}, 5));
    EXPECT_FALSE(DateTimeUtil::IsChangeDate({2024, 1, 2, 5, 0}, {2024, 1, 3, 4, 59}, 5));
}

TEST_F(GameStateTest, SortChoicesAreNotInStoredOrder)
{
    EXPECT_EQ(CardListConst::GetIndexToSortType(2), CardListConst::GetSortType(4));
    EXPECT_EQ(CardListConst::GetSortTypeIndex(CardListConst::SortType::RARITY_DESC), 4);
}

TEST_F(GameStateTest, StepMayStartTheNextFromInsideItself)
{
    SequentialAction steps;
    std::string order;
    const Action finish = [&] { order += "."; };
    steps.Add([&] {
        order += "a";
        steps.Exec(finish);
    });
    steps.Add([&] { order += "b"; });
    steps.Exec(finish);
    EXPECT_FALSE(steps.isFinish);
    steps.Exec(finish);
    EXPECT_EQ(order, "ab.");
}

TEST_F(GameStateTest, FirstHomePageIsTimedBesideOtherTransitions)
{
    using enum TimeLog::EventKey;
    for (const auto key : {FirstMypage, Downloading, Mypage})
        TimeLog::Begin(key);
    Step(30);
    TimeLog::Pause();
    Step(30);
    TimeLog::Resume();
    EXPECT_FALSE(TimeLog::End(Downloading));
    EXPECT_EQ(TimeLog::End(FirstMypage), 1000);
}

}

/*
 * Checks the stored identity, the log and the settings of a user. Restart separates what was saved
 * from what was merely in memory, so an identity that is the same afterwards must have come from
 * storage.
 */
#include "Support/EngineTest.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/User/StringExtension.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"

namespace Vestra::User
{

using UserTest = EngineTest;

TEST_F(UserTest, IdentityIsMadeOnceAndReplacedOnlyByAnother)
{
    const std::string first = UserIdentifier::GetUUID();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    Restart();
    ExpectError("empty device identity");
    // An empty identity is reported as an error and ignored, and the stored one is returned.
    EXPECT_EQ(UserIdentifier::GetUUID(""), first);

    UserIdentifier::GetUUID("ACCOUNT");
    Restart();
    EXPECT_EQ(UserIdentifier::GetUUID(), "ACCOUNT");
}

TEST_F(UserTest, UnreadableIdentityIsNeverOverwritten)
{
    const std::string uuid = UserIdentifier::GetUUID();
    Settings::ClientSettings other = Settings::Defaults();
    other.keys.identity = "another 16 chars";
    Settings::Use(other);
    // With another key the stored identity cannot be read. Throwing, rather than making a new one,
    // keeps the old value for when the right key is back.
    EXPECT_THROW(UserIdentifier::GetUUID(), UserIdentifier::UnreadableIdentity);
    Restart();
    EXPECT_EQ(UserIdentifier::GetUUID(), uuid);
}

TEST_F(UserTest, LogNamesKeysButNoValues)
{
    UserConfig::SetPlayerName("secret name");
    UserIdentifier::PrintUUID("secret identity");
    // This also proves that something was logged, without which the next expectation would pass on
    // an empty log.
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("player_name")));
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("secret"))));
}

TEST_F(UserTest, SettingsWithRules)
{
    using namespace UserConfig;
    // 5 is not accepted, and the type reads as 0.
    SetAccountBindType(5);
    EXPECT_EQ(GetAccountBindType(), 0);
    SetCompleteTicketResult("a", "result");
    EXPECT_EQ(GetCompleteTicketResult("a"), "result");
    EXPECT_EQ(GetCompleteTicketResult("b"), "");
    EXPECT_EQ(GetFrinendSearchCode("none"), "none");

    SetPlayerName("小晴");
    // Recovering with an empty text must leave the name just set in place.
    UserTakeoverRecovery::RecoveryAtPreMypage("");
    EXPECT_EQ(StringExtension::ReplacePlayerName("%NAME%/%name%/%Name%"), "小晴/小晴/%Name%");
}

}

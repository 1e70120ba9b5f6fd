/*
 * Checks first-run rules: the caution for an entered name, the form of a take-over password, the
 * shown download size and the profile read from JSON. The tests call plain functions and a
 * constructor with literal input and share no state.
 */
#include "App/Downloading/DownloadingSceneController.h"
#include "App/NameEntry/NameEntrySceneController.h"
#include "App/TakeOver/Profile.h"
#include "App/TakeOver/TakeOverSettingSceneController.h"
#include "Engine/Data/Format.h"

#include <gtest/gtest.h>

using namespace App;

TEST(FirstRunRules, ANameHasOneToSixPlainCharacters)
{
    // An empty optional means no caution. A name of blanks alone gets the length caution, while "
    // a" passes. The last case is both too long and unsupported, and the unsupported caution wins.
    constexpr std::string_view Unsupported = "NAME_ENTRY_NICKNAME_CAUTION1", Length = "NAME_ENTRY_NICKNAME_CAUTION2";
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"一二三四五六", {}}, {" a", {}},          {"一二三四五六七", Length},  {"abcdefg", Length},
        {"", Length},         {" \u3000", Length}, {"\U0001F338", Unsupported}, {"abcdefg\U00020000", Unsupported},
    };
    for (const auto& [name, caution] : cases)
        EXPECT_EQ(NameEntry::FindNameCaution(name), caution) << name;
}

TEST(FirstRunRules, APasswordIsFourToEightLettersOrDigits)
{
    for (const char* password : {"aZ09", "abcdEFG8"})
        EXPECT_TRUE(TakeOver::IsValidTakeOverPassword(password)) << password;
    for (const char* password : {"abc", "abcdefghi", "abcd!", "abcd\n", "ａｂ"})
        EXPECT_FALSE(TakeOver::IsValidTakeOverPassword(password)) << password;
}

TEST(FirstRunRules, TheDownloadSizeRoundsTiesToEven)
{
    // 1310720 / 1048576 is exactly 1.25, a tie that goes to the even 1.2. 1101005 / 1048576 lies
    // just above 1.05, so it rounds up to 1.1.
    EXPECT_EQ(Format("{0}", Downloading::ToMegabytes(1'310'720)), "1.2");
    EXPECT_EQ(Format("{0}", Downloading::ToMegabytes(1'101'005)), "1.1");
}

TEST(FirstRunRules, AProfileReadsTheFirstSettingPanel)
{
    // Only the second entry is cleared, so a flag taken from the first entry's clear_flg would
    // stay false.
    const Json panels = *ParseJson(R"({"panels": [{"panelmission_panel_cd": "3", "clear_flg": 0},
                                                   {"panelmission_panel_cd": "4", "clear_flg": 1}]})");
    const TakeOver::Profile profile(panels.as_object(), {{"take_over_id", "AB"}, {"password_flg", 1}});
    EXPECT_EQ(profile.takeOverID, "AB");
    EXPECT_TRUE(profile.takeOverSetting && profile.isEndFirstSetting);
    EXPECT_FALSE(TakeOver::Profile({}, {}).isEndFirstSetting);
}

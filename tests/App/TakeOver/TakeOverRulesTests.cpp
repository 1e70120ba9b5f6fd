/*
 * Checks the password rule and how a Profile is read from two JSON objects.
 */
#include "App/TakeOver/Profile.h"
#include "App/TakeOver/TakeOverSettingSceneController.h"

#include <gtest/gtest.h>

using namespace App;

TEST(TakeOverRules, APasswordIsFourToEightLettersOrDigits)
{
    for (const char* password : {"aZ09", "abcdEFG8"})
        EXPECT_TRUE(TakeOver::IsValidTakeOverPassword(password)) << password;
    // Three and nine characters miss the limits by one. The line break must not slip through at
    // the end, and the two full-width letters take six bytes in UTF-8, so a length counted in
    // bytes would let them pass.
    for (const char* password : {"abc", "abcdefghi", "abcd!", "abcd\n", "ａｂ"})
        EXPECT_FALSE(TakeOver::IsValidTakeOverPassword(password)) << password;
}

TEST(TakeOverRules, AProfileReadsTheFirstSettingPanel)
{
    const Json panels = *ParseJson(R"({"panels": [{"panelmission_panel_cd": "3", "clear_flg": 0},
                                                   {"panelmission_panel_cd": "4", "clear_flg": 1}]})");
    // The uncleared panel is listed first, so a reader that looked at the first entry alone would
    // get isEndFirstSetting wrong.
    const TakeOver::Profile profile(panels.as_object(), {{"take_over_id", "AB"}, {"password_flg", 1}});
    EXPECT_EQ(profile.takeOverID, "AB");
    EXPECT_TRUE(profile.takeOverSetting && profile.isEndFirstSetting);
    EXPECT_FALSE(TakeOver::Profile({}, {}).isEndFirstSetting);
}

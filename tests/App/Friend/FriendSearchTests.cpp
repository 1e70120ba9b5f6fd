/*
 * Checks that a friend code is accepted only when it is made of ASCII letters and digits, first
 * with plain literals and then under a Latin-1 locale built in a temporary folder.
 */
#include "App/Friend/FriendSearchSceneController.h"

#include "Engine/Core/Callback.h"
#include "Engine/Data/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

using App::Friend::FriendSearchSceneController;

namespace
{

bool IsWellFormed(std::string_view code)
{
    return FriendSearchSceneController::IsWellFormedCode(code);
}

TEST(FriendSearchRules, ACodeIsAsciiLettersAndDigitsAlone)
{
    EXPECT_TRUE(IsWellFormed("H0000104"));
    EXPECT_TRUE(IsWellFormed("abcXYZ019"));
    for (const std::string_view code : {"", "H-0104", "H 0104", "Ｈ０１０４", "H0104\n", "café1"})
        EXPECT_FALSE(IsWellFormed(code)) << code;
}

TEST(FriendSearchRules, ACodeIsCheckedAlikeWhateverTheLocale)
{
    // A locale of single bytes whose letters reach beyond ASCII, made for the test where the system can make one.
    const Engine::TemporaryFolder folder;
    const std::string make = "localedef -i fr_FR -f ISO-8859-1 " + (folder.Path() / "latin1").string() + " 2>/dev/null";
    if (std::system(make.c_str()) != 0)
        GTEST_SKIP() << "This system cannot make a locale.";
    ::setenv("LOCPATH", folder.Path().c_str(), 1);
    // Declared after the folder, so it runs first on leaving the test, also on the skip below: the
    // process is back in the "C" locale before the folder object goes.
    const Engine::ScopeExit restore([] {
        std::setlocale(LC_CTYPE, "C");
        ::unsetenv("LOCPATH");
    });
    if (!std::setlocale(LC_CTYPE, "latin1"))
        GTEST_SKIP() << "The locale made does not load.";

    // In Latin-1 the byte E9 is a letter, so a check that asked the current locale, as isalnum
    // does, would accept it here.
    EXPECT_FALSE(IsWellFormed("caf\xE9"));
    EXPECT_FALSE(IsWellFormed("\xC0\xD6"));
    EXPECT_TRUE(IsWellFormed("H0000104"));
}

}

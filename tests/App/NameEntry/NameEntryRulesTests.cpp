/*
 * Checks which caution, if any, a nickname gets for its length and characters.
 */
#include "App/NameEntry/NameEntrySceneController.h"

#include <gtest/gtest.h>

using namespace App;

TEST(NameEntryRules, ANameHasOneToSixPlainCharacters)
{
    constexpr std::string_view Unsupported = "NAME_ENTRY_NICKNAME_CAUTION1", Length = "NAME_ENTRY_NICKNAME_CAUTION2";
    // Blanks alone count as no name, though " a" passes. An unsupported character outranks a wrong
    // length, as the last case has both.
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"一二三四五六", {}}, {" a", {}},          {"一二三四五六七", Length},  {"abcdefg", Length},
        {"", Length},         {" \u3000", Length}, {"\U0001F338", Unsupported}, {"abcdefg\U00020000", Unsupported},
    };
    for (const auto& [name, caution] : cases)
        EXPECT_EQ(NameEntry::FindNameCaution(name), caution) << name;
}

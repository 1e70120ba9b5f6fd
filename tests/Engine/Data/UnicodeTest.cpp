/*
 * Checks text helpers on UTF-8 strings: lengths and cuts in UTF-16 units, grouping of marks and
 * joined emoji, ordering, and plain string operations. Malformed or half-cut input must give a
 * defined result.
 */
#include "Engine/Data/Unicode.h"

#include "Engine/Data/Strings.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace
{

TEST(UnicodeTest, CountsUtf16UnitsAndNeverSplitsAPair)
{
    EXPECT_EQ(Unicode::Utf16Length("a晴😀b"), 5);
    // The units are a, 晴 and the two halves of the emoji, then b. Taking three from the start
    // would end between the halves, so the emoji is left out; starting at 3 skips its second half.
    EXPECT_EQ(Unicode::Utf16Substring("a晴😀b", 0, 3), "a晴");
    EXPECT_EQ(Unicode::Utf16Substring("a晴😀b", 2, 2), "😀");
    EXPECT_EQ(Unicode::Utf16Substring("a晴😀b", 3), "b");
    EXPECT_EQ(Unicode::ToUtf8(Unicode::ToUtf16("a晴😀")), "a晴😀");
    EXPECT_EQ(Unicode::ToUtf32("a\xE6\x99"), U"a\uFFFD");
    EXPECT_FALSE(Unicode::IsValid("a\xE6\x99"));
}

TEST(UnicodeTest, GroupsAndOrders)
{
    EXPECT_THAT(Unicode::Graphemes("e\u0301👩\u200D🍳晴"), ElementsAre("e\u0301", "👩\u200D🍳", "晴"));
    // Unlike graphemes, text elements do not join across U+200D: e with its mark, the woman, the
    // joiner, the pan, the line break and the mark after it make six.
    EXPECT_EQ(Unicode::TextElementCount("e\u0301👩\u200D🍳\n\u0301"), 6);
    // e keeps two marks, the other three stand alone, and b follows: 1 + 3 + 1 = 5.
    EXPECT_EQ(Unicode::TextElementCount("e\u0301\u0302\u0303\u0304\u0305b", 2), 5) << "the marks past two alone";
    EXPECT_EQ(Unicode::TextElementCount("e\u0301\u0302b", 2), 2);
    // Byte order would put "B" first.
    EXPECT_LT(Unicode::Compare("a", "B"), 0);
}

TEST(StringsTest, TrimsSplitsAndReplaces)
{
    EXPECT_EQ(Strings::Trim("\u3000 小 晴\u00A0\n"), "小 晴");
    EXPECT_THAT(Strings::Split(" ; a ; ", " ; "), ElementsAre("", "a", ""));
    EXPECT_THAT(Strings::Split(",a,,", ",", Strings::Empty::Drop), ElementsAre("a"));
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::Replace("a", "", "b"), "a");
}

TEST(StringsTest, ComparesAsciiLettersWhateverTheirCaseAndOtherBytesAsTheyAre)
{
    EXPECT_TRUE(Strings::EqualsIgnoringAsciiCase("Content-LENGTH", "content-length"));
    EXPECT_FALSE(Strings::EqualsIgnoringAsciiCase("content-length", "content-lengt"));
    // The Kelvin sign lowers to k and the dotted capital I to i, outside ASCII: a protocol's name holds neither.
    EXPECT_FALSE(Strings::EqualsIgnoringAsciiCase("\u212Aeep", "keep"));
    EXPECT_FALSE(Strings::EqualsIgnoringAsciiCase("\u0130d", "id"));
    EXPECT_FALSE(Strings::EqualsIgnoringAsciiCase("\xC9", "\xE9"));
    EXPECT_TRUE(Strings::EqualsIgnoringAsciiCase("\xFF\x80", "\xFF\x80"));
}

}

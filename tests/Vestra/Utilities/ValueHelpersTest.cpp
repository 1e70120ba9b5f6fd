/*
 * Pins down what the value helpers return at their edges: mismatched JSON kinds, null against
 * absent, ties, short lists, leap days, wide characters and empty texts. The fixture is plain
 * EngineTest under another name, so each test builds its own inputs. Only the date test first sets
 * something that its later lines rest on, the time zone offset.
 */
#include "Support/EngineTest.h"
#include "Vestra/Utilities/Crypt.h"
#include "Vestra/Utilities/DebugLog.h"
#include "Vestra/Utilities/DictExtension.h"
#include "Vestra/Utilities/IEnumerableExtension.h"
#include "Vestra/Utilities/NumberExtensions.h"
#include "Vestra/Utilities/Option.h"
#include "Vestra/Utilities/Range.h"
#include "Vestra/Utilities/UnicodeUtil.h"
#include "Vestra/Utilities/UnixTime.h"

namespace Vestra::Utilities
{

using testing::ElementsAre;
using ValueHelpersTest = EngineTest;

TEST_F(ValueHelpersTest, JsonReadsNeverConvertBetweenKinds)
{
    using namespace DictExtension;
    const JsonObject json = ParseJson(R"({"big": 3000000000, "max": 2147483647, "f": 1.5, "s": "12", "t": true,
        "ints": [1, 2], "holed": [{}, null], "header": {"status": "0"}})")
                                ->as_object();

    // An integer past 32 bits wraps instead of falling back to the default: 3000000000 -
    // 4294967296 = -1294967296.
    EXPECT_EQ(GetAsInt(json, "big"), -1294967296);
    EXPECT_FALSE(GetAsPositiveIntOption(json, "max"));
    EXPECT_EQ(GetAsInt(json, "f", 9), 9);
    EXPECT_EQ(GetAsInt(json, "s", 9), 9);
    EXPECT_EQ(GetAsString(json, "big", "none"), "none");
    // Integers do read as floats, and this one exactly, being 5859375 * 512.
    EXPECT_EQ(GetAsFloat(json, "big"), 3e9f);
    EXPECT_FALSE(GetAsBool(json, "t"));
    EXPECT_THAT(GetAsArray<std::int64_t>(json, "ints"), ElementsAre(1, 2));
    // One null element makes the whole array absent, not just shorter.
    EXPECT_FALSE(GetAsArrayOption<JsonObject>(json, "holed"));
    EXPECT_EQ(FindTraversal(json, {"header", "status"}), "0");
    // A path that runs through a string ends in null and does not throw.
    EXPECT_TRUE(FindTraversal(json, {"s", "status"}).is_null());

    const auto sum = [](const Json& a, const Json& b) { return a.as_int64() + b.as_int64(); };
    EXPECT_EQ(WriteJson(Merge(JsonObject{{"a", 1}, {"b", 2}}, JsonObject{{"b", 3}, {"c", 4}}, sum)),
              R"({"a":1,"b":5,"c":4})");
}

TEST_F(ValueHelpersTest, OptionsTellNullFromAbsent)
{
    using namespace Option;
    int* const null = nullptr;
    // Some keeps a null pointer as a present value, while Bind turns it into an absent one; zero
    // is no null, so Bind(0) is present.
    EXPECT_TRUE(Some(null));
    EXPECT_FALSE(Option::Bind(null));
    EXPECT_TRUE(Option::Bind(0));
    EXPECT_TRUE(Map(Some(1), [&](int) { return null; }));
    EXPECT_FALSE(FlatMap(Some(1), [](int) { return Empty<float>(); }));
    EXPECT_THROW(Get(Empty<int>()), std::logic_error);
    // The fallback throws when called, so this passes only while GetOrElse leaves it alone for a
    // present value.
    EXPECT_EQ(GetOrElse(Some(1), []() -> int { throw std::logic_error("asked"); }), 1);
    EXPECT_EQ(OrElse(Empty<int>(), Some(2)), 2);
    EXPECT_EQ(FirstOption(std::map<std::string, int>{{"a", 4}}, "a"), 4);
    EXPECT_EQ(FirstOption(std::vector{7, 8}), 7);
    EXPECT_THAT(Compact(std::vector{Some(1), Empty<int>(), Some(3)}), ElementsAre(1, 3));
    EXPECT_EQ(ToString(Some(true)), "[Some: get={True}]");
}

TEST_F(ValueHelpersTest, Sequences)
{
    using namespace IEnumerableExtension;
    using Scored = std::pair<int, char>;
    // On a tie the last element wins, in MaxBy and MinBy alike.
    EXPECT_EQ(MaxBy(std::vector<Scored>{{3, 'a'}, {5, 'b'}, {5, 'c'}}, &Scored::first).second, 'c');
    EXPECT_EQ(MinBy(std::vector<Scored>{{2, 'a'}, {1, 'b'}, {1, 'c'}}, &Scored::first).second, 'c');
    // Excluding 1 leaves a single candidate, which makes the random pick predictable; with none
    // left the result is 0.
    EXPECT_EQ(SampleWithout(std::vector{1, 2}, 1), 2);
    EXPECT_EQ(SampleWithout(std::vector{1}, 1), 0);
    EXPECT_THAT(Sample(std::vector{1, 2}, 3), testing::UnorderedElementsAre(1, 2));
    EXPECT_THAT(ListExtension::ChunkBy(std::vector{1, 2, 3}, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    EXPECT_EQ(Sliding(std::vector{1, 2}, 0).size(), 2u);
    // Steps by one from the start: 2.5, 3.5, 4.5, and 5.5 would pass the end.
    EXPECT_THAT((Range{2.5f, 5}.GetEnumerator()), ElementsAre(2.5f, 3.5f, 4.5f));
}

TEST_F(ValueHelpersTest, ServerDates)
{
    using namespace UnixTime;
    SetTimeZoneOffset(28800);
    // FromUnixTime adds the offset and FromDateTime does not take it off again, so the round trip
    // of 0 gives 28800, eight hours.
    EXPECT_EQ(FromDateTime(FromUnixTime(0)), 28800);
    const std::int64_t wednesday = DateTime(2024, 1, 31, 4, 34).UnixSeconds();
    // 04:34 plus eight hours is 12:34, still on Wednesday the 31st.
    EXPECT_EQ(ToDateTimeWeekString(FromUnixTime(wednesday)), "01/31(三)12:34");
    EXPECT_EQ(DateTimeToFormat(wednesday, "MM / dd(ddd) HH:mm"), "01 / 31(三) 12:34");

    // In a year without a 29 February, "0229" matches on the 28th; 2024 has that day, so there the
    // 28th does not match.
    EXPECT_TRUE(IsNowDateCheck(DateTime(2023, 2, 28).UnixSeconds(), "0229"));
    EXPECT_FALSE(IsNowDateCheck(DateTime(2024, 2, 28).UnixSeconds(), "0229"));
    // Both bounds are inclusive, and a bound of 0 leaves its side open.
    EXPECT_TRUE(IsPeriodCheck(5, 5, 5) && IsPeriodCheck(9, 5, 0) && IsPeriodCheck(1, 0, 5));
    EXPECT_FALSE(IsPeriodCheck(4, 5, 0) || IsPeriodCheck(6, 0, 5));
}

TEST_F(ValueHelpersTest, TextMeasures)
{
    // Each case holds a text, its width and its length. A combining accent adds to the width but
    // not to the length.
    const std::tuple<const char*, int, int> cases[] = {{"ab", 2, 2},     {"港", 2, 1},      {"😀", 4, 1},
                                                       {"\t", 0, 1},     {"e\u0301", 2, 1}, {"\uFF60", 1, 1},
                                                       {"\uFFA0", 2, 1}, {"…", 2, 1}};
    for (const auto& [text, width, length] : cases)
    {
        EXPECT_EQ(UnicodeUtil(text).Width(), width) << text;
        EXPECT_EQ(UnicodeUtil(text).Length(), length) << text;
    }
    EXPECT_TRUE(UnicodeUtil("☀").IsIncludingEmoji());
    EXPECT_FALSE(UnicodeUtil("😀").IsIncludingEmoji());
}

TEST_F(ValueHelpersTest, EmptyTextsAreNotEncrypted)
{
    const std::string key = "0123456789abcdef";
    // Empty text gives no value, so a result must be checked before it is dereferenced, whereas
    // malformed input throws.
    EXPECT_FALSE(Crypt::EncryptUTF8Base64("", key, key));
    EXPECT_FALSE(Crypt::DecryptUTF8Base64("", key, key));
    EXPECT_EQ(Crypt::DecryptUTF8Base64(*Crypt::EncryptUTF8Base64("小晴", key, key), key, key), "小晴");
    EXPECT_ANY_THROW(Crypt::DecryptUTF8Base64("?", key, key));
}

}

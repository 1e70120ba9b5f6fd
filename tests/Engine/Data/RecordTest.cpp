/*
 * Reads JSON into described structs and writes it back, checking that the text survives, that
 * hooks run in order and that unfit values are counted. Tree gathers a base chain, a nested
 * record, a list, an optional and a map, so one type exercises them together. RecordFaults counts
 * the faults met while it is the innermost one alive, so a test must create it before parsing. The
 * Json tests then check the limits of the parser beneath.
 */
#include "Engine/Data/RecordFields.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

enum class Mood
{
    Calm,
    Glad
};

struct Leaf
{
    int size = 7;
    // Left out of the described members, so it is neither read nor written and counts only hook
    // calls.
    int hooks = 0;
    void OnAfterDeserialize() { ++hooks; }
};

struct Branch : Leaf
{
    // The key in JSON is "friend"; the trailing underscore, needed because friend is a C++
    // keyword, is dropped.
    std::string friend_;
};

struct Tree : Branch
{
    std::int64_t age = -1;
    float height = 0;
    bool alive = false;
    Mood mood = Mood::Calm;
    Nested<Leaf> top;
    std::vector<Leaf> leaves;
    std::optional<std::string> note;
    std::map<std::string, int> rings;
    int hooksSeen = 0;
    // Hides the inherited hook and reads its effects: the base and top must each have run theirs
    // already, giving 1 + 1 = 2.
    void OnAfterDeserialize() { hooksSeen += hooks + top.hooks; }
};

BOOST_DESCRIBE_STRUCT(Leaf, (), (size))
BOOST_DESCRIBE_STRUCT(Branch, (Leaf), (friend_))
BOOST_DESCRIBE_STRUCT(Tree, (Branch), (age, height, alive, mood, top, leaves, note, rings))

constexpr std::string_view Whole = R"({"size":1,"friend":"晴\n","age":5000000000,"height":0.5,"alive":true,"mood":1,)"
                                   R"("top":{"size":2},"leaves":[{"size":3}],"note":"","rings":{"a":4}})";

TEST(Record, RoundTripsInDeclarationOrder)
{
    const Tree tree = ParseRecord<Tree>(Whole).value();
    // Comparing the written text, not parsed values, also pins the key order: base members come
    // before derived ones.
    EXPECT_EQ(WriteJson(WriteRecord(tree)), Whole);
    EXPECT_EQ(ParseJson(WriteJsonIndented(WriteRecord(tree))), ParseJson(Whole));
}

TEST(Record, EachHookRunsOnceInnermostFirst)
{
    const Tree tree = ParseRecord<Tree>(Whole).value();
    // Branch only inherits Leaf's hook. Calling it once for Branch and again for Leaf would give 2
    // here.
    EXPECT_EQ(tree.hooks, 1);
    EXPECT_EQ(tree.leaves[0].hooks, 1);
    EXPECT_EQ(tree.hooksSeen, 2);
}

TEST(Record, ValuesThatDoNotFitKeepTheStartValueAndAreCountedAsFaults)
{
    // A null may stand for an optional or nested record that is left out.
    const std::pair<const char*, int> cases[] = {
        {R"({"unknown":1})", 0},
        {R"({"size":null,"top":null,"note":null,"leaves":null})", 2},
        {R"({"size":"1","age":1.5,"alive":1,"friend":2,"top":[],"leaves":{}})", 6},
        {R"({"size":2147483648,"age":9223372036854775808,"height":1e300})", 3},
    };
    for (const auto& [text, faults] : cases)
    {
        // Must be alive before ParseRecord runs, or the faults would not reach it.
        const RecordFaults counted;
        const Tree tree = ParseRecord<Tree>(text).value();
        EXPECT_EQ(WriteRecord(tree), WriteRecord(Tree{})) << text;
        // An absent nested record tests false yet still offers its members at their start values.
        EXPECT_FALSE(tree.top);
        EXPECT_EQ(tree.top.size, 7);
        EXPECT_EQ(counted.Count(), faults) << text;
    }
    // An empty object is enough to make the nested record present.
    EXPECT_TRUE(ParseRecord<Tree>(R"({"top":{}})")->top);

    const RecordFaults outer;
    {
        const RecordFaults inner;
        // An entry that is no object does not become a record.
        const Tree tree =
            ParseRecord<Tree>(R"({"leaves":[{"size":"x"},1,null,{"size":4}],"rings":{"a":"b","c":5}})").value();
        ASSERT_EQ(tree.leaves.size(), 2);
        EXPECT_EQ(tree.leaves[0].size, 7);
        EXPECT_EQ(tree.leaves[1].size, 4);
        EXPECT_EQ(tree.rings.at("c"), 5);
        // The four are the size "x", the entries 1 and null, and the ring "b". The entry with the
        // bad size stays in the list with size 7, while the two that are no objects are dropped.
        EXPECT_EQ(inner.Count(), 4);
    }
    // With inner gone, outer counts again; the array read as a record is its single fault.
    std::ignore = ReadRecord<Tree>(JsonArray{});
    EXPECT_EQ(outer.Count(), 1) << "only the innermost counts";
}

TEST(Json, RefusesBrokenAndBottomlessTexts)
{
    // The long run of brackets must be refused without exhausting the stack.
    for (const std::string& text : {std::string(), std::string("{"), std::string("{} x"), std::string(100000, '[')})
        EXPECT_FALSE(ParseJson(text));
    // A leading UTF-8 byte order mark is skipped.
    EXPECT_TRUE(ParseJson("\xEF\xBB\xBF{}"));
    EXPECT_FALSE(ParseRecord<Tree>("[]"));
}

// Values count, keys among them, and so do the bytes of keys and strings as read; at the budget the text parses.
TEST(Json, RefusesATextThatWouldMakeMoreThanItsBudget)
{
    // "[0,0,0]" makes four values, the array and three numbers. {"a":"b","c":1} makes five: the
    // object, two keys and two values. The escaped text takes 36 bytes in the source but only six
    // once read, so it fits.
    const JsonBudget four{.values = 4, .textBytes = 6};
    for (const auto& [text, parses] : {std::pair{"[0,0,0]", true},
                                       {"[0,0,0,0]", false},
                                       {"[{},[],{}]", true},
                                       {"[{},[],{},[]]", false},
                                       {R"({"a":"bc"})", true},
                                       {R"({"a":"b","c":1})", false},
                                       {R"(["abcdef"])", true},
                                       {R"(["abcdefg"])", false},
                                       {R"(["\u0061\u0062\u0063\u0064\u0065\u0066"])", true},
                                       {R"({"abcdefg":0})", false},
                                       {"\xEF\xBB\xBF[0]", true},
                                       {"[0", false}})
        EXPECT_EQ(ParseJson(text, four).has_value(), parses) << text;

    // A text of 800 bytes at most may make 100 values: an array of 99 zeros, in 199 bytes, but not of 100.
    const auto zeros = [](std::size_t count) {
        std::string text = "[0";
        for (std::size_t index = 1; index < count; ++index)
            text += ",0";
        return text + "]";
    };
    EXPECT_TRUE(ParseJson(zeros(99), JsonBudget::ForBytes(800)));
    EXPECT_FALSE(ParseJson(zeros(100), JsonBudget::ForBytes(800)));
}

TEST(Json, IndentsByFourSpaces)
{
    EXPECT_EQ(WriteJsonIndented(*ParseJson(R"({"a":[2.0],"b":{}})")),
              "{\n    \"a\": [\n        2.0\n    ],\n    \"b\": {}\n}");
}

}
}

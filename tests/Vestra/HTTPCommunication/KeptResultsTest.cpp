/*
 * Checks that results are kept parsed within a byte budget and that the least recently read is let
 * go first. Under Pack such a result can still be read and is parsed anew, while under Drop it is
 * gone. Budgets come from measured sizes, so no test rests on a fixed byte count.
 */
#include "Vestra/HTTPCommunication/KeptResults.h"

#include <gtest/gtest.h>

namespace Vestra::HTTPCommunication
{

namespace
{

/// A ranking of that many rows.
SharedJson Ranking(int rows)
{
    JsonArray list;
    for (int row = 0; row < rows; ++row)
        list.push_back(JsonObject{{"rank", row + 1}, {"name", "燈塔守望者第" + std::to_string(row) + "號"}});
    return std::make_shared<const Json>(JsonObject{{"ranking_list", std::move(list)}});
}

// Works with a budget of 0 because the newest result stays parsed whatever its size.
std::size_t ParsedSize(const SharedJson& result)
{
    KeptResults one(0, KeptResults::LetGo::Pack);
    one.Put("one", result);
    return one.ParsedBytes();
}

}

TEST(KeptResultsTest, KeepsTheRecentlyReadParsedWithinTheBudgetAndPacksTheRest)
{
    const SharedJson week = Ranking(200), month = Ranking(200), year = Ranking(200);
    KeptResults kept(2 * ParsedSize(week), KeptResults::LetGo::Pack);
    kept.Put("week", week);
    kept.Put("month", month);
    // Compares pointers: a result still parsed comes back as the same object. The read also moves
    // week ahead of month.
    EXPECT_EQ(kept.Get("week"), week);
    kept.Put("year", year);

    // The month was read least recently.
    EXPECT_TRUE(kept.IsParsed("week"));
    EXPECT_FALSE(kept.IsParsed("month"));
    EXPECT_TRUE(kept.IsParsed("year"));
    EXPECT_LE(kept.ParsedBytes(), 2 * ParsedSize(week));

    // Read again, it is parsed anew, and the oldest of the others makes room.
    EXPECT_EQ(*kept.Get("month"), *month);
    EXPECT_TRUE(kept.IsParsed("month"));
    EXPECT_FALSE(kept.IsParsed("week"));
    EXPECT_EQ(*kept.Get("week"), *week);
    EXPECT_LE(kept.ParsedBytes(), 2 * ParsedSize(week));
}

TEST(KeptResultsTest, TheNewestStaysWhateverItsSizeAndADroppedResultIsGone)
{
    KeptResults kept(ParsedSize(Ranking(10)), KeptResults::LetGo::Drop);
    kept.Put("small", Ranking(10));
    const SharedJson large = Ranking(500);
    kept.Put("large", large);
    EXPECT_EQ(kept.Get("large"), large);
    EXPECT_EQ(kept.Get("small"), nullptr);

    // Putting null removes the entry and gives its bytes back.
    kept.Put("large", nullptr);
    EXPECT_EQ(kept.Get("large"), nullptr);
    EXPECT_EQ(kept.ParsedBytes(), 0);

    kept.Put("small", Ranking(10));
    kept.Clear();
    EXPECT_EQ(kept.Get("small"), nullptr);
    EXPECT_EQ(kept.ParsedBytes(), 0);
}

}

/*
 * Checks the marks on gacha result cells: how often a card was synthesised, the gold it became,
 * and whether it is a duplicate or brings a new voice. Draw builds the result model from three
 * lists, and the tests ask for the marks of a cell, of a single draw and of repeated cards.
 */
#include "App/GachaResult/GachaResultMarks.h"

#include <gtest/gtest.h>

using namespace App;
using namespace App::GachaResult;

namespace
{

// Takes only the lists the marks depend on. The masters are an empty object, so these tests cannot
// rely on master data.
Common::Models::Gacha Draw(std::vector<Api::SynthesisCard> synthesis, std::vector<Api::ConvertGoldCard> gold,
                           std::vector<std::string> voices)
{
    Api::GachaExec exec;
    exec.synthesis_card_list = std::move(synthesis);
    exec.convert_gold_card_list = std::move(gold);
    for (std::string& card : voices)
        exec.unlock_voice_list.push_back({.card_cd = std::move(card)});
    return Common::Models::Gacha("g", exec, std::make_shared<Common::Models::Gacha::Masters>(), 0);
}

TEST(GachaResultMarks, ACardDrawnAgainShowsWhatBecameOfIt)
{
    const auto gacha = Draw({{.card_cd = "a", .after_count = 2}, {.card_cd = "b", .after_count = 4}},
                            {{.card_cd = "b", .gold = 500}, {.card_cd = "c", .gold = 300}}, {"a"});
    EXPECT_EQ(MarksOfCell(gacha, "a"), (CardMarks{.synthesisCount = 2, .duplicate = true, .newVoice = true}));
    // Synthesised and converted: the count and the gold, without the duplicate mark.
    EXPECT_EQ(MarksOfCell(gacha, "b"), (CardMarks{.synthesisCount = 4, .coin = 500}));
    EXPECT_EQ(MarksOfCell(gacha, "c"), (CardMarks{.coin = 300}));
    EXPECT_EQ(MarksOfCell(gacha, "d"), CardMarks{});

    // new_flg 1 leaves the card without marks, although "a" stands in both the synthesis and the
    // voice list.
    const Api::GachaExec::PresentInfo fresh{.hit_present_cd = "a", .give_present_cd = "a", .new_flg = 1};
    EXPECT_EQ(MarksOfOne(gacha, fresh, "a"), CardMarks{});
    // A single exchanged card takes the first gold of the list, whichever card it was.
    const Api::GachaExec::PresentInfo exchanged{.hit_present_cd = "a", .give_present_cd = "gold_500"};
    // The 500 gold belongs to "b" in the list, while the count, the duplicate mark and the voice
    // are those of "a".
    EXPECT_EQ(MarksOfOne(gacha, exchanged, "a"),
              (CardMarks{.synthesisCount = 2, .coin = 500, .duplicate = true, .newVoice = true}));
}

TEST(GachaResultMarks, ACardDrawnSeveralTimesShowsInItsFirstCell)
{
    // The result holds the indices of the repeats: "a" stands at 0, 2 and 5 and "b" at 3 and 6, so
    // 0 and 3 are left out. Empty codes are skipped, though they repeat too.
    EXPECT_EQ(RepeatedCards({"a", "", "a", "b", "", "a", "b"}), (std::vector<std::size_t>{2, 5, 6}));
    EXPECT_TRUE(RepeatedCards({"", "", "c"}).empty());
}

}

#include "App/Card/MyPageCardChoice.h"

#include <gtest/gtest.h>

using namespace App::Card;
using Kind = MyPageEdit::Kind;
using Type = SelectCard::SelectType;
using Placements = std::vector<MyPageEdit::Placement>;

namespace
{

// Positions 0 to 4 hold A, B, C, nothing and nothing; X is on no position.
const MyPageCardList Home{"A", "B", "C", std::string(), std::nullopt};

const SelectCard None{};
SelectCard Cell(int position, std::string code)
{
    return {Type::MyPage, std::move(code), position};
}
SelectCard Card(std::string code)
{
    return {Type::List, std::move(code), -1};
}

struct TapCase
{
    const char* name;
    SelectCard selected;
    /// A cell's position, or -1 for a tap on the grid.
    int position;
    std::string code;
    Kind kind;
    Placements placements;
};

class HomeCardTaps : public testing::TestWithParam<TapCase>
{
};

TEST_P(HomeCardTaps, KeepTheFirstPositionFilled)
{
    const TapCase& tap = GetParam();
    const MyPageEdit edit = tap.position < 0 ? TapListCard(tap.selected, tap.code, Home)
                                             : TapMyPageCell(tap.selected, tap.position, tap.code, Home);
    EXPECT_EQ(edit.kind, tap.kind);
    EXPECT_EQ(edit.placements, tap.placements);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HomeCardTaps,
    testing::Values(TapCase{"FirstTapSelectsACell", None, 1, "B", Kind::Select, {}},
                    TapCase{"FirstCellTwiceIsRefusedAndDeselected", Cell(0, "A"), 0, "A", Kind::RefuseAndDeselect, {}},
                    TapCase{"ACellTwiceRemovesItsCard", Cell(2, "C"), 2, "C", Kind::Apply, {{2, ""}}},
                    TapCase{"AnEmptyCellTwiceDeselects", Cell(3, ""), 3, "", Kind::Deselect, {}},
                    TapCase{"TwoEmptyCellsDoNothing", Cell(3, ""), 4, "", Kind::Nothing, {}},
                    TapCase{"TwoCellsSwap", Cell(1, "B"), 2, "C", Kind::Apply, {{2, "B"}, {1, "C"}}},
                    TapCase{"ACardMovesToAnEmptyCell", Cell(1, "B"), 3, "", Kind::Apply, {{3, "B"}, {1, ""}}},
                    TapCase{"TheFirstCardMayNotMoveToAnEmptyCell", Cell(0, "A"), 4, "", Kind::Refuse, {}},
                    TapCase{"AnEmptyCellMayNotTakeTheFirst", Cell(3, ""), 0, "A", Kind::Refuse, {}},
                    TapCase{"AGridCardReplacesACell", Card("X"), 1, "B", Kind::Apply, {{1, "X"}}},
                    TapCase{"AGridCardOnTheHomePageSwaps", Card("C"), 1, "B", Kind::Apply, {{1, "C"}, {2, "B"}}},
                    TapCase{"TheFirstGridCardMayNotLeaveAnEmptyCell", Card("A"), 3, "", Kind::Refuse, {}},
                    TapCase{"AGridCardOnItsOwnCellLeaves", Card("B"), 1, "B", Kind::Apply, {{1, ""}}},
                    TapCase{"AGridCardOnTheFirstCellStays", Card("A"), 0, "A", Kind::Refuse, {}},
                    TapCase{"AGridCardTwiceDeselects", Card("X"), -1, "X", Kind::Deselect, {}},
                    TapCase{"AnotherGridCardIsSelected", Card("X"), -1, "B", Kind::Select, {}},
                    TapCase{"ACellsOwnGridCardRemovesIt", Cell(2, "C"), -1, "C", Kind::Apply, {{2, ""}}},
                    TapCase{"TheFirstCellsOwnGridCardStays", Cell(0, "A"), -1, "A", Kind::Refuse, {}},
                    TapCase{"AnEmptyCellTakesAGridCard", Cell(4, ""), -1, "X", Kind::Apply, {{4, "X"}}},
                    TapCase{"AnEmptyCellMayNotTakeTheFirstGridCard", Cell(4, ""), -1, "A", Kind::Refuse, {}},
                    TapCase{"ACellSwapsWithAHomeGridCard", Cell(1, "B"), -1, "A", Kind::Apply, {{0, "B"}, {1, "A"}}}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST(HomeCardSave, ANullEqualsOnlyANull)
{
    EXPECT_FALSE(DiffersFromServer({"A", "", "B"}, {"A", "", "B"}));
    EXPECT_FALSE(DiffersFromServer({"A", std::nullopt, "B"}, {"A", std::nullopt, "B"}));
    EXPECT_TRUE(DiffersFromServer({"A", std::nullopt, "B"}, {"A", "", "B"}));
    EXPECT_TRUE(DiffersFromServer({"A", "", "B"}, {"A", std::nullopt, "B"}));
    EXPECT_TRUE(DiffersFromServer({"A", "B"}, {"A", "B", ""}));
}

}

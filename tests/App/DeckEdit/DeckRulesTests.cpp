/*
 * Checks the tap rules of the deck editor as a table: a row gives the selection before the tap,
 * where the tap fell, and the step expected back. DeckTaps sends a row to TapPosition or to
 * TapGridCard, and both work on one constant deck, so rows depend neither on each other nor on
 * their order. Separate tests cover what the table does not compare: the new selection with the
 * position that holds the card, and which edits count as a change against the loaded decks.
 */
#include "App/DeckEdit/DeckRules.h"

#include <gtest/gtest.h>

using namespace App::DeckEdit;
using Kind = DeckEditStep::Kind;
using Type = SelectCard::SelectType;
using Placements = std::vector<DeckEditStep::Placement>;

namespace
{

// TapPosition receives this limit; TapGridCard is given the deck alone.
constexpr int OpenPositions = 3;

// L leads, A is at 2, nothing at 3, and position 4 is locked. X and Y are in no position.
const DeckInfo Deck{.CardList = {{1, "L"}, {2, "A"}, {3, ""}, {4, ""}}, .No = 1};

const SelectCard None{};
SelectCard Position(int position, std::string code)
{
    return {Type::Deck, std::move(code), position};
}
// The caller must keep heldAt in line with Deck, since nothing here looks it up: "A" goes with 2,
// "L" with 1, and 0 means the deck does not hold the card.
SelectCard Card(std::string code, int heldAt = 0)
{
    return {Type::List, std::move(code), heldAt};
}

struct TapCase
{
    // Ends up in the gtest name of the case, so it must be unique within its suite and made of
    // letters and digits.
    const char* name;
    SelectCard selected;
    /// A position, or 0 for a tap on the grid.
    int position;
    // For a position this is the card it holds, so it has to agree with Deck: "A" for 2, "L" for
    // 1.
    std::string code;
    Kind kind;
    // Compared as a vector, so order counts. The position of the tapped card comes first: "A" at 2
    // tapped onto 1 gives {1, "A"}, then {2, "L"}.
    Placements placements = {};
    std::string grayOut = {};
    // An input, unlike grayOut above, and passed on for grid taps only.
    bool isGrayOut = false;
};

class DeckTaps : public testing::TestWithParam<TapCase>
{
};

TEST_P(DeckTaps, KeepTheLeaderAndEachCardOnce)
{
    const TapCase& tap = GetParam();
    const DeckEditStep step = tap.position == 0
                                  ? TapGridCard(tap.selected, tap.code, tap.isGrayOut, Deck)
                                  : TapPosition(tap.selected, tap.position, tap.code, Deck, OpenPositions);
    EXPECT_EQ(step.kind, tap.kind);
    EXPECT_EQ(step.placements, tap.placements);
    EXPECT_EQ(step.grayOut, tap.grayOut);
}

// The leader may trade places with a member, since position 1 stays filled, but it is refused
// where the move would leave that position empty. Selecting it by position and tapping it again
// also deselects it, while its grid card tapped onto position 1 is just refused.
INSTANTIATE_TEST_SUITE_P(
    Positions, DeckTaps,
    testing::Values(TapCase{"LockedPositionsDoNothing", Position(2, "A"), 4, "", Kind::Nothing},
                    TapCase{"AnEmptyPositionGreysTheLeader", None, 3, "", Kind::Select, {}, "L"},
                    TapCase{"TheLeaderGreysItself", None, 1, "L", Kind::Select, {}, "L"},
                    TapCase{"AMemberGreysNothing", None, 2, "A", Kind::Select},
                    TapCase{"AnEmptyPositionTwiceDeselects", Position(3, ""), 3, "", Kind::Deselect},
                    TapCase{"AMemberTwiceLeaves", Position(2, "A"), 2, "A", Kind::Apply, {{2, ""}}},
                    TapCase{"TheLeaderTwiceIsRefusedAndDeselected", Position(1, "L"), 1, "L", Kind::RefuseAndDeselect},
                    TapCase{"AnEmptyPositionThenTheLeaderIsRefused", Position(3, ""), 1, "L", Kind::Refuse},
                    TapCase{"TheLeaderThenAnEmptyPositionIsRefused", Position(1, "L"), 3, "", Kind::Refuse},
                    TapCase{"TwoMembersSwap", Position(2, "A"), 1, "L", Kind::Apply, {{1, "A"}, {2, "L"}}},
                    TapCase{"AMemberMovesToAnEmptyPosition", Position(2, "A"), 3, "", Kind::Apply, {{3, "A"}, {2, ""}}},
                    TapCase{"TwoEmptyPositionsDoNothing", Position(4, ""), 3, "", Kind::Nothing},
                    TapCase{"AGridCardOnItsOwnPositionLeaves", Card("A", 2), 2, "A", Kind::Apply, {{2, ""}}},
                    TapCase{"TheLeadersGridCardOnItsPositionIsRefused", Card("L", 1), 1, "L", Kind::Refuse},
                    TapCase{"TheLeadersGridCardMayNotMoveToAnEmptyPosition", Card("L", 1), 3, "", Kind::Refuse},
                    TapCase{"AHeldGridCardSwaps", Card("A", 2), 1, "L", Kind::Apply, {{1, "A"}, {2, "L"}}},
                    TapCase{
                        "AHeldGridCardMovesToAnEmptyPosition", Card("A", 2), 3, "", Kind::Apply, {{3, "A"}, {2, ""}}},
                    TapCase{"AFreeGridCardBecomesTheLeader", Card("X"), 1, "L", Kind::Apply, {{1, "X"}}}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// The 0 in each row picks TapGridCard. A card the deck already holds is moved and not duplicated:
// with "L" selected at 1, tapping "A" gives {2, "L"} and {1, "A"}.
INSTANTIATE_TEST_SUITE_P(
    GridCards, DeckTaps,
    testing::Values(TapCase{"AFirstTapSelects", None, 0, "A", Kind::Select},
                    TapCase{"TheSameCardDeselects", Card("X"), 0, "X", Kind::Deselect},
                    TapCase{"AnotherCardIsSelected", Card("X"), 0, "Y", Kind::Select},
                    TapCase{"APositionsOwnCardLeaves", Position(2, "A"), 0, "A", Kind::Apply, {{2, ""}}},
                    TapCase{"TheLeadersOwnCardStays", Position(1, "L"), 0, "L", Kind::Refuse},
                    TapCase{"AGreyedCardIsRefused", Position(3, ""), 0, "L", Kind::Refuse, {}, {}, true},
                    TapCase{"AHeldCardSwaps", Position(1, "L"), 0, "A", Kind::Apply, {{2, "L"}, {1, "A"}}},
                    TapCase{
                        "AHeldCardMovesToAnEmptyPosition", Position(3, ""), 0, "A", Kind::Apply, {{2, ""}, {3, "A"}}},
                    TapCase{"AFreeCardReplaces", Position(2, "A"), 0, "X", Kind::Apply, {{2, "X"}}}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// The table's cases run as Positions/DeckTaps and GridCards/DeckTaps, so this plain DeckTaps suite
// does not clash with them.
TEST(DeckTaps, SelectingAGridCardKeepsWhereTheDeckHoldsIt)
{
    EXPECT_EQ(TapGridCard(None, "A", false, Deck).selection, Card("A", 2));
    EXPECT_EQ(TapGridCard(Card("A", 2), "X", false, Deck).selection, Card("X", 0));
    // Moving the selection to another grid card also asks for the grey of the earlier selection to
    // be lifted.
    EXPECT_TRUE(TapGridCard(Card("A", 2), "X", false, Deck).ungray);
}

TEST(DeckSave, AnEmptiedPositionDiffersFromTheServersEmptyOne)
{
    const std::vector<LoadedDeck> loaded{{1, {{1, "L"}, {2, ""}}}};
    EXPECT_FALSE(CardsChanged(loaded, {{.CardList = {{1, "L"}, {2, ""}}, .No = 1}}));
    EXPECT_TRUE(CardsChanged(loaded, {{.CardList = {{1, "L"}, {2, std::nullopt}}, .No = 1}}));
    EXPECT_TRUE(CardsChanged(loaded, {{.CardList = {{1, "A"}, {2, ""}}, .No = 1}}));
    // Deck 2 is not among the loaded decks, so its different leader does not count as a change.
    EXPECT_FALSE(CardsChanged(loaded, {{.CardList = {{1, "A"}, {2, ""}}, .No = 2}}));
}

}

#include "App/Card/CardListOrder.h"

#include <gtest/gtest.h>

using namespace App;
using namespace App::Card;
using SortType = CardListConst::SortType;

namespace
{

UserCardData MakeCard(std::string code, std::int64_t openedAt, int rarity, std::int64_t charm,
                      std::string charaCd = "1")
{
    UserCardData card;
    card.baseData.card_cd = code;
    card.baseData.opened_at = openedAt;
    card.baseData.parameter = charm;
    card.mstData = std::make_shared<const Api::CardMst::Card>(
        Api::CardMst::Card{.card_cd = std::move(code), .rarity = rarity, .chara_cd = std::move(charaCd)});
    return card;
}

std::vector<std::string> Codes(const std::vector<UserCardData>& cards)
{
    std::vector<std::string> codes;
    for (const UserCardData& card : cards)
        codes.push_back(card.mstData->card_cd);
    return codes;
}

/// a and b tie on opened-at; c is newest; d is oldest. Rarity and charm break the ties.
const std::vector<UserCardData> Cards{MakeCard("a", 100, 3, 500), MakeCard("b", 100, 4, 300),
                                      MakeCard("c", 300, 3, 300), MakeCard("d", 50, 4, 900),
                                      MakeCard("e", 100, 4, 300)};

struct OrderCase
{
    SortType type;
    RarityAscTies ties;
    std::vector<std::string> expected;
};

class CardListOrder : public testing::TestWithParam<OrderCase>
{
};

TEST_P(CardListOrder, SortsByItsKeysAndKeepsTheRestInListOrder)
{
    std::vector<UserCardData> cards = Cards;
    CardListSort(cards, GetParam().type, GetParam().ties);
    EXPECT_EQ(Codes(cards), GetParam().expected);
}

// Every tie-breaker runs highest first, also under an ascending order.
INSTANTIATE_TEST_SUITE_P(
    Orders, CardListOrder,
    testing::Values(OrderCase{SortType::OPENED_AT_DESC, RarityAscTies::CharmThenNewest, {"c", "b", "e", "a", "d"}},
                    OrderCase{SortType::OPENED_AT_ASC, RarityAscTies::CharmThenNewest, {"d", "b", "e", "a", "c"}},
                    OrderCase{SortType::RARITY_DESC, RarityAscTies::CharmThenNewest, {"b", "e", "d", "c", "a"}},
                    OrderCase{SortType::RARITY_ASC, RarityAscTies::CharmThenNewest, {"a", "c", "d", "b", "e"}},
                    OrderCase{SortType::RARITY_ASC, RarityAscTies::Newest, {"c", "a", "b", "e", "d"}},
                    OrderCase{SortType::CHARM_PARAMETER_DESC, RarityAscTies::Newest, {"d", "a", "c", "b", "e"}},
                    OrderCase{SortType::CHARM_PARAMETER_ASC, RarityAscTies::Newest, {"c", "b", "e", "a", "d"}}));

TEST(CardListSort, LeavesTheListAsItIsForATypeOutsideTheTable)
{
    std::vector<UserCardData> cards = Cards;
    CardListSort(cards, static_cast<SortType>(17), RarityAscTies::Newest);
    EXPECT_EQ(Codes(cards), Codes(Cards));
}

TEST(CardListConst, ThePickerIndexIsNotTheStoredValue)
{
    EXPECT_EQ(CardListConst::GetIndexToSortType(2), SortType::CHARM_PARAMETER_DESC);
    EXPECT_EQ(CardListConst::GetIndexToSortType(3), SortType::CHARM_PARAMETER_ASC);
    EXPECT_EQ(CardListConst::GetSortTypeIndex(SortType::RARITY_ASC), 5);
    EXPECT_EQ(CardListConst::GetIndexToSortType(0), SortType::OPENED_AT_DESC);
}

TEST(CharacterFilter, ListsEachChosenCharacterInTurnAndAllForZero)
{
    const std::vector<UserCardData> cards{MakeCard("a", 1, 2, 1, "1"), MakeCard("b", 1, 2, 1, "3"),
                                          MakeCard("c", 1, 2, 1, "1"), MakeCard("d", 1, 2, 1, "2")};
    EXPECT_EQ(Codes(CharacterFilter(cards, {"3", "1"})), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(Codes(CharacterFilter(cards, {"0"})), Codes(cards));
    EXPECT_TRUE(CharacterFilter(cards, {"7"}).empty());
}

TEST(OwnedCards, LeavesOutRecordsBelowOneCopy)
{
    std::vector<Api::CardList::UserCard> records(3);
    records[0] = {.card_cd = "a", .count = 1};
    records[1] = {.card_cd = "b", .count = 0};
    records[2] = {.card_cd = "c", .count = 2};
    const std::vector<UserCardData> cards = OwnedCards(records);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1].baseData.card_cd, "c");
}

}

/*
 * Checks the minigame's rules as plain functions: the names of its kinds, the choice and validity
 * of a deck, the contents of the treasure boxes, the points in the history, the stamina text, the
 * order of rental cards and the recovery items on offer. Small builders make decks and bonus lists
 * with only the fields a rule reads. Times and master tables are passed in as arguments, so the
 * results do not depend on the clock or on loaded data.
 */
#include "App/Minigame/MinigameRules.h"
#include "App/Minigame/StaminaRecoverController.h"
#include "App/Navigation/Minigame.h"

#include <gmock/gmock.h>

namespace App::Minigame
{

using Api::MinigameExec;
using Api::MinigameTop;
using testing::ElementsAre;
using Sort = CardRentalListConst::SortType;

namespace
{

// Positions count from 1 in the order of the codes, so the first code is the leader. An empty
// string makes a slot without a card.
MinigameTop::Deck Deck(int deckNo, bool isMain, std::vector<std::string> cards = {"card_1_2"})
{
    MinigameTop::Deck deck;
    deck.deck_no = deckNo;
    deck.main_deck_flg = isMain ? 1 : 0;
    for (std::size_t index = 0; index < cards.size(); ++index)
        deck.card_list.push_back({.position = static_cast<int>(index) + 1, .card_cd = cards[index]});
    return deck;
}

std::vector<MinigameExec::TreasurePresentInfo> Bonuses(std::vector<int> hits)
{
    std::vector<MinigameExec::TreasurePresentInfo> bonuses;
    // Numbers the presents from p0, because the size is read before the new element is added. The
    // hit flags are taken over as they are, so a list may have no hit or several.
    for (const int hit : hits)
        bonuses.push_back({.present_item_cd = "p" + std::to_string(bonuses.size()), .hit_flg = hit});
    return bonuses;
}

}

TEST(MinigameRules, AKindNamesItsGameAndItsPointsAndTheArchiveBorrowsTheScenariosNames)
{
    using Api::MinigameType;
    namespace Kind = Api::MinigameTypeExention;
    // The last case is a number outside the known kinds: both keys come back empty instead of
    // borrowing another kind's name.
    const std::tuple<MinigameType, std::string, std::string> cases[] = {
        {MinigameType::Normal, "MINIGAME_NORMAL", "MINIGAME_POINT_NORMAL"},
        {MinigameType::ScenarioEvent, "MINIGAME_SCENARIO", "MINIGAME_POINT_SCENARIO"},
        {MinigameType::CollectEvent, "MINIGAME_COLLECT", "MINIGAME_POINT_COLLECT"},
        {MinigameType::RookieEvent, "MINIGAME_ROOKIE", "MINIGAME_POINT_ROOKIE"},
        {MinigameType::PartyEvent, "MINIGAME_PARTY", "MINIGAME_POINT_PARTY"},
        {MinigameType::ArchiveEvent, "MINIGAME_SCENARIO", "MINIGAME_POINT_SCENARIO"},
        {static_cast<MinigameType>(6), "", ""},
    };
    for (const auto& [type, name, points] : cases)
    {
        EXPECT_EQ(Kind::GetNameKey(type), name);
        EXPECT_EQ(Kind::GetPointNameKey(type), points);
    }
}

TEST(MinigameRules, AFreshSceneParameterChoosesNothingAndOnlyDecks1To4AreValid)
{
    const Navigation::Minigame::MinigameSceneParameter fresh;
    EXPECT_EQ(fresh.minigameType, Api::MinigameType::Normal);
    // -1 lies outside the valid decks 1 to 4, so a fresh parameter cannot be mistaken for a chosen
    // deck.
    EXPECT_EQ(fresh.initialDeckNo, -1);
    EXPECT_EQ(fresh.friendSearchCode, "");
    EXPECT_EQ(fresh.keepCardRentalTab, Navigation::Minigame::TabType::None);
    EXPECT_EQ(fresh.keepCardRentalScrollPosition, 1.0f);
    EXPECT_FALSE(fresh.keepCardRentalGuestUserStatusList);
    Navigation::Minigame::SceneParam param;
    for (const int deckNo : {-1, 0, 5})
        EXPECT_FALSE((param.initialDeckNo = deckNo, param.IsValidDeckNo())) << deckNo;
    for (const int deckNo : {1, 2, 3, 4})
        EXPECT_TRUE((param.initialDeckNo = deckNo, param.IsValidDeckNo())) << deckNo;
}

TEST(MinigameRules, AnAppealNamesItsTypeInAnyLetterCaseAndAnUnknownNameIsNoType)
{
    using Type = MinigameTop::AppealMessageType;
    // The letter case is ignored, but the whole name has to match. "party" is a minigame kind
    // without an appeal type, so it gives an empty optional, as does the empty name.
    const std::tuple<std::string, std::optional<Type>> cases[] = {
        {"parameter_mission", Type::parameter_mission},
        {"Scenario_Parameter_Mission", Type::scenario_parameter_mission},
        {"COLLECT", Type::collect},
        {"fever", Type::fever},
        {"rookie_parameter_mission", Type::rookie_parameter_mission},
        {"archive_parameter_mission", Type::archive_parameter_mission},
        {"party", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(MinigameTop::AppealMessageInfo{.type = name}.Type(), type) << name;
}

TEST(MinigameRules, TheDeckAskedForCountsOnlyFrom1To4AndOtherwiseTheMainDeckThenTheFirst)
{
    const std::vector decks{Deck(1, false), Deck(2, true), Deck(3, false)};
    // A requested deck from 1 to 4 is returned even when the list lacks it, as 4 is here. Outside
    // that range the main deck 2 is chosen; without a main deck the first in the list, here 3; and
    // with an empty list deck 1.
    const std::tuple<int, std::vector<MinigameTop::Deck>, int> cases[] = {
        {3, decks, 3}, {4, decks, 4}, {0, decks, 2}, {5, decks, 2}, {-1, decks, 2}, {0, {Deck(3, false)}, 3},
        {0, {}, 1},
    };
    for (const auto& [requested, list, expected] : cases)
        EXPECT_EQ(ChooseDeckNo(requested, list), expected) << requested;
}

TEST(MinigameRules, ADeckPlaysOnlyWithALeader)
{
    const MinigameTop::Deck led = Deck(1, true);
    // The second slot holds a card, but the empty first slot means there is no leader, so the deck
    // cannot play.
    const MinigameTop::Deck empty = Deck(1, true, {"", "card_1_2"});
    EXPECT_TRUE(CanPlay(&led));
    EXPECT_FALSE(CanPlay(&empty));
    EXPECT_FALSE(CanPlay(nullptr));
}

TEST(MinigameRules, ThePickedBoxHoldsTheHitAndTheOthersTheMissesFromLeftToRight)
{
    // The result gives, for each of the three boxes, an index into the bonus list. The hit is at
    // index 1 and box 0 was picked, so box 0 gets 1 and the misses 0 and 2 fill boxes 1 and 2 in
    // order.
    EXPECT_THAT(BoxContents(Bonuses({0, 1, 0}), 0), ElementsAre(1u, 0u, 2u));
    EXPECT_THAT(BoxContents(Bonuses({0, 1, 0}), 1), ElementsAre(0u, 1u, 2u));
    EXPECT_THAT(BoxContents(Bonuses({1, 0, 0}), 2), ElementsAre(1u, 2u, 0u));
    // Lists of other shapes leave boxes empty rather than point past the list.
    EXPECT_THAT(BoxContents(Bonuses({0, 0, 0}), 1), ElementsAre(0u, std::nullopt, 1u));
    EXPECT_THAT(BoxContents(Bonuses({1}), 0), ElementsAre(0u, std::nullopt, std::nullopt));
    // The picked box takes the first hit, index 0. The second hit appears in no box, and the
    // misses 2 and 3 fill the others.
    EXPECT_THAT(BoxContents(Bonuses({1, 1, 0, 0}), 1), ElementsAre(2u, 0u, 3u));
}

TEST(MinigameRules, AHistoryRowShowsThePartnersPointsOnlyWhenItHasThem)
{
    Api::MinigameHistory::History play;
    // The points before a play are not stored but worked out as the points after it minus those
    // added: 100 - 30 is 70. With a partner's total the same 30 is taken from that, 500 - 30 being
    // 470.
    play.add_event_minigame_p = 30;
    play.after_event_minigame_p = 100;
    // -1 marks a play without a partner's total, so the player's own points are shown.
    play.after_partner_minigame_p = -1;
    const PointChange own = HistoryPoints(Api::MinigameType::ScenarioEvent, play);
    EXPECT_EQ(own.nameKey, "MINIGAME_POINT_SCENARIO");
    EXPECT_EQ(own.before, 70);
    EXPECT_EQ(own.after, 100);
    play.after_partner_minigame_p = 500;
    const PointChange partner = HistoryPoints(Api::MinigameType::ArchiveEvent, play);
    EXPECT_EQ(partner.before, 470);
    EXPECT_EQ(partner.after, 500);
    // A party play reads its own pair of fields, 9 - 5 being 4, even though the minigame and
    // partner points are still set on the same record.
    play.add_party_point = 5;
    play.after_party_point = 9;
    EXPECT_EQ(HistoryPoints(Api::MinigameType::PartyEvent, play).before, 4);
}

TEST(MinigameRules, TheStaminaTurnsLowOnlyBelowWhatAPlayNeeds)
{
    // Having exactly what a play needs still counts as enough; one less turns the text to the low
    // format.
    EXPECT_EQ(StaminaFormatKey(10, 10), "MINIGAME_STAMINA_FORMAT");
    EXPECT_EQ(StaminaFormatKey(9, 10), "MINIGAME_STAMINA_FORMAT_LOW_VALUE");
}

TEST(MinigameRules, RentalRowsSortByThreeKeysAndKeepTheirOrderWhenAllAreEqual)
{
    Api::CardMst cards;
    for (const auto& [code, rarity] : std::vector<std::pair<std::string, int>>{{"r3", 3}, {"r4", 4}, {"r5", 5}})
    {
        Api::CardMst::Card card;
        card.card_cd = code;
        card.rarity = rarity;
        cards.card_mst_list.push_back(card);
    }
    // A row carries only the card's code, so its rarity has to be looked up in the card master,
    // while charm and login come from the row itself.
    const auto player = [](std::int64_t login, const char* card, std::int64_t charm) {
        Api::OtherUserStatus status;
        status.last_login = login;
        status.leader_card_info.card_cd = card;
        status.leader_card_info.parameter = charm;
        return status;
    };
    // Rows 3 and 4 are equal in everything, so they show whether the sort is stable: 3 has to come
    // before 4 in each order below.
    const std::vector players{player(10, "r4", 100), player(30, "r4", 200), player(20, "r5", 100),
                              player(20, "r4", 100), player(20, "r4", 100)};
    EXPECT_THAT(CardRentalListSort(Sort::LAST_LOGIN_DESC, players, cards), ElementsAre(1, 2, 3, 4, 0));
    EXPECT_THAT(CardRentalListSort(Sort::LAST_LOGIN_ASC, players, cards), ElementsAre(0, 2, 3, 4, 1));
    EXPECT_THAT(CardRentalListSort(Sort::CARD_CHARM_PARAMETER_DESC, players, cards), ElementsAre(1, 2, 3, 4, 0));
    EXPECT_THAT(CardRentalListSort(Sort::RARITY_DESC, players, cards), ElementsAre(2, 1, 3, 4, 0));
    // Only the first key turns round. Among the rarity 4 rows the higher charm still leads (1),
    // then the later login (3 and 4 before 0), and the rarity 5 row comes last.
    EXPECT_THAT(CardRentalListSort(Sort::RARITY_ASC, players, cards), ElementsAre(1, 3, 4, 0, 2))
        << "Equal rarities go by charm, then by the last login.";
    // An unknown sort type leaves the rows in the order they came in.
    EXPECT_THAT(CardRentalListSort(static_cast<Sort>(9), players, cards), ElementsAre(0, 1, 2, 3, 4));
}

TEST(StaminaRecovery, OnlyOwnedRecoveryItemsThatCanBeUsedNowAreOffered)
{
    Api::ItemMst itemMst;
    // A start or end of 0 sets no limit: "bread" is usable at any time, while "late" only has a
    // start.
    const auto master = [&](const char* code, const char* category, std::int64_t start, std::int64_t end) {
        Api::ItemMst::Item item;
        item.item_cd = code;
        item.category_cd = category;
        item.use_start = start;
        item.use_end = end;
        itemMst.item_mst_list.push_back(item);
    };
    master("bread", "nml_stamina_p_001", 0, 0);
    master("latte", "nml_stamina_p_002", 0, 50);
    master("soda", "nml_party_stamina_p_001", 0, 0);
    master("late", "nml_stamina_p_001", 200, 0);
    Api::ItemList owned;
    // At time 100 only the first "bread" entry remains. "soda" is of a category not asked for,
    // "late" starts at 200, and the second "bread" entry has a count of 0.
    owned.item_list = {{.item_cd = "latte", .item_count = 1},
                       {.item_cd = "bread", .item_count = 2, .use_start = 90, .use_end = 100},
                       {.item_cd = "soda", .item_count = 1},
                       {.item_cd = "late", .item_count = 1},
                       {.item_cd = "bread", .item_count = 0}};
    const UsableItems usable = FindUsableItems(itemMst, owned, {"nml_stamina_p_001", "nml_stamina_p_002"}, 100);
    ASSERT_EQ(usable.owned.size(), 1u) << "The latte's window has closed, and an entry's own end counts up to it.";
    EXPECT_EQ(usable.owned.front().item_cd, "bread");
    // The two lists run in parallel: the master at an index belongs to the owned entry at the same
    // index.
    EXPECT_EQ(usable.masters.front().item_cd, "bread");
}

}

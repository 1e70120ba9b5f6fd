/*
 * Plays the card list, the deck editor, the award list and the level-up list as a player would,
 * and checks both what the scenes hold and what the server was sent. A test sets up the sandbox
 * player where it needs to, opens a scene and taps its controls, letting each change settle before
 * the next. The card list and the deck editor keep their arrangement of cards until the player
 * leaves, so those tests tap the header's back button before they read the saved state. The award
 * list sends an award as it is taken.
 */
#include "App/Card/CardAwardSceneController.h"
#include "App/Card/CardLevelUpSceneController.h"
#include "App/Card/CardListGridViewController.h"
#include "App/Card/CardListSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/DeckEdit/DeckOrganizeEditSceneController.h"
#include "App/DeckEdit/EditDeckCardCell.h"
#include "Engine/Scene/Scenes.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/Views/PageScrollViewController.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"
#include "sandbox/Economy.h"
#include "sandbox/Player.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/View.h"

using namespace App;
using namespace App::Card;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace
{

// Keeps the order of the cards, so that a test can check sorting by the first and last code. Every
// card must have its master data, since the pointer is followed without a check.
std::vector<std::string> GridCodes(const std::vector<App::UserCardData>& cards)
{
    std::vector<std::string> codes;
    for (const auto& card : cards)
        codes.push_back(card.mstData->card_cd);
    return codes;
}

class CardListJourney : public Journey
{
protected:
    // Looked up at each call instead of being kept, because a test may leave the scene and open it
    // again.
    Ref<CardListSceneController> Scene() { return player.Find<CardListSceneController>(); }
    std::vector<std::string> Grid() { return GridCodes(Scene()->listGridView->Cards()); }

    // Settles after every tap, so a dialog that one tap opens is ready for the next control in the
    // list.
    void Taps(std::initializer_list<std::string_view> controls)
    {
        for (std::string_view control : controls)
        {
            player.Tap(control);
            player.Settle();
        }
    }
};

// A veteran's cards cost little more than their records: only the rows in view have cells, and only the cells hold
// their cards' pictures, loaded as the rows come into view.
TEST_F(CardListJourney, OnlyTheRowsInViewHaveCellsAndPictures)
{
    server.Edit([](Sandbox::Call& call) {
        // Cards that the player already owns keep their records, as try_emplace leaves an existing
        // entry alone; the rest of the master is added.
        for (const Sandbox::Row card : call.masters.Table("card").List("card_mst_list"))
            call.player.cards.try_emplace(card.Text("card_cd"), Sandbox::Card{.at = call.now});
    });
    player.Open("CardListScene");
    const auto grid = Scene()->listGridView;
    // Counted anew at each call, since the number of cells belongs to the grid and not to the list
    // of cards.
    const auto made = [&] { return grid->CellsAs<CardListGridViewCell>().size(); };
    // With no more cards than cells, everything would be in view and the checks below would prove
    // nothing.
    ASSERT_GT(grid->Cards().size(), made());
    // Each cell's own copy of its card carries a picture, while the grid's list of records carries
    // none. Run again after scrolling, this also shows that the list did not gather pictures on
    // the way.
    const auto expectPictures = [&] {
        for (const auto& cell : grid->GetCellList())
            EXPECT_TRUE(cell->GetUserCardData().cardThumbnail) << cell->GetUserCardData().mstData->card_cd;
        EXPECT_TRUE(
            std::ranges::none_of(grid->Cards(), [](const auto& card) { return card.cardThumbnail != nullptr; }));
    };
    expectPictures();
    const std::string last = grid->Cards().back().mstData->card_cd;
    // Each fling moves 1100 - 600 = 500 units and stops the loop once the last card has a cell;
    // the limit of 20 keeps a grid that does not scroll from looping forever.
    for (int fling = 0; fling < 20 && !grid->FindCell(last); ++fling)
        player.Drag({375, 1100}, {375, 600});
    player.Settle();
    ASSERT_TRUE(grid->FindCell(last));
    expectPictures();
    // A cell bound anew taps as the card that it shows.
    player.Tap(last);
    player.Settle();
    EXPECT_TRUE(grid->IsSelected(last));
}

TEST_F(CardListJourney, SortsFiltersAndSavesTheHomePageOnLeaving)
{
    player.Open("CardListScene");
    EXPECT_EQ(Grid().front(), "card_1_5");

    // The same card led the list before, so finding it last shows that the grid was really sorted
    // anew.
    Taps({"Sort", "魅力：由低到高", "Close"});
    EXPECT_EQ(Vestra::User::UserConfig::GetMyPageSetCardListSortType(), 3);
    EXPECT_EQ(Scene()->Order().selectSortType, CardListConst::SortType::CHARM_PARAMETER_ASC);
    EXPECT_EQ(Grid().back(), "card_1_5");

    Taps({"Filter", "Chara2", "Right/Positive"});
    EXPECT_EQ(Grid(), (std::vector<std::string>{"card_2_5"}));
    EXPECT_EQ(Scene()->charaPickerButtonText->GetText(), "角色：知言");
    // The filter opens with Chara2 still chosen, so this tap takes it off and leaves Chara7 alone.
    // Had Chara2 stayed on, card_2_5 would still be in the grid.
    Taps({"Filter", "Chara2", "Chara7", "Right/Positive"});
    EXPECT_TRUE(Grid().empty());
    EXPECT_TRUE(player.Sees("沒有符合條件的卡片"));
    Taps({"Filter", "All", "Right/Positive"});
    EXPECT_TRUE(player.Sees("角色：全部"));

    // The first card may not leave; the second moves to an empty place; a grid card replaces the third.
    Taps({"Home1", "Home1"});
    EXPECT_TRUE(player.Sees("首頁的第一張卡片不能空著"));
    // Home2 and Home4 move card_3_4 to the fourth position and leave the second without a value;
    // card_2_5 then takes the third. The fifth is not touched and keeps its empty string, which is
    // not the same as no value.
    Taps({"Close", "Home2", "Home4", "card_2_5", "Home3"});
    EXPECT_EQ(Scene()->SetMyPageCardList(),
              (MyPageCardList{"card_1_5", std::nullopt, "card_2_5", "card_3_4", std::string()}));

    player.Tap("HeaderBack");
    player.Until("TitleScene");
    // Compared as JSON, so that null and an empty string count as different.
    EXPECT_EQ(Json(server.Last("card/save")["card_list"]),
              Json(JsonArray{"card_1_5", nullptr, "card_2_5", "card_3_4", ""}));
    // The sandbox stores the null as an empty code, so only the request above can tell an emptied
    // position from one that was empty before.
    EXPECT_EQ(server.Saved().homeCards, (Sandbox::Codes{"card_1_5", "", "card_2_5", "card_3_4", ""}));
}

TEST_F(CardListJourney, APositionThatCameAsNullStaysNullAndIsSentSo)
{
    // The player set three positions; the other two come without a code.
    server.Edit([](Sandbox::Call& call) { call.player.homeCards = {"card_1_5", "card_3_4", ""}; });
    player.Open("CardListScene");
    // The third position was set to an empty code and the last two were not set at all, hence an
    // empty string beside two missing values.
    const MyPageCardList loaded{"card_1_5", "card_3_4", "", std::nullopt, std::nullopt};
    EXPECT_EQ(Scene()->SetMyPageCardList(), loaded);

    // Filled and emptied again, the position is as the server has it.
    Taps({"card_2_5", "Home4", "Home4", "Home4"});
    EXPECT_EQ(Scene()->SetMyPageCardList(), loaded);
    player.Tap("HeaderBack");
    player.Until("TitleScene");
    // The list is compared by its content on leaving. If the fourth position had come back as an
    // empty string instead of null, it would differ from the loaded list and be sent.
    EXPECT_EQ(server.Count("card/save"), 0);

    player.Open("CardListScene");
    // The card moves from the second position to the third, so the second becomes null and the
    // empty string in the third is replaced.
    Taps({"Home2", "Home3"});
    player.Tap("HeaderBack");
    player.Until("TitleScene");
    EXPECT_EQ(Json(server.Last("card/save")["card_list"]),
              Json(JsonArray{"card_1_5", nullptr, "card_3_4", nullptr, nullptr}));
}

TEST_F(CardListJourney, ACardThatTheCardMasterLacksIsLoggedAndLeftOut)
{
    // Ownership is set on the server alone, so the scene meets a code for which it finds no master
    // entry.
    server.Edit([](Sandbox::Call& call) { call.player.cards["card_unlisted"] = {.at = call.now}; });
    player.Open("CardListScene");
    EXPECT_THAT(Grid(), Not(Contains("card_unlisted")));
    EXPECT_THAT(Grid(), Contains("card_1_5"));
    EXPECT_THAT(player.LogLines(), Contains(HasSubstr("The card master lacks card_unlisted")));
}

// Its buttons tell their choices, as they do over cards.
TEST_F(CardListJourney, APlayerWithNoCardsSeesTheirListEmptyAndItsButtonsWhole)
{
    server.Edit([](Sandbox::Call& call) { call.player.cards.clear(); });
    player.Open("CardListScene");
    EXPECT_THAT(Grid(), testing::IsEmpty());
    // A label that still shows its format would mean that its text is filled in only when there
    // are cards.
    EXPECT_THAT(Playtest::View::UnfilledFormats(), testing::IsEmpty());
    EXPECT_TRUE(player.Sees("角色：全部"));
}

TEST_F(CardListJourney, LeavingWithoutChangesSendsNothing)
{
    player.Open("CardListScene");
    // The second pair of taps undoes the first, so the positions end as they began although they
    // were changed on the way.
    Taps({"Home2", "Home3", "Home2", "Home3"});
    player.Tap("HeaderBack");
    player.Until("TitleScene");
    EXPECT_EQ(server.Count("card/save"), 0);
}

}

namespace
{

using App::DeckEdit::DeckOrganizeEditSceneController;

class DeckJourney : public Journey
{
protected:
    // Fetched on each use, as the deck index and the cell list are read while the scene is
    // changing.
    Ref<DeckOrganizeEditSceneController> Scene() { return player.Find<DeckOrganizeEditSceneController>(); }
    // Reads the deck on show, not always the first one. Positions count from 1 with the leader
    // first, while a saved deck's cards count from 0: At(2) matches cards[1].
    std::string At(int position) { return Scene()->EditDeckList()[Scene()->EditDeckIndex()].CardAt(position); }

    void Taps(std::initializer_list<std::string_view> controls)
    {
        for (std::string_view control : controls)
        {
            player.Tap(control);
            player.Settle();
        }
    }
};

TEST_F(DeckJourney, SwapsRecommendsRenamesAndSavesEveryDeckOnLeaving)
{
    player.Open(SceneConst::Name::DeckOrganizeEditScene);
    EXPECT_EQ(At(1), "card_1_5");
    EXPECT_TRUE(player.Sees("2,100"));
    const Ref<CardThumbnail> leader =
        Scene()->editDeckCellList.front()->CardCellList.front()->viewCardBase->cardThumbnail;
    EXPECT_TRUE(leader->skillIcon->IsActive()) << "A position shows its card's skill and level.";
    EXPECT_TRUE(leader->synthesisCount->Owner()->IsActive());

    // With a position chosen, a tap on another swaps the two cards, the leader's included.
    Taps({"Position2", "Position1"});
    EXPECT_EQ(At(1), "card_8_4");
    EXPECT_EQ(At(2), "card_1_5");
    // With a grid card chosen, a tap on a position replaces its card instead of swapping.
    Taps({"card_2_5", "Position2"});
    EXPECT_EQ(At(2), "card_2_5");
    EXPECT_TRUE(player.Sees("2,050"));
    // A second tap on a chosen position empties it, which the leader's position refuses with a
    // notice that has to be closed.
    Taps({"Position1", "Position1"});
    EXPECT_TRUE(player.Sees("隊長的位置不能空著"));
    Taps({"Close", "Position3", "Position2", "Position2"});
    EXPECT_EQ(At(2), "");

    Taps({"Recommend", "Right/Positive"});
    EXPECT_EQ(Json(server.Last("deck/auto")["sort_filters"]), Json(JsonArray()));
    EXPECT_EQ(At(1), "card_1_5");
    EXPECT_EQ(At(2), "card_2_5");

    // The first name is refused with this code, so it is allowed before the name is sent.
    player.AllowError("0203");
    Taps({"Rename"});
    player.Fill("DeckName", "管理員");
    Taps({"Right/Positive"});
    EXPECT_TRUE(player.Sees("這個名稱無法使用"));
    Taps({"Close"});
    // The name field is still open after the refusal is closed, so the second name needs no new
    // tap on Rename.
    player.Fill("DeckName", "港口隊");
    Taps({"Right/Positive"});
    EXPECT_EQ(server.Saved().decks.front().name, "港口隊");
    EXPECT_TRUE(player.Sees("港口隊"));
    EXPECT_EQ(server.Count("deck/fullsave"), 0) << "A name is saved on its own.";

    // This drag covers 600 - 560 = 40 units and must not turn the page; the next covers 600 - 120
    // = 480 and must.
    player.Drag({600, 370}, {560, 370});
    player.Wait(1);
    EXPECT_EQ(Scene()->currentStatus, DeckOrganizeEditSceneController::Status::Select) << "A short drag springs back.";
    player.Drag({600, 370}, {120, 370});
    player.Wait(1);
    EXPECT_EQ(Scene()->EditDeckIndex(), 1) << Scene()->deckTabScrollView->commonPageScrollView->PageIndex() << " "
                                           << static_cast<int>(Scene()->currentStatus) << " "
                                           << Scene()->deckTabScrollView->commonPageScrollView->isScrollEnable;
    // At now reads the second deck, whose leader differs from the first one's.
    EXPECT_EQ(At(1), "card_2_5");

    player.Tap("HeaderBack");
    player.Until(SceneConst::Name::TitleScene);
    // The index counts decks from 0 and the server from 1, so index 1 is sent as deck 2.
    EXPECT_EQ(server.Last("deck/setmain")["deck_no"], 2);
    const Sandbox::Player saved = server.Saved();
    EXPECT_EQ(saved.mainDeck, 2);
    // The first deck was edited before the page turned, and is saved although another deck is on
    // show when the player leaves.
    EXPECT_EQ(saved.decks.front().cards, (Sandbox::Codes{"card_1_5", "card_2_5", "", ""}));
    EXPECT_GT(server.Count("deck/get"), 1);
}

// A veteran's cards cost the deck editor's grid their records alone: its cells load the pictures of the cards in
// view, and the deck's positions their own.
TEST_F(DeckJourney, OnlyTheGridsRowsInViewHaveCellsAndPictures)
{
    server.Edit([](Sandbox::Call& call) {
        for (const Sandbox::Row card : call.masters.Table("card").List("card_mst_list"))
            call.player.cards.try_emplace(card.Text("card_cd"), Sandbox::Card{.at = call.now});
    });
    player.Open(SceneConst::Name::DeckOrganizeEditScene);
    const auto grid = Scene()->listGridView;
    // Guards the checks below, which mean something only when some cards are out of view.
    ASSERT_GT(grid->Cards().size(), grid->CellsAs<CardListGridViewCell>().size());
    EXPECT_TRUE(std::ranges::none_of(grid->Cards(), [](const auto& card) { return card.cardThumbnail != nullptr; }));
    for (const auto& cell : grid->GetCellList())
        EXPECT_TRUE(cell->GetUserCardData().cardThumbnail) << cell->GetUserCardData().mstData->card_cd;
    // The leader's position loads its picture apart from the grid, whose records hold none.
    const auto leader = Scene()->editDeckCellList.front()->CardCellList.front()->viewCardBase->cardThumbnail;
    EXPECT_TRUE(leader->thumbnail->GetTexture()) << "the leader's position shows its picture";
}

TEST_F(DeckJourney, LookingAtTheMainDeckSendsNothing)
{
    player.Open(SceneConst::Name::DeckOrganizeEditScene);
    // Emptying the second position and putting card_8_4 back gives the loaded deck again, so there
    // is no difference to save.
    Taps({"Position2", "Position2"});
    EXPECT_EQ(At(2), "");
    Taps({"card_8_4", "Position2"});
    player.Tap("HeaderBack");
    player.Until(SceneConst::Name::TitleScene);
    EXPECT_EQ(server.Count("deck/fullsave"), 0) << "The deck is as it was.";
}

TEST_F(DeckJourney, TheTutorialPlacesTheNewCardSecondAndGoesOnToTheMinigame)
{
    server.Edit([](Sandbox::Call& call) {
        // The tutorial step and a deck with only a leader are set before the scene opens, since
        // they decide how it starts.
        call.player.tutorialId = Sandbox::Tutorial::GachaEnd;
        call.player.decks = {{.cards = {"card_1_5", "", "", ""}}};
    });
    player.Open(SceneConst::Name::DeckOrganizeEditScene);
    player.UntilText("剛抽到的卡片");
    Taps({"Center/Positive"});
    player.UntilText("先點選下方的新卡片");
    EXPECT_FALSE(player.CanTap("HeaderBack"));
    Taps({"Center/Positive"});

    const auto cards = Scene()->listGridView->Cards();
    // Copied as a string, because it is compared with the saved deck after the scene has been
    // left.
    const std::string offered = cards.front().mstData->card_cd;
    EXPECT_NE(offered, "card_1_5");
    EXPECT_EQ(cards.back().mstData->card_cd, "card_1_5");
    // The leader may not be swapped away during the tutorial, so these taps change nothing.
    Taps({"Position2", "Position1"});
    EXPECT_EQ(At(1), "card_1_5");
    // The tap on the third position does not keep the offered card from ending up second.
    Taps({offered, "Position3", "Position2"});
    EXPECT_EQ(At(2), offered);
    player.UntilText("牌組準備好了");
    player.Tap("Center/Positive");

    player.Until(SceneConst::Name::MinigameTopScene);
    const Sandbox::Player saved = server.Saved();
    EXPECT_EQ(saved.tutorialId, Sandbox::Tutorial::DeckEnd);
    EXPECT_EQ(saved.decks.front().cards[1], offered);
    player.UntilText("鎮上的大家都在等信");
}

}

namespace
{

using App::Card::CardAwardSceneController;
using App::Card::CardLevelUpSceneController;

class CardAwardJourney : public Journey
{
protected:
    void Taps(std::initializer_list<std::string_view> controls)
    {
        for (std::string_view control : controls)
        {
            player.Tap(control);
            player.Settle();
        }
    }

    // Takes one award to its end. The title must be up before NextBonus is tapped, and the wait
    // lets the dialog go before the next award is chosen.
    void Receive(std::string_view award, std::string_view title)
    {
        Taps({award});
        player.UntilText(title);
        player.Tap("NextBonus");
        player.Wait(1);
        player.Settle();
    }
};

TEST_F(CardAwardJourney, ReceivesAnItemALetterAndAStoryAndPlaysTheVoice)
{
    // Level 4 is enough for the awards of levels 1 to 4 that the test takes.
    server.Edit([](Sandbox::Call& call) { call.player.cards["card_1_5"].level = 4; });
    // Read before any award is taken, so that the two spars of the level 2 award can be told from
    // those already owned.
    const std::int64_t spars = server.Saved().items[Sandbox::ItemCd::Spar];
    player.Open(SceneConst::Name::CardAwardScene);
    EXPECT_TRUE(player.Sees("可領取"));

    Receive("Award2", "等級 2 獎勵");
    EXPECT_EQ(server.Last("card/synthesisbonus/receive")["level"], 2);
    EXPECT_EQ(server.Saved().items[Sandbox::ItemCd::Spar], spars + 2);
    Taps({"Award2"});
    EXPECT_EQ(server.Count("card/synthesisbonus/receive"), 1) << "A received item only shows its mark.";

    Receive("Award4", "等級 4 獎勵");
    // Once received, a letter opens on a further tap, unlike the item above.
    Taps({"Award4"});
    player.UntilText("按規定，我應該立刻擦掉");
    Taps({"CloseLetter"});

    Receive("Award3", "等級 3 獎勵");
    EXPECT_TRUE(server.Saved().specialStories.contains("1_card"));
    player.Tap("Award3");
    Playtest::ReadToEnd(player);
    // The request follows the end of the reading, so the test waits for it before looking at what
    // was sent.
    player.Until("the story marked read", [&] { return server.Count("story/readspecial") > 0; });
    player.Settle();
    EXPECT_EQ(server.Last("story/readspecial")["ticket_cd"], "1_card_1");

    Taps({"Award1"});
    player.UntilText("語音解鎖");
    player.Tap("放到首頁");
    player.Until(SceneConst::Name::CardListScene);
}

TEST_F(CardAwardJourney, AnAwardWhosePresentTheMasterLacksIsLeftOut)
{
    // The entry must go before the scene opens and builds its rows. The assertion stops the test
    // if there was nothing to drop.
    ASSERT_TRUE(server.World().DropMasterEntry("present", "present_mst_list", "present_cd", "spars_2"));
    // The master's own look-up logs it.
    player.AllowError("PresentCd:spars_2");
    player.Open(SceneConst::Name::CardAwardScene);
    std::vector<std::string> rows;
    // The rows are named after their awards, so a missing name means that the row was not made.
    for (const auto& cell : player.Find<CardAwardSceneController>()->Cells())
        rows.push_back(cell->Owner()->Name());
    EXPECT_THAT(rows, Not(Contains("Award2")));
    EXPECT_THAT(rows, Contains("Award3"));
    EXPECT_THAT(player.LogLines(), Contains(HasSubstr("PresentCd:spars_2")));
}

TEST_F(CardAwardJourney, TheLevelUpListCountsSparsAndOpensACardsDetail)
{
    player.Open(SceneConst::Name::CardLevelUpScene);
    const auto scene = player.Find<CardLevelUpSceneController>();
    EXPECT_EQ(scene->sparCountText->GetText(), std::to_string(server.Saved().items[Sandbox::ItemCd::Spar]));
    Taps({"Sort", "稀有度：由低到高", "Close"});
    // The two lists save their order under separate settings: here 5 is stored for this list,
    // while the other stays at 0.
    EXPECT_EQ(Vestra::User::UserConfig::GetCardListSortType(), 5);
    EXPECT_EQ(Vestra::User::UserConfig::GetMyPageSetCardListSortType(), 0) << "The card list keeps its own order.";
    Taps({"card_2_5"});
    player.UntilText("取得方式");
}

}

#include "App/Card/CardListSceneController.h"
#include "Journeys/Journey.h"
#include "Vestra/User/UserConfig.h"

using namespace App;
using namespace App::Card;

namespace
{

std::vector<std::string> GridCodes(const std::vector<Ref<CardListGridViewCell>>& cells)
{
    std::vector<std::string> codes;
    for (const auto& cell : cells)
        codes.push_back(cell->GetUserCardData().mstData.card_cd);
    return codes;
}

class CardListJourney : public Journey
{
protected:
    Ref<CardListSceneController> Scene() { return player.Find<CardListSceneController>(); }
    std::vector<std::string> Grid() { return GridCodes(Scene()->listGridView->GetCellList()); }

    void Taps(std::initializer_list<std::string_view> controls)
    {
        for (std::string_view control : controls)
        {
            player.Tap(control);
            player.Settle();
        }
    }
};

TEST_F(CardListJourney, SortsFiltersAndSavesTheHomePageOnLeaving)
{
    player.Open("CardListScene");
    EXPECT_EQ(Grid().front(), "card_1_5");

    Taps({"Sort", "魅力：由低到高", "Close"});
    EXPECT_EQ(Vestra::User::UserConfig::GetMyPageSetCardListSortType(), 3);
    EXPECT_EQ(Scene()->Order().selectSortType, CardListConst::SortType::CHARM_PARAMETER_ASC);
    EXPECT_EQ(Grid().back(), "card_1_5");

    Taps({"Filter", "Chara2", "Right/Positive"});
    EXPECT_EQ(Grid(), (std::vector<std::string>{"card_2_5"}));
    EXPECT_EQ(Scene()->charaPickerButtonText->GetText(), "角色：知言");
    Taps({"Filter", "Chara2", "Chara7", "Right/Positive"});
    EXPECT_TRUE(Grid().empty());
    EXPECT_TRUE(player.Sees("沒有符合條件的卡片"));
    Taps({"Filter", "All", "Right/Positive"});
    EXPECT_TRUE(player.Sees("角色：全部"));

    // The first card may not leave; the second moves to an empty place; a grid card replaces the third.
    Taps({"Home1", "Home1"});
    EXPECT_TRUE(player.Sees("首頁的第一張卡片不能空著"));
    Taps({"Close", "Home2", "Home4", "card_2_5", "Home3"});
    EXPECT_EQ(Scene()->SetMyPageCardList(),
              (MyPageCardList{"card_1_5", std::nullopt, "card_2_5", "card_3_4", std::string()}));

    player.Tap("HeaderBack");
    player.Until("TitleScene");
    EXPECT_EQ(Json(server.Last("card/save")["card_list"]),
              Json(JsonArray{"card_1_5", nullptr, "card_2_5", "card_3_4", ""}));
    EXPECT_EQ(server.Saved().homeCards, (Sandbox::Codes{"card_1_5", "", "card_2_5", "card_3_4", ""}));
}

TEST_F(CardListJourney, LeavingWithoutChangesSendsNothing)
{
    player.Open("CardListScene");
    Taps({"Home2", "Home3", "Home2", "Home3"});
    player.Tap("HeaderBack");
    player.Until("TitleScene");
    EXPECT_EQ(server.Count("card/save"), 0);
}

}

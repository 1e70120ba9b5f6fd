/*
 * Checks the ranking's paging, marks, counts and family settings as plain functions, then the row
 * cell that shows them. A cell is refilled through SetUp as pages turn, so several tests fill the
 * same cell twice and look for leftovers of the player before. The last fixture serves avatar
 * pictures from a local server, so that a picture can arrive after its row has been given to
 * somebody else.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Ranking/RankingCell.h"
#include "App/CommonUI/Ranking/RankingRules.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Core/SceneObject.h"
#include "Platform/Desktop/Desktop.h"
#include "Support/TestServer.h"
#include "Support/ThemeTest.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"

using namespace App;
using namespace App::CommonUI::Ranking;
namespace Api = App::Common::Api;

namespace
{

// Even an empty ranking has one page, and rows beyond 500 add none. Pages count from one and rows
// from zero, so row 49 of page 3 is 2 * 100 + 49 = 249.
TEST(RankingPages, TheRowsFillAtMostFivePagesOfAHundred)
{
    const struct
    {
        std::size_t rows;
        int pages;
    } cases[] = {{0, 1}, {1, 1}, {100, 1}, {101, 2}, {230, 3}, {250, 3}, {500, 5}, {501, 5}, {2000, 5}};
    for (const auto& each : cases)
        EXPECT_EQ(PageCount(each.rows), each.pages) << each.rows;
    EXPECT_EQ(RowIndex(1, 0), 0u);
    EXPECT_EQ(RowIndex(3, 49), 249u);
}

// A rank of zero or below means unranked and gets no mark at all, neither crown nor number.
TEST(RankingRows, OnlyTheFirstThreeWearACrownAndOnlyTheRestANumber)
{
    const struct
    {
        int rank;
        RankMark mark;
    } cases[] = {{-1, RankMark::None}, {0, RankMark::None},  {1, RankMark::First},  {2, RankMark::Second},
                 {3, RankMark::Third}, {4, RankMark::Other}, {500, RankMark::Other}};
    for (const auto& each : cases)
        EXPECT_EQ(RankMarkOf(each.rank), each.mark) << each.rank;
}

// The division drops the remainder towards zero, so -15 in units of 10 shows -1 and not -2. A unit
// of zero must give zero without dividing.
TEST(RankingRows, ACountIsShownInWholeUnitsAndWithoutAUnitAsNothing)
{
    const struct
    {
        std::int64_t count;
        int unit;
        std::int64_t shown;
    } cases[] = {{12345, 1, 12345}, {12345, 10, 1234}, {9, 10, 0}, {-15, 10, -1}, {12345, 0, 0}, {0, 5, 0}};
    for (const auto& each : cases)
        EXPECT_EQ(ShownCount(each.count, each.unit), each.shown) << each.count << " / " << each.unit;
}

// The party and collect families are opposites in all three settings, so a lookup that returned
// the wrong record would show here.
TEST(RankingFamilies, EachMemberHasItsOwnTextsAndBorderDialog)
{
    const auto& party = RankingFamilyOf(RankingFamily::PartyEvent);
    EXPECT_EQ(party.pageTextKey, "PARTY_EVENT_RANKING_PAGE_TEXT");
    EXPECT_TRUE(party.borderShowsCards);
    EXPECT_FALSE(party.waitsForAvatars);
    EXPECT_EQ(party.borderSize, ModalSize::Large);
    const auto& collect = RankingFamilyOf(RankingFamily::CollectEvent);
    EXPECT_FALSE(collect.borderShowsCards);
    EXPECT_TRUE(collect.waitsForAvatars);
    EXPECT_EQ(collect.borderSize, ModalSize::Middle);
    EXPECT_EQ(RankingFamilyOf(RankingFamily::CollectEventVote).borderTitleKey,
              "COLLECT_EVENT_RANKING_CHARA_DETAIL_BORDER_MODAL_TITLE");
    EXPECT_EQ(RankingFamilyOf(RankingFamily::ScenarioEvent).borderTitleKey,
              "SCENARIO_EVENT_RANKING_BORDER_MODAL_TITLE");
}

class RankingCells : public ThemeTest
{
protected:
    // The thumbnail loader is put up before a cell is made, so that it is there when SetUp asks
    // for an avatar.
    RankingCells() { Show(Node().With<Vestra::Avatar::Util::ThumbnailLoader>()); }

    Ref<RankingCell> MakeCell() { return Show(RankingCell::Make({}))->GetComponent<RankingCell>(); }
};

TEST_F(RankingCells, ARowShowsItsMarkNameAndFigure)
{
    const auto cell = MakeCell();
    cell->SetUp({.rank = 4, .nickname = "阿海", .value = 12345}, nullptr, nullptr);
    EXPECT_EQ(cell->nickName->GetText(), "阿海");
    // The mark's number is used directly as the switch's index, so the order of RankMark and that
    // of the switch's children have to change together.
    EXPECT_EQ(cell->crown->Index(), static_cast<int>(RankMark::Other));
    EXPECT_EQ(cell->rankingCount->GetText(), "4");
    EXPECT_EQ(cell->valueText->GetText(), "12,345");

    cell->SetUp({.rank = 2, .nickname = "小梅"}, nullptr, nullptr);
    EXPECT_EQ(cell->crown->Index(), static_cast<int>(RankMark::Second));
    // This row was given no friend code, so its avatar stays in the inactive colour.
    EXPECT_EQ(cell->avatar->GetColor(), RankingCell::InactiveColor);
}

TEST_F(RankingCells, ARefilledRowKeepsNoTitleOfThePlayerBefore)
{
    const auto cell = MakeCell();
    // An empty title master is not the same as a null one: with this one the frames show as empty,
    // with null they are hidden.
    const Api::TitleMst none;
    // The player before had a title at the second position.
    cell->setTitleFrameList[1]->Set(Texture::Create(4, 4), {}, SetTitleFrame::SetIconType::None, false, false);
    // Makes sure the frame really was filled; otherwise the check after the refill would pass
    // without proving anything.
    ASSERT_FALSE(cell->setTitleFrameList[1]->_emptyObject->IsActive());

    // Positions beyond the row's frames are the server's mistake, and are left out.
    cell->SetUp({.rank = 7, .titles = {{.position = 0, .title_cd = "title_1"}, {.position = 3, .title_cd = "title_2"}}},
                nullptr, &none);
    for (const Ref<SetTitleFrame>& frame : cell->setTitleFrameList)
    {
        EXPECT_TRUE(frame->Owner()->IsActive());
        EXPECT_TRUE(frame->_emptyObject->IsActive());
    }

    // Without a title master no frame shows at all.
    cell->SetUp({.rank = 7}, nullptr, nullptr);
    for (const Ref<SetTitleFrame>& frame : cell->setTitleFrameList)
        EXPECT_FALSE(frame->Owner()->IsActive());
}

TEST_F(RankingCells, AnEmptyFriendCodeCountsAsAnAvatarThatHasCome)
{
    const auto cell = MakeCell();
    // No picture will be fetched for an empty code, so the row must count as loaded at once, or
    // whoever waits for its avatar would wait for ever.
    cell->SetUp({.rank = 1, .friendSearchCode = ""}, nullptr, nullptr);
    EXPECT_TRUE(cell->IsAvatarLoaded());
    EXPECT_EQ(cell->avatar->GetColor(), RankingCell::InactiveColor);
}

/// Rows whose avatars come from a site of the test's own, after some frames.
class RankingCellsOnline : public RankingCells
{
protected:
    RankingCellsOnline()
    {
        Platform::Desktop::Install();
        // Avatar addresses are built from this site, so it has to point at the test server before
        // a cell is filled.
        Vestra::HTTPCommunication::WWWClientConf::InstallBindings().userdataSiteUrl = server.Url("/data/");
        // Transfers are finished at the beginning of a frame, so a picture arrives while the test
        // steps and not inside SetUp.
        frameWaits = runtime->On(Engine::Phase::Begin).Add(FinishTransfers);
        // The picture is 3 wide, and the test recognises it by that width.
        server.Serve("/data/avatar/thumbnail/A/RIVALA_s.png",
                     {.body = Engine::Bitmap(3, 2, Engine::Color::White()).EncodePng()});
    }

    // Counts just the requests below /data/, so that other traffic in the log does not disturb the
    // wait.
    int Downloads() const
    {
        return static_cast<int>(std::ranges::count_if(
            server.Log(), [](const TestServer::Received& received) { return received.path.starts_with("/data/"); }));
    }

    // Members are destroyed in reverse order, so the frame hook goes before the server it depends
    // on.
    TestServer server;
    Engine::Subscription frameWaits;
};

TEST_F(RankingCellsOnline, AnAvatarThatComesAfterThePageHasTurnedIsDropped)
{
    const auto cell = MakeCell();
    cell->SetUp({.rank = 1, .friendSearchCode = "RIVALA"}, nullptr, nullptr);
    // The page turns before the picture has come: the row now shows a player without one.
    cell->SetUp({.rank = 101, .friendSearchCode = ""}, nullptr, nullptr);
    // This proves that the server has received the request, not that the picture has come; the
    // steps that follow give it time to arrive.
    ASSERT_TRUE(StepUntil([&] { return Downloads() == 1; }));
    Step(3);
    EXPECT_EQ(cell->Row().rank, 101);
    EXPECT_EQ(cell->avatar->GetColor(), RankingCell::InactiveColor);
    // The avatar may have no texture or another one, as long as it is not the late picture.
    EXPECT_TRUE(!cell->avatar->GetTexture() || cell->avatar->GetTexture()->Width() != 3);

    // The same player again takes the picture, which the loader now holds.
    cell->SetUp({.rank = 1, .friendSearchCode = "RIVALA"}, nullptr, nullptr);
    // No frame passes between SetUp and this check, so the picture must come from the loader's
    // store and not from a second download.
    EXPECT_EQ(cell->avatar->GetColor(), RankingCell::ActiveColor);
    EXPECT_EQ(cell->avatar->GetTexture()->Width(), 3);
}

}

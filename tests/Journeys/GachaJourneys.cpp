/*
 * Plays the gacha from its top page through payment, animation and result, and also the line-up,
 * the rates and the offers that follow a draw. Tests tap their way through the scenes, then
 * compare the last gacha/exec request, the saved player and the controllers found on screen. The
 * draw itself travels in the Arrival service, which ArrivedDraw reads once a result is there.
 * GachaTop holds the shared ways in: OpenTop logs in and opens a page, and the other helpers go on
 * from there to a line-up, a held result or the synthesis report. GachaSetOffer builds on it for a
 * player left with few gems, and GachaTutorial starts from a new player.
 */
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Models/Gacha.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/Gacha/GachaPickupCell.h"
#include "App/GachaAnimation/GachaAnimationController.h"
#include "App/GachaItemList/GachaItemListController.h"
#include "App/GachaResult/GachaResultController.h"
#include "App/GachaResult/GachaResultPanels.h"
#include "App/GachaResult/GachaSynthesisResultModalController.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/GachaResult.h"
#include "App/Shop/StorePurchase/StorePurchaseVariants.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/ScrollRect.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/SetOffers.h"
#include "tools/playtest/View.h"

using namespace App;
using namespace Playtest;
namespace Name = SceneConst::Name;

namespace
{

using Animation = GachaAnimation::GachaAnimationController;

// Follows decideData without a check, so it may be called only after a draw has arrived. The
// reference leads into the draw held there, so it should be read before another one takes its
// place.
const Common::Models::Gacha& ArrivedDraw()
{
    return *Service<Navigation::GachaResult::Arrival>().decideData;
}

void UntilTheAnimationWaits(Player& player, Animation::PlayStatus status)
{
    // Polls, since the controller is found only once the animation scene is up, and it reports the
    // wanted status only when it has come to that stop.
    player.Until("the animation waits", [&] {
        const auto animation = player.Find<Animation>();
        return animation && animation->Status() == status;
    });
}

/// Draws ten from the top and closes what the result opens over the presents.
void DrawTenPastTheReport(Player& player)
{
    player.Tap("TenDraw");
    player.Tap("Right/Positive");
    player.Until(Name::GachaAnimationScene);
    UntilGachaResult(player);
    player.Settle();
    // How many dialogs lie over the presents depends on the draw, so this closes them for as long
    // as one can be closed, none included. Settling after each tap lets the next dialog come up
    // before the loop looks again.
    while (player.CanTap("Close"))
    {
        player.Tap("Close");
        player.Settle();
    }
}

// Stands on NewPlayerJourney, because the tutorial is met on the way in from the title.
class GachaTutorial : public NewPlayerJourney
{
};

TEST_F(GachaTutorial, ANewPlayerDrawsTheTutorialGachaAndTheServerMovesOn)
{
    UntilTitle(player);
    // Puts the player just past the choice of a partner, with a nickname, so the earlier steps
    // need not be played. The edit changes the server alone; the restart below makes the client
    // take up the tutorial from there.
    server.Edit([](Sandbox::Call& call) {
        call.player.tutorialId = Sandbox::Tutorial::PartnerChosen;
        call.player.nickname = "小晴";
    });
    player.Restart();
    UntilDownloaded(player);
    player.Tap("Next");
    player.Until(Name::GachaScene);

    // The character explains, then offers the help page; the player goes straight to the draw.
    player.Tap("Center/Positive");
    player.Tap("Left/Negative");
    player.Settle();
    // The tutorial shuts the other ways: the single draw, the notice and the next tab take no tap,
    // while the ten draw does.
    EXPECT_FALSE(player.CanTap("OneDraw"));
    EXPECT_FALSE(player.CanTap("Caution"));
    EXPECT_FALSE(player.CanTap("Tabs/1"));
    player.Tap("TenDraw");
    player.UntilText("這次不需要寶石。");
    player.Tap("Center/Positive");
    player.Until(Name::GachaAnimationScene);

    EXPECT_EQ(server.Last("gacha/exec")["gacha_cd"], "gacha_tutorial");
    EXPECT_EQ(server.Last("gacha/exec")["draw_type"], "ten");
    // The step has moved on while the animation is still to play, so progress does not hang on
    // watching it to the end.
    EXPECT_EQ(server.Saved().tutorialId, Sandbox::Tutorial::GachaEnd);

    // The animation stops for a tap twice, at the castle and at the displayed card. Each tap waits
    // for its own stop, so that it is not spent on an earlier one.
    UntilTheAnimationWaits(player, Animation::PlayStatus::CastleWait);
    player.Tap("TapArea");
    UntilTheAnimationWaits(player, Animation::PlayStatus::CardDisplayWait);
    player.Tap("TapArea");
    UntilGachaResult(player);
    EXPECT_EQ(ArrivedDraw().PresentList.size(), 10u);
    EXPECT_EQ(ArrivedDraw().GachaCode, "gacha_tutorial");

    // The partner's card was drawn again: its synthesis is explained first.
    while (!player.CanTap("Next"))
    {
        // Some of these dialogs have a Close and others a single button in the middle; taking
        // whichever is there gets the loop through all of them to Next.
        player.Tap(player.CanTap("Close") ? "Close" : "Center/Positive");
        player.Settle();
    }
    // Its only way on is to the decks.
    for (const char* control : {"Present", "Card", "OneDraw", "TenDraw", "HeaderBack"})
        EXPECT_FALSE(player.CanTap(control)) << control;
    player.Tap("Next");
    player.Until(Name::DeckOrganizeEditScene);
    player.Settle();
}

class GachaTop : public Journey
{
protected:
    void OpenTop(int tabIndex = 0)
    {
        // The login comes first, so a test that wants other gems, gold or counts edits the server
        // before calling this.
        player.LogIn();
        Navigation::Gacha::ChangeScene({.tabIndex = tabIndex});
        player.Until(Name::GachaScene);
        player.Settle();
    }

    /// The line-up of the first gacha of that page, from the top as a player comes to it.
    Ref<GachaItemList::GachaItemListController> OpenLineup(int tabIndex = 0)
    {
        OpenTop(tabIndex);
        player.Tap("Lineup");
        player.Until(Name::GachaItemListScene);
        player.Settle();
        return player.Find<GachaItemList::GachaItemListController>();
    }

    /// Ten draws of the gacha that holds its result for a redraw, on to that result.
    void DrawTenHeld()
    {
        player.LogIn();
        // Without a held draw the page offers a new one, and the result that follows is the test's
        // own.
        server.Edit([](Sandbox::Call& call) { call.player.heldDraw.clear(); });
        // The first page by itself draws from gacha_1, so the code is needed to reach gacha_2 on
        // the same page.
        Navigation::Gacha::ChangeScene({.tabIndex = 0, .gachaCode = "gacha_2"});
        player.Until(Name::GachaScene);
        player.Settle();
        player.Tap("TenDraw");
        player.Tap("Right/Positive");
        player.Until(Name::GachaAnimationScene);
        UntilGachaResult(player);
        player.Settle();
    }

    /// Ten draws from the top, on to the report of the cards that were drawn again.
    void DrawTenToTheSynthesisReport()
    {
        OpenTop();
        player.Tap("TenDraw");
        player.Tap("Right/Positive");
        player.Until(Name::GachaAnimationScene);
        UntilGachaResult(player);
        // Stops with the report still open; the caller closes it or reads it.
        player.UntilText("自動合成結果");
    }
};

TEST_F(GachaTop, MixedGemsPayForATenDrawAndTheAnimationCanBeSkipped)
{
    server.Edit([](Sandbox::Call& call) {
        call.player.freeGems = 100;
        call.player.paidGems = 500;
    });
    OpenTop();
    player.Tap("TenDraw");
    player.UntilText("要使用寶石抽10次嗎？");
    EXPECT_TRUE(player.Sees("交易須知"));
    player.Tap("Right/Positive");
    player.Until(Name::GachaAnimationScene);
    EXPECT_EQ(server.Last("gacha/exec")["price_type"], "point");
    // Free gems go first: the ten draw costs 450, so the 100 free ones are used up and the other
    // 350 come from the 500 paid ones, which leaves 150.
    EXPECT_EQ(server.Saved().freeGems, 0);
    EXPECT_EQ(server.Saved().paidGems, 150);

    UntilTheAnimationWaits(player, Animation::PlayStatus::CastleWait);
    player.Tap("Skip");
    // Skipping before the cards are laid out never passes over one: the first opens.
    UntilTheAnimationWaits(player, Animation::PlayStatus::CardWait);
    EXPECT_EQ(player.Find<Animation>()->SelectIndex(), 0);
    // During the animation, Back does not leave the scene but goes on to the next card, from index
    // 0 to 1.
    player.Back();
    UntilTheAnimationWaits(player, Animation::PlayStatus::CardWait);
    EXPECT_EQ(player.Find<Animation>()->SelectIndex(), 1);
    UntilGachaResult(player);
    EXPECT_EQ(ArrivedDraw().PresentList.size(), 10u);
}

TEST_F(GachaTop, TenTicketsPayForTenDraws)
{
    OpenTop();
    player.Tap("OneDraw");
    player.UntilText("選擇支付方式");
    player.Settle();
    EXPECT_EQ(std::ranges::count(View::Texts(), "持有數"), 3) << "the gem row, which counts nothing, has no count";
    player.Tap("Ticket_medal/Use");
    player.UntilText("抽10次時會一次使用10張。");
    player.Tap("Right/Positive");
    player.Until(Name::GachaAnimationScene);
    // The choice was opened by the button for one draw, yet the medals are spent ten at a time, so
    // the request asks for ten.
    EXPECT_EQ(server.Last("gacha/exec")["draw_type"], "ten");
    EXPECT_EQ(server.Last("gacha/exec")["price_type"], "medal");
    // Ten medals are gone and two remain, so the player began with twelve.
    EXPECT_EQ(Sandbox::Peek(server.Saved().items, "gacha_common_medal_001_001"), 2);
}

TEST_F(GachaTop, ADecideTicketDrawsTheWardrobesRarestOutfits)
{
    OpenTop(1);
    player.Tap("OneDraw");
    player.UntilText("選擇支付方式");
    player.Tap("Ticket_5over/Use");
    player.Tap("Right/Positive");
    player.Until(Name::GachaAnimationScene);
    // The second page, index 1, belongs to the wardrobe's gacha.
    EXPECT_EQ(server.Last("gacha/exec")["gacha_cd"], "gacha_avatar");
    EXPECT_EQ(server.Last("gacha/exec")["price_type"], "5over");
    const std::vector<Sandbox::Avatar> closet = server.Saved().avatars;
    // Exactly one: the outfit must have reached the closet, and not twice.
    EXPECT_EQ(std::ranges::count(closet, "avatar_lantern", &Sandbox::Avatar::code), 1);
}

TEST_F(GachaTop, ADecideTicketCannotPayForAGuaranteedDraw)
{
    // Twenty-nine draws are on the count of gacha_1, so the next one, the thirtieth, is the
    // guaranteed draw.
    server.Edit([](Sandbox::Call& call) { call.player.counts["gacha/gacha_1/exec"] = 29; });
    OpenTop();
    player.Tap("OneDraw");
    player.UntilText("選擇支付方式");
    player.Settle();
    EXPECT_TRUE(player.Sees("下一次必定獲得高稀有度，確定券這次不能使用。"));
    EXPECT_FALSE(player.CanTap("Ticket_5over/Use"));
    // The bar is on the decide ticket alone; medals can still pay for the guaranteed draw.
    EXPECT_TRUE(player.CanTap("Ticket_medal/Use"));
}

TEST_F(GachaTop, ShortGemsLeadToTheShopAndShortGoldToTheMiniGame)
{
    server.Edit([](Sandbox::Call& call) {
        call.player.freeGems = 10;
        call.player.paidGems = 5;
        call.player.gold = 40;
    });
    OpenTop();
    player.Tap("TenDraw");
    // Ten draws cost 450 gems, and 10 free with 5 paid make 15, so 435 are missing.
    player.UntilText("寶石還差435顆。");
    EXPECT_TRUE(player.Sees("前往商店"));
    player.Tap("Left/Negative");
    player.Settle();

    player.Tap("Tabs/2");
    player.Settle();
    player.Tap("OneDraw");
    // One draw costs 1,000 gold and the player has 40, so 960 are missing.
    player.UntilText("金幣還差960枚。");
    EXPECT_TRUE(player.Sees("前往小遊戲"));
    // Both shortages are told before any draw is requested.
    EXPECT_EQ(server.Count("gacha/exec"), 0);
}

TEST_F(GachaTop, TheCoinPagesFreeDrawNeedsNoGold)
{
    // With no gold at all, the draw below can go through only if it is really free.
    server.Edit([](Sandbox::Call& call) { call.player.gold = 0; });
    OpenTop(2);
    player.Tap("OneDayDraw");
    player.UntilText("今天可以免費抽1次。要抽嗎？");
    player.Tap("Right/Positive");
    player.Until(Name::GachaAnimationScene);
    // The free draw has a price type of its own and is a single draw.
    EXPECT_EQ(server.Last("gacha/exec")["price_type"], "free");
    EXPECT_EQ(server.Last("gacha/exec")["draw_type"], "one");
}

TEST_F(GachaTop, AfterAGoldDrawTheFreeDrawLeftTodayReadsItsPrice)
{
    OpenTop(2);
    EXPECT_TRUE(player.Sees("免費"));
    // Paid with gold, so today's free draw is still there when the result comes up.
    player.Tap("TenDraw");
    player.Tap("Right/Positive");
    player.Until(Name::GachaAnimationScene);
    UntilGachaResult(player);
    player.Settle();
    // The draw again menu prices the free draw as the gacha lists it.
    EXPECT_TRUE(player.Sees("×0"));
    // The ten draw keeps its full price beside the free one.
    EXPECT_TRUE(player.Sees("×10,000"));
}

TEST_F(GachaTop, EachPageShowsThePricesOfItsOwnGacha)
{
    OpenTop();
    EXPECT_TRUE(player.Sees("×450"));
    EXPECT_TRUE(player.Sees("必定獲得★5的累計次數"));
    player.Tap("Tabs/1");
    player.Settle();
    EXPECT_TRUE(player.Sees("×300"));
    // What must be gone counts as much as what must be there: a page that kept texts from the tab
    // before would show both prices.
    EXPECT_FALSE(player.Sees("×450"));
    EXPECT_FALSE(player.Sees("必定獲得★5的累計次數"));
    player.Tap("Tabs/2");
    player.Settle();
    EXPECT_TRUE(player.Sees("×10,000"));
    EXPECT_TRUE(player.Sees("25,000"));
}

TEST_F(GachaTop, AvatarItemsShowAsAvatarsAndOpenTheirDetail)
{
    OpenTop(1);
    player.Tap("TenDraw");
    player.Tap("Right/Positive");
    player.Until(Name::GachaAnimationScene);
    UntilGachaResult(player);
    player.Settle();
    // Reports may lie over the presents; they are closed one by one until a cell takes a tap, and
    // if none opened the loop does nothing.
    while (!player.CanTap("ResultCell"))
    {
        player.Tap("Close");
        player.Settle();
    }
    player.Tap("ResultCell");
    player.UntilText("服飾詳情");
    EXPECT_TRUE(player.Sees("魅力"));
}

TEST_F(GachaTop, ACardsDetailShowsTheRunningCollectEventsItemBesideItsBonus)
{
    // The draw that completes the guarantee gives one of the rarest cards, which have a bonus in the collect event.
    server.Edit([](Sandbox::Call& call) { call.player.counts["gacha/gacha_1/exec"] = 29; });
    OpenTop();
    DrawTenPastTheReport(player);
    const auto& draw = ArrivedDraw();
    // Looks for the first present of rarity 5. The guarantee set up above makes sure that the ten
    // hold one.
    const auto rare = std::ranges::find(draw.PresentList, 5, &Api::GachaExec::PresentInfo::rarity);
    ASSERT_NE(rare, draw.PresentList.end());
    const auto index = rare - draw.PresentList.begin();
    // The first cell goes by its bare name and the others carry their index: a present at place 3
    // is ResultCell[3].
    player.Tap(index == 0 ? std::string("ResultCell") : fmt::format("ResultCell[{}]", index));
    player.UntilText("卡片詳情");
    const auto contents = player.FindShown<CommonUI::ItemDetail::ItemDetailModalContent>();
    ASSERT_FALSE(contents.empty());
    EXPECT_TRUE(contents.back()->collectItemThumbnail->Owner()->IsActiveInHierarchy());
    // An active image may still be blank, so the picture itself has to be there too.
    EXPECT_NE(contents.back()->collectItemThumbnail->GetTexture(), nullptr);
}

TEST_F(GachaTop, TheNoticeNamesTheGoldOfEachRarity)
{
    OpenTop();
    player.Tap("Caution");
    player.UntilText("轉蛋說明");
    for (const char* line : {"★2", "金幣 200枚", "★5", "金幣 500枚"})
        EXPECT_TRUE(player.Sees(line)) << line;
}

TEST_F(GachaTop, DuplicatesAreSynthesisedAndTheResultDrawsAgain)
{
    // Gives the player every card in the master, so whatever cards the draw brings are duplicates
    // and the synthesis report is sure to open.
    server.Edit([](Sandbox::Call& call) {
        for (const Sandbox::Row card : call.masters.Table("card").List("card_mst_list"))
            call.player.cards[card.Text("card_cd")] = Sandbox::Card{.at = call.now};
    });
    DrawTenToTheSynthesisReport();
    player.Tap("Close");
    player.Settle();
    EXPECT_TRUE(player.Sees("魅力提升"));

    player.Tap("TenDraw");
    player.UntilText("要使用寶石抽10次嗎？");
    player.Tap("Right/Positive");
    player.Until(Name::GachaAnimationScene);
    // The first draw from the top and the second from the result, without a return to the gacha
    // page.
    EXPECT_EQ(server.Count("gacha/exec"), 2);
    EXPECT_EQ(server.Last("gacha/exec")["gacha_cd"], "gacha_1");
}

TEST_F(GachaTop, TheSynthesisReportListsFromTheTopOfItsDialog)
{
    // The veteran's ten draws raise five cards: a list far shorter than the dialog.
    DrawTenToTheSynthesisReport();
    // The report's text can be on screen before the dialog has come to rest, so this settles
    // before the bounds are measured.
    player.Settle();
    const auto reports = player.FindShown<GachaResult::GachaSynthesisResultModalContent>();
    ASSERT_EQ(reports.size(), 1U);
    const Rect column = reports.front()->Owner()->WorldBounds();
    const Rect charm = reports.front()->CharmUpNotificationObject->WorldBounds();
    // World y grows upwards, so Max().y is the upper edge. The gap above the first line must be
    // under a tenth of the column: in one 600 high the line has to begin within 60 of the top,
    // which a list centred in the dialog would miss.
    EXPECT_LT(column.Max().y - charm.Max().y, column.height / 10);
}

TEST_F(GachaTop, AHeldResultIsRedrawnAndDecided)
{
    DrawTenHeld();
    EXPECT_EQ(player.Find<GachaResult::GachaResultController>()->CurrentMode(),
              GachaResult::GachaResultController::Mode::Held);
    // The server keeps the ten presents aside as held until the player decides.
    EXPECT_EQ(server.Saved().heldDraw.size(), 10u);
    EXPECT_TRUE(player.Sees("還可以重抽3次。"));
    // Each panel has its line; the one of the panel shown is what the player reads.
    const auto result = player.Find<GachaResult::GachaResultController>();
    for (const Ref<CommonText>& line : {result->_redrawOneText, result->_redrawTenText})
        EXPECT_TRUE(line->Owner()->IsActive());
    // A copy, so it keeps the first ten when the redraw puts others into the saved player.
    const auto firstDraw = server.Saved().heldDraw;

    player.Tap("Redraw");
    player.UntilText("要放棄這次的結果，重新抽一次嗎？");
    player.Tap("Right/Positive");
    player.Until(Name::GachaAnimationScene);
    UntilGachaResult(player);
    player.Settle();
    // One of the three redraws is spent, which leaves two.
    EXPECT_TRUE(player.Sees("還可以重抽2次。"));
    EXPECT_NE(server.Saved().heldDraw, firstDraw);

    player.Tap("Decide");
    player.UntilText("要以這次的結果為準嗎？");
    player.Tap("Right/Positive");
    // The result scene shows before and after the decision, so its name tells nothing. The change
    // of mode from Held to Normal does, and the wait for input makes sure that the screen can be
    // used again.
    player.Until("the result is final", [&] {
        const auto result = player.Find<GachaResult::GachaResultController>();
        return result && View::TakesInput() &&
               result->CurrentMode() == GachaResult::GachaResultController::Mode::Normal;
    });
    // Once decided, nothing is held any more.
    EXPECT_TRUE(server.Saved().heldDraw.empty());
    EXPECT_EQ(server.Count("gacha/decide"), 1);
}

TEST_F(GachaTop, APresentThatTheMasterLacksIsLoggedAndLeftOutOfTheResult)
{
    DrawTenHeld();

    // The same draw, told by masters that have lost its first present.
    auto draw = std::make_shared<Common::Models::Gacha>(ArrivedDraw());
    // The copied draw still points to the masters of the one on screen, so they are copied as well
    // before a present is taken out. Otherwise the result now showing would lose it too.
    auto masters = std::make_shared<Common::Models::Gacha::Masters>(*draw->masters);
    const std::string lost = draw->PresentList.front().hit_present_cd;
    std::erase_if(masters->PresentMaster.present_mst_list,
                  [&](const auto& present) { return present.present_cd == lost; });
    draw->masters = masters;
    // Remembered so that the wait below can tell the new result from this one: both are
    // controllers of the same type in the same scene.
    const auto first = player.Find<GachaResult::GachaResultController>();
    Navigation::GachaResult::ChangeScene(draw);
    player.Until("the result is back", [&] {
        const auto result = player.Find<GachaResult::GachaResultController>();
        // The cells are read further down, so this also waits until the ten have loaded.
        return result && result != first && View::TakesInput() && result->_tenItemController->IsLoaded;
    });
    player.Settle();
    const auto result = player.Find<GachaResult::GachaResultController>();
    // The lost code can come up more than once among the ten, so every place that holds it is
    // checked, not just the first.
    for (std::size_t i = 0; i < draw->PresentList.size(); ++i)
        if (draw->PresentList[i].hit_present_cd == lost)
            EXPECT_FALSE(result->_tenItemController->Cell(i)->Owner()->IsActive()) << i;
    // The present is not dropped in silence: the log names its code.
    EXPECT_THAT(player.LogLines(),
                testing::Contains(testing::HasSubstr(lost + " of the draw is not in the present master")));
}

/// A draw that leaves too few gems for another ten: the server promotes a set, which the result offers.
TEST_F(GachaTop, AHeldResultWithNoRedrawLeftCanOnlyBeDecided)
{
    DrawTenHeld();

    // The redraws are spent elsewhere; the result comes back with none left.
    server.Edit([](Sandbox::Call& call) { call.player.heldRedraws = 3; });
    // The edit reaches the server alone, so the same draw is shown once more to bring the new
    // count on screen. heldRedraws counts the redraws already used: 3 of 3 leave 0.
    Navigation::GachaResult::ChangeScene(Service<Navigation::GachaResult::Arrival>().decideData);
    player.Until("the result is back", [&] {
        const auto result = player.Find<GachaResult::GachaResultController>();
        return result && View::TakesInput() && player.Sees("已經不能再重抽了。");
    });
    player.Settle();
    EXPECT_TRUE(player.Sees("剩餘重抽次數：0"));
    EXPECT_FALSE(player.CanTap("Redraw"));
    player.Tap("Decide");
    player.UntilText("要以這次的結果為準嗎？");
    player.Tap("Right/Positive");
    player.Until("the result is final", [&] {
        const auto result = player.Find<GachaResult::GachaResultController>();
        return result && View::TakesInput() &&
               result->CurrentMode() == GachaResult::GachaResultController::Mode::Normal;
    });
    // Still the first draw alone; the decision went out without another one.
    EXPECT_EQ(server.Count("gacha/exec"), 1);
    EXPECT_EQ(server.Count("gacha/decide"), 1);
}

// For the player whose gems run low: the draw has the server promote a set, which opens over the
// result.
class GachaSetOffer : public GachaTop
{
protected:
    static constexpr char OfferTitle[] = "潮聲轉蛋禮包";

    void DrawDownToTheOffer()
    {
        // 600 gems less the 450 of a ten draw leave 150, too few for another ten, and that is what
        // brings the offer.
        server.Edit([](Sandbox::Call& call) {
            call.player.freeGems = 100;
            call.player.paidGems = 500;
        });
        // The synthesis report of the veteran's cards drawn again comes first.
        DrawTenToTheSynthesisReport();
        // The offer waits behind the report and comes up once that is closed.
        player.Tap("Close");
        player.UntilText(OfferTitle);
    }

    // The server's own tally of this set, so it tells what was granted and not just what the
    // screen says.
    std::int64_t Bought() { return Sandbox::Peek(server.Saved().counts, "bought/SIC_DRAW_1"); }
};

TEST_F(GachaSetOffer, ASetPromotedAfterADrawIsBoughtThroughTheStore)
{
    using App::Shop::StorePurchase::SetPreferenceKey;
    DrawDownToTheOffer();
    player.Tap("Right/Positive");
    player.UntilControl(SetOffers::Confirm);
    // Goes out when the offer is accepted, before the store's confirmation is tapped. It ties the
    // store's product to the promoted set by the condition's id and the item's code.
    const JsonObject preBuy = server.Last("shop/prebuypoint");
    EXPECT_EQ(preBuy.at("billing_product_cd"), "draw_120");
    EXPECT_EQ(preBuy.at("user_shop_condition_id"), 7);
    EXPECT_EQ(preBuy.at("shop_item_cd"), "SIC_DRAW_1");
    // Kept until the grant, for a purchase that the store hands over late.
    EXPECT_EQ(Resolve<Preferences>().GetInt(SetPreferenceKey::UserShopConditionId), 7);
    EXPECT_EQ(Resolve<Preferences>().GetString(SetPreferenceKey::ShopItemCd), "SIC_DRAW_1");

    player.Tap(SetOffers::Confirm);
    player.UntilText("購買完成");
    // The purchase ran through in one go, so it is not reported as a recovered one.
    EXPECT_EQ(server.Last("shop/buypoint").at("is_recovery"), 0);
    EXPECT_EQ(Bought(), 1);
    // The note is cleared with the grant, so it cannot be taken for part of a later purchase.
    EXPECT_FALSE(Resolve<Preferences>().HasKey(SetPreferenceKey::UserShopConditionId));

    // The finish dialog ends the queue, and the result is the player's again.
    player.Tap("Center/Positive");
    player.Settle();
    EXPECT_EQ(View::Scene(), Name::GachaResultScene);
    EXPECT_TRUE(player.Find<GachaResult::GachaResultController>()->OfferQueue().IsFinish());
    EXPECT_TRUE(player.CanTap("TenDraw"));
}

TEST_F(GachaSetOffer, ADeclinedOfferGivesTheResultBack)
{
    DrawDownToTheOffer();
    player.Tap("Left/Negative");
    player.Settle();
    EXPECT_FALSE(player.Sees(OfferTitle));
    // Declining ends the offer before anything is asked of the shop.
    EXPECT_EQ(server.Count("shop/prebuypoint"), 0);
    EXPECT_TRUE(player.CanTap("TenDraw"));
}

TEST_F(GachaSetOffer, APlayerWithGemsToSpareIsOfferedNothing)
{
    // Unlike the tests above, this one leaves the sandbox's gems as they are, and enough remain
    // after the draw for another ten.
    OpenTop();
    DrawTenPastTheReport(player);
    EXPECT_FALSE(player.Sees(OfferTitle));
    EXPECT_TRUE(player.CanTap("TenDraw"));
}

TEST_F(GachaTop, TheLineupShowsTheFeaturedCardsAndEveryPresentWithItsRates)
{
    OpenLineup();
    // The three featured cards first, then the presents by rarity, the featured ones marked, each card credited with
    // the voice of its own man.
    std::set<std::string> credits;
    // A set drops the repeats, so each voice counts once however many cards have it. It also sorts
    // the texts, and the expected list below is written in that order.
    std::ranges::copy_if(View::Texts(), std::inserter(credits, credits.end()),
                         [](const std::string& text) { return text.starts_with("配音："); });
    EXPECT_THAT(credits,
                testing::ElementsAre("配音：合成語音（低沉溫和）", "配音：合成語音（低緩）", "配音：合成語音（柔和）"));
    EXPECT_TRUE(player.Sees("主打卡片"));

    // Opened twice, because a dialog that added its panels anew each time would pass the first
    // round and show each of them twice in the second.
    for (int opening = 0; opening < 2; ++opening)
    {
        player.Tap("Rates");
        player.UntilText("提供機率");
        // The normal draw and the two draws that decide tickets pay for, each once.
        for (const char* panel : {"一般抽獎的機率", "★4以上確定券的機率", "★5確定券的機率"})
            EXPECT_EQ(std::ranges::count(View::Texts(), panel), 1) << panel;
        player.Tap("Close");
        player.Settle();
    }

    player.Tap("HeaderBack");
    player.Until(Name::GachaScene);
    player.Settle();
    EXPECT_TRUE(player.Sees("×450"));
}

// A draw of a thousand presents costs little more than their records: each rarity's grid makes cells only for its rows
// in view, each loading its own picture, and the last present, scrolled to, shows its picture and opens as itself.
TEST_F(GachaTop, AThousandPresentLineupMakesOnlyTheRowsThatShow)
{
    // The line-up must be grown on the server before the scene opens and asks for it.
    ASSERT_TRUE(server.World().GrowLineup("gacha_1", 1'000));
    const auto scene = OpenLineup();
    // Listed in the order in which the groups stand on the screen; the search for the last present
    // below goes through them from the back and depends on it.
    const std::array grids{scene->_ssrContent, scene->_srContent, scene->_rContent, scene->_nContent,
                           scene->_itemContent};
    std::size_t entries = 0;
    for (const auto& grid : grids)
        entries += grid->Data().size();
    // These are entries of data, not cells; the point of the test is how far apart the two numbers
    // are.
    EXPECT_GE(entries, 900u);

    const auto& scroll = *scene->Owner()->GetComponentInChildren<Engine::ScrollRect>();
    const float cellHeight = grids[0]->cells.at(0)->Owner()->Size().y;
    // A view that is not in line with the rows cuts one at each end, hence the extra row. With a
    // view 1000 high and cells of 150, 6.67 is rounded up to 7, and one more makes 8.
    const auto rowsInView = static_cast<std::size_t>(std::ceil(scroll.View()->Size().y / cellHeight)) + 1;
    const auto expectOnlyTheRowsInView = [&] {
        std::size_t shown = 0;
        for (const auto& grid : grids)
        {
            // Its rows that may touch the view, and a spare above and below.
            EXPECT_LE(grid->cells.size(), 5 * (rowsInView + 2));
            for (const auto& cell : grid->ShownCells())
            {
                ++shown;
                // Cells are used again for other presents, so the entry is looked up by the cell's
                // present index, and name and picture are held against that entry.
                const GachaItemList::GachaItemInfo& info = *grid->Data().at(cell->DataIndex()).info;
                EXPECT_EQ(cell->Status().itemSpriteName, info.SpriteName);
                EXPECT_TRUE(cell->IsLoaded()) << info.PresentCd;
                const auto& picture = cell->_thumbnailImage->GetTexture();
                EXPECT_TRUE(picture && picture->name.find(info.SpriteName) != std::string::npos) << info.PresentCd;
            }
        }
        // The groups share one view, so together they get its rows once, plus two spare rows each.
        // With 8 rows in view that is 5 × (8 + 10) = 90 cells, far below five groups at their own
        // limit of 50.
        EXPECT_LE(shown, 5 * (rowsInView + 2 * grids.size()));
    };
    expectOnlyTheRowsInView();

    // The last present is in the last group that is shown and has entries; groups after it may be
    // empty. The count of entries above makes sure that one is found.
    const auto lastGrid = std::ranges::find_if(grids | std::views::reverse, [](const auto& grid) {
        return grid->Owner()->IsActive() && !grid->Data().empty();
    });
    const auto& lastEntries = (*lastGrid)->Data();
    // Gives nothing until the last entry has a cell in view, which is what ends the scrolling
    // below.
    const auto lastCell = [&]() -> Ref<GachaItemList::GachaItemThumbnailController> {
        for (const auto& cell : (*lastGrid)->ShownCells())
            if (cell->DataIndex() == std::ssize(lastEntries) - 1)
                return cell;
        return {};
    };
    // Each group's first row too, whose cell was made, and parked, before the group came into view.
    for (int fling = 0; fling < 60 && !lastCell(); ++fling)
    {
        player.Drag({375, 1100}, {375, 300});
        player.Settle();
        // A picture not on disk yet is fetched.
        player.Until("the pictures of the rows in view", [&] {
            return std::ranges::all_of(grids, &GachaItemList::GachaItemGridView::AreShownCellsLoaded);
        });
        // Checked after every fling and not just at the end, as a wrong cell may show only
        // halfway.
        expectOnlyTheRowsInView();
    }
    ASSERT_TRUE(lastCell());

    const Ref<SceneObject> last = lastCell()->Owner();
    // Kept in a variable, since the iterator found below points into it. The control is found by
    // its object, because cells share their names.
    const auto controls = View::Controls();
    const auto control = std::ranges::find(controls, last, &Control::object);
    ASSERT_NE(control, controls.end());
    player.Tap(control->point);
    // The detail must be that of the last entry, which shows that a cell used again also opens the
    // present it now stands for.
    player.UntilText(lastEntries.back().info->DetailMessage);
    EXPECT_EQ(View::TopDialogKind(), "ItemDetailModalContent");
}

// A hostile server's thousands of featured cards cost little more than their records too: only the rows in view have
// cells, each showing its own card with a picture, and scrolling binds them anew.
TEST_F(GachaTop, ALineupOfThousandsOfFeaturedCardsMakesOnlyTheRowsThatShow)
{
    ASSERT_TRUE(server.World().GrowPickups("gacha_1", 2'000));
    const auto scene = OpenLineup();
    const auto& list = *scene->_pickupList;
    // All the records have arrived, so the small number of cells below is not due to a short list.
    ASSERT_EQ(list.Data().size(), 2'000u);
    const auto expectOnlyTheRowsInView = [&] {
        // The view shows four featured cards at most, with a spare above and below.
        EXPECT_LE(list.cells.size(), 4u + 3);
        for (const auto& cell : list.ShownCellsAs<GachaItemList::GachaPickupListCell>())
        {
            const auto& card = *list.Data().at(cell->DataIndex()).card;
            EXPECT_TRUE(cell->IsLoaded()) << cell->DataIndex();
            EXPECT_TRUE(cell->pickupCell->_cardImage->GetTexture()) << cell->DataIndex();
            // The name is held against the entry at the cell's index, so a cell that kept its
            // former card after scrolling would fail.
            EXPECT_EQ(cell->pickupCell->_cardNameText->GetText(), card.name);
        }
    };
    expectOnlyTheRowsInView();
    for (int fling = 0; fling < 5; ++fling)
    {
        player.Drag({375, 1100}, {375, 300});
        player.Settle();
        // A settled list may still be waiting for pictures, and the check below demands that they
        // are there.
        player.Until("the pictures of the featured cards in view", [&] { return list.AreShownCellsLoaded(); });
        expectOnlyTheRowsInView();
    }
}

TEST_F(GachaTop, TheCoinLineupHasOnlyTheNormalRatesAndItsItems)
{
    OpenLineup(2);
    EXPECT_FALSE(player.Sees("主打卡片"));
    EXPECT_TRUE(player.Sees("25,000"));
    player.Tap("Rates");
    player.UntilText("提供機率");
    EXPECT_TRUE(player.Sees("金幣轉蛋的機率"));
    // No decide ticket pays on this page, so the dialog must not carry over the ticket panels of
    // the other gacha.
    EXPECT_FALSE(player.Sees("★5確定券的機率"));
    EXPECT_FALSE(player.Sees("稀有度"));
}

// No screen opens it; the gallery pictures it, and this tells what it shows.
TEST_F(GachaTop, ThePickupDialogShowsEachFeaturedCardWithALineBetween)
{
    OpenTop();
    auto& api = Service<Common::Api::ApiRequestManager>();
    const auto cards = api.Get<Api::CardMst>();
    std::vector<Api::CardMst::Card> featured{*cards.GetByCardCd("card_1_5"), *cards.GetByCardCd("card_2_5")};
    // `featured` holds copies, so taking the messages away here leaves the master data as it is.
    featured[1].messages.clear();
    // With no screen to open it, the dialog is made and placed by the test, then filled and shown
    // by hand.
    const auto dialog = player.Place<Gacha::GachaPickupModalController>(Gacha::GachaPickupModalController::Make());
    // The names go to the cards by position: 甲 to the first, 乙 to the second.
    dialog->SetupContent(featured, {"甲", "乙"}, api.Get<Api::CardSkill>(), nullptr);
    dialog->Show();
    player.Settle();
    EXPECT_TRUE(player.Sees("配音：甲"));
    EXPECT_TRUE(player.Sees("配音：乙"));
    // The second card has no messages, so no voice to sample.
    EXPECT_EQ(std::ranges::count_if(View::Controls(),
                                    [](const Control& control) { return control.path.ends_with("PickupCellVoice"); }),
              1);
}

TEST_F(GachaTop, TheOpenedCardNamesItselfAndItsRarity)
{
    // Uses the ready-made sample of an opened card instead of playing a draw, so the card is a
    // known one.
    Playtest::AllSamples().at("GachaAnimationOpened").Show(player);
    EXPECT_TRUE(player.Sees("［刻在船底的字］程野"));
    const auto captions = player.FindShown<App::GachaAnimation::GachaAnimCardCaption>();
    ASSERT_EQ(captions.size(), 1u);
    // Counts the stars that are switched on and not the size of RarityStars, so stars that are
    // there but hidden do not count. This card has four.
    EXPECT_EQ(std::ranges::count_if(captions.front()->RarityStars, [](const auto& star) { return star->IsActive(); }),
              4);
}

}

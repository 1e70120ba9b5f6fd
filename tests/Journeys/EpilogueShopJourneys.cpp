/*
 * Follows a player through the shop that sells event epilogues: buying, being refused, reading the
 * free digest, and opening the shop when its event is over or a request fails. Small helpers open
 * the shop, reach a second ending and complete a purchase. The journeys set up the server's state
 * or its failures first, act through the player, then check both the screen and what the server
 * was sent or has saved. One price runs through the purchase tests: 30 gems.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/EventCarousel/EventCarouselController.h"
#include "App/EpilogueShop/ScenarioEventEpilogueShopController.h"
#include "App/Navigation/EpilogueShop.h"
#include "Engine/Scene/Scenes.h"
#include "Journeys/Journey.h"
#include "sandbox/Handlers/Events.h"
#include "tools/playtest/Reading.h"

namespace
{

namespace Name = App::SceneConst::Name;

constexpr char Shop[] = "ScenarioEventEpilogueShopScene";

/// The veteran has reached the end of 程野 (chara_1) only.
void OpenShop(Playtest::Player& player)
{
    // Returns only once the buy button shows, so it suits a player whose first epilogue is for
    // sale, not one who has already bought it.
    player.Open(Shop);
    player.UntilControl("BuyEpilogue");
}

// Changes the server's saved state, so call it before the shop is opened. Without it the second
// epilogue shows CanNotBuyEpilogue and no buy button.
void ReachSecondEnd(Playtest::LocalServer& server)
{
    server.Edit([](Sandbox::Call& call) {
        const auto event = call.masters.Table("event").Find("event_mst_list", "event_cd", "event_1");
        Sandbox::ReachEnd(call, Sandbox::ScenarioEvent, event, "chara_2");
    });
}

/// Buys the epilogue on show, and closes the completion.
void Buy(Playtest::Player& player)
{
    // Expects an epilogue on show that can be bought and enough gems for it. Each wait for a text
    // makes sure that the next tap meets the dialog it is meant for.
    player.Tap("BuyEpilogue");
    player.UntilText("購買後日談");
    player.Tap("Right/Positive");
    player.UntilText("購買完成");
    player.Tap("Left/Negative");
}

TEST_F(Journey, AnEpilogueWhoseEndWasReachedIsBoughtForGemsAndThenReadInTheCollection)
{
    // Taken before the purchase, so that the price can be checked as a difference.
    const std::int64_t gems = server.Saved().Gems();
    OpenShop(player);
    EXPECT_TRUE(player.Sees("程野的後日談"));
    EXPECT_TRUE(player.Sees("燈會結束後的船塢裡"));
    EXPECT_EQ(server.Last("event/epilogue/get")["event_cd"], "event_1");

    player.Tap("BuyEpilogue");
    player.UntilText("購買後日談");
    EXPECT_TRUE(player.Sees("金幣×3,000")) << "The set item is listed with its count.";
    player.Tap("Right/Positive");
    player.UntilText("購買完成");
    EXPECT_EQ(server.Last("shop/buyitem")["shop_item_cd"], "epilogue_event_1_1");
    EXPECT_EQ(server.Last("shop/buyitem")["buy_type"], 1);
    EXPECT_EQ(server.Saved().Gems(), gems - 30);
    EXPECT_TRUE(server.Saved().specialStories.contains("7_evep"));

    // Closing reloads the shop on the same epilogue, now sold out.
    player.Tap("Left/Negative");
    player.UntilControl("ReadEpilogue");
    EXPECT_FALSE(player.CanTap("BuyEpilogue"));
    // One request came from opening the shop and one from the reload after the purchase.
    EXPECT_EQ(server.Count("event/epilogue/get"), 2);
    player.Tap("ReadEpilogue");
    player.Until(Name::CollectionSavedStoryScene);
}

TEST_F(Journey, AnEpilogueWhoseEndIsNotReachedCannotBeBought)
{
    OpenShop(player);
    player.Tap("NextEpilogue");
    player.UntilControl("CanNotBuyEpilogue");
    EXPECT_TRUE(player.Sees("以陽的後日談"));
    EXPECT_FALSE(player.CanTap("FreeDigest")) << "This epilogue has no digest.";
    player.Tap("CanNotBuyEpilogue");
    player.UntilText("還不能購買");
    // The tap explains the refusal on the spot, and no purchase is sent.
    EXPECT_EQ(server.Count("shop/buyitem"), 0);
}

TEST_F(Journey, EveryEpiloguePageOfEveryEventShowsItsMan)
{
    // The pages load at once, and one's picture was lost to another's.
    player.LogIn();
    // Pairs each event with the number of epilogue pages it must show.
    for (const auto& [eventCd, pages] : {std::pair{"event_1", 2}, {"event_3", 4}, {"event_4", 2}})
    {
        SCOPED_TRACE(eventCd);
        // From the second event on the shop scene is already open, so its name alone does not tell
        // the new pages from the old; the player settles before they are counted.
        App::Navigation::ScenarioEventEpilogueShop::ChangeScene(eventCd, App::EventKind::ScenarioEvent);
        player.Until(Name::ScenarioEventEpilogueShopScene);
        player.Settle();
        const auto cells = player.FindShown<App::EpilogueShop::ScenarioEventEpilogueCharaDetailGridViewCell>();
        // Checks the count first, because with no cells the loop below would pass without testing
        // anything.
        ASSERT_EQ(cells.size(), std::size_t(pages));
        for (std::size_t page = 0; page < cells.size(); ++page)
            EXPECT_TRUE(cells[page]->_characterViewController->HasImage()) << "page " << page;
    }
}

TEST_F(Journey, AnArrowAgainstAMoveStillUnderWayEndsTheStripOnTheRightCard)
{
    OpenShop(player);
    const auto strip = player.Find<App::EpilogueShop::ScenarioEventEpilogueShopController>()->_charaViewController;
    // Two pages one way, then one back before the strip has come to rest.
    strip->OnRightArrow();
    strip->OnRightArrow();
    strip->OnLeftArrow();
    player.Settle();
    EXPECT_FALSE(strip->IsMoving());
    EXPECT_EQ(strip->ActiveDataIndex(), 1);
    player.UntilControl("CanNotBuyEpilogue");
    EXPECT_TRUE(player.Sees("以陽的後日談"));
}

TEST_F(Journey, TheConfirmationOpensTheLegalNoticeOverItself)
{
    OpenShop(player);
    player.Tap("BuyEpilogue");
    player.UntilText("購買後日談");
    player.Tap("Line0Center/Positive");
    player.UntilText("恕不接受取消");
    player.Tap("CloseNotice");
    player.Settle();
    // Closing the notice must uncover the confirmation, still usable and with nothing bought.
    EXPECT_TRUE(player.CanTap("Right/Positive"));
    EXPECT_EQ(server.Count("shop/buyitem"), 0);
}

TEST_F(Journey, GemsShortOfThePriceAreToldBeforeAnythingIsSent)
{
    server.Edit([](Sandbox::Call& call) {
        // 20 and 9 make 29, one gem short of the price even when free and paid gems are added
        // together.
        call.player.freeGems = 20;
        call.player.paidGems = 9;
    });
    OpenShop(player);
    player.Tap("BuyEpilogue");
    player.UntilText("購買後日談");
    player.Tap("Right/Positive");
    player.UntilText("寶石不足");
    EXPECT_EQ(server.Count("shop/buyitem"), 0);
}

TEST_F(Journey, ARefusedPurchaseShowsTheServersWordsAndLeavesTheShopAsItWas)
{
    // The refusal comes from the server, so unlike a shortage of gems it appears only after the
    // purchase has been sent.
    server.World().Fail("shop/buyitem", "1402");
    player.AllowError("API Call Error: 1402");
    OpenShop(player);
    player.Tap("BuyEpilogue");
    player.UntilText("購買後日談");
    player.Tap("Right/Positive");
    player.UntilText("無法購買");
    player.Tap("Center/Positive");
    player.Settle();
    EXPECT_TRUE(player.CanTap("BuyEpilogue"));
}

TEST_F(Journey, TheLastEpilogueBoughtBringsTheAllEpiloguesBonus)
{
    // Has to precede the opening of the shop, or the second epilogue could not be bought.
    ReachSecondEnd(server);
    OpenShop(player);
    Buy(player);
    player.UntilControl("ReadEpilogue");
    player.Tap("NextEpilogue");
    player.UntilControl("BuyEpilogue");
    Buy(player);
    // This event has two epilogues, so the second purchase completes the set and the bonus is
    // announced after it.
    player.UntilText("兩段後日談");
    EXPECT_THAT(server.Saved().events.at("event/event_1").receivedBonuses, testing::Contains("all_epilogues"));
}

TEST_F(Journey, TheDigestIsReadForNothingAndTheShopComesBack)
{
    OpenShop(player);
    player.Tap("FreeDigest");
    Playtest::UntilReading(player);
    Playtest::LeaveStory(player);
    player.UntilControl("BuyEpilogue");
    // The digest must not pass through the purchase request, even as a free item.
    EXPECT_EQ(server.Count("shop/buyitem"), 0);
}

TEST_F(Journey, TheShopStaysOpenPastTheEventsEnd)
{
    server.World().AdvanceClock(15 * Sandbox::Day);
    OpenShop(player);
    EXPECT_TRUE(player.Sees("程野的後日談"));
}

TEST_F(Journey, ARookieShopPastItsMasterSaysSoThoughThePlayersOwnWindowIsOpen)
{
    // The clock moves before the login, so the whole session takes place at the later date.
    server.World().AdvanceClock(14 * Sandbox::Day);
    player.LogIn();
    App::Navigation::ScenarioEventEpilogueShop::ChangeScene("event_5", App::EventKind::RookieEvent);
    player.UntilText("活動已結束");
    EXPECT_FALSE(player.CanTap("BuyEpilogue"));
}

TEST_F(Journey, ARookieShopRefusedWithACodeItsManagerDoesNotKnowSaysSoAndLeaves)
{
    server.World().Fail("rookie/epilogue/get", "3001");
    player.AllowError("API Call Error: 3001");
    player.LogIn();
    App::Navigation::ScenarioEventEpilogueShop::ChangeScene("event_5", App::EventKind::RookieEvent);
    player.UntilText("伺服器暫時無法處理這項請求。");
    player.Tap("Close");
    // Waits for the shop to be unloaded and does not name a destination, so it holds wherever the
    // player is sent.
    player.Until("the shop to be left", [] { return !App::Service<App::Scenes>().IsLoaded(Shop); });
}

TEST_F(Journey, AShopWhoseStatusFailsStillAsksForItsListBeforeTheNoticeLeads)
{
    player.LogIn();
    // Set after the login, so that only the requests made from here on can meet the failure.
    server.World().Fail("event/user/status", "3001");
    player.AllowError("3001");
    player.AllowError("not error recovery");
    player.AllowError("想定外のエラー");
    // Counted beforehand, so that the check below sees only what this visit to the shop asks for.
    const int asked = server.Count("event/epilogue/get");
    App::Navigation::ScenarioEventEpilogueShop::ChangeScene("event_1", App::EventKind::ScenarioEvent);
    player.UntilText("連線時發生錯誤");
    player.Settle();
    // Exactly one more: the failed status neither skips the list nor makes the shop ask twice.
    EXPECT_EQ(server.Count("event/epilogue/get"), asked + 1);
    EXPECT_FALSE(player.CanTap("BuyEpilogue"));
}

}

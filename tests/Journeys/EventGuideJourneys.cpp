/*
 * Opens event guides through the playtest helpers and turns their pages with the button or the
 * back key until each closes. The opened dialog gives the page numbers, and the flag passed in
 * with it reports the close.
 */
#include "Journeys/Journey.h"
#include "tools/playtest/EventGuides.h"

using namespace App::ScenarioEvent;
using Guide = ScenarioEventGuideModalController::Guide;

namespace
{

TEST_F(Journey, AGuideStepsThroughItsPagesAndClosesOnTheLast)
{
    // A shared pointer lets the flag be set long after the helper has returned; the Until at the
    // end polls it.
    const auto closed = std::make_shared<bool>(false);
    const auto dialog = Playtest::OpenEventGuide(player, Guide::Minigame, closed);
    EXPECT_EQ(dialog->MaxPageNum(), 3);
    player.UntilText("選好牌組就能開始");
    player.Tap("下一步");
    player.UntilText("分數越高");
    player.Tap("下一步");
    // PageNum is read once below, with no retry, so the page turn has to finish first.
    player.Settle();
    EXPECT_EQ(dialog->PageNum(), 3);
    player.Tap("關閉");
    player.Until("the guide to close", [&] { return *closed; });
}

// The back key ignores a press within a second of the last one, as a player's hand would not press twice so fast.
TEST_F(Journey, TheBackKeyStepsThroughAGuideAsItsButtonDoesAndClosesItOnTheLastPage)
{
    const auto closed = std::make_shared<bool>(false);
    const auto dialog = Playtest::OpenEventGuide(player, Guide::Minigame, closed);
    player.UntilText("選好牌組就能開始");
    // The guide opens on page 1, so two presses show 2 and 3, and the third, after the loop,
    // closes it.
    for (const int page : {2, 3})
    {
        player.Wait(1.5);
        player.Back();
        player.Settle();
        EXPECT_EQ(dialog->PageNum(), page);
    }
    player.Wait(1.5);
    player.Back();
    player.Until("the guide to close", [&] { return *closed; });
}

TEST_F(Journey, AOnePageGuideClosesAtOnce)
{
    const auto closed = std::make_shared<bool>(false);
    Playtest::OpenEventGuide(player, Guide::LoveMission, closed);
    player.UntilText("好感度達到目標");
    player.Tap("關閉");
    player.Until("the guide to close", [&] { return *closed; });
}

TEST_F(Journey, APartyEventsGuideComesFromItsOwnPackage)
{
    const auto closed = std::make_shared<bool>(false);
    const auto dialog = Playtest::OpenPartyEventGuide(player, Guide::Minigame, closed);
    // The sample party guide has two pages where the event guide for the same Guide value has
    // three, which tells them apart.
    EXPECT_EQ(dialog->MaxPageNum(), 2);
    player.UntilText("咖啡館週年派對的玩法");
    player.UntilText("派對體力");
    player.Tap("下一步");
    player.Settle();
    player.Tap("關閉");
    player.Until("the guide to close", [&] { return *closed; });
}

}

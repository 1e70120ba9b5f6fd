/*
 * Buys from the item shop through its dialogs, and compares the rows on screen with the requests
 * and the saved player on the server. The fixture opens the shop, presses controls and looks rows
 * up in the list that the communicator holds. Fetches of the shop's list are counted to tell a
 * fresh load from the old one, so each count has to be read before the step that causes the next
 * fetch.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/ItemShop/ItemShopRootController.h"
#include "Journeys/Journey.h"
#include "sandbox/Economy.h"

using namespace App;

namespace
{

constexpr char Yes[] = "Right/Positive";
constexpr char Ok[] = "Center/Positive";
/// Heart keys at 30 gems.
constexpr char KeyRow[] = "Item_SIC_KEY/Buy";

class ItemShopJourney : public Journey
{
protected:
    void OpenShop()
    {
        player.LogIn();
        Navigation::ItemShop::ChangeScene();
        player.Until(SceneConst::Name::ItemShopScene);
    }

    /// Waits for the new scene's load, since the old one has the same name.
    void Reopen()
    {
        // Read before the scene change: a count taken later could already include the new fetch,
        // and the wait would never end.
        const int loads = server.Count("shop/getlimititem");
        Navigation::ItemShop::ChangeScene();
        player.Until("the shop again", [&] { return server.Count("shop/getlimititem") > loads; });
        player.Settle();
    }

    void Press(std::string_view control)
    {
        player.Tap(control);
        player.Settle();
    }

    /// The row of that shop item, as the list has it now.
    const PurchaseShopItem& Row(std::string_view shopItemCd)
    {
        // The result refers into the communicator's own list, so a caller that needs a row across
        // a reload has to copy it.
        const auto& rows = player.Find<Shop::ItemShop::ItemShopCommunicator>()->PurchesShopItems;
        const auto row =
            std::ranges::find(rows, shopItemCd, [](const auto& r) { return r.itemOfShopItem.shop_item_cd; });
        EXPECT_NE(row, rows.end()) << shopItemCd;
        return *row;
    }
};

}

TEST_F(ItemShopJourney, BuysTheChosenCountAndShowsTheServersStateAfterwards)
{
    server.Edit([](Sandbox::Call& call) {
        call.player.freeGems = 100;
        call.player.paidGems = 0;
    });
    OpenShop();
    EXPECT_TRUE(player.Sees("100"));
    const auto keys = server.Saved().items["nml_heart_key_001_001"];
    const int loads = server.Count("shop/getlimititem");

    Press(KeyRow);
    Press("Count");
    // Picker entries count from zero, so entry 1 is a count of 2.
    player.Tap("Picker/1");
    Press("ListPicker/Close");
    Press(Yes);
    EXPECT_EQ(server.Last("shop/buyitem")["buy_count"], 2);
    EXPECT_EQ(server.Last("shop/buyitem")["buy_type"], 1);
    Press("Close");

    EXPECT_EQ(server.Saved().items["nml_heart_key_001_001"], keys + 2);
    EXPECT_EQ(server.Count("shop/getlimititem"), loads + 1);
    // Two keys at 30 gems cost 60, which leaves 40 of the 100.
    EXPECT_TRUE(player.Sees("40"));
}

TEST_F(ItemShopJourney, ADailyLimitShowsWhatIsLeftAndEndsTheRowWhenBoughtUp)
{
    OpenShop();
    EXPECT_TRUE(player.Sees("每天限購 2 個（今天還能買 2 個）"));
    EXPECT_FALSE(Row("SIC_STORY_TICKET_GOLD").isDisabled);
    EXPECT_EQ(Row("SIC_STORY_TICKET_GOLD").height, 310);
    EXPECT_EQ(Row("SIC_KEY").height, 220);

    // Sets today's count straight to the limit of 2 without buying; the shop is then reopened to
    // fetch the rows again.
    server.Edit(
        [](Sandbox::Call& call) { call.player.counts[Sandbox::DailyKey(call, "bought/SIC_STORY_TICKET_GOLD")] = 2; });
    Reopen();
    EXPECT_TRUE(Row("SIC_STORY_TICKET_GOLD").isDisabled);
    EXPECT_TRUE(player.Sees("已達購買上限。"));
}

TEST_F(ItemShopJourney, ASaleThatHasEndedOpensTheShopAfresh)
{
    OpenShop();
    server.World().Fail("shop/buyitem", "1402");
    // The fixture fails a test on any error line, so the one provoked here has to be allowed.
    player.AllowError("API Call Error: 1402");
    const int loads = server.Count("shop/getlimititem");
    Press(KeyRow);
    Press(Yes);
    player.UntilText("停止販售");
    Press(Ok);
    player.Until("the shop again", [&] { return server.Count("shop/getlimititem") > loads; });
    player.Settle();
    EXPECT_TRUE(player.CanTap(KeyRow));
}

TEST_F(ItemShopJourney, MoreOutfitSlotsAreFetchedAgainAfterTheirPurchase)
{
    OpenShop();
    const int fetched = server.Count("avatar/favorite/list");
    // A copy, as the purchase changes the row: its count goes from 3 to 4.
    const PurchaseShopItem slots = Row("SIC_OUTFIT_SLOT");
    EXPECT_EQ(slots.buyCount, 3);
    player.Find<Shop::ItemShop::ItemShopListViewController>()->OnPurchaseButton(slots);
    player.Settle();
    Press(Yes);
    Press("Close");
    EXPECT_EQ(server.Count("avatar/favorite/list"), fetched + 1);
    EXPECT_EQ(Row("SIC_OUTFIT_SLOT").buyCount, 4);
}

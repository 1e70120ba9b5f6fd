/*
 * Plays the exchange shop as a player would, through taps and visible text, and checks the outcome
 * against the sandbox server's saved items and the last requests it received. The tests share a
 * fixture that logs in and opens the scene, then presses controls and lets the screen settle. Text
 * that follows a request is awaited, since a single look could come too early.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Shop.h"
#include "Journeys/Journey.h"
#include "tools/playtest/View.h"

using namespace App;

namespace
{

constexpr char Yes[] = "Right/Positive";
constexpr char Coupon[] = "nml_exchange_coupon_001_001";
/// The first line: three story tickets for three coupons, five times in all.
constexpr char TicketLine[] = "ExchangeShopScene/EXCHANGE_SHOP_CELL_EXCHANGE";

class ExchangeShopJourney : public Journey
{
protected:
    // With an empty exchangeCd the shop opens on no exchange, unless itemCd names a coupon, which
    // then picks one.
    void OpenShop(std::string exchangeCd, std::string itemCd = {})
    {
        player.LogIn();
        Navigation::ExchangeShop::ChangeScene(std::move(exchangeCd), std::move(itemCd));
        player.Until(SceneConst::Name::ExchangeShopScene);
    }

    void Press(std::string_view control)
    {
        player.Tap(control);
        player.Settle();
    }

    // Read from the server's save, not the screen, so it proves what was really spent.
    std::int64_t Coupons() { return server.Saved().items[Coupon]; }
};

}

TEST_F(ExchangeShopJourney, ExchangesTheChosenCountAndShowsTheLinesAgain)
{
    OpenShop("exchange_1");
    ASSERT_EQ(Coupons(), 12);
    Press(TicketLine);
    Press("Count");
    // Entries count from zero, so entry 1 means two exchanges: 2 × 3 = 6 coupons, leaving 12 − 6 =
    // 6, and 5 − 2 = 3 exchanges.
    player.Tap("Picker/1");
    Press("ListPicker/Close");
    EXPECT_TRUE(player.Sees("2 次"));
    Press(Yes);
    player.UntilText("兌換完成");
    EXPECT_EQ(server.Last("exchange/exec")["exchange_item_cd"], "exchange_tickets_3");
    EXPECT_EQ(server.Last("exchange/exec")["exchange_count"], 2);
    EXPECT_EQ(Coupons(), 6);
    Press("Close");
    player.UntilText("還能兌換 3 次");

    Press("History");
    player.UntilText("兌換券 12 → 6（使用 6 張）");
    EXPECT_EQ(server.Last("exchange/history")["exchange_cd"], "exchange_1");
}

TEST_F(ExchangeShopJourney, BackAfterAnExchangeOfAChosenCountOpensNoSpentDialog)
{
    OpenShop("exchange_1");
    Press(TicketLine);
    Press("Count");
    player.Tap("Picker/1");
    Press("ListPicker/Close");
    Press(Yes);
    player.UntilText("兌換完成");
    Press("Close");
    player.UntilText("還能兌換 3 次");

    player.Back();
    // Settling gives a dialog opened by Back time to appear; without it the empty list would prove
    // little.
    player.Settle();
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());
    EXPECT_EQ(server.Count("exchange/exec"), 1);
}

TEST_F(ExchangeShopJourney, ACouponOpensTheFirstExchangeThatTakesIt)
{
    OpenShop("", Coupon);
    EXPECT_TRUE(player.Sees("慢郵局兌換所"));
    EXPECT_TRUE(player.CanTap(TicketLine));
}

TEST_F(ExchangeShopJourney, TheExchangeIsChosenFromThoseOpenNow)
{
    OpenShop("");
    EXPECT_TRUE(player.Sees("請選擇兌換所"));
    EXPECT_FALSE(player.CanTap("Filter"));
    Press("ExchangeSelect");
    player.Tap("Picker/1");
    Press("ListPicker/Close");
    EXPECT_TRUE(player.Sees("燈塔紀念兌換所"));
    player.UntilText("本月還能兌換 3 次");
}

TEST_F(ExchangeShopJourney, AFilterOfOneKindLeavesOnlyItsLines)
{
    OpenShop("exchange_1");
    Press("Filter");
    player.Tap("card");
    Press(Yes);
    // Waiting for a card's text first ensures the filtered list is up before the ticket line is
    // found absent.
    player.UntilText("（★4）");
    EXPECT_FALSE(player.Sees("故事券×3"));

    // The dialog remembers the choice, and the reset clears it.
    Press("Filter");
    player.Drag({375, 900}, {375, 500}); // the reset lies below the kinds
    Press("Reset");
    Press(Yes);
    player.UntilText("故事券×3");
}

TEST_F(ExchangeShopJourney, WithoutTheCouponNoLineCanBeExchanged)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) { call.player.items.erase(Coupon); });
    OpenShop("exchange_1");
    // The line must be on screen, or CanTap would be false merely because it is missing.
    ASSERT_TRUE(player.Sees("故事券×3"));
    EXPECT_FALSE(player.CanTap(TicketLine));
}

TEST_F(ExchangeShopJourney, ALineThatHasEndedIsNoLongerOffered)
{
    constexpr Sandbox::Time PastTheWeeklyLine = 4 * 24 * 3600;
    // The clock moves four days before the shop opens, so the list is requested at the later time.
    server.World().AdvanceClock(PastTheWeeklyLine);
    OpenShop("exchange_1");
    player.UntilText("故事券×3");
    EXPECT_FALSE(player.Sees("金幣×500"));
}

TEST_F(ExchangeShopJourney, FromTheHomePageItTellsHowToChooseAnExchangeUntilOneIsChosen)
{
    OpenShop({});
    EXPECT_TRUE(player.Sees("請選擇兌換所"));
    EXPECT_TRUE(player.Sees("先在上面選一間兌換所"));
    EXPECT_FALSE(player.CanTap("Filter"));
    Press("ExchangeSelect");
    // Closing without a tap on an entry accepts the one already ticked.
    Press("ListPicker/Close");
    EXPECT_TRUE(player.Sees("慢郵局兌換所")) << "the ticked exchange is the one shown";
    EXPECT_FALSE(player.Sees("先在上面選一間兌換所"));
    EXPECT_TRUE(player.CanTap("Filter"));
}

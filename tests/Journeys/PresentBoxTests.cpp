/*
 * Plays the present box against the sandbox server: receiving one present or all, a full closet
 * and the offers it leads to, refusals, selling avatar presents and the history. A test first
 * edits the saved player, then opens the box on a tab, so that the first list loaded already has
 * the edit. It then drives the controls by name and compares the screen with the server's saved
 * player and with the requests it counted.
 */
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/PresentBox.h"
#include "App/PresentBox/PresentBoxSceneController.h"
#include "App/Shop/Combinedsale/CombinedsaleSpecialPurchaseController.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "sandbox/Economy.h"

using namespace App;

namespace
{

class PresentBoxJourney : public Journey
{
protected:
    // Presents and closet room have to be edited before this call, for the scene loads its list
    // while opening. Tab 1 lists cards and tab 2 avatars.
    void OpenBox(int tab)
    {
        player.LogIn();
        Navigation::PresentBox::ChangeScene(tab);
        player.Until(SceneConst::Name::PresentBoxScene);
    }

    // Counts the presents whose receivedAt is still 0. A received present may stay in the saved
    // list with its time set, so the size of the list would not do.
    std::size_t InBox() { return std::ranges::count(server.Saved().presents, 0, &Sandbox::Present::receivedAt); }

    /// The avatar tab, where a receive of all is refused for a full closet and for an expired present at once.
    void OpenAvatarsThatTheServerRefusesForTwoReasons()
    {
        SetCloset(0);
        server.Edit([](Sandbox::Call& call) {
            for (Sandbox::Present& present : call.player.presents)
                if (present.code == "avatar_lantern")
                    present.limit = call.now - 1;
        });
        OpenBox(2);
    }

    // Sets the size from the avatars owned now, so the free room is exact whatever the player
    // holds: 0 makes the closet full, 1 lets a single avatar in.
    void SetCloset(int room)
    {
        server.Edit([room](Sandbox::Call& call) {
            call.player.closetSize = static_cast<int>(call.player.avatars.size()) + room;
        });
    }
};

}

TEST_F(PresentBoxJourney, OnePresentIsReceivedAndLeavesTheList)
{
    OpenBox(-1);
    const auto gems = server.Saved().Gems();
    const std::size_t before = InBox();
    player.Tap("Present");
    player.UntilText("數量：50");
    player.Tap("領取");
    player.UntilText("已收下「寶石」");
    EXPECT_EQ(server.Saved().Gems(), gems + 50);
    EXPECT_EQ(server.Last("present/receive")["present_list_acquired_at"], 0);
    EXPECT_EQ(server.Last("present/receive")["receive_type"], "select");
    player.Tap("確定");
    player.Settle();
    // The server's count and the list on screen are checked apart, so neither a present that is
    // only hidden nor one that is only marked as received would pass.
    EXPECT_EQ(InBox(), before - 1);
    EXPECT_FALSE(player.Sees("寶石×50"));
    EXPECT_TRUE(player.Sees("金幣×3,000"));
}

TEST_F(PresentBoxJourney, ReceivingAllCardsMergesTheDuplicates)
{
    OpenBox(1);
    player.Tap("ReceiveAll");
    player.UntilText("要領取以下的禮物嗎？");
    player.Tap("領取");
    player.UntilText("自動合成結果");
    EXPECT_TRUE(player.Sees("魅力 800 → 840（+40）"));
    EXPECT_TRUE(player.Sees("解鎖了新的卡片獎勵"));
    EXPECT_EQ(server.Saved().cards.at("card_3_4").level, 1);
    EXPECT_TRUE(server.Saved().cards.contains("card_4_2"));

    player.Tap("取消");
    player.Settle();
    EXPECT_TRUE(player.Sees("這個分類沒有禮物。"));
}

TEST_F(PresentBoxJourney, ReceivingAllWithPresentsLeftTellsHowManyWereShownBeneathTheMerges)
{
    server.Edit([](Sandbox::Call& call) {
        // One receive of all takes a page of a hundred, so 101 extra cards are sure to leave some
        // behind. Their times run from now - 100 back to now - 200, all different, which gives
        // them a definite order by age. The time is set on back(), so this relies on SendPresent
        // adding at the end.
        for (int i = 0; i < 101; ++i)
        {
            Sandbox::SendPresent(call, "card_1_5");
            call.player.presents.back().at = call.now - 100 - i;
        }
    });
    OpenBox(1);
    const std::size_t before = InBox();
    player.Tap("ReceiveAll");
    player.Tap("領取");
    player.UntilText("自動合成結果");
    EXPECT_TRUE(player.Sees("已收下 105 份卡片禮物。")) << "beneath the merges";
    player.Tap("取消");
    player.UntilText("已收下 105 份卡片禮物。");
    player.Tap("確定");
    player.Settle();
    // The box shrinks by the 100 presents of the page, which is not the figure of 105 that the
    // message gives.
    EXPECT_EQ(InBox(), before - 100);
}

TEST_F(PresentBoxJourney, AFullClosetOffersTheCheapestResidentSetOnceAMonth)
{
    SetCloset(0);
    OpenBox(2);
    player.Tap("Present");
    player.Tap("領取");
    player.UntilText("衣櫥已經滿了");
    player.Tap("購買");
    player.UntilText("衣櫥擴充小禮包");
    const auto gems = server.Saved().Gems();
    player.Tap("Right/Positive");
    player.UntilText("購買完成");
    EXPECT_EQ(server.Saved().Gems(), gems - 200);
    EXPECT_EQ(server.Saved().items["cex_001_001"], 2);
    EXPECT_EQ(server.Last("shop/buyitem")["shop_item_cd"], "SIC_RESIDENT_2");
    // Read before the tap, so that the wait below ends only on a list requested after the purchase
    // and not on one from the first opening.
    const auto loads = server.Count("present/list");
    player.Tap("確定");
    player.Until("the box to open afresh", [&] { return server.Count("present/list") > loads; });
    player.Until(SceneConst::Name::PresentBoxScene);

    // The set is offered no more this month, and the expansion the player owns is used in the item box.
    player.Tap("Closet");
    player.UntilText("要到道具箱使用嗎？");
    player.Tap("好");
    player.Until(SceneConst::Name::ItemBoxScene);
}

TEST_F(PresentBoxJourney, ASetThatTheGemsDoNotCoverLeadsToTheGemShop)
{
    SetCloset(0);
    server.Edit([](Sandbox::Call& call) {
        // Both kinds of gems are set, as the figure held is their sum: 150 + 0 is below the price
        // of 200. The purchase then stops in the client, which the count of zero shop/buyitem
        // calls proves.
        call.player.freeGems = 150;
        call.player.paidGems = 0;
    });
    OpenBox(2);
    player.Tap("Closet");
    player.UntilText("衣櫥擴充小禮包");
    player.Tap("Right/Positive");
    player.UntilText("單價 200 顆寶石，目前持有 150 顆");
    EXPECT_EQ(server.Count("shop/buyitem"), 0);
    player.Tap("取消");
    player.Settle();
    EXPECT_TRUE(player.CanTap("Closet"));
}

TEST_F(PresentBoxJourney, AReloadThatEndsWhileTheResidentSetLoadsLeavesTheOfferWhole)
{
    SetCloset(0);
    OpenBox(2);
    // The reload's answer replaces the masters while the offer waits for its first picture.
    const auto box = player.Find<PresentBox::PresentBoxSceneController>();
    box->ReloadCurrentTab();
    // Both methods are called directly, with no player step between them, so the offer starts
    // loading while the reload is still under way.
    box->OnClickShowBuyClosetDialog();
    player.UntilText("衣櫥擴充小禮包");
    EXPECT_TRUE(player.Sees("200"));
}

TEST_F(PresentBoxJourney, AFullClosetOffersToBuyRoomAndThenTheAvatarFits)
{
    SetCloset(0);
    OpenBox(2);
    // The resident set was offered a moment ago.
    Shop::CombinedsaleSpecialPurchaseController::SaveResidentShowModalLog(Resolve<ApiRequestManager>().Timestamp());
    // With the set counted as already shown, the same refusal leads to the plain purchase of room:
    // 20 gems for 5 places.
    player.Tap("Present");
    player.Tap("領取");
    player.UntilText("衣櫥已經滿了");
    player.Tap("購買");
    player.UntilText("衣櫥可以多放 5 件服飾");
    const auto gems = server.Saved().Gems();
    const int room = server.Saved().closetSize;
    player.Tap("Right/Positive");
    player.UntilText("購買完成");
    EXPECT_EQ(server.Saved().Gems(), gems - 20);
    EXPECT_EQ(server.Saved().closetSize, room + 5);
    player.Tap("Close");
    player.Settle();

    // The first receive was refused and left the present in the box, so the same taps are repeated
    // and now succeed. One present leaves, and 10 remain.
    player.Tap("Present");
    player.Tap("領取");
    player.UntilText("已收下");
    EXPECT_EQ(InBox(), 10u);
}

TEST_F(PresentBoxJourney, ReceivingAllIntoANearlyFullClosetTellsHowManyFitted)
{
    // There is room for one of the tab's two avatars, so the receive is partly fulfilled: one
    // taken, one left and told of.
    SetCloset(1);
    OpenBox(2);
    player.Tap("ReceiveAll");
    player.Tap("領取");
    player.UntilText("已收下 1 件服飾");
    EXPECT_TRUE(player.Sees("還有 1 件留在禮物盒裡"));
    player.Tap("取消");
    player.Settle();
    EXPECT_EQ(InBox(), 10u);
}

TEST_F(PresentBoxJourney, TwoKindsOfRefusalGiveTheBoxBackAtOnce)
{
    OpenAvatarsThatTheServerRefusesForTwoReasons();
    player.Tap("ReceiveAll");
    player.Tap("領取");
    player.Settle();
    // Exactly one request shows that the client did not try again by itself after the refusal.
    EXPECT_EQ(server.Count("present/receive"), 1);
    EXPECT_TRUE(player.CanTap("ReceiveAll")) << "no message, and input is released";
    EXPECT_TRUE(player.Sees("擺設"));
}

TEST_F(PresentBoxJourney, ARefusalWithNothingToTellHoldsInputUntilTheTabHasReloaded)
{
    OpenAvatarsThatTheServerRefusesForTwoReasons();
    player.Tap("ReceiveAll");
    // The receive goes through; the reload after it waits, by an action that only the reload sends.
    server.Inject(Sandbox::Fault::Stall, "shop/getlimititem");
    player.Tap("領取");
    bool isFree = false;
    // Looks at every frame and keeps a true once seen, since input released for a single frame
    // would be missed by a check at the end. Frames before the receive was sent do not count,
    // which is why the request count is part of the condition.
    player.afterFrame = [&] { isFree |= server.Count("present/receive") == 1 && player.CanTap("ReceiveAll"); };
    player.Until("the reload", [&] { return server.StalledCount() == 1; });
    player.Step(5);
    // The callback holds a reference to the local isFree, so it is taken off before the test's
    // scope ends.
    player.afterFrame = {};
    EXPECT_EQ(server.Count("present/receive"), 1);
    EXPECT_FALSE(isFree) << "no second receive over the old list";

    server.ReleaseStalls();
    player.Settle();
    EXPECT_TRUE(player.CanTap("ReceiveAll"));
}

TEST_F(PresentBoxJourney, AnExpiredPresentIsRefusedWithItsReason)
{
    // The front present has to be the one that the tap on Present opens, or the refusal would not
    // appear.
    server.Edit([](Sandbox::Call& call) { call.player.presents.front().limit = call.now - 1; });
    OpenBox(0);
    player.Tap("Present");
    player.Tap("領取");
    player.UntilText("已經過了領取期限");
    player.Tap("確定");
    player.Settle();
    EXPECT_TRUE(player.CanTap("ReceiveAll"));
}

TEST_F(PresentBoxJourney, DeclutterSellsTheChosenAvatarPresentsForTheirCharm)
{
    OpenBox(2);
    const auto gold = server.Saved().gold;
    player.Tap("Declutter");
    player.Settle();
    // Receiving is blocked while presents are being chosen for sale. The same control is used at
    // the end to tell that the mode is off.
    EXPECT_FALSE(player.CanTap("ReceiveAll"));
    player.Tap("Check");
    player.Tap("Sell");
    player.UntilText("要把選取的 1 件服飾換成金幣嗎？");
    // Inserts commas from the right, so places further left stay valid: 1234567 becomes 1234,567
    // and then 1,234,567. The index is signed because three digits or fewer start it at zero or
    // below, where an unsigned one would wrap round. Expects a value that is not negative, as a
    // minus sign would be counted as a digit.
    const auto withCommas = [](std::int64_t value) {
        std::string digits = std::to_string(value);
        for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<std::size_t>(at), ",");
        return digits;
    };
    EXPECT_TRUE(player.Sees(withCommas(gold + 80))) << "the gold after, by the charm of the dress";
    player.Tap("Right/Positive");
    player.UntilText("已出售 1 件服飾");
    EXPECT_EQ(server.Saved().gold, gold + 80);
    EXPECT_EQ(server.Last("present/delete")["user_present_ids"].as_array().size(), 1u);
    player.Tap("Close");
    player.Settle();
    EXPECT_FALSE(player.Sees("晴空洋裝"));
    EXPECT_TRUE(player.CanTap("ReceiveAll")) << "the mode is off after a sale";
}

TEST_F(PresentBoxJourney, SelectAllChoosesTheShownPresentsAndLeavingTheTabClearsThem)
{
    OpenBox(2);
    player.Tap("Declutter");
    player.Tap("SelectAll");
    player.Tap("Sell");
    player.UntilText("要把選取的 2 件服飾換成金幣嗎？");
    player.Tap("取消");
    player.Settle();
    // Going to another tab and back has to end the mode as well as the choice: ReceiveAll works
    // again, the check marks are gone and nothing was sold.
    player.Tap("ItemTab");
    player.Tap("AvatarTab");
    player.Settle();
    EXPECT_TRUE(player.CanTap("ReceiveAll"));
    EXPECT_FALSE(player.CanTap("Check"));
    EXPECT_EQ(server.Count("present/delete"), 0);
}

TEST_F(PresentBoxJourney, TheHistoryListsOneKindAndGoesBackToItsTab)
{
    OpenBox(2);
    player.Tap("History");
    player.Until(SceneConst::Name::PresentBoxHistoryScene);
    EXPECT_EQ(server.Last("present/history")["present_type"], "avatar");
    EXPECT_TRUE(player.Sees("服飾領取紀錄"));
    EXPECT_TRUE(player.Sees("髮飾"));
    EXPECT_FALSE(player.Sees("金幣×500"));
    // Compared with the count after the tap, as an inert row can only be shown by a request that
    // is not sent.
    const auto receives = server.Count("present/receive");
    player.Tap("Present");
    player.Settle();
    EXPECT_EQ(server.Count("present/receive"), receives) << "a history row is inert";

    player.Back();
    player.Until(SceneConst::Name::PresentBoxScene);
    EXPECT_TRUE(player.Sees("擺設"));
    // Going back also has to take the history scene out of the scene history, or a later step back
    // could lead into it again.
    EXPECT_FALSE(AppSceneManager::Instance().GetSceneHistory(SceneConst::Name::PresentBoxHistoryScene));
}

// As many presents as the box takes, each of every kind, open on its first page of a hundred.
TEST_F(PresentBoxJourney, ABoxAsFullAsItsListTakesOpensOnItsFirstPage)
{
    server.Edit([](Sandbox::Call& call) {
        // A copy, because push_back may move the vector's elements and because the kinds must stay
        // the original ones while the list grows. With 11 kinds, index 11 starts again at the
        // first. The list must not be empty, for the remainder by zero is undefined.
        const std::vector<Sandbox::Present> kinds = call.player.presents;
        for (std::size_t index = 0; call.player.presents.size() < 5'000; ++index)
        {
            Sandbox::Present present = kinds[index % kinds.size()];
            // The copy carries the id of its original, and two presents with one id could not be
            // told apart in a request.
            present.id = call.player.NewSerial();
            call.player.presents.push_back(present);
        }
    });
    OpenBox(-1);
    EXPECT_TRUE(player.Sees("寶石×50"));
}

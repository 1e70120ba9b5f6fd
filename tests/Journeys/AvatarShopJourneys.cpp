/*
 * Plays the avatar shop as a player would, by tapping named controls, and compares what the screen
 * shows with what the scene's controller holds and what the sandbox server has saved or been
 * asked. The player and server come from the Journey base. Every test enters through OpenShop, and
 * those that need an item open a category button first, as the cells show only then. Server
 * figures are read before a purchase, so that the checks compare differences rather than fixed
 * totals.
 */
#include "App/Avatar/AvatarThumbnailController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/MyAvatarShop/MyAvatarShopSceneController.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonText.h"

#include <set>

using namespace App;
using Shop::MyAvatarShop::MyAvatarShopSceneController;

namespace
{

/// The only dress on sale, for gems.
constexpr char Dress[] = "ItemPanel/avatar_dress";

class AvatarShopJourney : public Journey
{
protected:
    void OpenShop()
    {
        player.LogIn();
        Navigation::MyAvatarShop::ChangeScene();
        player.Until(SceneConst::Name::MyAvatarShopScene);
    }

    // Settles after the tap, so the next step meets a screen at rest. Tests use a bare Tap where
    // they must look before that or wait for a condition of their own.
    void Press(std::string_view control)
    {
        player.Tap(control);
        player.Settle();
    }

    Ref<MyAvatarShopSceneController> Shop() { return player.Find<MyAvatarShopSceneController>(); }

    void TapDress()
    {
        player.Tap(Dress);
        // Waits on the status, not on SelectedAvatar, because the same helper also takes the dress
        // off, which leaves no selection.
        player.Until("the try-on",
                     [&] { return Shop()->CurrentStatus() == MyAvatarShopSceneController::Status::Select; });
        player.Settle();
    }
};

}

TEST_F(AvatarShopJourney, AnItemIsTriedOnAndTakenOffAgain)
{
    OpenShop();
    EXPECT_FALSE(player.CanTap("BuyAvatar"));
    Press("mav_05");
    TapDress();
    // An ASSERT, since the next line dereferences the pointer.
    ASSERT_TRUE(Shop()->SelectedAvatar());
    EXPECT_EQ(Shop()->SelectedAvatar()->avatarItemCd, "avatar_dress");
    EXPECT_TRUE(player.Sees("魅力"));
    EXPECT_TRUE(player.CanTap("BuyAvatar"));

    TapDress();
    EXPECT_FALSE(Shop()->SelectedAvatar());
    EXPECT_FALSE(player.CanTap("BuyAvatar"));
}

TEST_F(AvatarShopJourney, TheTriedOnItemIsBoughtAndTheShopLoadsAgain)
{
    OpenShop();
    const auto gems = server.Saved().Gems();
    const auto owned = server.Saved().avatars.size();
    Press("mav_05");
    TapDress();
    Press("BuyAvatar");
    player.UntilText("要購買這件服飾嗎？");
    Press("Right/Positive");
    player.UntilText("去換裝");
    EXPECT_EQ(server.Last("shop/buyitem")["shop_item_cd"], "SIC_DRESS");
    EXPECT_EQ(server.Saved().Gems(), gems - 60);
    EXPECT_EQ(server.Saved().avatars.size(), owned + 1);
    // One load for opening the shop and one after the purchase.
    EXPECT_EQ(server.Count("shop/getlimititem"), 2);
}

TEST_F(AvatarShopJourney, WhileThePartnersFaceForTheResultLoadsTheShopBelowTakesNoTap)
{
    OpenShop();
    Press("mav_05");
    TapDress();
    // Set only after the try-on, so that the stall holds up the purchase's load and not the shop's
    // own.
    server.Inject(Sandbox::Fault::Stall, "thumbnail/common.png");
    // Not Press, which would wait for the screen to settle while the picture is held back.
    player.Tap("BuyAvatar");
    player.Wait(1);
    EXPECT_FALSE(player.CanTap("Closet"));
    server.ReleaseStalls();
    player.UntilText("要購買這件服飾嗎？");
}

TEST_F(AvatarShopJourney, TheClosetGrowsWithoutTheShopLoadingAgain)
{
    OpenShop();
    // Counted once the shop is open, so any further load would show as a difference.
    const int loads = server.Count("shop/getlimititem");
    const int room = server.Saved().closetSize;
    Press("Closet");
    Press("Right/Positive");
    player.UntilText("購買完成");
    Press("Close");
    EXPECT_EQ(server.Saved().closetSize, room + 5);
    // The label reads owned/room: 12 pieces in a closet grown from 20 would show 12/25.
    EXPECT_TRUE(player.Sees(fmt::format("{}/{}", server.Saved().avatars.size(), room + 5)));
    EXPECT_EQ(server.Count("shop/getlimititem"), loads);
}

TEST_F(AvatarShopJourney, TheGoldFilterLeavesOutWhatOnlyGemsBuy)
{
    OpenShop();
    Press("mav_05");
    // One item before the filter proves that the empty list at the end is the filter's doing.
    EXPECT_EQ(Shop()->itemList.size(), 1u);
    Press("Sort");
    Press("GoldFilter");
    Press("Close");
    EXPECT_TRUE(player.Sees("上架時間：由新到舊／可用金幣購買"));
    // The dress is sold for gems only.
    EXPECT_TRUE(Shop()->itemList.empty());
}

TEST_F(AvatarShopJourney, AFullClosetIsExpandedWithThePurchase)
{
    player.LogIn();
    // Room equal to the number of pieces owned leaves no free place, so one more piece needs the
    // expansion. This precedes OpenShop so that the shop opens on a full closet.
    server.Edit([](Sandbox::Call& call) { call.player.closetSize = static_cast<int>(call.player.avatars.size()); });
    OpenShop();
    const int room = server.Saved().closetSize;
    Press("mav_02");
    player.Tap("ItemPanel/mav_hair_02");
    player.Until("the try-on", [&] { return Shop()->SelectedAvatar() != nullptr; });
    player.Settle();
    Press("BuyAvatar");
    Press("PayInGold");
    player.UntilText("去換裝");
    EXPECT_EQ(server.Last("shop/buyitem")["buy_closet_flg"], 1);
    EXPECT_EQ(server.Saved().closetSize, room + 5);
}

TEST_F(AvatarShopJourney, TheDressUpOpenedFromTheShopGoesBackToItWithoutAsking)
{
    OpenShop();
    Press("mav_05");
    TapDress();
    Press("BuyAvatar");
    Press("Right/Positive");
    player.UntilText("去換裝");
    Press("去換裝");
    player.Until(SceneConst::Name::MyAvatarClothesScene);
    Press("mav_05");
    player.Tap(Dress);
    player.Settle();
    // Shows that there is an unsaved change; without one, going back unasked would prove nothing.
    ASSERT_TRUE(player.CanTap("Finish")) << "the dress is on";
    Press("HeaderBack");
    player.Until(SceneConst::Name::MyAvatarShopScene);
    EXPECT_EQ(server.Count("avatar/save"), 0);
}

TEST_F(AvatarShopJourney, EachCellTellsTheCharmAndThePricesItIsSoldFor)
{
    OpenShop();
    const auto onlyCell = [&] {
        const auto cells = player.FindShown<Avatar::AvatarThumbnailController>();
        // An ASSERT cannot be used in a lambda that returns a value, so this one lets it run on,
        // and at(0) throws if there are no cells.
        EXPECT_EQ(cells.size(), 1u);
        return cells.at(0);
    };
    Press("mav_05");
    const auto dress = onlyCell();
    EXPECT_EQ(dress->charmText->PlainText(), "80");
    EXPECT_EQ(dress->gemPriceText->PlainText(), "60");
    EXPECT_FALSE(dress->goldPriceText->Owner()->IsActiveInHierarchy()) << "sold for gems only";
    Press("ItemListBack");
    Press("mav_03");
    const auto hat = onlyCell();
    EXPECT_EQ(hat->goldPriceText->PlainText(), "3,000");
    EXPECT_EQ(hat->gemPriceText->PlainText(), "30") << "sold for gems too, as its buy dialog offers it";
}

// Each category button lists what the sample game sells in it, and 全部 lists every piece of clothing on sale; the
// shoes, which nothing on sale is, have their button greyed.
TEST_F(AvatarShopJourney, EachCategoryListsWhatItSellsAndAllListsEveryPiece)
{
    struct Category
    {
        std::string_view button;
        std::set<std::string> items;
    };
    // The first row must stay the union of the others: a new piece on sale goes both there and in
    // its own category.
    const std::vector<Category> categories{
        {"mav_00",
         {"mav_hair_02", "avatar_hat", "avatar_ribbon", "avatar_dress", "mav_top_02", "mav_bottom_02", "mav_outer_01",
          "mav_scarf_01"}},
        {"mav_02", {"mav_hair_02"}},
        {"mav_03", {"avatar_hat"}},
        {"mav_04", {"avatar_ribbon"}},
        {"mav_05", {"avatar_dress"}},
        {"mav_06", {"mav_top_02"}},
        {"mav_07", {"mav_bottom_02"}},
        {"mav_08", {}},
        {"mav_09", {"mav_outer_01"}},
        {"mav_10", {"mav_scarf_01"}},
    };
    OpenShop();
    for (const Category& category : categories)
    {
        SCOPED_TRACE(category.button);
        if (category.items.empty())
        {
            EXPECT_FALSE(player.CanTap(category.button));
            // No list was opened here, so there is no ItemListBack to press.
            continue;
        }
        Press(category.button);
        std::set<std::string> shown;
        for (const auto& cell : player.FindShown<Avatar::AvatarThumbnailController>())
            shown.insert(cell->UserAvatarItem()->avatarItemCd);
        EXPECT_EQ(shown, category.items);
        Press("ItemListBack");
    }
}

/*
 * Checks which offers the item shop lists at a given time and in what order, by comparing the
 * codes that ItemsOnDisplay leaves.
 */
#include "App/Shop/ItemShop/ItemShopRootController.h"

#include <gtest/gtest.h>

using App::Common::Api::ShopItem;

namespace
{

// The defaults give an offer that is shown and has no time limit, since an end of 0 means open.
ShopItem::Item Offer(std::string code, std::int64_t orderNo, std::int64_t displayStart = 0, std::int64_t displayEnd = 0,
                     int showFlg = 1, std::string categoryName = "item")
{
    return {.shop_item_cd = std::move(code),
            .shop_category_name = std::move(categoryName),
            .order_no = orderNo,
            .show_flg = showFlg,
            .display_start = displayStart,
            .display_end = displayEnd};
}

std::vector<std::string> Codes(const std::vector<ShopItem::Item>& items)
{
    std::vector<std::string> codes;
    for (const auto& item : items)
        codes.push_back(item.shop_item_cd);
    return codes;
}

}

TEST(ItemShopRowsTest, ShowsWhatIsOnDisplayInTheShopsOrder)
{
    constexpr std::int64_t Now = 1000;
    // Both ends of the display period count as inside it: at 1000 a start or an end of 1000 is
    // listed, but an end of 999 or a start of 1001 is not. The category sp_recover is left out as
    // well.
    const std::vector<ShopItem::Item> items{
        Offer("late", 3),
        Offer("open_ended", 1, 10, 0),
        Offer("ends_now", 2, 0, Now),
        Offer("ended", 1, 0, Now - 1),
        Offer("starts_now", 2, Now),
        Offer("future", 1, Now + 1),
        Offer("hidden", 1, 0, 0, 0),
        Offer("sp", 1, 0, 0, 1, "sp_recover"),
        // The player's own come after the master's, and stay behind them at an equal number.
        Offer("own", 1),
    };
    EXPECT_EQ(Codes(App::Shop::ItemShop::ItemsOnDisplay(items, Now)),
              (std::vector<std::string>{"open_ended", "own", "ends_now", "starts_now", "late"}));
}

#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"
#include "Support/ThemeTest.h"

using namespace App;

namespace
{

using ShopItemRules = ThemeTest;

constexpr std::int64_t Now = 1000;

std::string TextOf(const char* key)
{
    return LanguageManager::Instance().LocalizeText(key);
}

TEST_F(ShopItemRules, AShopItemSaysWhyItCannotBeBought)
{
    using enum ItemShopConfig::AttentionType;

    const Api::ShopGetLimitItem::Item usedUp{.buy_count = 3, .buy_limit = 3};
    const Api::ItemList::Item hoard{.item_count = 99'999'999};
    const Api::AvatarFavoriteList allSlots{.room_coordinate_max = 10, .limit_coordinate_max = 10};
    const std::pair<PurchaseShopItem::Source, std::optional<ItemShopConfig::AttentionType>> cases[] = {
        {{}, {}},
        {{.itemOfShopItem = {.start = Now + 1}}, OutOfTermPurchase},
        {{.itemOfShopItem = {.end = Now - 1}}, OutOfTermPurchase},
        // Without an event status nothing is entered.
        {{.itemOfShopItem = {.shop_category_cd = "10"}}, EventClosedPurchase},
        {{.itemOfShopItem = {.shop_category_cd = "15"}}, CollectEventClosedPurchase},
        {{.itemOfShopItem = {.shop_category_cd = "24"}}, PartyEventClosedPurchase},
        {{.itemOfShopItem = {.shop_category_cd = "60001"}}, EventClosedPurchase},
        {{.itemOfShopItem = {.shop_category_cd = "60001"}, .user = {{}, {.archive = {{.entry_at = 0}}}}}, {}},
        {{.itemOfShopLimitItem = &usedUp}, MaxPurchased},
        {{.itemOfShopItem = {.item_cd = "cex_002_001"},
          .itemOfItemMst = {.item_cd = "cex_002_001"},
          .avatarFavoriteList = &allSlots},
         MaxRoomCoordinate},
        {{.itemOfItemList = &hoard}, MaxInventory},
        {{.itemOfShopItem = {.immediate_use_flg = 1}, .itemOfItemList = &hoard}, {}},
    };
    for (auto [source, obstacle] : cases)
    {
        source.timestamp = Now;
        source.itemShopLongHeight = 1;
        const PurchaseShopItem item(source);
        EXPECT_EQ(item.attention, obstacle ? TextOf(ItemShopConfig::Attentions.at(*obstacle)) : "");
        EXPECT_EQ(item.isDisabled, obstacle.has_value());
        EXPECT_EQ(item.height, obstacle ? 1 : 0);
    }
}

TEST_F(ShopItemRules, ADailyLimitIsShownAndCapsTheCount)
{
    const Api::ShopGetLimitItem::Item daily{.constraint_type = "daily", .buy_count = 2, .buy_limit = 5};
    const PurchaseShopItem item({.itemOfShopItem = {.one_time_limit_count = 10}, .itemOfShopLimitItem = &daily});
    EXPECT_EQ(item.attention, "每天限購 5 個（今天還能買 3 個）");
    EXPECT_FALSE(item.isDisabled);
    EXPECT_EQ(item.MostFor(20, 7), 2);
    EXPECT_EQ(item.MostFor(std::int64_t{1} << 40, 1), 3);
    EXPECT_EQ(item.MostFor(20, 0), 0);
}

}

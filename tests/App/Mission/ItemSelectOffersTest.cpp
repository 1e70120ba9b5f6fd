/*
 * Checks two time rules of item selection: which shop items are offered for a kind at a given
 * second, and whether an owned item can be used then. The two treat the end of a window
 * differently: an offer is gone at its end second, while an owned item still works in it.
 */
#include "App/Mission/ItemSelect/ItemSelectCommunicator.h"

#include <gtest/gtest.h>

namespace App::Mission::ItemSelect
{
namespace
{

Api::ShopItem::Item Offer(std::string code, std::string category, std::int64_t order, std::int64_t start,
                          std::int64_t end)
{
    Api::ShopItem::Item item;
    item.shop_item_cd = std::move(code);
    item.shop_category_cd = std::move(category);
    item.order_no = order;
    item.show_flg = 1;
    item.start = start;
    item.end = end;
    return item;
}

TEST(ItemSelectOffers, OnlyTheKindsShownItemsWithinTheirWindowInTheShopsOrder)
{
    // At second 100, "ended" is already out and "coming" starts one second later. An end of 0 sets
    // no limit, so "late" stays in and sorts after "early" by order number.
    std::vector<Api::ShopItem::Item> items{Offer("late", "4", 2, 0, 0),     Offer("love", "5", 1, 0, 0),
                                           Offer("early", "4", 1, 0, 200),  Offer("ended", "4", 0, 0, 100),
                                           Offer("coming", "4", 0, 101, 0), Offer("hidden", "4", 0, 0, 0)};
    items.back().show_flg = 0;
    std::vector<std::string> codes;
    for (const auto& item : OfferedShopItems(items, ItemType::FriendShip, 100))
        codes.push_back(item.shop_item_cd);
    EXPECT_EQ(codes, (std::vector<std::string>{"early", "late"})) << "the end second no longer counts";

    EXPECT_EQ(OfferedShopItems(items, ItemType::LovePointA, 100).size(), 1u);
    EXPECT_TRUE(OfferedShopItems(items, ItemType::ArchiveEventParam, 100).empty());
}

TEST(ItemSelectOffers, AnOwnedItemGoesByItsOwnWindowElseByItsMasters)
{
    struct Case
    {
        std::int64_t useStart, useEnd, start, end, now;
        bool usable;
    };
    // The first case is usable at 100 although the master's window closed at 10, because the
    // item's own window wins. With both own times 0 the master's counts.
    for (const Case& c : {Case{50, 100, 0, 10, 100, true}, Case{50, 100, 0, 0, 101, false},
                          Case{50, 100, 0, 0, 49, false}, Case{0, 0, 10, 0, 999, true}, Case{0, 0, 10, 0, 9, false},
                          Case{0, 0, 10, 20, 20, true}, Case{0, 0, 10, 20, 21, false}})
    {
        Api::ItemList::Item owned;
        owned.use_start = c.useStart;
        owned.use_end = c.useEnd;
        Api::ItemMst::Item master;
        master.start = c.start;
        master.end = c.end;
        EXPECT_EQ(IsInUseWindow(owned, master, c.now), c.usable)
            << c.useStart << "-" << c.useEnd << " " << c.start << "-" << c.end << " at " << c.now;
    }
}

}
}

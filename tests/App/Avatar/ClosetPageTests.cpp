#include "App/Avatar/ClosetPagingGridViewController.h"

#include <gtest/gtest.h>

using namespace App::Avatar;

namespace
{

TEST(ClosetPages, AHundredItemsFillAPageAndTheNextBeginsAnother)
{
    struct Case
    {
        int items;
        std::vector<std::size_t> pageSizes;
    };
    const Case cases[] = {{0, {}}, {1, {1}}, {100, {100}}, {101, {100, 1}}, {250, {100, 100, 50}}};
    for (const Case& c : cases)
    {
        std::vector<UserAvatarItemPtr> items;
        for (int index = 0; index < c.items; ++index)
            items.push_back(std::make_shared<UserAvatarItem>(UserAvatarItem{.userItemId = index}));
        const auto pages = ClosetPagingGridViewController::Pages(items);
        std::vector<std::size_t> sizes;
        for (const ClosetPagingGridViewData& page : pages)
            sizes.push_back(page.GetData().size());
        EXPECT_EQ(sizes, c.pageSizes) << c.items << " items";
        // In order, each item once.
        std::int64_t next = 0;
        for (const ClosetPagingGridViewData& page : pages)
            for (const UserAvatarItemPtr& item : page.GetData())
                EXPECT_EQ(item->userItemId, next++);
    }
}

}

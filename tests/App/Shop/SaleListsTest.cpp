/*
 * Checks how the sets on sale are sorted into lists by filter type and which tab opens first.
 * SaleLists::Of drops the sets that are not on sale and applies the filter code and the payment
 * mode, and FirstTab then chooses from the lists that result.
 */
#include "App/Shop/CombinedsaleShop/CombinedsaleController.h"

#include <gtest/gtest.h>

using App::Shop::CombinedsaleShop::SaleLists;
using App::Shop::CombinedsaleShop::SaleTab;
using App::Shop::CombinedsaleShop::UserSet;

namespace
{

constexpr std::int64_t Now = 5000;

UserSet Set(std::string code, std::string filterType, int start = 0, int end = 0, int isInApp = 0)
{
    UserSet set;
    set.combinedsale_cd = std::move(code);
    set.filter_type = std::move(filterType);
    set.start = start;
    set.end = end;
    set.is_inapp_flg = isInApp;
    return set;
}

std::vector<std::string> Codes(const std::vector<UserSet>& sets)
{
    std::vector<std::string> codes;
    for (const UserSet& set : sets)
        codes.push_back(set.combinedsale_cd);
    return codes;
}

// The end of a sale still belongs to it: at 5000 the set ending at 5000 stays and the one that
// ended at 4999 goes. Zero means no bound, and store is the one set with the in-app flag.
const std::vector<UserSet> Sets{
    Set("ends_now", "event", 0, Now),     Set("open", "resident"),           Set("starts_later", "event", Now + 1),
    Set("ended", "personal", 0, Now - 1), Set("store", "personal", 0, 0, 1),
};

}

TEST(SaleListsTest, KeepsTheSetsOnSaleInTheServersOrder)
{
    const SaleLists lists = SaleLists::Of(Sets, Now, "", false);
    EXPECT_EQ(Codes(lists.all), (std::vector<std::string>{"ends_now", "open", "store"}));
    EXPECT_EQ(Codes(lists.event), std::vector<std::string>{"ends_now"});
    EXPECT_EQ(Codes(lists.personal), std::vector<std::string>{"store"});
    EXPECT_EQ(lists.FirstTab(false), SaleTab::Personal);

    // Web payment drops the in-app sets. As store was the one personal set, that list becomes
    // empty and the first tab moves on to Event.
    const SaleLists webPayment = SaleLists::Of(Sets, Now, "", true);
    EXPECT_TRUE(webPayment.personal.empty());
    EXPECT_EQ(webPayment.FirstTab(false), SaleTab::Event);
}

TEST(SaleListsTest, AFilterOpensTheTabOfItsSet)
{
    const struct
    {
        const char* code;
        SaleTab tab;
    } cases[] = {{"open", SaleTab::Resident},
                 {"ends_now", SaleTab::Event},
                 {"store", SaleTab::Personal},
                 {"nothing", SaleTab::Event}};
    for (const auto& [code, tab] : cases)
    {
        const SaleLists lists = SaleLists::Of(Sets, Now, code, false);
        EXPECT_EQ(lists.FirstTab(true), tab) << code;
        // The filter narrows the list to the matching set, and a code that matches nothing leaves
        // it empty, hence at most one.
        EXPECT_LE(lists.all.size(), 1u) << code;
    }
    // Without a filter a resident set never opens its tab.
    EXPECT_EQ(SaleLists::Of({Set("open", "resident")}, Now, "", false).FirstTab(false), SaleTab::Event);
}

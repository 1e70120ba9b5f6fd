/*
 * Checks how the gem shop and the monthly pass shop select, order and describe products. Products
 * are built by hand and given to static functions, and the results are compared as lists of codes
 * or as finished texts. The last test covers the address that carries a player's contact details.
 */
#include "App/Shop/GemShop/GemShopRootController.h"
#include "App/Shop/MonthlySpecialShop/MonthlySpecialShopRootController.h"
#include "Support/ThemeTest.h"

using namespace App;
using App::Shop::GemShop::GemGridViewCell;
using App::Shop::GemShop::GemShopRootController;
using App::Shop::MonthlySpecialShop::MonthlySpecialShopRootController;
using BillingProductInfo = Api::ShopListBillingProduct::BillingProductInfo;

namespace
{

using GemShopRules = ThemeTest;

BillingProductInfo Product(std::string code, int priority, int purchaseType = 0)
{
    return {.billing_product_cd = std::move(code), .priority = priority, .purchase_type = purchaseType};
}

std::vector<std::string> Codes(const std::vector<BillingProductInfo>& products)
{
    std::vector<std::string> codes;
    for (const BillingProductInfo& product : products)
        codes.push_back(product.billing_product_cd);
    return codes;
}

TEST_F(GemShopRules, ProductsAreListedByPriorityInTheServersOrderAmongEqualsAndWithoutSubscriptions)
{
    // Purchase type 1 is left out even with the highest priority. The sort has to be stable: b and
    // d share priority 30 and keep their input order, as do a and c at 10.
    const auto listed = GemShopRootController::ListedProducts(
        {Product("a", 10), Product("b", 30), Product("subscription", 99, 1), Product("c", 10), Product("d", 30)});
    EXPECT_THAT(Codes(listed), testing::ElementsAre("b", "d", "a", "c"));
}

TEST_F(GemShopRules, TheRemainingCountAndSaleEndShowOnlyWhereThereIsOne)
{
    struct Case
    {
        int buyCount;
        int limitCount;
        int end;
        std::optional<int> remaining;
        bool hasEnd;
    };
    // A limit of 99999 means that there is none, while 99998 is still an ordinary limit. Two
    // bought out of one gives 0 remaining, not -1, and an end of -1 leaves the sale without an end
    // text.
    const Case cases[] = {
        {0, 1, 1'800'000'000, 1, true}, // a sale that ends
        {2, 1, -1, 0, false},           // bought beyond the limit, open end: no 1970 date
        {0, 99999, -1, std::nullopt, false},
        {0, 99998, -1, 99998, false},
    };
    auto& language = LanguageManager::Instance();
    for (const Case& test : cases)
    {
        BillingProductInfo product{
            .sale_type = 1, .buy_count = test.buyCount, .limit_count = test.limitCount, .end = test.end};
        const auto texts = GemGridViewCell::TextsOf(product, language, 8 * 3600);
        EXPECT_EQ(texts.remainingCount,
                  test.remaining ? language.Format("GEM_SHOP_SALE_LIMIT_COUNT", *test.remaining) : "")
            << test.limitCount;
        EXPECT_EQ(texts.saleEnd.empty(), !test.hasEnd) << test.end;
    }
}

TEST_F(GemShopRules, OnlyThePassProductsAreSoldInThePassShop)
{
    BillingProductInfo gems = Product("gems", 1);
    BillingProductInfo pass = Product("pass", 1);
    // The package code is what the pass shop filters by; the priority and purchase type are the
    // same for both products.
    pass.promote_package_cd = MonthlySpecialShopRootController::PassPackageCd;
    EXPECT_THAT(Codes(MonthlySpecialShopRootController::PassProducts({gems, pass, gems})),
                testing::ElementsAre("pass"));
}

TEST_F(GemShopRules, TheContactAddressEscapesWhatThePlayerTyped)
{
    // A typed slash or ampersand must be escaped, or it would read as one of the address's own
    // separators. The empty second field is replaced by a fixed text, so its place between the
    // slashes is never blank.
    EXPECT_EQ(MonthlySpecialShopRootController::ContactAddress("http://example/contact?", "AB 12/&", "", 0),
              "http://example/contact?AB%2012%2F%26/%E5%B0%9A%E6%9C%AA%E8%A8%AD%E5%AE%9A/4/");
    EXPECT_EQ(MonthlySpecialShopRootController::ContactAddress("http://example/contact?", "X", "小晴", 10),
              "http://example/contact?X/%E5%B0%8F%E6%99%B4/44/");
}

}

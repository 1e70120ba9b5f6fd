#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

// The products that the store sells outside the sets: gems, the 30-day pass and the subscription. The sandbox's table
// "billing_product" lists them with the wire's keys, and its own "pass_days" for a pass.
namespace Sandbox
{
namespace
{

constexpr int Subscription = 1;
constexpr std::int64_t OpenBound = -1;
constexpr Time SubscriptionPeriod = 30 * Day;

std::string BoughtKey(Row product)
{
    return "billing/" + product.Text("billing_product_cd");
}

std::string PassKey(Row product)
{
    return "pass/last_day/" + product.Text("promote_package_cd");
}

bool IsOnSale(const Call& call, Row product)
{
    return (product.Int("start") == OpenBound || product.Int("start") <= call.now) &&
           (product.Int("end") == OpenBound || call.now <= product.Int("end"));
}

bool IsSoldOut(const Call& call, Row product)
{
    return product.Int("sale_type") == 1 && Peek(call.player.counts, BoughtKey(product)) >= product.Int("limit_count");
}

/// The pass's days left, today included; 0 once it has run out.
std::int64_t RemainingDays(const Call& call, Row product)
{
    const std::int64_t lastDay = Peek(call.player.counts, PassKey(product));
    return std::max<std::int64_t>(0, lastDay - DayOf(call.now) + 1);
}

JsonObject ListBillingProducts(Call& call)
{
    const std::int64_t type = call.data.Int("purchase_type");
    JsonArray products;
    for (const Row product : call.masters.Table("billing_product").List("billing_product_list"))
    {
        if ((product.Int("purchase_type") == Subscription) != (type == Subscription))
            continue;
        JsonObject listed = product.Object();
        listed.erase("pass_days");
        listed["buy_count"] = Peek(call.player.counts, BoughtKey(product));
        products.push_back(std::move(listed));
    }
    return {{"message", ""}, {"billingproducts", std::move(products)}};
}

/// The running pass, which the home page and the gem shop ask after each day. With none running, as for a player who
/// never bought one, the pass counts as run out: the profile tells it as not bought, and the pass page offers it.
JsonObject MonthlyPassCheck(Call& call)
{
    for (const Row product : call.masters.Table("billing_product").List("billing_product_list"))
        if (product.Int("pass_days") > 0 && Peek(call.player.counts, PassKey(product)) > 0)
            return {{"promote_package_cd", product.Text("promote_package_cd")},
                    {"present_get", ""},
                    {"remaining_date", RemainingDays(call, product)},
                    {"msg", ""},
                    {"updated_at", call.now},
                    {"expired_flg", RemainingDays(call, product) == 0}};
    return {{"promote_package_cd", ""}, {"remaining_date", 0}, {"expired_flg", true}};
}

/// Takes out the subscription for a month from now, and grants the month's bonus with the first day's.
bool GrantSubscription(Call& call, Row purchase)
{
    const Row product =
        call.masters.Table("billing_product").Find("billing_product_list", "inapp", purchase.Text("productId"));
    if (!product || product.Int("purchase_type") != Subscription)
        return false;
    call.player.counts["subscription/active"] = 1;
    call.player.counts["subscription/started_at"] = call.now;
    call.player.counts["subscription/ended_at"] = call.now + SubscriptionPeriod;
    GrantSubscriberBonus(call);
    call.player.counts["subscription/monthly_unseen"] = 1;
    call.player.counts["cash"] += product.Int("price");
    ++call.player.counts[BoughtKey(product)];
    return true;
}

JsonObject BuySubscription(Call& call)
{
    return {{"result", RelayPurchase(call, GrantSubscription)}};
}

}

Row BillingProduct(const Call& call, std::string_view field, std::string_view value)
{
    return call.masters.Table("billing_product").Find("billing_product_list", field, value);
}

JsonObject PreBuyBillingProduct(Call& call, Row product)
{
    Require(IsOnSale(call, product), "1410", "販售期間已經結束。");
    Require(!IsSoldOut(call, product), "1406", "已達購買上限。");
    return {{"payment_token", IssuePaymentToken(call, product)}};
}

bool GrantBillingProduct(Call& call, Row product)
{
    if (!product || product.Int("purchase_type") == Subscription)
        return false;
    // Tokens taken out before the first of them was spent must not go past the limit.
    Require(!IsSoldOut(call, product), "1403", "已達購買上限。");
    call.player.paidGems += product.Int("quantity");
    call.player.freeGems += product.Int("free_quantity");
    for (const Row present : product.List("present_item_cds"))
        SendPresent(call, present.Text());
    if (const std::int64_t days = product.Int("pass_days"); days > 0)
    {
        // A pass bought while one runs adds its days to the end.
        std::int64_t& lastDay = call.player.counts[PassKey(product)];
        lastDay = std::max(lastDay, DayOf(call.now) - 1) + days;
    }
    call.player.counts["cash"] += product.Int("price");
    ++call.player.counts[BoughtKey(product)];
    return true;
}

Handlers BillingHandlers()
{
    return {{"shop/listbillingproduct", ListBillingProducts},
            {"shop/buysubscription", BuySubscription},
            {"promotepackage/dailycheck", MonthlyPassCheck}};
}

}

#pragma once

#include <string_view>
#include <vector>

// The screens that sell through the platform store all run one flow (`StorePurchaseFlow`). What they do differently is
// a row of this table; a new screen adds a row, never a copy of the flow.
namespace App::Shop::StorePurchase
{

enum class StorePurchaseScreen
{
    GemShop,
    MonthlySpecialShop,
    MyPageSetOffer,
    PresentBoxSetOffer,
};

/// Where a box that ends an attempt leads when it closes.
enum class LeaveTo
{
    ShopHub,
    MyPage,
    /// The present box afresh, on the tab that it chooses.
    PresentBox,
};

/// What follows a grant.
enum class AfterGrant
{
    /// The screen's own completion, through `StorePurchaseHooks::granted`.
    Screen,
    /// The short set finish dialog, and then `LeaveTo`.
    SetFinishThenLeave,
};

/// What fills the placeholder of the retry and refusal messages ("…ERROR_04", "…ERROR_05").
enum class CodeText
{
    /// "ErrorRetryBuyPoint", "ErrorBuyPoint".
    Name,
    /// 16001, 16002.
    Number,
};

/// The preference keys of a set purchase, kept from its payment token until its grant or its cancel. They outlive the
/// screen, so that a purchase that the store hands over later is still relayed with its set.
struct SetPreferenceKey
{
    static constexpr char BillingProductCd[] = "pre_buy_combinedsale_item_shop_billing_product_cd";
    static constexpr char UserShopConditionId[] = "pre_buy_combinedsale_item_shop_user_shop_condition_id";
    static constexpr char ShopItemCd[] = "pre_buy_combinedsale_item_shop_shop_Item_cd";
};

struct StorePurchaseVariant
{
    StorePurchaseScreen screen;
    /// Every message and title key of the flow begins with it.
    std::string_view keyPrefix;
    /// The pre-buy sends the set's condition id and shop item; otherwise 0 and none.
    bool preBuySendsSet = false;
    /// Written when the token arrives (the billing code and shop item only when not empty).
    std::vector<std::string_view> preferenceKeys;
    /// The relay also sends "user_shop_condition_id" "0" and the stored "shop_item_cd"; its App Store
    /// "billing_product_cd" comes from the stored preference instead of the listed product.
    bool relaySendsSet = false;
    /// With `relaySendsSet`: the stored condition id instead of "0".
    bool relaySendsStoredConditionId = false;
    CodeText retryCodeText = CodeText::Name;
    /// Result -2 has a box of its own, middle size; otherwise it is one more refusal.
    bool deferredHasOwnBox = false;
    /// The not-ready boxes of a tap end the attempt; otherwise the attempt goes on once they close.
    bool notReadyStops = true;
    LeaveTo leave = LeaveTo::ShopHub;
    AfterGrant afterGrant = AfterGrant::Screen;
};

const StorePurchaseVariant& VariantOf(StorePurchaseScreen screen);

}

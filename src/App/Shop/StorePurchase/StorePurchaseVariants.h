#pragma once

#include "Platform/Store.h"

#include <optional>
#include <string>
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
    SubscriptionShop,
    CombinedsaleShop,
    GachaResultSetOffer,
};

/// Where a box that ends an attempt leads when it closes.
enum class LeaveTo
{
    ShopHub,
    MyPage,
    /// The present box afresh, on the tab that it chooses.
    PresentBox,
    /// The gacha top, on its first page.
    GachaTop,
};

/// What follows a grant.
enum class AfterGrant
{
    /// The screen's own completion, through `StorePurchaseHooks::granted`.
    Screen,
    /// The short set finish dialog, and then `LeaveTo`.
    SetFinishThenLeave,
    /// The short set finish dialog, and then the screen's `StorePurchaseHooks::granted`.
    SetFinishThenScreen,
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

/// A box of the flow: its message and title keys.
struct StoreBox
{
    std::string message;
    std::string title;
};

/// The message of a failed restore, which the home page and the present box tell.
inline constexpr char RestoreFailedMessage[] = "COMBINED_SALE_SHOP_ERROR_10";

/// The boxes of a screen's flow. Screens built on the gem shop's messages take `GemShopMessages`; the pass and the
/// subscription have messages of their own, and share the gem shop's texts for a tap that comes too early or late.
struct StoreMessages
{
    /// The store could not be prepared (the status).
    StoreBox initializeFailed;
    StoreBox soldOut;
    /// The store is still being prepared.
    StoreBox starting;
    /// A purchase is under way, or the store failed.
    StoreBox busy;
    /// A result code of the pre-buy or of the relay (the code).
    StoreBox serverCode;
    /// The wrapper did not start the purchase (the status).
    StoreBox cannotStart;
    StoreBox cancelled;
    /// Any other failure that the store reports (the status).
    StoreBox storeFailed;
    /// The store delivered a product that this screen did not register (16000).
    StoreBox unregistered;
    /// The server answered -2, where it has a box of its own.
    StoreBox deferred;
    /// The server answered 0 (`retryCodeName` or 16001).
    StoreBox retry;
    /// The server refused (`refusedCodeName` or 16002).
    StoreBox refused;
    /// A request failed (17000).
    StoreBox communication;
    /// Restoring earlier purchases failed; the player stays. Only the screens that offer sets over another tell it.
    std::optional<StoreBox> restoreFailed;
    std::string retryCodeName;
    std::string refusedCodeName;
    /// Names the relay in the log.
    std::string relayName = "RequestBuyPoint";
    /// Names the relay where the log tells the product relayed.
    std::string productLogName = "RequestBuyPoint or Subscription";
    /// Between the reason and the message of a failed initialisation in the log.
    std::string initializeFailedLogSeparator = ":";
};

/// Every key is the prefix and the gem shop's suffix: "GEM_SHOP_ERROR_06", "COMBINED_SALE_SHOP_ERROR_06".
StoreMessages GemShopMessages(std::string_view keyPrefix);
/// "MONTHLY_SPECIAL_SHOP_ERROR_06_CONTENT", under the one title "…ERROR_TITLE".
StoreMessages ContentMessages(std::string_view keyPrefix, std::string_view codeSuffix);

struct StorePurchaseVariant
{
    StorePurchaseScreen screen;
    StoreMessages messages;
    /// Registers the one subscription product, which the store completes at once; it is relayed only while a
    /// purchase of this screen is under way, with the subscription's own request.
    Platform::ProductType productType = Platform::ProductType::Consumable;
    /// The store reasons that count as the player's cancel; any other is a failure.
    std::vector<Platform::PurchaseFailureReason> cancelReasons = {Platform::PurchaseFailureReason::UserCancelled};
    /// The pre-buy sends the set's condition id and shop item; otherwise 0 and none.
    bool preBuySendsSet = false;
    /// Written when the token arrives (the billing code and shop item only when not empty).
    std::vector<std::string_view> preferenceKeys;
    /// The relay also sends "user_shop_condition_id" "0" and the stored "shop_item_cd".
    bool relaySendsSet = false;
    /// The relay's App Store "billing_product_cd" comes from the stored preference instead of the listed product.
    bool relayBillingFromPreference = false;
    /// With `relaySendsSet`: the stored condition id instead of "0".
    bool relaySendsStoredConditionId = false;
    CodeText retryCodeText = CodeText::Name;
    /// Gems to report as earned at a grant, when the screen reports none itself.
    int earnedGems = 0;
    /// In web payment ("is3dedur" 1) the store is left alone; a screen without it always prepares the store.
    bool hasWebPayment = true;
    /// Result -2 has a box of its own, middle size; otherwise it is one more refusal.
    bool deferredHasOwnBox = false;
    /// The not-ready boxes of a tap end the attempt; otherwise the attempt goes on once they close.
    bool notReadyStops = true;
    LeaveTo leave = LeaveTo::ShopHub;
    AfterGrant afterGrant = AfterGrant::Screen;
};

const StorePurchaseVariant& VariantOf(StorePurchaseScreen screen);

}

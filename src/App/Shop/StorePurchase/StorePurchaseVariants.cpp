/*
 * Keeps what differs between the shop screens as a table with one row per screen, and hands out
 * the row for a given screen. Rows start from the defaults of `StorePurchaseVariant`: the set
 * offers share `SetOffer`, the pass and the subscription share `ContentShop`, and a screen's own
 * function then changes single fields. The message builders turn a key prefix into the boxes of a
 * row. The table is built once, on the first lookup, and is read-only from then on.
 */
#include "App/Shop/StorePurchase/StorePurchaseVariants.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace App::Shop::StorePurchase
{

// The log names keep their defaults from `StoreMessages`, and `restoreFailed` stays empty unless a
// row sets it. The initialisers must follow the order of the fields in the struct, so a new box
// takes the same place in both.
StoreMessages GemShopMessages(std::string_view keyPrefix)
{
    const auto key = [keyPrefix](std::string_view suffix) { return std::string(keyPrefix).append(suffix); };
    return {.initializeFailed = {key("ERROR_06"), key("ERROR_TITLE")},
            .soldOut = {key("ERROR_14"), key("ERROR_TITLE_03")},
            .starting = {key("ERROR_13"), key("ERROR_TITLE_02")},
            .busy = {key("ERROR_11"), key("ERROR_TITLE_01")},
            .serverCode = {key("ERROR_03"), key("ERROR_TITLE")},
            .cannotStart = {key("ERROR_03"), key("ERROR_ITEM_PURCHASE_TITLE")},
            .cancelled = {key("ERROR_07"), key("ERROR_ITEM_PURCHASE_TITLE")},
            .storeFailed = {key("ERROR_06"), key("ERROR_TITLE")},
            .unregistered = {key("ERROR_03"), key("ERROR_ITEM_PURCHASE_TITLE")},
            .deferred = {key("ERROR_15"), key("ERROR_TITLE_01")},
            .retry = {key("ERROR_04"), key("ERROR_ITEM_PURCHASE_TITLE")},
            .refused = {key("ERROR_05"), key("ERROR_ITEM_PURCHASE_TITLE")},
            .communication = {key("ERROR_01"), key("ERROR_TITLE")},
            .retryCodeName = "ErrorRetryBuyPoint",
            .refusedCodeName = "ErrorBuyPoint"};
}

// `box` sets the number between the prefix and "_CONTENT": "SUBSCRIPTION_SHOP_" with "02" gives
// "SUBSCRIPTION_SHOP_ERROR_02_CONTENT". The code suffix ends the names instead, so "Subscription"
// gives "ErrorRetryBuySubscription" and "RequestBuySubscription".
StoreMessages ContentMessages(std::string_view keyPrefix, std::string_view codeSuffix)
{
    const auto key = [keyPrefix](std::string_view suffix) { return std::string(keyPrefix).append(suffix); };
    const auto box = [&](std::string_view number) {
        return StoreBox{key("ERROR_").append(number).append("_CONTENT"), key("ERROR_TITLE")};
    };
    // `deferred` and `refused` are the same box, so result -2 reads like any other refusal here.
    return {.initializeFailed = box("06"),
            .soldOut = {"GEM_SHOP_ERROR_14", key("ERROR_TITLE_03")},
            .starting = {"GEM_SHOP_ERROR_13", key("ERROR_TITLE_03")},
            .busy = {"GEM_SHOP_ERROR_11", key("ERROR_TITLE_02")},
            .serverCode = box("02"),
            .cannotStart = box("06"),
            .cancelled = box("08"),
            .storeFailed = box("06"),
            .unregistered = box("06"),
            .deferred = box("04"),
            .retry = box("03"),
            .refused = box("04"),
            .communication = box("01"),
            .retryCodeName = std::string("ErrorRetryBuy").append(codeSuffix),
            .refusedCodeName = std::string("ErrorBuy").append(codeSuffix),
            .relayName = std::string("RequestBuy").append(codeSuffix),
            .productLogName = std::string("RequestBuy").append(codeSuffix),
            .initializeFailedLogSeparator = ", Message: "};
}

namespace
{

using Key = SetPreferenceKey;
using Platform::PurchaseFailureReason;

/// The pass reports the gems that it brings, since its shop shows no change of gems.
constexpr int PassGems = 200;

/// A set offer over another screen: it keeps the whole set from its token to its grant, relays it with the stored
/// condition, and lets a tap go on past the not-ready boxes. The set shop and the home page's offer keep less.
StorePurchaseVariant SetOffer(StorePurchaseScreen screen, LeaveTo leave, AfterGrant afterGrant)
{
    // What the relay reads from the preferences must be among the keys stored with the token. A
    // row that drops a key therefore also switches off the relay field that needs it.
    return {.screen = screen,
            .messages = GemShopMessages("COMBINED_SALE_SHOP_"),
            .preBuySendsSet = true,
            .preferenceKeys = {Key::BillingProductCd, Key::UserShopConditionId, Key::ShopItemCd},
            .relaySendsSet = true,
            .relayBillingFromPreference = true,
            .relaySendsStoredConditionId = true,
            .notReadyStops = false,
            .leave = leave,
            .afterGrant = afterGrant};
}

/// The home page and the present box also tell a failed restore.
const StoreBox RestoreFailed{RestoreFailedMessage, "COMBINED_SALE_SHOP_ERROR_ITEM_PURCHASE_TITLE"};

// Leaves the condition id out on both sides: it is not stored with the token, and the relay sends
// "0" in its place.
StorePurchaseVariant MyPageSetOffer()
{
    auto variant = SetOffer(StorePurchaseScreen::MyPageSetOffer, LeaveTo::MyPage, AfterGrant::SetFinishThenLeave);
    variant.messages.restoreFailed = RestoreFailed;
    variant.preferenceKeys = {Key::BillingProductCd, Key::ShopItemCd};
    variant.relaySendsStoredConditionId = false;
    variant.retryCodeText = CodeText::Number;
    return variant;
}

StorePurchaseVariant PresentBoxSetOffer()
{
    auto variant =
        SetOffer(StorePurchaseScreen::PresentBoxSetOffer, LeaveTo::PresentBox, AfterGrant::SetFinishThenLeave);
    variant.messages.restoreFailed = RestoreFailed;
    return variant;
}

// The pre-buy still sends the set, but the relay takes just the billing code from the preferences,
// so that is the one key to store.
StorePurchaseVariant CombinedsaleShop()
{
    auto variant = SetOffer(StorePurchaseScreen::CombinedsaleShop, LeaveTo::ShopHub, AfterGrant::SetFinishThenScreen);
    variant.preferenceKeys = {Key::BillingProductCd};
    variant.relaySendsSet = false;
    variant.relaySendsStoredConditionId = false;
    variant.notReadyStops = true;
    return variant;
}

/// The pass and the subscription: a shop of its own messages, where a duplicate transaction is the player's cancel.
StorePurchaseVariant ContentShop(StorePurchaseScreen screen, StoreMessages messages)
{
    // Naming `cancelReasons` replaces the default list instead of adding to it, so the player's
    // own cancel has to be listed again.
    return {.screen = screen,
            .messages = std::move(messages),
            .cancelReasons = {PurchaseFailureReason::UserCancelled, PurchaseFailureReason::DuplicateTransaction}};
}

StorePurchaseVariant MonthlySpecialShop()
{
    auto variant = ContentShop(StorePurchaseScreen::MonthlySpecialShop,
                               ContentMessages("MONTHLY_SPECIAL_SHOP_", "MonthlySpecial"));
    variant.earnedGems = PassGems;
    return variant;
}

StorePurchaseVariant SubscriptionShop()
{
    auto variant =
        ContentShop(StorePurchaseScreen::SubscriptionShop, ContentMessages("SUBSCRIPTION_SHOP_", "Subscription"));
    variant.productType = Platform::ProductType::Subscription;
    variant.hasWebPayment = false;
    return variant;
}

// The rows copy `RestoreFailed`, which is set up at program start, so the first call must come
// after that and not from another file's static initialiser.
const std::array<StorePurchaseVariant, 7>& Variants()
{
    // The order of the rows is free, because the lookup compares the `screen` field. A new screen
    // needs both a row and a larger array size.
    static const std::array<StorePurchaseVariant, 7> variants{
        StorePurchaseVariant{.screen = StorePurchaseScreen::GemShop,
                             .messages = GemShopMessages("GEM_SHOP_"),
                             .deferredHasOwnBox = true},
        MonthlySpecialShop(),
        MyPageSetOffer(),
        PresentBoxSetOffer(),
        SubscriptionShop(),
        CombinedsaleShop(),
        SetOffer(StorePurchaseScreen::GachaResultSetOffer, LeaveTo::GachaTop, AfterGrant::SetFinishThenScreen),
    };
    return variants;
}

}

// The reference points into the static table and stays valid until the program ends. An enumerator
// without a row throws.
const StorePurchaseVariant& VariantOf(StorePurchaseScreen screen)
{
    const auto row = std::ranges::find(Variants(), screen, &StorePurchaseVariant::screen);
    if (row == Variants().end())
        throw std::out_of_range("a store purchase screen without a row");
    return *row;
}

}

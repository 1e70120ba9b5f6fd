#include "App/Shop/StorePurchase/StorePurchaseVariants.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace App::Shop::StorePurchase
{

namespace
{

using Key = SetPreferenceKey;

const std::array<StorePurchaseVariant, 4> Variants{{
    {.screen = StorePurchaseScreen::GemShop,
     .keyPrefix = "GEM_SHOP_",
     .deferredHasOwnBox = true,
     .leave = LeaveTo::ShopHub,
     .afterGrant = AfterGrant::Screen},
    {.screen = StorePurchaseScreen::MonthlySpecialShop,
     .keyPrefix = "MONTHLY_SPECIAL_SHOP_",
     .leave = LeaveTo::ShopHub,
     .afterGrant = AfterGrant::Screen},
    {.screen = StorePurchaseScreen::MyPageSetOffer,
     .keyPrefix = "COMBINED_SALE_SHOP_",
     .preBuySendsSet = true,
     .preferenceKeys = {Key::BillingProductCd, Key::ShopItemCd},
     .relaySendsSet = true,
     .retryCodeText = CodeText::Number,
     .notReadyStops = false,
     .leave = LeaveTo::MyPage,
     .afterGrant = AfterGrant::SetFinishThenLeave},
    {.screen = StorePurchaseScreen::PresentBoxSetOffer,
     .keyPrefix = "COMBINED_SALE_SHOP_",
     .preBuySendsSet = true,
     .preferenceKeys = {Key::BillingProductCd, Key::UserShopConditionId, Key::ShopItemCd},
     .relaySendsSet = true,
     .relaySendsStoredConditionId = true,
     .retryCodeText = CodeText::Name,
     .notReadyStops = false,
     .leave = LeaveTo::PresentBox,
     .afterGrant = AfterGrant::SetFinishThenLeave},
}};

}

const StorePurchaseVariant& VariantOf(StorePurchaseScreen screen)
{
    const auto row = std::ranges::find(Variants, screen, &StorePurchaseVariant::screen);
    if (row == Variants.end())
        throw std::out_of_range("a store purchase screen without a row");
    return *row;
}

}

#include "App/Common/Api/Request/PurchaseRequests.h"

#include "App/Common/Api/Request/Shorthand.h"
#include "Engine/Core/Log.h"
#include "Vestra/InAppPurchase/Receipts.h"
#include "Vestra/Utilities/DictExtension.h"

namespace App::Common::Api
{

namespace
{

using Key = PurchaseRelayRequest::ParameterKey;

/// Those keys of the caller's map, in that order. What is missing goes as empty text or zero.
JsonObject Pick(const JsonObject& from, std::initializer_list<std::string_view> keys)
{
    using namespace Vestra::Utilities::DictExtension;
    JsonObject picked;
    for (const std::string_view key : keys)
        picked[key] =
            key == Key::Result || key == Key::IsRecovery ? Json(GetAsInt(from, key)) : Json(GetAsString(from, key));
    return picked;
}

}

Routine PurchaseRelayRequest::RefuseStore(const std::string& store, Callbacks callbacks)
{
    Log::Error("A purchase from the unknown store \"{}\" cannot be relayed", store);
    return Refuse(std::move(callbacks));
}

Routine ShopBuyPointRequest::Request(const JsonObject& requestParam, const StoreProductReceipt& productReceipt,
                                     Callbacks callbacks)
{
    JsonObject relay;
    if (productReceipt.store == StoreProductReceipt::GooglePlay)
        relay = Pick(requestParam, {Key::PaymetToken, Key::PurchaseData, Key::Signature, Key::Receipt, Key::Result,
                                    Key::ReceiptOrderId, Key::IsRecovery});
    else if (productReceipt.store == StoreProductReceipt::AppleAppStore)
        relay = Pick(requestParam, {Key::Tid, Key::Receipt, Key::BillingProductCd, Key::Result, Key::IsRecovery});
    else
        return RefuseStore(productReceipt.store, std::move(callbacks));
    return Send({.forced = {{U::ShopBuyPoint, relay}, U::UserStatus, U::PresentList},
                 .codes = {"1403", "2201", "2202", "2203"}},
                std::move(callbacks));
}

Routine ShopBuySubscriptionRequest::Request(const JsonObject& requestParam, const StoreProductReceipt& productReceipt,
                                            Callbacks callbacks)
{
    JsonObject relay;
    if (productReceipt.store == StoreProductReceipt::GooglePlay)
        relay = Pick(requestParam, {Key::PaymetToken, Key::PurchaseData, Key::Signature, Key::Receipt, Key::Result,
                                    Key::ReceiptOrderId});
    else if (productReceipt.store == StoreProductReceipt::AppleAppStore)
        relay = Pick(requestParam, {Key::Tid, Key::Receipt, Key::Result, Key::BillingProductCd});
    else
        return RefuseStore(productReceipt.store, std::move(callbacks));
    return Send({.forced = {{U::ShopBuySubscription, relay}, U::UserStatus}, .codes = {"2201", "2202", "2203", "2204"}},
                std::move(callbacks));
}

}

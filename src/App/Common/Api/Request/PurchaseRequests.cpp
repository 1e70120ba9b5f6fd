#include "App/Common/Api/Request/PurchaseRequests.h"

#include "App/Common/Api/Request/Shorthand.h"
#include "Engine/Core/Log.h"
#include "Vestra/InAppPurchase/Receipts.h"
#include "Vestra/Utilities/DictExtension.h"

namespace App::Common::Api
{

using Key = PurchaseRelayRequest::ParameterKey;

void PurchaseRelayRequest::ReadPurchase(const JsonObject& requestParam, const StoreProductReceipt& storeReceipt)
{
    using namespace Vestra::Utilities::DictExtension;
    tId = GetAsString(requestParam, Key::Tid);
    billingProductCd = GetAsString(requestParam, Key::BillingProductCd);
    paymetToken = GetAsString(requestParam, Key::PaymetToken);
    purchaseData = GetAsString(requestParam, Key::PurchaseData);
    signature = GetAsString(requestParam, Key::Signature);
    receipt = GetAsString(requestParam, Key::Receipt);
    receiptOrderId = GetAsString(requestParam, Key::ReceiptOrderId);
    buyResult = GetAsInt(requestParam, Key::Result);
    productReceipt = storeReceipt;
}

Routine PurchaseRelayRequest::RefuseStore(const std::string& store, Callbacks callbacks)
{
    Log::Error("A purchase from the unknown store \"{}\" cannot be relayed", store);
    return Refuse(std::move(callbacks));
}

Routine ShopBuyPointRequest::Request(const JsonObject& requestParam, const StoreProductReceipt& storeReceipt,
                                     Callbacks callbacks)
{
    ReadPurchase(requestParam, storeReceipt);
    isRecovery = Vestra::Utilities::DictExtension::GetAsInt(requestParam, Key::IsRecovery);
    JsonObject relay;
    if (storeReceipt.store == StoreProductReceipt::GooglePlay)
        relay = {{Key::PaymetToken, paymetToken}, {Key::PurchaseData, purchaseData},
                 {Key::Signature, signature},     {Key::Receipt, receipt},
                 {Key::Result, buyResult},        {Key::ReceiptOrderId, receiptOrderId},
                 {Key::IsRecovery, isRecovery}};
    else if (storeReceipt.store == StoreProductReceipt::AppleAppStore)
        relay = {{Key::Tid, tId},
                 {Key::Receipt, receipt},
                 {Key::BillingProductCd, billingProductCd},
                 {Key::Result, buyResult},
                 {Key::IsRecovery, isRecovery}};
    else
        return RefuseStore(storeReceipt.store, std::move(callbacks));
    // The set-sale callers put the set's keys in the map too; only the pre-buy sends them.
    return Send({.forced = {{U::ShopBuyPoint, relay}, U::UserStatus, U::PresentList},
                 .codes = {"1403", "2201", "2202", "2203"}},
                std::move(callbacks));
}

Routine ShopBuySubscriptionRequest::Request(const JsonObject& requestParam, const StoreProductReceipt& storeReceipt,
                                            Callbacks callbacks)
{
    ReadPurchase(requestParam, storeReceipt);
    JsonObject relay;
    if (storeReceipt.store == StoreProductReceipt::GooglePlay)
        relay = {{Key::PaymetToken, paymetToken}, {Key::PurchaseData, purchaseData},
                 {Key::Signature, signature},     {Key::Receipt, receipt},
                 {Key::Result, buyResult},        {Key::ReceiptOrderId, receiptOrderId}};
    else if (storeReceipt.store == StoreProductReceipt::AppleAppStore)
        relay = {{Key::Tid, tId},
                 {Key::Receipt, receipt},
                 {Key::Result, buyResult},
                 {Key::BillingProductCd, billingProductCd}};
    else
        return RefuseStore(storeReceipt.store, std::move(callbacks));
    return Send({.forced = {{U::ShopBuySubscription, relay}, U::UserStatus}, .codes = {"2201", "2202", "2203", "2204"}},
                std::move(callbacks));
}

}

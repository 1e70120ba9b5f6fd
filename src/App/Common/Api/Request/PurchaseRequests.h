#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "Vestra/InAppPurchase/Receipts.h"

namespace App::Common::Api
{

/// Relays a store purchase to the server. A store that the server does not know fails the request.
class PurchaseRelayRequest : public AbstractApiRequestBase
{
public:
    using StoreProductReceipt = Vestra::InAppPurchase::StoreProductReceipt;

    struct ParameterKey
    {
        static constexpr const char* Tid = "tid";
        static constexpr const char* BillingProductCd = "billing_product_cd";
        /// The relay's spelling of the token that the pre-buy answers under `PaymentToken`.
        static constexpr const char* PaymetToken = "paymet_token";
        static constexpr const char* PaymentToken = "payment_token";
        static constexpr const char* PurchaseData = "purchase_data";
        static constexpr const char* Signature = "signature";
        static constexpr const char* Receipt = "receipt";
        static constexpr const char* Result = "result";
        static constexpr const char* ReceiptOrderId = "receipt_order_id";
        static constexpr const char* IsRecovery = "is_recovery";
        static constexpr const char* UserShopConditionId = "user_shop_condition_id";
        static constexpr const char* ShopItemCd = "shop_item_cd";
    };

    struct ResponseKey
    {
        static constexpr const char* Result = "result";
    };

    /// The values of the answer's "result". The last two mean that the purchase is granted.
    struct ResultCode
    {
        static constexpr int PurchaseDeferred = -2;
        static constexpr int Cancel = -1;
        static constexpr int CanRetry = 0;
        static constexpr int Success = 1;
        static constexpr int WasAlreadySuccess = 2;
    };

    // The purchase that was relayed last, as read from the caller's map: what is missing is empty or zero.
    std::string tId;
    std::string billingProductCd;
    std::string paymetToken;
    std::string purchaseData;
    std::string signature;
    std::string receipt;
    std::string receiptOrderId;
    int buyResult = 0;
    std::optional<StoreProductReceipt> productReceipt;

protected:
    /// Keeps what the relay sends of the caller's map.
    void ReadPurchase(const JsonObject& requestParam, const StoreProductReceipt& storeReceipt);
    Routine RefuseStore(const std::string& store, Callbacks callbacks);
};

/// For gems, passes and sets.
struct ShopBuyPointRequest : PurchaseRelayRequest
{
    /// 1 for a purchase that the store handed over while no buy was in progress.
    int isRecovery = 0;

    Routine Request(const JsonObject& requestParam, const StoreProductReceipt& storeReceipt, Callbacks callbacks = {});
};

struct ShopBuySubscriptionRequest : PurchaseRelayRequest
{
    Routine Request(const JsonObject& requestParam, const StoreProductReceipt& storeReceipt, Callbacks callbacks = {});
};

}

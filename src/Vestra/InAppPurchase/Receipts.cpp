/*
 * Reads receipt text into flat records of strings. A store receipt is parsed once for its outer
 * fields; for Google Play its payload is itself JSON text, parsed a second time for the signed
 * purchase and its signature. The purchase text found there can then be handed to the Android
 * record's own Parse.
 */
#include "Vestra/InAppPurchase/Receipts.h"

#include "Vestra/Utilities/DictExtension.h"

namespace Vestra::InAppPurchase
{

using Utilities::DictExtension::GetAsString;

namespace
{

// Text that fails to parse and JSON that is no dictionary both end as an empty object, so neither
// Parse has a failure path of its own.
JsonObject ObjectOf(std::string_view text)
{
    return Utilities::DictExtension::ParseDictionary(ParseJson(text).value_or(Json())).value_or(JsonObject());
}

}

StoreProductReceipt::StoreProductReceipt(const JsonObject& receipt)
    : store(GetAsString(receipt, "Store")), transactionId(GetAsString(receipt, "TransactionID")),
      payload(GetAsString(receipt, "Payload"))
{
    // For another store both optionals stay unset, while a Google Play receipt with an unreadable
    // payload still gets them set.
    if (store != GooglePlay)
        return;
    const JsonObject signedPurchase = ObjectOf(payload);
    json = GetAsString(signedPurchase, "json");
    signature = GetAsString(signedPurchase, "signature");
}

StoreProductReceipt StoreProductReceipt::Parse(std::string_view text)
{
    return StoreProductReceipt(ObjectOf(text));
}

AndroidPurchaseData::AndroidPurchaseData(const JsonObject& purchase)
    : orderId(GetAsString(purchase, "orderId")), packageName(GetAsString(purchase, "packageName")),
      productId(GetAsString(purchase, "productId")), purchaseTime(GetAsString(purchase, "purchaseTime")),
      purchaseState(GetAsString(purchase, "purchaseState")),
      developerPayload(GetAsString(purchase, "developerPayload")), purchaseToken(GetAsString(purchase, "purchaseToken"))
{
}

AndroidPurchaseData AndroidPurchaseData::Parse(std::string_view text)
{
    return AndroidPurchaseData(ObjectOf(text));
}

}

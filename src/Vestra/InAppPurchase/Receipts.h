#pragma once

#include "Engine/Data/Json.h"

// The records in which a finished purchase is read back. What is absent, or is no JSON object, reads as empty.
namespace Vestra::InAppPurchase
{

struct StoreProductReceipt
{
    static constexpr char GooglePlay[] = "GooglePlay";
    static constexpr char AppleAppStore[] = "AppleAppStore";

    explicit StoreProductReceipt(const JsonObject& receipt);
    /// From a product's receipt text.
    static StoreProductReceipt Parse(std::string_view text);

    std::string store;
    std::string transactionId;
    std::string payload;
    // Set for Google Play only.
    std::optional<std::string> json;
    std::optional<std::string> signature;
};

struct AndroidPurchaseData
{
    explicit AndroidPurchaseData(const JsonObject& purchase);
    /// From a receipt's `json`.
    static AndroidPurchaseData Parse(std::string_view text);

    std::string orderId;
    std::string packageName;
    std::string productId;
    std::string purchaseTime;
    std::string purchaseState;
    std::string developerPayload;
    std::string purchaseToken;
};

}

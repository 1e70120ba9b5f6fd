#pragma once

#include "Engine/Core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{

enum class ProductType
{
    Consumable,
    NonConsumable,
    Subscription
};

struct ProductDefinition
{
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct Product
{
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    /// These two are empty unless the product comes with a purchase.
    std::string transactionId;
    std::string receipt;
};

enum class InitializationFailureReason
{
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown
};

enum class PurchaseFailureReason
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

struct PurchaseFailureDescription
{
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

/// A `Pending` purchase is delivered again at every initialisation until it is confirmed.
enum class PurchaseProcessingResult
{
    Complete,
    Pending
};

/// The store's callbacks. They arrive on the frame loop, never inside the call that caused them.
class IStoreListener
{
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& failure) = 0;
};

struct StoreConfiguration
{
    std::string storeName;
    std::vector<ProductDefinition> products;
};

struct GooglePlayExtensions
{
    /// Told of a purchase that the player will pay for later.
    std::function<void(const Product&)> deferredPurchaseListener;
};

struct StoreExtensions
{
    GooglePlayExtensions googlePlay;
};

/// The platform's in-app purchase service.
class IStore
{
public:
    virtual ~IStore() = default;

    /// Replaces the registered products and the listener.
    virtual void Initialize(Ref<IStoreListener> listener, const StoreConfiguration& configuration) = 0;
    virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const Product& product, const std::optional<std::string>& developerPayload) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;

    StoreExtensions extensions;
};

}

#pragma once

#include "Engine/Core/Routine.h"
#include "Platform/Store.h"

namespace Vestra::InAppPurchase
{

/// The client's only door to the platform store. A screen makes one with `std::make_shared`, and disposes of it when
/// it closes. All of them share one connection: whoever initialised it hears the store.
class Purchaser : public Object, public Platform::IStoreListener
{
public:
    /// The error values are also the codes that screens show.
    enum class PurchaseStatus
    {
        None = 0,
        InisializeingPurchase = 1,
        PreparedPurchase = 2,
        RequestedPurchase = 3,
        RestoreRequestedPurchase = 4,
        ErrorNotPurchasingProduct = 15000,
        ErrorNotInitialized = 15001,
        ErrorNotSupportedPlatform = 15002,
        ErrorOnInitializeFailed = 15003,
        ErrorOnPurchaseFailed = 15004,
        ErrorNoProducts = 15005,
    };

    /// Hears each store callback before `status` changes for it.
    class IPurchaseListener : public Platform::IStoreListener
    {
    public:
        /// The purchase was not even started.
        virtual void OnBuyProductFailed(PurchaseStatus error, const std::optional<std::string>& errorText) = 0;
        /// Restoring earlier purchases failed. This wrapper restores nothing, and so never calls it.
        virtual void OnRestoreProductFailed(PurchaseStatus error, const std::optional<std::string>& errorText) = 0;
    };

    /// Registers the configured subscription, or all of `productIds` but that, and ends once `status` tells the
    /// outcome.
    Routine InitializePurchasing(std::vector<std::string> productIds, Ref<IPurchaseListener> purchaseListener,
                                 bool isSubscription = false);
    bool IsInitialized() const { return GetStoreController() != nullptr; }

    void BuyConsumable(const std::string& productId, const std::optional<std::string>& developerpayload = {});
    void BuyProductId(const std::string& productId, const std::optional<std::string>& developerpayload = {});
    /// Tells the store that a pending purchase has been granted.
    void ConsumeProduct(const Platform::Product& product);
    void Dispose();

    // Null unless initialised.
    Platform::IStore* GetStoreController() const;
    Platform::StoreExtensions* GetStoreExtensionProvider() const;
    Platform::GooglePlayExtensions* GetGoogleExtensions() const { return googleExtensions; }

    void OnInitialized() override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::Product& product) override;
    void OnPurchaseFailed(const Platform::Product& product,
                          const Platform::PurchaseFailureDescription& failure) override;

    /// A listener sets it back to `PreparedPurchase` once it has dealt with a failure.
    PurchaseStatus status = PurchaseStatus::None;

private:
    void StartInitializing(const std::vector<std::string>& productIds, bool isSubscription);
    void Refuse(PurchaseStatus error);

    Platform::GooglePlayExtensions* googleExtensions = nullptr;
};

const char* ToString(Purchaser::PurchaseStatus status);

}

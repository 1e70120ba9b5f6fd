/*
 * Carries purchases between the screens and the platform store. `InitializePurchasing` records the
 * listener, registers the products and waits until a store callback changes `status`;
 * `OnInitialized` then marks the shared connection as usable. `BuyProductId` only starts a
 * purchase, and its outcome comes later through `ProcessPurchase` or `OnPurchaseFailed`, which
 * pass it to the listener. `ConsumeProduct` confirms a granted purchase and makes `status` ready
 * for the next. The connection is shared by all wrappers, but each has a `status` of its own.
 */
#include "Vestra/InAppPurchase/Purchaser.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Vestra/InAppPurchase/Receipts.h"
#include "Vestra/Settings/ClientSettings.h"

namespace Vestra::InAppPurchase
{

using Platform::ProductType;

namespace
{

// `holder` is set by `OnInitialized` and cleared by `Dispose`; whether it is set is what
// `IsInitialized` tells every wrapper.
struct StoreConnection
{
    /// The wrapper that the store calls back; the connection is of no use without it.
    Ref<Purchaser> holder;
    // Stays in place after `Dispose`, so a purchase refused for want of a connection is still
    // reported to it.
    Ref<Purchaser::IPurchaseListener> listener;
};

StoreConnection& Connection()
{
    return Service<StoreConnection>();
}

// Splits the ids by kind. If `sub` is the configured subscription, then `a`, `sub`, `b` give `a`
// and `b` as consumables, or `sub` alone when `isSubscription` is set.
std::vector<Platform::ProductDefinition> ChooseProducts(const std::vector<std::string>& productIds, bool isSubscription)
{
    const std::string& subscriptionId = Settings::Current().SubscriptionTier.ProductNameGooglePlaySubscription;
    std::vector<Platform::ProductDefinition> products;
    for (const std::string& id : productIds)
    {
        if ((id == subscriptionId) != isSubscription)
            continue;
        Log::Info("Purchaser AddProduct<{}>:{}", isSubscription ? "Subscription" : "Consumable", id);
        products.push_back({id, id, isSubscription ? ProductType::Subscription : ProductType::Consumable});
        // At most one subscription is registered, even if its id is listed twice.
        if (isSubscription)
            break;
    }
    return products;
}

}

Routine Purchaser::InitializePurchasing(std::vector<std::string> productIds, Ref<IPurchaseListener> purchaseListener,
                                        bool isSubscription)
{
    // On an open connection the new listener is not recorded: the one that opened it goes on
    // hearing the store.
    if (IsInitialized())
        status = PurchaseStatus::PreparedPurchase;
    else if (!purchaseListener)
        status = PurchaseStatus::ErrorNotInitialized;
    else if (productIds.empty())
        status = PurchaseStatus::ErrorNoProducts;
    else
    {
        // Recorded before the store is called, since the callbacks look the listener up here.
        Connection().listener = purchaseListener;
        StartInitializing(productIds, isSubscription);
    }

    while (status == PurchaseStatus::InisializeingPurchase)
        co_await NextFrame();
}

void Purchaser::StartInitializing(const std::vector<std::string>& productIds, bool isSubscription)
{
    // Set before the call, so that a store that answers at once has its result kept and the wait
    // in `InitializePurchasing` ends without a frame's delay.
    status = PurchaseStatus::InisializeingPurchase;
    // When none of the ids is of the wanted kind, the store answers that it has no products.
    Resolve<Platform::IStore>().Initialize(
        this, {StoreProductReceipt::GooglePlay, ChooseProducts(productIds, isSubscription)});
}

void Purchaser::BuyConsumable(const std::string& productId, const std::optional<std::string>& developerpayload)
{
    BuyProductId(productId, developerpayload);
}

void Purchaser::BuyProductId(const std::string& productId, const std::optional<std::string>& developerpayload)
{
    Platform::IStore* store = GetStoreController();
    if (!store)
    {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return Refuse(PurchaseStatus::ErrorNotInitialized);
    }

    const std::optional<Platform::Product> product = store->FindProduct(productId);
    if (!product)
    {
        Log::Error("BuyProductID: FAIL. Not purchasing product, is not found for purchase. productId:{}", productId);
        return Refuse(PurchaseStatus::ErrorNotPurchasingProduct);
    }
    if (!product->availableToPurchase)
    {
        Log::Info("BuyProductID: FAIL. Not purchasing product, is not available for purchase. productId:{}", productId);
        return Refuse(PurchaseStatus::ErrorNotPurchasingProduct);
    }

    Log::Info("Purchasing product asychronously: '{}'", productId);
    // Set before the call, for the same reason as in `StartInitializing`: a failure reported at
    // once must not be overwritten.
    status = PurchaseStatus::RequestedPurchase;
    store->InitiatePurchase(*product, developerpayload);
}

// Here `status` changes before the listener is told, so a listener that sets it back to
// `PreparedPurchase` during the call has the last word. In the store's callbacks it is the other
// way round.
void Purchaser::Refuse(PurchaseStatus error)
{
    status = error;
    if (const auto listener = Connection().listener)
        listener->OnBuyProductFailed(error, std::nullopt);
}

// The second half of a purchase for which `ProcessPurchase` returned `Pending`. The goods should
// be granted before this call, as the store then regards the purchase as finished.
void Purchaser::ConsumeProduct(const Platform::Product& product)
{
    Resolve<Platform::IStore>().ConfirmPendingPurchase(product);
    status = PurchaseStatus::PreparedPurchase;
}

void Purchaser::Dispose()
{
    // Closes the connection for all wrappers, not just this one; the next `InitializePurchasing`
    // goes to the store again.
    Connection().holder = nullptr;
    // Also ends a wait in this wrapper's `InitializePurchasing`.
    status = PurchaseStatus::None;
}

Platform::IStore* Purchaser::GetStoreController() const
{
    // The store may be bound long before it is initialised, so the holder decides and not the
    // binding.
    return Connection().holder ? &Resolve<Platform::IStore>() : nullptr;
}

Platform::StoreExtensions* Purchaser::GetStoreExtensionProvider() const
{
    return IsInitialized() ? &GetStoreController()->extensions : nullptr;
}

// A listener may drop its wrapper while it is being told, so each of these holds on to it.

void Purchaser::OnInitialized()
{
    const auto self = weak_from_this().lock();
    // Must come before the next line: `GetStoreExtensionProvider` returns null until a holder is
    // set.
    Connection().holder = this;
    googleExtensions = &GetStoreExtensionProvider()->googlePlay;
    // A deferred purchase comes again as an ordinary one once it is paid.
    googleExtensions->deferredPurchaseListener = [](const Platform::Product&) {};

    if (const auto listener = Connection().listener)
        listener->OnInitialized();
    // Written after the listener returns, so `InitializePurchasing` does not end before the
    // listener has finished its own set-up.
    status = PurchaseStatus::PreparedPurchase;
}

void Purchaser::OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message)
{
    const auto self = weak_from_this().lock();
    Log::Info("OnInitializeFailed InitializationFailureReason:{}, Message: {}", ToString(reason), message);
    if (const auto listener = Connection().listener)
        listener->OnInitializeFailed(reason, message);
    status = PurchaseStatus::ErrorOnInitializeFailed;
}

Platform::PurchaseProcessingResult Purchaser::ProcessPurchase(const Platform::Product& product)
{
    const auto listener = Connection().listener;
    // With nobody to grant the goods, `Pending` keeps the purchase open instead of completing it.
    // `status` is left alone here and stays as it was until `ConsumeProduct`.
    return listener ? listener->ProcessPurchase(product) : Platform::PurchaseProcessingResult::Pending;
}

void Purchaser::OnPurchaseFailed(const Platform::Product& product, const Platform::PurchaseFailureDescription& failure)
{
    const auto self = weak_from_this().lock();
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.definition.storeSpecificId,
              ToString(failure.reason));
    if (const auto listener = Connection().listener)
        listener->OnPurchaseFailed(product, failure);
    // Replaces whatever the listener set during the call, so a reset to `PreparedPurchase` lasts
    // only if it is made later.
    status = PurchaseStatus::ErrorOnPurchaseFailed;
}

const char* ToString(Purchaser::PurchaseStatus status)
{
    using enum Purchaser::PurchaseStatus;
    switch (status)
    {
    case None: return "None";
    case InisializeingPurchase: return "InisializeingPurchase";
    case PreparedPurchase: return "PreparedPurchase";
    case RequestedPurchase: return "RequestedPurchase";
    case RestoreRequestedPurchase: return "RestoreRequestedPurchase";
    case ErrorNotPurchasingProduct: return "ErrorNotPurchasingProduct";
    case ErrorNotInitialized: return "ErrorNotInitialized";
    case ErrorNotSupportedPlatform: return "ErrorNotSupportedPlatform";
    case ErrorOnInitializeFailed: return "ErrorOnInitializeFailed";
    case ErrorOnPurchaseFailed: return "ErrorOnPurchaseFailed";
    case ErrorNoProducts: return "ErrorNoProducts";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new status lacks its name.
    return "";
}

}

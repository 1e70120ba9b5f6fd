#pragma once

#include "Platform/Store.h"

namespace Platform::Desktop
{

/// A store that sells whatever is registered and charges nothing. Purchases stay on disk until they are confirmed.
/// Its sheet: "PurchaseSheet" (choices "ConfirmPurchase", "DeclinePayment", "CancelPurchase").
class DesktopStore : public Object, public IStore
{
public:
    explicit DesktopStore(std::string packageName) : packageName(std::move(packageName)) {}

    void Initialize(Ref<IStoreListener> listener, const StoreConfiguration& configuration) override;
    std::optional<Product> FindProduct(const std::string& id) const override;
    void InitiatePurchase(const Product& product, const std::optional<std::string>& developerPayload) override;
    void ConfirmPendingPurchase(const Product& product) override;

    /// The ids of the products that are bought but not confirmed.
    std::vector<std::string> PendingProductIds() const;

    /// Makes every initialisation fail.
    std::optional<InitializationFailureReason> initializationFailure;
    /// Products that are listed but not for sale.
    std::vector<std::string> unavailableIds;

private:
    void FinishInitializing();
    void OnSheetAnswered(const Product& product, const std::optional<std::string>& developerPayload,
                         const std::string& choice);
    void Sell(Product product, const std::optional<std::string>& developerPayload);
    void Deliver(const Product& purchased);
    void Fail(const Product& product, PurchaseFailureReason reason);

    std::string packageName;
    Ref<IStoreListener> listener;
    std::vector<ProductDefinition> products;
};

}

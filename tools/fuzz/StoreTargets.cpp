/*
 * Runs the input through the purchase code, first as a bare receipt and then as the store's file
 * on disk. A start of the store gathers what it delivers, consumes it and disposes of the
 * purchaser. A second start on the same files must then deliver nothing.
 */
#include "Platform/Desktop/Desktop.h"
#include "Vestra/InAppPurchase/Purchaser.h"
#include "Vestra/InAppPurchase/Receipts.h"
#include "tools/fuzz/Targets.h"

namespace Fuzz
{

namespace
{

using namespace Platform;
using namespace Vestra::InAppPurchase;

/// Reads each purchase that the store delivers as the shop does, and keeps it pending.
struct Shop : Object, Purchaser::IPurchaseListener
{
    void OnInitialized() override {}
    void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
    void OnPurchaseFailed(const Product&, const PurchaseFailureDescription&) override {}
    void OnBuyProductFailed(Purchaser::PurchaseStatus, const std::optional<std::string>&) override {}
    void OnRestoreProductFailed(Purchaser::PurchaseStatus, const std::optional<std::string>&) override {}

    PurchaseProcessingResult ProcessPurchase(const Product& product) override
    {
        const StoreProductReceipt receipt = StoreProductReceipt::Parse(product.receipt);
        if (receipt.json)
            AndroidPurchaseData::Parse(*receipt.json);
        // Kept for DeliveredAtStart, which consumes it later; until then the answer Pending leaves
        // the purchase open.
        delivered.push_back(product);
        return PurchaseProcessingResult::Pending;
    }

    std::vector<Product> delivered;
};

std::vector<Product> DeliveredAtStart(Device& device)
{
    Desktop::Install();
    const auto shop = std::make_shared<Shop>();
    const auto purchaser = std::make_shared<Purchaser>();
    Require(device.Run(purchaser->InitializePurchasing({"gem", "pass"}, shop)), "the store starts");
    device.Step();
    for (const Product& product : shop->delivered)
        purchaser->ConsumeProduct(product);
    purchaser->Dispose();
    return shop->delivered;
}

}

/// The store's list of pending purchases, kept on disk, and the receipts in it.
void PendingPurchases(Device& device, std::string_view input)
{
    const StoreProductReceipt receipt = StoreProductReceipt::Parse(input);
    // Without a receipt's inner JSON the whole input is read as purchase data, so that parser runs
    // either way.
    AndroidPurchaseData::Parse(receipt.json.value_or(std::string(input)));

    device.RestartWith("SandboxStore.json", input);
    DeliveredAtStart(device);
    // Restart keeps the folder's files, unlike RestartWith, so the second start sees what the
    // first one saved.
    device.Restart();
    Require(DeliveredAtStart(device).empty(), "a purchase that is granted is not delivered again");
}

}

/*
 * Runs a pretend shop whose pending purchases live in a JSON ledger on disk. InitiatePurchase asks
 * through a sheet, the answer leads to Sell or Fail, and Sell records the purchase before Deliver
 * offers it to the listener. An entry leaves the ledger when the purchase is confirmed; whatever
 * remains is offered again at the next initialisation. The ledger is read afresh for each
 * operation, so the file and not a member holds this state. Initialize has to come first, since it
 * supplies the listener and the products.
 */
#include "Platform/Desktop/DesktopStore.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Data/Crypto.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/RecordFields.h"
#include "Engine/Scene/Paths.h"
#include "Platform/Desktop/SystemSheets.h"

namespace Platform::Desktop
{

namespace
{

constexpr double Price = 30;

// Holds what a later run needs to rebuild the Product: the id finds the definition, and the other
// two values are put back as they were.
struct PendingPurchase
{
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

struct Ledger
{
    std::vector<PendingPurchase> pending;
};

// Describes the members for reflection, so that records can be read and written without code for
// each field. A new member has to be added to the list as well.
BOOST_DESCRIBE_STRUCT(PendingPurchase, (), (productId, transactionId, receipt))
BOOST_DESCRIBE_STRUCT(Ledger, (), (pending))

std::filesystem::path LedgerFile()
{
    return Service<Paths>().data / "SandboxStore.json";
}

Ledger ReadLedger()
{
    const std::optional<std::string> text = Files::Read(LedgerFile());
    // No file simply means that nothing has been bought yet.
    if (!text)
        return {};
    // A file that cannot be parsed is logged and then counts as an empty ledger, so initialising
    // and buying carry on.
    const std::optional<Ledger> ledger = ParseRecord<Ledger>(*text);
    if (!ledger)
        Log::Error("The sandbox store's list of pending purchases is damaged.");
    return ledger.value_or(Ledger());
}

bool WriteLedger(const Ledger& ledger)
{
    return Files::Write(LedgerFile(), WriteJsonIndented(WriteRecord(ledger)));
}

std::string MakeReceipt(const std::string& packageName, const Product& product, const std::string& developerPayload)
{
    // The purchase is turned into text first, because the signature is the SHA-256 of exactly this
    // text. The receipt is therefore nested as strings, and a reader parses three times: the
    // receipt, its "Payload", and the "json" inside that.
    const std::string purchase = WriteJson(JsonObject{
        {"orderId", "SANDBOX." + Crypto::ToHex(Crypto::RandomBytes(8))},
        {"packageName", packageName},
        {"productId", product.definition.storeSpecificId},
        {"purchaseTime", static_cast<std::int64_t>(Time::UnixSeconds() * 1000)},
        {"purchaseState", 0},
        {"developerPayload", developerPayload},
        {"purchaseToken", product.transactionId},
    });
    const std::string payload = WriteJson(JsonObject{{"json", purchase}, {"signature", Crypto::Sha256Hex(purchase)}});
    return WriteJson(
        JsonObject{{"Store", "GooglePlay"}, {"TransactionID", product.transactionId}, {"Payload", payload}});
}

Sheet PurchaseSheet(const Product& product)
{
    using Style = SheetChoice::Style;
    const bool isSubscription = product.definition.type == ProductType::Subscription;
    return {.name = "PurchaseSheet",
            .source = "沙盒商店",
            .title = isSubscription ? "確認訂閱" : "確認購買",
            .message = product.definition.storeSpecificId + "\n這是測試用的沙盒交易，不會實際收費。",
            .choices = {{"ConfirmPurchase", isSubscription ? "訂閱" : "購買", Style::Primary},
                        {"DeclinePayment", "模擬付款失敗"},
                        {"CancelPurchase", "取消", Style::Cancel}}};
}

}

void DesktopStore::Initialize(Ref<IStoreListener> nextListener, const StoreConfiguration& configuration)
{
    listener = std::move(nextListener);
    products = configuration.products;
    Runtime::Current().Post(Bind(this, &DesktopStore::FinishInitializing));
}

void DesktopStore::FinishInitializing()
{
    if (!listener)
        return;
    // A failure that was set by hand wins, along with its reason. NoProductsAvailable is the
    // reason when none was set and the product list is empty.
    if (initializationFailure || products.empty())
    {
        const auto reason = initializationFailure.value_or(InitializationFailureReason::NoProductsAvailable);
        return listener->OnInitializeFailed(reason, "The sandbox store is not available.");
    }

    // The listener hears that the store is ready before it is handed any leftover purchase.
    listener->OnInitialized();
    // The loop walks its own copy of the ledger, so a confirmation that rewrites the file during
    // Deliver does not disturb it.
    for (const PendingPurchase& purchase : ReadLedger().pending)
    {
        // A purchase whose product is no longer registered is passed over but stays in the ledger,
        // and is delivered once the product is registered again.
        if (std::optional<Product> product = FindProduct(purchase.productId))
        {
            // The saved transaction id is restored rather than a new one made, because
            // ConfirmPendingPurchase finds the entry by it.
            product->transactionId = purchase.transactionId;
            product->receipt = purchase.receipt;
            Deliver(*product);
        }
    }
}

std::optional<Product> DesktopStore::FindProduct(const std::string& id) const
{
    const auto definition = std::ranges::find(products, id, &ProductDefinition::id);
    if (definition == products.end())
        return std::nullopt;
    return Product{.definition = *definition,
                   .availableToPurchase = std::ranges::count(unavailableIds, id) == 0,
                   .localizedPriceString = fmt::format("NT${}", Price),
                   .localizedPrice = Price,
                   .isoCurrencyCode = "TWD"};
}

void DesktopStore::InitiatePurchase(const Product& product, const std::optional<std::string>& developerPayload)
{
    // A product with an unconfirmed purchase cannot be bought again. The attempt fails without a
    // sheet until the earlier purchase has left the ledger.
    if (std::ranges::count(PendingProductIds(), product.definition.id) > 0)
        return Runtime::Current().Post(
            Bind(this, &DesktopStore::Fail, product, PurchaseFailureReason::DuplicateTransaction));
    Service<SystemSheets>().Show(PurchaseSheet(product),
                                 Bind(this, &DesktopStore::OnSheetAnswered, product, developerPayload));
}

void DesktopStore::OnSheetAnswered(const Product& product, const std::optional<std::string>& developerPayload,
                                   const std::string& choice)
{
    // Any choice other than the two named here, "CancelPurchase" included, counts as cancelled by
    // the user.
    if (choice == "ConfirmPurchase")
        Sell(product, developerPayload);
    else if (choice == "DeclinePayment")
        Fail(product, PurchaseFailureReason::PaymentDeclined);
    else
        Fail(product, PurchaseFailureReason::UserCancelled);
}

void DesktopStore::Sell(Product product, const std::optional<std::string>& developerPayload)
{
    // The transaction id has to be set before the receipt is made, since MakeReceipt copies it
    // into the receipt in two places.
    product.transactionId = Crypto::NewGuid();
    product.receipt = MakeReceipt(packageName, product, developerPayload.value_or(""));

    // On disk before anybody hears of it, so that it survives whatever the listener does.
    Ledger ledger = ReadLedger();
    ledger.pending.push_back({product.definition.id, product.transactionId, product.receipt});
    // A purchase that could not be stored is reported as failed and not delivered, so the listener
    // does not grant something that a restart would forget.
    if (WriteLedger(ledger))
        Deliver(product);
    else
        Fail(product, PurchaseFailureReason::Unknown);
}

void DesktopStore::Deliver(const Product& purchased)
{
    // With any result other than Complete, the entry stays in the ledger until the listener
    // confirms it later, or until the next initialisation offers it again.
    if (listener && listener->ProcessPurchase(purchased) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchased);
}

void DesktopStore::Fail(const Product& product, PurchaseFailureReason reason)
{
    if (listener)
        listener->OnPurchaseFailed(product, {reason, ToString(reason)});
}

void DesktopStore::ConfirmPendingPurchase(const Product& product)
{
    Ledger ledger = ReadLedger();
    const auto isConfirmed = [&](const PendingPurchase& purchase) {
        return purchase.transactionId == product.transactionId;
    };
    // The file is rewritten just when an entry was removed, so confirming the same purchase twice
    // does no harm.
    if (std::erase_if(ledger.pending, isConfirmed) > 0)
        WriteLedger(ledger);
}

std::vector<std::string> DesktopStore::PendingProductIds() const
{
    std::vector<std::string> ids;
    for (const PendingPurchase& purchase : ReadLedger().pending)
        ids.push_back(purchase.productId);
    return ids;
}

}

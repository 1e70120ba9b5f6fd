/*
 * Runs purchases against the desktop store with a listener that records deliveries and failures.
 * Initialize makes a new Purchaser and runs its setup to the end; Buy starts a purchase, answers
 * its sheet and steps a frame for the result. The listener belongs to the fixture and is handed
 * over as a plain pointer, so its records span restarts and several Purchasers.
 */
#include "Vestra/InAppPurchase/Purchaser.h"

#include "Platform/Desktop/DesktopStore.h"
#include "Support/PlatformTest.h"
#include "Vestra/InAppPurchase/Receipts.h"
#include "Vestra/Settings/ClientSettings.h"

namespace Vestra::InAppPurchase
{

using namespace Platform;
using testing::ElementsAre;
using enum Purchaser::PurchaseStatus;

namespace
{

struct Shop : Object, Purchaser::IPurchaseListener
{
    void OnInitialized() override {}
    void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
    void OnPurchaseFailed(const Product&, const PurchaseFailureDescription& failure) override
    {
        failures.emplace_back(failure.message);
    }
    void OnBuyProductFailed(Purchaser::PurchaseStatus error, const std::optional<std::string>&) override
    {
        failures.emplace_back(ToString(error));
    }
    void OnRestoreProductFailed(Purchaser::PurchaseStatus, const std::optional<std::string>&) override {}

    PurchaseProcessingResult ProcessPurchase(const Product& product) override
    {
        delivered.push_back(product);
        // Leaves the purchase open, so the store delivers it again at the next start until
        // ConsumeProduct closes it.
        return PurchaseProcessingResult::Pending;
    }

    std::vector<std::string> failures;
    std::vector<Product> delivered;
};

}

class PurchaserTest : public PlatformTest
{
protected:
    Purchaser::PurchaseStatus Initialize(std::vector<std::string> ids, bool isSubscription = false)
    {
        purchaser = std::make_shared<Purchaser>();
        RunToEnd(purchaser->InitializePurchasing(std::move(ids), &shop, isSubscription));
        return purchaser->status;
    }

    void Buy(const char* id, const char* choice)
    {
        purchaser->BuyConsumable(id, "token");
        // The purchase has to be started first, since this answers the sheet it opens.
        Sheets().Choose(choice);
        Step();
    }

    Shop shop;
    std::shared_ptr<Purchaser> purchaser;
};

TEST_F(PurchaserTest, PurchaseComesAgainUntilItIsConsumed)
{
    ASSERT_EQ(Initialize({"gem"}), PreparedPurchase);
    Buy("gem", "ConfirmPurchase");
    EXPECT_EQ(purchaser->status, RequestedPurchase);

    Restart();
    Initialize({"gem"});
    // One delivery came from the purchase itself, the other from initialising again after the
    // restart.
    ASSERT_EQ(shop.delivered.size(), 2u);
    const auto receipt = StoreProductReceipt::Parse(shop.delivered[1].receipt);
    EXPECT_NE(receipt.signature.value(), "");
    // The token handed to BuyConsumable comes back inside the receipt.
    EXPECT_EQ(AndroidPurchaseData::Parse(receipt.json.value()).developerPayload, "token");

    Buy("gem", "ConfirmPurchase");
    // The first gem is not consumed yet, so a second purchase of it is refused.
    EXPECT_THAT(shop.failures, ElementsAre("DuplicateTransaction"));
    purchaser->ConsumeProduct(shop.delivered[1]);
    Restart();
    Initialize({"gem"});
    // Still two: once consumed, the purchase is not delivered after a restart.
    EXPECT_EQ(shop.delivered.size(), 2u);
}

TEST_F(PurchaserTest, EveryFailedPurchaseReachesTheListener)
{
    const std::string subscription = Settings::Current().SubscriptionTier.ProductNameGooglePlaySubscription;
    Resolve<Desktop::DesktopStore>().unavailableIds = {"soldout"};
    Initialize({"gem", "soldout", subscription});

    Buy("gem", "CancelPurchase");
    EXPECT_EQ(purchaser->status, ErrorOnPurchaseFailed);
    Buy("gem", "DeclinePayment");
    Buy("soldout", "");
    ExpectError("is not found for purchase");
    Buy(subscription.c_str(), "");
    purchaser->Dispose();
    Buy("gem", "");
    // Failures from the store and those raised by the Purchaser reach the listener through
    // different callbacks, but share one list, so this also checks their order. The last one
    // follows from Dispose.
    EXPECT_THAT(shop.failures, ElementsAre("UserCancelled", "PaymentDeclined", "ErrorNotPurchasingProduct",
                                           "ErrorNotPurchasingProduct", "ErrorNotInitialized"));
}

TEST_F(PurchaserTest, InitialisationAlwaysEnds)
{
    EXPECT_EQ(Initialize({}), ErrorNoProducts);
    // The same id initialises well as a consumable, so asking for it as a subscription is what
    // fails.
    EXPECT_EQ(Initialize({"gem"}, true), ErrorOnInitializeFailed);
    // Set only now, so that the failures above cannot come from it.
    Resolve<Desktop::DesktopStore>().initializationFailure = InitializationFailureReason::AppNotKnown;
    EXPECT_EQ(Initialize({"gem"}), ErrorOnInitializeFailed);
    // A receipt that is not an object reads as one without json, and does not throw.
    EXPECT_FALSE(StoreProductReceipt::Parse("[]").json);
}

}

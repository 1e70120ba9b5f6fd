#pragma once

#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Framework/Framework.h"
#include "App/Shop/StorePurchase/StorePurchaseVariants.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/Json.h"
#include "Vestra/InAppPurchase/Purchaser.h"

#include <deque>
#include <optional>

namespace Vestra::HTTPCommunication
{
struct WWWRecoverableError;
}

namespace App::Shop::CombinedsaleShop
{
class CombinedsaleFinishController;
}

namespace App::Shop::StorePurchase
{

using Vestra::InAppPurchase::Purchaser;
using PurchaseStatus = Purchaser::PurchaseStatus;

/// One product as the flow buys it.
struct StoreOffer
{
    /// The store's product identifier.
    std::string inapp;
    std::string billingProductCd;
    std::string shopItemCd;
    int userShopConditionId = 0;
    std::int64_t buyCount = 0;
    /// Without one there is no limit to test.
    std::optional<std::int64_t> buyLimit;
    /// A subscription that the player holds already: the tap goes to the store at once, which tells the player.
    bool isSubscribed = false;

    bool IsSoldOut() const { return buyLimit && buyCount >= *buyLimit; }
};

/// A product of the billing list: a sale has its limit, a normal product none.
StoreOffer OfferOfBillingProduct(const Api::ShopListBillingProduct::BillingProductInfo& product);

/// A set's limit: a negative one is none.
constexpr std::optional<std::int64_t> SetLimit(std::int64_t buyLimit)
{
    return buyLimit >= 0 ? std::optional(buyLimit) : std::nullopt;
}

/// A set as the flow buys it, from any of the records that offer one.
template <class Set>
StoreOffer StoreOfferOfSet(const Set& set)
{
    StoreOffer offer{.inapp = set.inapp,
                     .billingProductCd = set.billing_product_cd,
                     .shopItemCd = set.shop_item_cd,
                     .buyCount = set.buy_count,
                     .buyLimit = SetLimit(set.buy_limit)};
    if constexpr (requires { set.user_shop_condition_id; })
        offer.userShopConditionId = set.user_shop_condition_id;
    return offer;
}

/// What the screen that owns the flow does at its turns.
struct StorePurchaseHooks
{
    /// A popup queue goes on: after the sold-out box and after the player cancelled at the store.
    Action goOn;
    /// For `AfterGrant::Screen`, once the server has granted: true for a purchase that a tap on this screen started.
    std::function<void(bool showCompleteDialog)> granted;
    /// Where the box of a refused resubscription leads.
    Action contactUs;
};

/// The purchase of products of the platform store, from the tap to the grant: the payment token from the server, the
/// store's purchase with it, the receipt relayed to the server, and the purchase confirmed to the store only once the
/// server has granted it. A purchase that the store hands over without a tap here, because it was never confirmed, is
/// relayed as a recovery. Purchases are relayed one at a time, each confirmed only on its own answer.
///
/// Put `Make()` into the screen, run `InitializePurchase` as the last step of its start, and call
/// `OnClickPurchaseButton` from its buy buttons. What differs between screens is their row of `StorePurchaseVariants`.
class StorePurchaseFlow : public Component, public Purchaser::IPurchaseListener
{
public:
    /// Error numbers shown in the messages.
    enum class ErrorCode
    {
        ErrorProcessPurchase = 16000,
        ErrorRetryBuyPoint = 16001,
        ErrorBuyPoint = 16002,
        ErrorCommunication = 17000,
    };

    static constexpr char Is3dedurKey[] = "is3dedur";
    /// The server's code for a subscription that it will not take out again.
    static constexpr char ResubscribeRefused[] = "2204";

    static Node Make();

    /// The screen's row, for the boxes that a screen's start may show before the store is prepared.
    void SetScreen(StorePurchaseScreen screen) { variant = &VariantOf(screen); }
    /// Registers the products with the store and ends when it has answered. On a screen that sells on the payment
    /// page instead (web payment) there is no wrapper and nothing is registered.
    Routine InitializePurchase(StorePurchaseScreen screen, std::vector<StoreOffer> products,
                               StorePurchaseHooks hooks = {});
    /// The buy button of a product.
    void OnClickPurchaseButton(StoreOffer offer);
    /// The box for a store that could not be prepared; it leads away.
    void ShowStoreUnavailable();
    /// A screen's start after `InitializePurchase`: fades in and lets input through once the store is ready or has
    /// nothing to sell, and after the fade shows the box for a store that could not be prepared.
    Routine FadeInAfterInitialize();
    /// The box for a request of the screen that failed; it leads to the title.
    void OnError();

    /// `None` without a wrapper.
    PurchaseStatus Status() const;
    /// The store could not be prepared (15000 to 15004).
    bool IsInitializeFailed() const;
    /// The deployment sells on its payment page instead of through the store.
    static bool IsWebPayment();
    /// A relay is under way or waiting.
    bool IsRelaying() const { return relayHandle->IsRunning(); }

    Ref<CombinedsaleShop::CombinedsaleFinishController> finishDialog;

    // The store's listener.
    void OnInitialized() override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::Product& product) override;
    void OnPurchaseFailed(const Platform::Product& product,
                          const Platform::PurchaseFailureDescription& failure) override;
    void OnBuyProductFailed(PurchaseStatus error, const std::optional<std::string>& errorText) override;
    void OnRestoreProductFailed(PurchaseStatus error, const std::optional<std::string>& errorText) override;

protected:
    void OnDestroyed() override;

private:
    struct Delivery
    {
        Platform::Product product;
        bool showCompleteDialog = false;
        bool isRecovery = false;
    };

    enum class Outcome
    {
        Granted,
        Retry,
        /// A box leads away, or nothing more happens.
        Ended,
    };

    Routine CheckAndPurchase(StoreOffer offer);
    Routine RequestPreBuyPoint(StoreOffer offer);
    void BuyItem(const StoreOffer& offer, const std::optional<std::string>& developerPayload);
    Platform::PurchaseProcessingResult ProcessSubscription(const Platform::Product& product);
    bool IsRegistered(const std::string& id) const;
    bool IsSubscription() const;
    void ShowUnregistered();
    void Relay(Delivery delivery);
    Routine RelayDeliveries();
    Routine RequestBuyPoint(Delivery delivery);
    Outcome Answer(const Delivery& delivery, int result);
    JsonObject BuyParameters(const Delivery& delivery, int resultCode) const;
    void ConsumeProduct(const Platform::Product& product);
    void DestroyPurchase();

    void StorePreferences(const StoreOffer& offer) const;
    void DeletePreferences() const;

    template <typename Argument>
    std::string Format(const std::string& key, const Argument& argument) const;
    std::string CodeTextOf(ErrorCode code) const;
    void LeaveScreen();
    void OnRecoverableError(const std::string& handler, const Vestra::HTTPCommunication::WWWRecoverableError& error);

    // The three boxes. Each hides the connecting display and lets input through once shown.
    void ShowMessageModal(const std::string& message, const std::string& titleKey, Action callback = {});
    void ShowMessageModalMiddleSize(const std::string& message, const std::string& titleKey, Action callback = {});
    void ShowMessageModalNoneButton(const std::string& message, const std::string& titleKey, Action callback = {});
    struct BoxKind
    {
        ModalSize size;
        /// "YES" in the centre; without it the box has its close button.
        bool hasButton;
    };
    void ShowBox(BoxKind kind, const std::string& message, const std::string& titleKey, Action callback,
                 const std::string& buttonKey = "YES");

    Inject<TextModalController> messageBox;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<ApiRequestManager> api;

    const StorePurchaseVariant* variant = &VariantOf(StorePurchaseScreen::GemShop);
    StorePurchaseHooks hooks;
    std::shared_ptr<Purchaser> purchaser;
    /// The store identifiers registered, in list order.
    std::vector<std::string> kProductIDs;
    std::vector<StoreOffer> products;
    Transient<std::deque<Delivery>> deliveries;
    Transient<RoutineHandle> relayHandle;
    /// Whether input was let through before the first delivery of a relay blocked it.
    bool inputBeforeRelay = true;
    /// A box is open; the next relay waits for it.
    bool isBoxOpen = false;
};

}

namespace App::Shop
{
using StorePurchase::StorePurchaseFlow;
}

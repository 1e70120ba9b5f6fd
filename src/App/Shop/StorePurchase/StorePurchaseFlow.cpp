/*
 * Sells store products from a tap to the server's grant. A tap runs CheckAndPurchase,
 * RequestPreBuyPoint and BuyItem; the store then calls back into ProcessPurchase, which queues a
 * delivery that RelayDeliveries passes to RequestBuyPoint and Answer. InitializePurchase has to
 * come first, because it selects the variant row that the other steps branch on and creates the
 * purchaser whose status tells whether a tap may buy and whether a delivery belongs to one. The
 * boxes and the relay share isBoxOpen, so a waiting delivery does not start while a message is
 * open. Failures end in a box whose callback usually leaves the screen.
 */
#include "App/Shop/StorePurchase/StorePurchaseFlow.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/PurchaseRequests.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/PresentBox.h"
#include "App/Navigation/Shop.h"
#include "App/Navigation/Title.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleFinishController.h"
#include "App/Shop/StorePurchase/ShopConst.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Preferences.h"
#include "Vestra/InAppPurchase/Receipts.h"
#include "Vestra/Utilities/DictExtension.h"

namespace App::Shop::StorePurchase
{

namespace
{

using Vestra::InAppPurchase::AndroidPurchaseData;
using Vestra::InAppPurchase::StoreProductReceipt;
using RelayKey = Api::PurchaseRelayRequest::ParameterKey;
using ResultCode = Api::PurchaseRelayRequest::ResultCode;

constexpr bool IsStoreError(PurchaseStatus status)
{
    // The test relies on the order of the enumerators: a status counts as a store error when it
    // lies between these two, both included. A new error value has to be placed inside this range
    // to be recognised.
    return status >= PurchaseStatus::ErrorNotPurchasingProduct && status <= PurchaseStatus::ErrorOnPurchaseFailed;
}

/// The names of what is sent, never their values: a token or receipt must not reach the log.
std::string KeysOf(const JsonObject& parameters)
{
    std::string keys;
    for (const auto& parameter : parameters)
        keys.append(keys.empty() ? "" : ", ").append(parameter.key());
    return keys;
}

Preferences& Prefs()
{
    return Resolve<Preferences>();
}

}

Node StorePurchaseFlow::Make()
{
    // The finish dialog is built as a child of the flow and bound to finishDialog, which Answer
    // shows after a grant and RelayDeliveries asks before it gives input back.
    return Build<StorePurchaseFlow>([](StorePurchaseFlow& c) {
        return Node().Add(CombinedsaleShop::CombinedsaleFinishController::Make().Into(c.finishDialog));
    });
}

bool StorePurchaseFlow::IsWebPayment()
{
    // Only a stored value of 1 selects the payment page; any other number leaves the store in use.
    return Prefs().GetInt(Is3dedurKey) == 1;
}

PurchaseStatus StorePurchaseFlow::Status() const
{
    // The status lives in the purchaser, so before InitializePurchase, on a web payment screen and
    // after DestroyPurchase the answer is None.
    return purchaser ? purchaser->status : PurchaseStatus::None;
}

bool StorePurchaseFlow::IsInitializeFailed() const
{
    return IsStoreError(Status());
}

Routine StorePurchaseFlow::InitializePurchase(StorePurchaseScreen screen, std::vector<StoreOffer> offers,
                                              StorePurchaseHooks screenHooks)
{
    // The row is set before anything else because the web payment test and IsSubscription below
    // both read it.
    variant = &VariantOf(screen);
    products = std::move(offers);
    hooks = std::move(screenHooks);
    // Leaving here keeps the offers and hooks but creates no purchaser, so Status stays None and
    // IsInitializeFailed is false: web payment does not count as a failed store.
    if (variant->hasWebPayment && IsWebPayment())
        co_return;

    purchaser = std::make_shared<Purchaser>();
    // The list is emptied first so that a second initialization does not register the earlier
    // products again.
    kProductIDs.clear();
    for (const StoreOffer& product : products)
        kProductIDs.push_back(product.inapp);
    // The flow passes itself as the listener, so the store's later answers arrive in
    // OnInitialized, ProcessPurchase and the other overrides.
    co_await purchaser->InitializePurchasing(kProductIDs, Ref<Purchaser::IPurchaseListener>(this), IsSubscription());
}

StoreOffer OfferOfBillingProduct(const Api::ShopListBillingProduct::BillingProductInfo& product)
{
    // The limit is taken over for a sale only. A sale with limit_count 3 and buy_count 3 is sold
    // out, while a normal product with the same numbers can still be bought, because its limit is
    // left empty.
    return {.inapp = product.inapp,
            .billingProductCd = product.billing_product_cd,
            .buyCount = product.buy_count,
            .buyLimit = product.sale_type == static_cast<int>(ShopConst::SaleType::Sale)
                            ? std::optional<std::int64_t>(product.limit_count)
                            : std::nullopt};
}

Routine StorePurchaseFlow::FadeInAfterInitialize()
{
    const PurchaseStatus status = Status();
    // ErrorNoProducts is tested ahead of the failure range, so a shop with nothing to sell still
    // opens instead of showing the unavailable box.
    if (status == PurchaseStatus::PreparedPurchase || status == PurchaseStatus::ErrorNoProducts)
        ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    else if (IsInitializeFailed())
    {
        // This branch waits for the fade to end, so that the box does not appear over a screen
        // that is still dark. Its callback leaves the screen.
        co_await ui->FadeInAndWait();
        ui->InputOK();
        ShowStoreUnavailable();
    }
}

void StorePurchaseFlow::ShowStoreUnavailable()
{
    // The message carries the number of the current status, so the purchaser must still hold the
    // failed status when this is called.
    ShowMessageModal(Format(variant->messages.initializeFailed.message, static_cast<int>(Status())),
                     variant->messages.initializeFailed.title, Bind(this, &StorePurchaseFlow::LeaveScreen));
}

bool StorePurchaseFlow::IsSubscription() const
{
    return variant->productType == Platform::ProductType::Subscription;
}

void StorePurchaseFlow::OnClickPurchaseButton(StoreOffer offer)
{
    StartRoutine(CheckAndPurchase(std::move(offer)));
}

// The checks run from the offer to the store: sold out, already subscribed, then store not ready.
// Only an offer that passes them, or a variant that goes on after the not-ready box, reaches the
// pre-buy request with input blocked.
Routine StorePurchaseFlow::CheckAndPurchase(StoreOffer offer)
{
    const StoreMessages& messages = variant->messages;
    Log::Info("Purchase of '{}' ({})", offer.inapp, offer.billingProductCd);
    if (offer.IsSoldOut())
    {
        // This box has no button, and closing it runs hooks.goOn so that a queue of popups can
        // move on. Nothing has been sent to the server or the store at this point.
        ShowMessageModalNoneButton(language->LocalizeText(messages.soldOut.message), messages.soldOut.title,
                                   hooks.goOn);
        co_return;
    }

    if (offer.isSubscribed)
    {
        // The store knows the subscription already and tells the player so; this screen only says where to look.
        ui->InputNG();
        ui->ShowConnectingDisplay(true);
        // The request is started and not awaited, so the box below opens without waiting for the
        // server's answer.
        StartRoutine(RequestPreBuyPoint(std::move(offer)));
        ShowMessageModalNoneButton(
            Format("SUBSCRIPTION_SHOP_05_CONTENT", language->LocalizeText("SUBSCRIPTION_SHOP_ANDROID_ID_NAME")),
            "SUBSCRIPTION_SHOP_04_TITLE");
        // Setting the status back lets a later tap on another offer pass the readiness check
        // below.
        if (purchaser)
            purchaser->status = PurchaseStatus::PreparedPurchase;
        co_return;
    }

    const PurchaseStatus status = Status();
    if (status != PurchaseStatus::PreparedPurchase)
    {
        // A screen that goes on sets the first box up and then the second on the same dialog, so only that one shows.
        const bool isStarting = status < PurchaseStatus::PreparedPurchase && variant->notReadyStops;
        const StoreBox& box = isStarting ? messages.starting : messages.busy;
        const std::string message = language->LocalizeText(box.message);
        if (variant->notReadyStops)
        {
            ShowMessageModal(message, box.title);
            co_return;
        }
        // The callback holds its own copy of the completion, and closing the box through it
        // resumes this routine. After that the purchase goes on although the store was not ready
        // when tapped.
        const Completion closed;
        ShowMessageModal(message, box.title, [closed] { closed.Complete(); });
        co_await closed;
    }

    ui->InputNG();
    ui->ShowConnectingDisplay(true);
    co_await RequestPreBuyPoint(std::move(offer));
}

// Asks the server for the payment token and hands it to the store as the developer payload. On
// Google Play the token comes back inside the purchase data, where BuyParameters reads it and
// sends it with the receipt.
Routine StorePurchaseFlow::RequestPreBuyPoint(StoreOffer offer)
{
    Api::ShopPreBuyPointRequest request;
    // Set fields are sent only for variants that sell sets; the others send condition 0 and no
    // item code.
    co_await request.Request(offer.billingProductCd, {}, variant->preBuySendsSet ? offer.userShopConditionId : 0,
                             variant->preBuySendsSet ? std::optional(offer.shopItemCd) : std::nullopt);
    if (request.IsRecoverable())
        co_return OnRecoverableError(IsSubscription() ? "OnPreBuySubscriptionRecoverableError"
                                                      : "OnPreBuyPointRecoverableError",
                                     request.RecoverableError());
    if (!request.IsSucceeded())
        co_return OnError();

    const JsonObject result = request.Result();
    // A missing token, or one that is not a string, does not stop the purchase: the payload stays
    // empty and the store is still asked.
    const auto token = result.find(RelayKey::PaymentToken);
    std::optional<std::string> payload;
    if (token != result.end() && token->value().is_string())
        payload = std::string(token->value().as_string());
    Log::Info("payment_token {}", payload ? "received" : "missing");
    // The offer's codes are saved before the store opens, because BuyParameters may need them when
    // the purchase is delivered, possibly on a later run of the app.
    StorePreferences(offer);
    BuyItem(offer, payload);
}

void StorePurchaseFlow::BuyItem(const StoreOffer& offer, const std::optional<std::string>& developerPayload)
{
    // Without a purchaser there is no status to report, so the error number is passed explicitly
    // and OnBuyProductFailed shows it.
    if (!purchaser)
        return OnBuyProductFailed(PurchaseStatus::ErrorNotInitialized, std::nullopt);
    if (!products.empty())
        purchaser->BuyConsumable(offer.inapp, developerPayload);
}

// A consumable is answered with Pending, which keeps it open at the store until Answer calls
// ConsumeProduct. Returning Complete here would close the purchase before the server had granted
// it, and a failed relay could no longer be repeated.
Platform::PurchaseProcessingResult StorePurchaseFlow::ProcessPurchase(const Platform::Product& product)
{
    using Platform::ProductType;
    using Result = Platform::PurchaseProcessingResult;

    Log::Info("ProcessPurchase START");
    if (IsSubscription())
        return ProcessSubscription(product);
    // Only the first delivery of a run records the input state. A second one would find input
    // already blocked by the first and record false, and the screen would stay blocked after the
    // relay.
    const bool isIdle = !IsRelaying() && deliveries->empty() && !isBoxOpen;
    if (isIdle)
        inputBeforeRelay = ui->IsInput();
    ui->InputNG();
    ui->HideConnectingDisplay();

    // Nothing more is shown for these two, so the player gets the screen back as it was.
    const auto giveInputBack = [&] {
        if (isIdle && inputBeforeRelay)
            ui->InputOK();
    };
    // A subscription that arrives on a consumable screen is completed without a relay, in line
    // with the rule in ProcessSubscription that the server hears of it from the store.
    if (product.definition.type == ProductType::Subscription)
    {
        giveInputBack();
        return Result::Complete;
    }
    if (product.definition.type == ProductType::NonConsumable)
    {
        Log::Error("ProcessPurchase: '{}' is not a consumable", product.definition.id);
        giveInputBack();
        return Result::Pending;
    }

    const std::string& id = product.definition.id;
    if (!IsRegistered(id))
    {
        Log::Error("ProcessPurchase: '{}' is not registered here", id);
        ShowUnregistered();
        return Result::Pending;
    }

    ui->ShowConnectingDisplay(true);
    // The status tells a purchase asked for here from one left over. RequestedPurchase gives
    // showCompleteDialog true and isRecovery false; any other status gives the reverse.
    const bool isRequested = Status() == PurchaseStatus::RequestedPurchase;
    Relay({product, isRequested, !isRequested});
    return Result::Pending;
}

// Unlike a consumable, a registered subscription is completed at once, before the server has
// answered the relay. A later refusal therefore changes only what the player sees, not the state
// at the store.
Platform::PurchaseProcessingResult StorePurchaseFlow::ProcessSubscription(const Platform::Product& product)
{
    using Result = Platform::PurchaseProcessingResult;

    ui->HideConnectingDisplay();
    if (product.definition.type != Platform::ProductType::Subscription)
    {
        Log::Error("ProcessPurchase: '{}' is not the subscription", product.definition.id);
        return Result::Pending;
    }
    if (!IsRegistered(product.definition.id))
    {
        Log::Error("ProcessPurchase: '{}' is not registered here", product.definition.id);
        ShowUnregistered();
        return Result::Complete;
    }
    // A subscription is never relayed as a recovery: the store keeps it, and the server hears of it from the store.
    if (Status() == PurchaseStatus::RequestedPurchase)
    {
        ui->ShowConnectingDisplay(true);
        ui->InputNG();
        // Set directly and not read from the UI, because input was blocked just above and reading
        // it would give false.
        inputBeforeRelay = true;
        Relay({product, true, false});
    }
    return Result::Complete;
}

bool StorePurchaseFlow::IsRegistered(const std::string& id) const
{
    return std::ranges::any_of(kProductIDs,
                               [&](const std::string& registered) { return registered.find(id) != std::string::npos; });
}

void StorePurchaseFlow::ShowUnregistered()
{
    ShowMessageModal(Format(variant->messages.unregistered.message, static_cast<int>(ErrorCode::ErrorProcessPurchase)),
                     variant->messages.unregistered.title, Bind(this, &StorePurchaseFlow::LeaveScreen));
}

void StorePurchaseFlow::Relay(Delivery delivery)
{
    // The delivery is queued before the routine is started, since RelayDeliveries ends when it
    // finds the queue empty. While a relay is running, its loop takes the new entry and no second
    // routine starts, which keeps requests from overlapping.
    deliveries->push_back(std::move(delivery));
    if (!IsRelaying())
        relayHandle = StartRoutine(RelayDeliveries());
}

Routine StorePurchaseFlow::RelayDeliveries()
{
    bool isAnswered = false;
    while (!deliveries->empty())
    {
        co_await While([this] { return isBoxOpen; });
        // The queue is tested again after the wait, because the box that was just closed may have
        // called LeaveScreen, which clears it.
        if (deliveries->empty())
            break;
        // The delivery is moved out before the pop, since the reference to the front element ends
        // with it.
        Delivery delivery = std::move(deliveries->front());
        deliveries->pop_front();
        co_await RequestBuyPoint(std::move(delivery));
        isAnswered = true;
    }
    // Whatever opened no box or dialog gives the screen back as it was.
    co_await NextFrame();
    // Input is given back only when no box, finish dialog or further delivery has a claim on the
    // screen, and only if it was open before the relay began.
    if (isAnswered && !isBoxOpen && !finishDialog->IsShowing() && inputBeforeRelay && deliveries->empty())
        ui->InputOK();
}

// Sends one receipt and repeats it for as long as the server answers CanRetry, with a box between
// attempts. Every other answer or error ends the routine and lets RelayDeliveries take the next
// delivery.
Routine StorePurchaseFlow::RequestBuyPoint(Delivery delivery)
{
    const StoreProductReceipt receipt = StoreProductReceipt::Parse(delivery.product.receipt);
    const StoreMessages& messages = variant->messages;
    for (;;)
    {
        const JsonObject parameters = BuyParameters(delivery, ResultCode::CanRetry);
        // A product of the other kind is dropped without a request, since the request chosen below
        // follows the variant and not the product.
        if (delivery.product.definition.type != variant->productType)
            co_return;
        Log::Info("{}: send param: '{}'", variant->messages.relayName, KeysOf(parameters));

        Api::ShopBuyPointRequest pointRequest;
        Api::ShopBuySubscriptionRequest subscriptionRequest;
        // Both requests exist, but only the one for this variant is sent. The reference to their
        // common base lets the error and result handling below be written once.
        Api::PurchaseRelayRequest& request =
            IsSubscription() ? static_cast<Api::PurchaseRelayRequest&>(subscriptionRequest) : pointRequest;
        if (IsSubscription())
            co_await subscriptionRequest.Request(parameters, receipt);
        else
            co_await pointRequest.Request(parameters, receipt);
        if (request.IsRecoverable())
            co_return OnRecoverableError(IsSubscription() ? "OnBuySubscriptionRecoverableError"
                                                          : "OnBuyPointRecoverableError",
                                         request.RecoverableError());
        if (!request.IsSucceeded())
            co_return OnError();

        const int result = Vestra::Utilities::DictExtension::GetAsInt(request.Result(), RelayKey::Result);
        if (Answer(delivery, result) != Outcome::Retry)
            co_return;

        const Completion closed;
        ShowMessageModal(Format(messages.retry.message, CodeTextOf(ErrorCode::ErrorRetryBuyPoint)),
                         messages.retry.title, [closed] { closed.Complete(); });
        co_await closed;
        // Showing the box hid the connecting display and enabled input, so both have to be set
        // again before the next attempt.
        ui->InputNG();
        ui->ShowConnectingDisplay(true);
        // After a retry the purchase counts as quiet: the granted hook receives false, and an
        // ordinary refusal opens no further box.
        delivery.showCompleteDialog = false;
    }
}

// Turns the server's result code into an outcome and does all the work of a grant. Only Retry
// makes RequestBuyPoint go round again; Granted and Ended both finish the delivery.
StorePurchaseFlow::Outcome StorePurchaseFlow::Answer(const Delivery& delivery, int result)
{
    // WasAlreadySuccess means an earlier relay was granted but may not have been confirmed to the
    // store, so it is consumed and cleaned up in the same way.
    if (result == ResultCode::Success || result == ResultCode::WasAlreadySuccess)
    {
        Log::Info("{} granted: result {}", IsSubscription() ? "shop/buysubscription" : "shop/buypoint", result);
        // The store completed a subscription when it delivered it; a consumable waits until now.
        if (IsSubscription())
        {
            if (purchaser)
                purchaser->status = PurchaseStatus::PreparedPurchase;
        }
        else
            ConsumeProduct(delivery.product);
        DeletePreferences();
        if (variant->earnedGems > 0)
            Common::Advertising::AdUtility::TrackEarnVirtualCurrency("Gem", variant->earnedGems);
        // The sale is tracked only for a first success, so a purchase relayed twice is not counted
        // as two sales.
        if (result == ResultCode::Success)
            Common::Advertising::AdUtility::TrackSale(delivery.product);
        ui->HideConnectingDisplay();
        // The variant decides what follows: the finish dialog and then leaving, the dialog and
        // then the granted hook with true, or the hook at once with the delivery's own flag.
        if (variant->afterGrant == AfterGrant::SetFinishThenLeave)
            finishDialog->Show(Bind(this, &StorePurchaseFlow::LeaveScreen));
        else if (variant->afterGrant == AfterGrant::SetFinishThenScreen)
            finishDialog->Show(Guard(this, [this] { Invoke(hooks.granted, true); }));
        else
            Invoke(hooks.granted, delivery.showCompleteDialog);
        return Outcome::Granted;
    }

    const StoreMessages& messages = variant->messages;
    Log::Info("{} Error result: {}", IsSubscription() ? "shop/buysubscription" : "shop/buypoint", result);
    ui->HideConnectingDisplay();
    if (result == ResultCode::CanRetry)
        return Outcome::Retry;
    // A variant without its own deferred box treats a deferred purchase like any other refusal.
    // With the box, it is shown even for a recovery.
    if (result == ResultCode::PurchaseDeferred && variant->deferredHasOwnBox)
        ShowMessageModalMiddleSize(language->LocalizeText(messages.deferred.message), messages.deferred.title,
                                   Bind(this, &StorePurchaseFlow::LeaveScreen));
    else if (delivery.showCompleteDialog)
        ShowMessageModal(Format(messages.refused.message, CodeTextOf(ErrorCode::ErrorBuyPoint)), messages.refused.title,
                         Bind(this, &StorePurchaseFlow::LeaveScreen));
    // A recovery that the server refuses stays pending at the store, and nothing is said.
    return Outcome::Ended;
}

JsonObject StorePurchaseFlow::BuyParameters(const Delivery& delivery, int resultCode) const
{
    JsonObject parameters{{RelayKey::Result, resultCode}};
    // Only CanRetry carries the receipt; with any other code the result is the whole message.
    if (resultCode != ResultCode::CanRetry)
        return parameters;

    const Platform::Product& product = delivery.product;
    Log::Info("{}: product: '{}'", variant->messages.productLogName, product.definition.id);
    const StoreProductReceipt receipt = StoreProductReceipt::Parse(product.receipt);
    // The two stores need different fields. The Google Play purchase carries the payment token
    // itself, while the App Store receipt is sent with a billing code that is looked up below.
    if (receipt.store == StoreProductReceipt::GooglePlay)
    {
        const AndroidPurchaseData purchase = AndroidPurchaseData::Parse(receipt.json.value_or(""));
        parameters[RelayKey::PaymetToken] = purchase.developerPayload;
        parameters[RelayKey::ReceiptOrderId] = purchase.orderId;
        parameters[RelayKey::Receipt] = purchase.purchaseToken;
        parameters[RelayKey::PurchaseData] = receipt.json.value_or("");
        parameters[RelayKey::Signature] = receipt.signature.value_or("");
    }
    else if (receipt.store == StoreProductReceipt::AppleAppStore)
    {
        std::string billingProductCd = Prefs().GetString(SetPreferenceKey::BillingProductCd);
        // The code comes either from the preference saved before the purchase or from the offers
        // of this screen. A product that is not listed gives an empty code.
        if (!variant->relayBillingFromPreference)
        {
            const auto listed = std::ranges::find(products, product.definition.id, &StoreOffer::inapp);
            billingProductCd = listed == products.end() ? "" : listed->billingProductCd;
        }
        parameters[RelayKey::BillingProductCd] = billingProductCd;
        parameters[RelayKey::Tid] = receipt.transactionId;
        parameters[RelayKey::Receipt] = receipt.payload;
    }
    if (variant->relaySendsSet)
    {
        if (variant->relaySendsStoredConditionId)
            parameters[RelayKey::UserShopConditionId] = Prefs().GetInt(SetPreferenceKey::UserShopConditionId);
        else
            parameters[RelayKey::UserShopConditionId] = "0";
        parameters[RelayKey::ShopItemCd] = Prefs().GetString(SetPreferenceKey::ShopItemCd);
    }
    // The flag tells the server whether this screen asked for the purchase. It is left out for
    // subscriptions, which are not relayed as recoveries.
    if (!IsSubscription())
        parameters[RelayKey::IsRecovery] = delivery.isRecovery ? 1 : 0;
    return parameters;
}

void StorePurchaseFlow::ConsumeProduct(const Platform::Product& product)
{
    if (purchaser)
        purchaser->ConsumeProduct(product);
}

void StorePurchaseFlow::StorePreferences(const StoreOffer& offer) const
{
    // The variant's key list decides what is saved, and DeletePreferences goes through the same
    // list, so a key added there is also removed. Empty texts are skipped and leave the stored
    // value as it was.
    for (const std::string_view key : variant->preferenceKeys)
    {
        if (key == SetPreferenceKey::UserShopConditionId)
            Prefs().SetInt(key, offer.userShopConditionId);
        else if (const std::string& value =
                     key == SetPreferenceKey::BillingProductCd ? offer.billingProductCd : offer.shopItemCd;
                 !value.empty())
            Prefs().SetString(key, value);
    }
    Prefs().Save();
}

void StorePurchaseFlow::DeletePreferences() const
{
    if (variant->preferenceKeys.empty())
        return;
    for (const std::string_view key : variant->preferenceKeys)
        Prefs().DeleteKey(key);
    Prefs().Save();
}

void StorePurchaseFlow::OnPurchaseFailed(const Platform::Product& product,
                                         const Platform::PurchaseFailureDescription& failure)
{
    const StoreMessages& messages = variant->messages;
    Log::Info("OnPurchaseFailed: '{}' {}", product.definition.storeSpecificId, failure.message);
    ui->HideConnectingDisplay();
    // Which reasons count as a cancellation differs by variant. A cancelled purchase keeps the
    // player on the screen, while any other failure leads away.
    if (std::ranges::find(variant->cancelReasons, failure.reason) != variant->cancelReasons.end())
        return ShowMessageModal(language->LocalizeText(messages.cancelled.message), messages.cancelled.title,
                                Guard(this, [this] {
                                    // The status is reset when the box closes, not when it opens,
                                    // so until then a tap still meets the not-ready check in
                                    // CheckAndPurchase.
                                    if (purchaser)
                                        purchaser->status = PurchaseStatus::PreparedPurchase;
                                    DeletePreferences();
                                    Invoke(hooks.goOn);
                                }));
    ShowMessageModal(Format(messages.storeFailed.message, static_cast<int>(Status())), messages.storeFailed.title,
                     Bind(this, &StorePurchaseFlow::LeaveScreen));
}

void StorePurchaseFlow::OnBuyProductFailed(PurchaseStatus error, const std::optional<std::string>& /*errorText*/)
{
    ui->HideConnectingDisplay();
    // The number shown is the error passed in and not Status, because BuyItem also reports here
    // when there is no purchaser.
    ShowMessageModal(Format(variant->messages.cannotStart.message, static_cast<int>(error)),
                     variant->messages.cannotStart.title, Bind(this, &StorePurchaseFlow::LeaveScreen));
    if (purchaser)
        purchaser->status = PurchaseStatus::PreparedPurchase;
}

void StorePurchaseFlow::OnRestoreProductFailed(PurchaseStatus /*error*/,
                                               const std::optional<std::string>& /*errorText*/)
{
    const std::optional<StoreBox>& box = variant->messages.restoreFailed;
    // A variant without this box ignores the failure altogether and leaves the status unchanged.
    if (!box)
        return;
    ShowMessageModal(language->LocalizeText(box->message), box->title);
    if (purchaser)
        purchaser->status = PurchaseStatus::PreparedPurchase;
}

void StorePurchaseFlow::OnInitialized()
{
    Log::Info("OnInitialized: _purchaseStatus = {}", ToString(Status()));
}

void StorePurchaseFlow::OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message)
{
    Log::Error("OnInitializeFailed InitializationFailureReason:{}{}{}", Platform::ToString(reason),
               variant->messages.initializeFailedLogSeparator, message);
}

void StorePurchaseFlow::OnError()
{
    ui->HideConnectingDisplay();
    // A failed request leads to the title and not to the variant's own destination, and the number
    // shown is the fixed communication code.
    ShowMessageModal(Format(variant->messages.communication.message, static_cast<int>(ErrorCode::ErrorCommunication)),
                     variant->messages.communication.title, [] { Navigation::Title::Return(); });
}

void StorePurchaseFlow::OnRecoverableError(const std::string& handler,
                                           const Vestra::HTTPCommunication::WWWRecoverableError& error)
{
    ui->HideConnectingDisplay();
    // This code is expected on a subscription screen, so it gets a box that leads to the contact
    // hook and is not logged as an error.
    if (error.status == ResubscribeRefused && IsSubscription())
    {
        ShowBox({ModalSize::Small, true}, language->LocalizeText("SUBSCRIPTION_SHOP_ERROR_13_CONTENT"),
                variant->messages.serverCode.title, hooks.contactUs, "CONFIG_HELP_BUTTON_CONTACTUS");
        return;
    }
    Log::Error("{} error.Name = {}, error.Status = {}, error.Message = {}", handler, error.name, error.status,
               error.message);
    ShowMessageModal(Format(variant->messages.serverCode.message, error.status), variant->messages.serverCode.title,
                     Bind(this, &StorePurchaseFlow::LeaveScreen));
}

void StorePurchaseFlow::LeaveScreen()
{
    // What is still to be relayed stays pending at the store, and comes again on the next screen.
    deliveries->clear();
    switch (variant->leave)
    {
    case LeaveTo::ShopHub: return Navigation::Shop::ChangeScene();
    case LeaveTo::MyPage: return Navigation::MyPage::ChangeScene();
    case LeaveTo::PresentBox: return Navigation::PresentBox::ChangeScene();
    case LeaveTo::GachaTop: return Navigation::Gacha::ChangeScene();
    }
}

template <typename Argument>
std::string StorePurchaseFlow::Format(const std::string& key, const Argument& argument) const
{
    return language->Format(key, argument);
}

std::string StorePurchaseFlow::CodeTextOf(ErrorCode code) const
{
    // A variant shows either the number or its own name for the code. With CodeText::Number,
    // ErrorRetryBuyPoint appears as 16001; otherwise retryCodeName is used for it and
    // refusedCodeName for every other code.
    if (variant->retryCodeText == CodeText::Number)
        return std::to_string(static_cast<int>(code));
    return code == ErrorCode::ErrorRetryBuyPoint ? variant->messages.retryCodeName : variant->messages.refusedCodeName;
}

void StorePurchaseFlow::ShowMessageModal(const std::string& message, const std::string& titleKey, Action callback)
{
    ShowBox({ModalSize::Small, true}, message, titleKey, std::move(callback));
}

void StorePurchaseFlow::ShowMessageModalMiddleSize(const std::string& message, const std::string& titleKey,
                                                   Action callback)
{
    ShowBox({ModalSize::Middle, true}, message, titleKey, std::move(callback));
}

void StorePurchaseFlow::ShowMessageModalNoneButton(const std::string& message, const std::string& titleKey,
                                                   Action callback)
{
    ShowBox({ModalSize::Small, false}, message, titleKey, std::move(callback));
}

void StorePurchaseFlow::ShowBox(BoxKind kind, const std::string& message, const std::string& titleKey, Action callback,
                                const std::string& buttonKey)
{
    // The flag is raised before the box is shown, so a relay that checks it from here on waits.
    isBoxOpen = true;
    Action closed = Guard(this, [this, callback = std::move(callback)] {
        // The flag is cleared before the callback runs. A callback that opens another box sets it
        // again, and clearing it afterwards would let the relay start under that second box.
        isBoxOpen = false;
        Invoke(callback);
    });
    const std::string title = language->LocalizeText(titleKey);
    if (kind.hasButton)
        messageBox->ShowMessageOneButton(kind.size, title, message, language->LocalizeText(buttonKey),
                                         std::move(closed));
    else
        messageBox->ShowMessage(kind.size, title, message, std::move(closed));
    // Every box ends the waiting state, which is why callers that go on working afterwards have to
    // block input again themselves.
    ui->HideConnectingDisplay();
    ui->InputOK();
}

void StorePurchaseFlow::OnDestroyed()
{
    DestroyPurchase();
}

void StorePurchaseFlow::DestroyPurchase()
{
    // Disposing comes before the reference is dropped. Later calls find no purchaser, and
    // ConsumeProduct and the status resets then do nothing.
    if (purchaser)
        purchaser->Dispose();
    purchaser.reset();
}

}

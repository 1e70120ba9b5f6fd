/*
 * Runs the subscription screen from loading to purchase. Init blocks input, fetches the player's
 * status and the billing list, fills in either the offer or the current period, and passes the
 * minors' gate before OnAgreeTerms hands the offers to the purchase flow. The purchase button then
 * leads through the terms check, a message and a yes/no question to billing, and the flow answers
 * through the callbacks it was given. Init sets the product list, the offered product and the
 * subscribed flag; the views, the header and the click handlers rely on them afterwards.
 */
#include "App/Shop/SubscriptionShop/SubscriptionShopRootController.h"

#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/TermsOfService/TermsOfServiceManager.h"
#include "App/Navigation/BasicWebview.h"
#include "App/Navigation/ConfigHelp.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/Compliance/MinorsController.h"
#include "App/Shop/StorePurchase/ShopConst.h"
#include "App/Shop/SubscriptionShop/SubscriptionLoginBonusController.h"
#include "Engine/Core/Log.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/UnixTime.h"

#include <algorithm>

namespace App::Shop::SubscriptionShop
{

namespace
{

using BillingProductInfo = Api::ShopListBillingProduct::BillingProductInfo;
using Purpose = Api::ShopListBillingProduct::PurchaseType;
using TermsType = CommonUI::TermsOfService::TermsOfServiceType;
using SubscriptionFlg = Api::UserStatus::Subscription::SubscriptionFlgType;

constexpr char ShopBgm[] = "1027";

}

// Drops the Point products and keeps everything else, so a further purchase type would pass as
// well. The order is kept, because Init offers the first one left. Types Point, Subscription,
// Point leave just the Subscription entry.
std::vector<BillingProductInfo> SubscriptionShopRootController::SubscriptionProducts(
    std::vector<BillingProductInfo> products)
{
    std::erase_if(products, [](const BillingProductInfo& product) {
        return product.purchase_type == static_cast<int>(Purpose::Point);
    });
    return products;
}

Routine SubscriptionShopRootController::Init()
{
    ui->InputNG();
    flow->SetScreen(StorePurchase::StorePurchaseScreen::SubscriptionShop);
    // The unloading starts before the requests and goes on alongside them; the screen continues
    // only when both are done.
    const RoutineHandle unload = appSceneManager->UnloadScenes();
    co_await RequestUserApi();
    co_await Until([unload] { return !unload.IsRunning(); });
    // After a failed request the members still hold their defaults, so no views, header, footer or
    // music are set up from them. The fade-in still has to happen, since it is what gives the
    // input back.
    if (!isLoaded)
    {
        ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
        co_return;
    }

    // The filtered list replaces the loaded one because OnAgreeTerms builds its offers from it. If
    // nothing is left, _subscriptionData stays unset, which SetUpViews and OnClickBilllingButton
    // both check.
    _billingProductList.billingproducts = SubscriptionProducts(std::move(_billingProductList.billingproducts));
    if (!_billingProductList.billingproducts.empty())
        _subscriptionData = _billingProductList.billingproducts.front();
    // Has to be known before SetUpViews and the header, which choose their content by it.
    _isSubscribed = _userStatus.subscription.subscription_flg == static_cast<int>(SubscriptionFlg::True);
    SetUpViews();

    header->SetUpHeaderUI(
        language->LocalizeText(_isSubscribed ? "SUBSCRIPTION_SHOP_AFTER_TITLE" : "SUBSCRIPTION_SHOP_BEFORE_TITLE"),
        {.helpCb = Bind(this, &SubscriptionShopRootController::OnClickHelpButton)});
    footer->SetUp(FooterTab::Shop);
    ui->ShowHeaderFooter();

    // If the terms were agreed to earlier, the screen is not faded in yet, so OnAgreeTerms(false)
    // skips the fade-out and reveals it after initialisation. Otherwise it is faded in with the
    // dialog, and agreeing passes true to fade it out again first. The routine is started, not
    // awaited, so the music does not wait for the purchase set-up.
    if (Compliance::MinorsController::IsAgreed(EulaVersion))
        StartRoutine(OnAgreeTerms(false));
    else
    {
        ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
        _minorsDialog->SetData(EulaVersion, api->DateTime(), Guard(this, [this] { StartRoutine(OnAgreeTerms(true)); }),
                               Bind(this, &SubscriptionShopRootController::OnDeclineMinors));
        _minorsDialog->Show();
    }
    sound->PlayBgm(ShopBgm);
}

// Takes the two responses into the members only when both requests have succeeded, so a
// half-loaded state cannot arise. isLoaded is set last and is the sign of success that Init tests;
// errors go to the flow's OnError.
Routine SubscriptionShopRootController::RequestUserApi()
{
    // The list goes only once the status has come, so that nothing absent is read.
    const Api::Callbacks callbacks{.error = Bind(flow.Get(), &StorePurchaseFlow::OnError)};
    Api::UserStatusRequest statusRequest;
    co_await statusRequest.Request(callbacks);
    if (!statusRequest.IsSucceeded())
        co_return;
    Api::ShopListBillingProductRequest listRequest;
    co_await listRequest.Request(static_cast<int>(Purpose::Subscription), callbacks);
    if (!listRequest.IsSucceeded())
        co_return;
    _userStatus = api->Get<Api::UserStatus>();
    _billingProductList = api->Get<Api::ShopListBillingProduct>();
    isLoaded = true;
}

// The pattern is itself a localised text, so each language can arrange the date in its own way.
std::string SubscriptionShopRootController::DateText(std::int64_t time, std::string_view patternKey)
{
    return Vestra::Utilities::UnixTime::FromUnixTime(time, api->TimeZoneOffset())
        .ToString(language->LocalizeText(patternKey));
}

// Reads _isSubscribed, _userStatus and _subscriptionData, so Init calls it after filling them. For
// a subscriber it returns early and leaves the purchase button and its description untouched.
void SubscriptionShopRootController::SetUpViews()
{
    _purchaseAfterObject->SetActive(_isSubscribed);
    _purchaseBeforeObject->SetActive(!_isSubscribed);
    if (_isSubscribed)
    {
        const auto& subscription = _userStatus.subscription;
        _purchaseDateStartText->SetText(
            DateText(subscription.started_at, "SUBSCRIPTION_SHOP_AFTER_PURCHASE_DATE_START"));
        _purchaseDateEndText->SetText(DateText(subscription.ended_at, "SUBSCRIPTION_SHOP_AFTER_PURCHASE_DATE_END"));
        _afterNoticeText->SetText(language->LocalizeText("SUBSCRIPTION_SHOP_AFTER_PURCHASE_NOTICE_ANDROID"));
        return;
    }
    // Without a product on sale there is no price to show and nothing to buy.
    _purchaseButton->Owner()->SetActive(_subscriptionData.has_value());
    _beforeDescriptionText->Owner()->SetActive(_subscriptionData.has_value());
    if (!_subscriptionData)
        return;
    _purchaseButton->SetText(language->Format("SUBSCRIPTION_SHOP_BEFORE_PURCHASE", _subscriptionData->price));
    _beforeDescriptionText->SetText(
        language->Format("SUBSCRIPTION_SHOP_BEFORE_DESCRIPTION_ANDROID", _subscriptionData->price));
}

Routine SubscriptionShopRootController::OnAgreeTerms(bool isFade)
{
    // Needed again here: on the way through the minors' dialog the fade-in has already given the
    // input back.
    ui->InputNG();
    if (isFade)
        co_await ui->FadeOutAndWait();

    // All remaining products are passed on, not just the one on display. An empty list still goes
    // through the initialisation, with no offers. The fade-in waits for it, so the screen appears
    // only after the purchase set-up has run.
    std::vector<StorePurchase::StoreOffer> offers;
    for (const BillingProductInfo& product : _billingProductList.billingproducts)
        offers.push_back({.inapp = product.inapp, .billingProductCd = product.billing_product_cd});
    co_await flow->InitializePurchase(
        StorePurchase::StorePurchaseScreen::SubscriptionShop, std::move(offers),
        {.granted = Bind(this, &SubscriptionShopRootController::ShowCompleteSubscriptionItemDialog),
         .contactUs = Bind(this, &SubscriptionShopRootController::OnClickContactUsButton)});
    co_await flow->FadeInAfterInitialize();
}

void SubscriptionShopRootController::OnDeclineMinors()
{
    // The entry is removed while this scene is still the current one; once the scene changes, the
    // current entry may be another. With no entry there is nothing to delete and the shop is
    // opened directly.
    if (const auto current = appSceneManager->GetCurrentSceneHistory())
        appSceneManager->DeleteSceneHistory(current->sceneName, /*isAll=*/false);
    Navigation::Shop::ChangeScene();
}

void SubscriptionShopRootController::OnClickBilllingButton()
{
    if (!_subscriptionData)
        return;
    // The same action serves as both callbacks, so ConfirmPurchase follows whichever of the two
    // the terms check calls.
    const Action confirm = Bind(this, &SubscriptionShopRootController::ConfirmPurchase);
    _termsOfServiceManager->CheckService(TermsType::Subscription, confirm, confirm, {});
}

// The steps are built last to first, since each one needs its successor: startBilling, then
// askTwice, then the box shown at once. The player meets the 03 message, then the 04 question, and
// only YES there starts billing. Each lambda holds a copy of the next action, because this method
// has returned by the time a button is pressed. _subscriptionData must be set, which
// OnClickBilllingButton checks beforehand.
void SubscriptionShopRootController::ConfirmPurchase()
{
    const Action startBilling = Guard(this, [this] {
        Log::Info("StartBillling: '{}' {} ({})", _subscriptionData->product_name, _subscriptionData->description,
                  _subscriptionData->inapp);
        // isSubscribed is true only if the product is of the Subscription type and the player
        // already subscribes. The type is tested because SubscriptionProducts filters out nothing
        // but Point.
        flow->OnClickPurchaseButton({.inapp = _subscriptionData->inapp,
                                     .billingProductCd = _subscriptionData->billing_product_cd,
                                     .isSubscribed = _subscriptionData->purchase_type ==
                                                         static_cast<int>(ShopConst::ProductType::Subscription) &&
                                                     _isSubscribed});
    });
    const Action askTwice = Guard(this, [this, startBilling] {
        TwoButtonModal(language->LocalizeText("SUBSCRIPTION_SHOP_04_CONTENT"),
                       language->LocalizeText("SUBSCRIPTION_SHOP_04_TITLE"), language->LocalizeText("YES"),
                       language->LocalizeText("NO"), /*isTokushoho=*/true, startBilling, {});
    });
    _messageModal->ShowMessageOneButton(ModalSize::Small, language->LocalizeText("SUBSCRIPTION_SHOP_03_TITLE"),
                                        language->LocalizeText("SUBSCRIPTION_SHOP_03_CONTENT"),
                                        language->LocalizeText("SUBSCRIPTION_SHOP_03_POSITIVE"), askTwice);
    // The box waits for an answer, so the connecting display has to go and the input must be open.
    ui->HideConnectingDisplay();
    ui->InputOK();
}

// SetupBegin comes first because it picks the layout whose positions the buttons then fill, and
// Show comes last, when the content is complete. ConfirmPurchase passes an empty action for NO, as
// declining has no follow-up.
void SubscriptionShopRootController::TwoButtonModal(const std::string& message, const std::string& title,
                                                    const std::string& positiveText, const std::string& negativeText,
                                                    bool isTokushoho, Action positive, Action negative)
{
    // The legal notice needs the row above the answers, which the plain two-button layout leaves out.
    _messageModal->SetupBegin(isTokushoho ? ButtonLayout::OneP1TwoN1P1 : ButtonLayout::TwoN1P1, title);
    _messageModal->SetupViewContent(ModalSize::Small, message);
    if (isTokushoho)
        _messageModal->commonModalController->SetupPositiveButton(
            ButtonPos::Line0Center, language->LocalizeText("TOKUSHOHO_BUTTON"),
            Bind(this, &SubscriptionShopRootController::OnClickTokushohoPopup));
    _messageModal->SetupNegativeButton(ButtonPos::Left, negativeText,
                                       Guard(this, [this, negative] { _messageModal->Close(negative); }));
    _messageModal->SetupPositiveButton(ButtonPos::Right, positiveText,
                                       Guard(this, [this, positive] { _messageModal->Close(positive); }));
    _messageModal->Show();
    ui->HideConnectingDisplay();
    ui->InputOK();
}

// The flag changes only the body text: true gives the normal content, false the RECOVER one. Both
// end in MyPage. _isSubscribed and the views are not updated here and keep what Init loaded.
void SubscriptionShopRootController::ShowCompleteSubscriptionItemDialog(bool showCompleteDialog)
{
    _messageModal->ShowMessageOneButton(
        ModalSize::Small, language->LocalizeText("SUBSCRIPTION_SHOP_01_TITLE"),
        language->LocalizeText(showCompleteDialog ? "SUBSCRIPTION_SHOP_01_CONTENT"
                                                  : "SUBSCRIPTION_SHOP_01_CONTENT_RECOVER"),
        language->LocalizeText("SUBSCRIPTION_SHOP_01_POSITIVE"), [] { Navigation::MyPage::ChangeScene(); });
    ui->HideConnectingDisplay();
    ui->InputOK();
}

void SubscriptionShopRootController::OnClickTermsOfServiceButton()
{
    _basicWebViewModalController->ShowSitePage("SUBSCRIPTION_TERMS_OF_SERVICE_URL",
                                               "SUBSCRIPTION_SHOP_TERMS_OF_SERVICE_TITLE");
}

void SubscriptionShopRootController::OnClickOrdinancesButton()
{
    _basicWebViewModalController->ShowSitePage("ORDINANCES_URL", "SUBSCRIPTION_SHOP_BEFORE_ORDINANCES_TITLE");
}

void SubscriptionShopRootController::OnClickContinuationBonusCheckButton()
{
    _basicWebViewModalController->ShowSitePage("TURORIAL_SUBSCRIPTION_BONUS_URL",
                                               "SUBSCRIPTION_SHOP_AFTER_PURCHASE_CONTINUATION_BONUS_CHECK_TITLE");
}

// The title follows the same flag as the header's, so the page matches the header it was opened
// from.
void SubscriptionShopRootController::OnClickHelpButton()
{
    _basicWebViewModalController->ShowSitePage("TUTORIAL_SUBSCRIPTION_URL", _isSubscribed
                                                                                ? "SUBSCRIPTION_SHOP_AFTER_TITLE"
                                                                                : "SUBSCRIPTION_SHOP_BEFORE_TITLE");
}

void SubscriptionShopRootController::OnClickDailyBonusPreviewButton()
{
    ShowDailyBonus(true);
}

void SubscriptionShopRootController::OnClickDailyBonusCheckButton()
{
    ShowDailyBonus(false);
}

// Preview and check differ only in isPreviewMode; the monthly bonus is switched off for both.
void SubscriptionShopRootController::ShowDailyBonus(bool isPreviewMode)
{
    _subscriptionLoginBonusController->SetupAndShowPopup(/*isShowMonthlyBonus=*/false, isPreviewMode);
}

void SubscriptionShopRootController::OnClickTokushohoPopup()
{
    tokushohoPopupController->SetupToShow(Common::UI::TokushohoPopupController::TokushohoType::Subscription);
}

// Also given to the purchase flow as its contactUs callback, so the request can start from there
// as well as from the button.
void SubscriptionShopRootController::OnClickContactUsButton()
{
    StartRoutine(RequestContactUs());
}

Routine SubscriptionShopRootController::RequestContactUs()
{
    // Keeps a second press from sending the request again while it is under way. After a success
    // the input is not reopened here, because the scene changes next.
    ui->InputNG();
    Api::UserContactUsRequest request;
    co_await request.Request(/*isAppVersionUpCheck=*/true);
    // Whatever the outcome, the screen stays usable: a refusal ("0001") has no notice of its own.
    if (!request.IsSucceeded())
    {
        ui->InputOK();
        co_return;
    }
    Navigation::BasicWebview::ChangeSceneToContactUS([] { Navigation::ConfigHelp::ChangeScene(); },
                                                     api->Get<Api::UserContactUs>());
}

}

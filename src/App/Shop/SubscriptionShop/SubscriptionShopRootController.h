#pragma once

#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Shop/StorePurchase/StorePurchaseFlow.h"

namespace App::CommonUI::TermsOfService
{
class TermsOfServiceManager;
}

namespace App::Common::UI
{
class TokushohoPopupController;
}

namespace App::Shop::Compliance
{
class MinorsController;
}

namespace App::Shop::SubscriptionShop
{

class SubscriptionLoginBonusController;

/// The subscription: its offer and price for a player without it, the current period for a subscriber, and the pages,
/// bonuses and notices around it. A purchase passes the minors' gate, the subscription's terms and two confirmations.
class SubscriptionShopRootController : public Component
{
public:
    /// The version of the terms that the minors' gate is passed for.
    static constexpr int EulaVersion = 2017051513;

    static Node Make();

    /// The subscription products of a billing list, in list order; the first is the one offered.
    static std::vector<Api::ShopListBillingProduct::BillingProductInfo> SubscriptionProducts(
        std::vector<Api::ShopListBillingProduct::BillingProductInfo> products);

    void OnClickBilllingButton();
    void OnClickTermsOfServiceButton();
    void OnClickOrdinancesButton();
    void OnClickContinuationBonusCheckButton();
    void OnClickHelpButton();
    void OnClickDailyBonusPreviewButton();
    void OnClickDailyBonusCheckButton();
    void OnClickTokushohoPopup();
    void OnClickContactUsButton();

    Ref<SceneObject> _purchaseBeforeObject;
    Ref<CommonButton> _purchaseButton;
    Ref<CommonText> _beforeDescriptionText;
    Ref<SceneObject> _purchaseAfterObject;
    Ref<CommonText> _purchaseDateStartText;
    Ref<CommonText> _purchaseDateEndText;
    Ref<CommonText> _afterNoticeText;
    Ref<SubscriptionLoginBonusController> _subscriptionLoginBonusController;
    Ref<CommonUI::TermsOfService::TermsOfServiceManager> _termsOfServiceManager;
    Ref<BasicWebViewModalController> _basicWebViewModalController;
    Ref<Common::UI::TokushohoPopupController> tokushohoPopupController;
    Ref<Compliance::MinorsController> _minorsDialog;
    Ref<StorePurchaseFlow> flow;

protected:
    void OnStart() override { StartRoutine(Init()); }

private:
    Routine Init();
    Routine RequestUserApi();
    void SetUpViews();
    Routine OnAgreeTerms(bool isFade);
    void OnDeclineMinors();
    void ConfirmPurchase();
    void ShowCompleteSubscriptionItemDialog(bool showCompleteDialog);
    /// NO on the left and the positive button on the right, each closing the box before its follow-up; with
    /// `isTokushoho` the legal notice's button above them, which opens the notice over the box.
    void TwoButtonModal(const std::string& message, const std::string& title, const std::string& positiveText,
                        const std::string& negativeText, bool isTokushoho, Action positive, Action negative);
    void ShowDailyBonus(bool isPreviewMode);
    Routine RequestContactUs();
    std::string DateText(std::int64_t time, std::string_view patternKey);

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<SystemSoundManager> sound;
    Inject<TextModalController> _messageModal;

    Api::ShopListBillingProduct _billingProductList;
    Api::UserStatus _userStatus;
    std::optional<Api::ShopListBillingProduct::BillingProductInfo> _subscriptionData;
    bool _isSubscribed = false;
    bool isLoaded = false;
};

}

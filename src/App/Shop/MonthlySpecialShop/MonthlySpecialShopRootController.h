#pragma once

#include "App/Common/Api/Response/LoginBonus.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Shop/StorePurchase/StorePurchaseFlow.h"

namespace App::Shop::MonthlySpecialShop
{

/// The shop of the 30-day pass: its price, or the days that a running pass has left.
class MonthlySpecialShopRootController : public Component
{
public:
    /// The package code of the pass among the billing products.
    static constexpr char PassPackageCd[] = "cash180_30day";
    /// Shown for a player without a name in the contact address.
    static constexpr char NoNameText[] = "尚未設定";

    struct LocalizeKey
    {
        static constexpr char Title[] = "MONTHLY_SPECIAL_SHOP_TITLE";
        static constexpr char DescriptionTitle[] = "MONTHLY_SPECIAL_SHOP_DESCRIPTION_TITLE";
        static constexpr char Description[] = "MONTHLY_SPECIAL_SHOP_DESCRIPTION";
        static constexpr char RemainTime[] = "MONTHLY_SPECIAL_SHOP_PURCHASE_REMAIN_TIME";
        static constexpr char PurchaseButton[] = "MONTHLY_SPECIAL_SHOP_PURCHASE_BUTTON";
        static constexpr char Price[] = "GEM_SHOP_01";
        static constexpr char PurchasedButton[] = "MONTHLY_SPECIAL_SHOP_PURCHASED_BUTTON";
        static constexpr char PurchasedOtherButton[] = "MONTHLY_SPECIAL_SHOP_PURCHASED_OTHER_BUTTON";
        static constexpr char NoPurchaseInfoButton[] = "MONTHLY_SPECIAL_SHOP_NO_PURCHASE_INFO_BUTTON";
        static constexpr char NoticeButton[] = "MONTHLY_SPECIAL_SHOP_NOTICE_BUTTON";
        static constexpr char Notice[] = "MONTHLY_SPECIAL_SHOP_NOTICE";
        static constexpr char NoticeTitle[] = "MONTHLY_SPECIAL_SHOP_NOTICE_TITLE";
        static constexpr char Complete[] = "MONTHLY_SPECIAL_SHOP_01_CONTENT";
        static constexpr char CompleteRecover[] = "MONTHLY_SPECIAL_SHOP_01_CONTENT_RECOVER";
        static constexpr char CompleteTitle[] = "MONTHLY_SPECIAL_SHOP_01_TITLE";
        static constexpr char CompletePositive[] = "MONTHLY_SPECIAL_SHOP_01_POSITIVE";
    };

    static Node Make();

    /// The pass products of a billing list, in list order; the first is the one on sale.
    static std::vector<Api::ShopListBillingProduct::BillingProductInfo> PassProducts(
        std::vector<Api::ShopListBillingProduct::BillingProductInfo> products);
    /// The contact page's address for this player: code, name and a figure of what was paid, each escaped.
    static std::string ContactAddress(const std::string& contactUrl, const std::string& friendSearchCode,
                                      const std::string& playerName, int purchaseCash);

    void OnClickBilllingButton();
    void OnClickNoticeButton();
    void OnClickContactButton();

    Ref<CommonText> descriptionTitleText;
    Ref<CommonText> descriptionText;
    Ref<CommonText> remainTimeText;
    Ref<CommonButton> purchaseButton;
    Ref<CommonButton> purchasedButton;
    Ref<CommonButton> purchasedOtherButton;
    Ref<CommonButton> noPurchaseInfoButton;
    Ref<StorePurchaseFlow> flow;

protected:
    void OnStart() override { StartRoutine(Init()); }

private:
    Routine Init();
    Routine RequestContact();
    void ShowComplete(bool showCompleteDialog);
    /// Large, without buttons, the text to the left.
    void ShowNoticeMessageModal(const std::string& message, std::string_view titleKey);

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<SystemSoundManager> sound;
    Inject<TextModalController> messageBox;

    Api::UserStatus userStatus;
    Api::ShopListBillingProduct billingProductList;
    std::optional<Api::ShopListBillingProduct::BillingProductInfo> monthlySpecialData;
    Api::MonthlySpecialDailyCheck monthlySpecialDailyCheck;
};

}

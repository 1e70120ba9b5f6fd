/*
 * Declares the gem shop's root component, which holds the widgets of the scene, the data of the
 * last load and the routines that join them. OnStart launches Init, and the rest follows from
 * button handlers and from the purchase flow's callback. Two user statuses are kept so that a
 * purchase can be shown as a change from one to the other. The product entries and the
 * instantiated cells are built and cleared together.
 */
#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/LoginBonus.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Shop/GemShop/GemGridViewCell.h"
#include "App/Shop/StorePurchase/StorePurchaseFlow.h"

namespace App::CommonUI
{
class PointDisplayController;
}

namespace App::Shop::GemShop
{

class GemValueChangeViewer;

/// The shop of paid gems: the player's gems, the products on sale with their bonuses, and the notices that the law
/// asks for. It also lists the 30-day pass, whose cell leads to the pass's own shop.
class GemShopRootController : public Component
{
public:
    // Keys for the language manager, not texts. The two page addresses are keys as well, so they
    // can differ by language.
    struct LocalizeKey
    {
        static constexpr char Title[] = "GEM_SHOP_TITLE";
        static constexpr char Price[] = "GEM_SHOP_01";
        static constexpr char PriceSize[] = "GEM_SHOP_01_SIZE";
        static constexpr char Complete[] = "GEM_SHOP_02";
        static constexpr char CompleteRecover[] = "GEM_SHOP_03";
        // GemValueChangeViewer.cpp spells out this key and the Gem key as literals, so a change
        // here has to be repeated there.
        static constexpr char PurchaseTitle[] = "GEM_SHOP_PURCHASE_TITLE";
        static constexpr char Gem[] = "GEM_SHOP_GEM";
        static constexpr char TermsTitle[] = "GEM_SHOP_TERMS_OF_SERVICE_TITLE";
        static constexpr char NotationTitle[] = "GEM_SHOP_NOTATION_BASED_ON_FUND_SETTLEMENT_LAW";
        static constexpr char TermsUrl[] = "TERMS_OF_SERVICE_URL";
        static constexpr char NotationUrl[] = "PAYMENTSERVICESACT_URL";
    };

    // Shown as the bonus's description in place of one from the master data. Unlike the keys
    // above, these are finished texts and do not pass through the language manager.
    static constexpr char CardLabel[] = "角色卡";
    static constexpr char AvatarLabel[] = "裝扮道具";

    static Node Make();

    /// The products in list order: highest priority first, the server's order among equals, no subscriptions.
    static std::vector<Api::ShopListBillingProduct::BillingProductInfo> ListedProducts(
        std::vector<Api::ShopListBillingProduct::BillingProductInfo> products);

    void OnClickTermsButton();
    void OnClickNotationButton();
    void OnClickGoMycardShopButton();
    void OnAgreeMinorDialog();
    void OnDeclineMinorDialog();

    // Parent of the cells that SetGemShopDataCell makes from cellTemplate.
    Ref<SceneObject> grid;
    Ref<GemGridViewCell> cellTemplate;
    Ref<GemValueChangeViewer> gemValueChangeViewer;
    Ref<CommonText> messageText;
    Ref<SceneObject> webPaymentPanel;
    Ref<CommonUI::PointDisplayController> freeGemDisplay;
    Ref<CommonUI::PointDisplayController> paidGemDisplay;
    Ref<BasicWebViewModalController> webViewModal;
    Ref<GemPresentListModalController> presentListModal;
    // Carries out the purchases and also receives the errors of this shop's own requests.
    Ref<StorePurchaseFlow> flow;

protected:
    void OnStart() override { StartRoutine(Init()); }

private:
    Routine Init();
    // Reports its outcome through isLoaded, since a routine returns no value here.
    Routine RequestAll();
    Routine SetGemShopData();
    /// The bonus items of the listed product at that index.
    Routine LoadPresents(std::size_t index);
    void SetGemShopDataCell(const GemShopData& data);
    // Also ends the fade: the screen becomes visible through the flow once the store is
    // initialised.
    Routine InitializeStore();
    Routine ReloadGemShop();
    Routine OpenStoreAfterMinorDialog();

    void OnClickBilllingButton(const GemShopData& data);
    void OnClickPromotePackageButton(const GemShopData& data);
    void OnClickPresentButton(const GemShopData& data);
    // The flag chooses between the dialog with the gem change, for true, and a plain message box,
    // for false.
    void OnGranted(bool showCompleteDialog);
    Routine RequestUserStatusApi(bool showCompleteDialog);
    void ShowCompleteBuyItemDialog(const std::string& text, bool isUseViewer);
    void OpenSitePage(std::string_view urlKey, std::string_view titleKey);

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<SystemSoundManager> sound;
    Inject<TextModalController> messageBox;
    Inject<PackageDataManager> packages;

    // The amounts now on display. After a purchase it stays at the old values until the dialog is
    // closed.
    Api::UserStatus userStatus;
    // The amounts fetched after a grant, copied into userStatus when the dialog closes.
    Api::UserStatus userStatusAfterBuyPoint;
    Api::ShopListBillingProduct billingProductList;
    Api::MonthlySpecialDailyCheck monthlySpecialDailyCheck;
    Api::CardMst cardMst;
    Api::ItemMst itemMst;
    Api::AvatarMst avatarMst;
    Api::PresentMst presentMst;
    /// Every listed product, also those outside their sale, which get no cell.
    std::vector<GemShopData> gemShopDataList;
    // Kept so that ReloadGemShop can destroy exactly the cells it made; a reference may be empty
    // by then and is tested first.
    std::vector<Ref<GemGridViewCell>> instantiatedGemGridViewCellObjectList;
    // Becomes true only when all three requests of RequestAll have succeeded.
    bool isLoaded = false;
};

}

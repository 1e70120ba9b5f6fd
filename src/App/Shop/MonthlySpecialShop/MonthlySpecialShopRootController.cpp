/*
 * Runs the shop of the pass, from loading its data to the purchase and the contact page. Init asks
 * for the user status, the billing list and the daily check in turn, then shows either the price
 * or the days left. Purchases go through the shared flow, which gets ShowComplete as its granted
 * callback. The contact button sends one more request for the paid amount before the browser
 * opens. Input is blocked while these routines wait, so a new exit from them has to consider how
 * it comes back.
 */
#include "App/Shop/MonthlySpecialShop/MonthlySpecialShopRootController.h"

#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/MyPage.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Url.h"
#include "Platform/Browser.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"

#include <fmt/format.h>

namespace App::Shop::MonthlySpecialShop
{

namespace
{

using BillingProductInfo = Api::ShopListBillingProduct::BillingProductInfo;
using Purpose = Api::ShopListBillingProduct::PurchaseType;

constexpr char ShopBgm[] = "1027";

}

// Takes the list by value so that Init can move its own in and assign the result back. The result
// is empty when no product carries the package code.
std::vector<BillingProductInfo> MonthlySpecialShopRootController::PassProducts(std::vector<BillingProductInfo> products)
{
    std::erase_if(products,
                  [](const BillingProductInfo& product) { return product.promote_package_cd != PassPackageCd; });
    return products;
}

std::string MonthlySpecialShopRootController::ContactAddress(const std::string& contactUrl,
                                                             const std::string& friendSearchCode,
                                                             const std::string& playerName, int purchaseCash)
{
    // The base address goes in front as it is, so it has to bring its own separator. With base
    // "b/", code "A 1" and name "Bo" the result is "b/A%201/Bo/", then the purchase code and a
    // closing slash.
    return fmt::format("{}{}/{}/{}/", contactUrl, Url::EscapeData(friendSearchCode),
                       Url::EscapeData(playerName.empty() ? NoNameText : playerName), Api::PurchaseCode(purchaseCash));
}

Routine MonthlySpecialShopRootController::Init()
{
    // Input stays blocked during loading. On the failure and web payment paths the fade-in
    // callback gives it back; otherwise the fade-in is left to the flow.
    ui->InputNG();
    // The screen is set before the requests, because a failure calls OnError on the flow without
    // reaching InitializePurchase.
    flow->SetScreen(StorePurchase::StorePurchaseScreen::MonthlySpecialShop);
    co_await appSceneManager->UnloadScenes();

    // Each request goes only when the one before has answered, so that nothing absent is read.
    bool isFailed = false;
    // The callback writes to a local of this coroutine, which lives on across the awaits below. A
    // request counts as good only if this flag is still false and IsSucceeded agrees.
    const Api::Callbacks callbacks{.error = [&isFailed] { isFailed = true; }};
    Api::UserStatusRequest statusRequest;
    co_await statusRequest.Request(callbacks);
    if (!isFailed && statusRequest.IsSucceeded())
    {
        Api::ShopListBillingProductRequest listRequest;
        co_await listRequest.Request(static_cast<int>(Purpose::Point), callbacks);
        if (!isFailed && listRequest.IsSucceeded())
        {
            Api::MonthlySpecialDailyCheckRequest checkRequest;
            co_await checkRequest.Request(callbacks);
            isFailed = isFailed || !checkRequest.IsSucceeded();
        }
        else
            isFailed = true;
    }
    else
        isFailed = true;
    // A failure of any of the three requests ends up here, before their answers are read. Header,
    // footer and music are not set up in that case.
    if (isFailed)
    {
        flow->OnError();
        ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
        co_return;
    }
    userStatus = api->Get<Api::UserStatus>();
    billingProductList = api->Get<Api::ShopListBillingProduct>();
    monthlySpecialDailyCheck = api->Get<Api::MonthlySpecialDailyCheck>();

    // The filtered list replaces the full one, so the offers built further down also hold nothing
    // but the pass.
    billingProductList.billingproducts = PassProducts(std::move(billingProductList.billingproducts));
    if (!billingProductList.billingproducts.empty())
        monthlySpecialData = billingProductList.billingproducts.front();

    descriptionTitleText->SetText(language->LocalizeText(LocalizeKey::DescriptionTitle));
    descriptionText->SetText(language->LocalizeText(LocalizeKey::Description));
    // The last day still counts as running: 1 shows the remaining time and the purchased button, 0
    // hides both and lets the purchase button appear if a pass is on sale.
    const bool isRunning = monthlySpecialDailyCheck.remaining_date >= 1;
    remainTimeText->Owner()->SetActive(isRunning);
    if (isRunning)
        remainTimeText->SetText(
            language->Format(LocalizeKey::RemainTime, std::to_string(monthlySpecialDailyCheck.remaining_date)));
    // Without a pass on sale there is nothing to buy, but the days of a running one still show.
    purchaseButton->Owner()->SetActive(!isRunning && monthlySpecialData);
    purchasedButton->Owner()->SetActive(isRunning);
    purchasedOtherButton->Owner()->SetActive(false);
    noPurchaseInfoButton->Owner()->SetActive(false);
    // The price is formatted in two steps: the number goes into the price text, and that text into
    // the button's label.
    if (monthlySpecialData)
        purchaseButton->SetText(
            language->Format(LocalizeKey::PurchaseButton,
                             language->Format(LocalizeKey::Price, std::to_string(monthlySpecialData->price))));

    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::Title));
    footer->SetUp(FooterTab::Shop);
    ui->ShowHeaderFooter();

    // With web payment the flow gets no offers and no granted callback here; the screen only fades
    // in.
    if (StorePurchaseFlow::IsWebPayment())
        ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    else
    {
        std::vector<StorePurchase::StoreOffer> offers;
        for (const BillingProductInfo& product : billingProductList.billingproducts)
            offers.push_back(StorePurchase::OfferOfBillingProduct(product));
        // The flow must have its offers before the fade-in that follows, so this is awaited first.
        // ShowComplete is called back from here once a purchase is granted.
        co_await flow->InitializePurchase(StorePurchase::StorePurchaseScreen::MonthlySpecialShop, std::move(offers),
                                          {.granted = Bind(this, &MonthlySpecialShopRootController::ShowComplete)});
        co_await flow->FadeInAfterInitialize();
    }
    sound->PlayBgm(ShopBgm);
}

void MonthlySpecialShopRootController::OnClickBilllingButton()
{
    // The button is inactive without a pass, but monthlySpecialData is an optional and must not be
    // read when empty.
    if (!monthlySpecialData)
        return;
    Log::Info("The pass: '{}' {} ({} of {} bought)", monthlySpecialData->billing_product_cd, monthlySpecialData->price,
              monthlySpecialData->buy_count, monthlySpecialData->limit_count);
    // The offer is made from the same product and by the same function as the ones given to the
    // flow in Init.
    flow->OnClickPurchaseButton(StorePurchase::OfferOfBillingProduct(*monthlySpecialData));
}

// The flag picks between the normal text and the one for a recovered purchase. The price and the
// days on this screen are not refreshed; the dialog's button leaves for MyPage instead. Input has
// to be let through at the end, or that button could not be pressed.
void MonthlySpecialShopRootController::ShowComplete(bool showCompleteDialog)
{
    messageBox->ShowMessageOneButton(
        ModalSize::Small, language->LocalizeText(LocalizeKey::CompleteTitle),
        language->LocalizeText(showCompleteDialog ? LocalizeKey::Complete : LocalizeKey::CompleteRecover),
        language->LocalizeText(LocalizeKey::CompletePositive), [] { Navigation::MyPage::ChangeScene(); });
    ui->HideConnectingDisplay();
    ui->InputOK();
}

void MonthlySpecialShopRootController::OnClickNoticeButton()
{
    ShowNoticeMessageModal(language->LocalizeText(LocalizeKey::Notice), LocalizeKey::NoticeTitle);
}

void MonthlySpecialShopRootController::ShowNoticeMessageModal(const std::string& message, std::string_view titleKey)
{
    messageBox->ShowMessage(ModalSize::Large, language->LocalizeText(titleKey), message, {},
                            {.alignment = TextAnchor::MiddleLeft});
    ui->HideConnectingDisplay();
    ui->InputOK();
}

void MonthlySpecialShopRootController::OnClickContactButton()
{
    StartRoutine(RequestContact());
}

Routine MonthlySpecialShopRootController::RequestContact()
{
    const std::string friendSearchCode = Vestra::User::UserConfig::GetFrinendSearchCode("");
    const std::string playerName = Vestra::User::UserConfig::GetPlayerName("");

    // Input is let through whatever the outcome, so that a refusal leaves the screen usable.
    ui->InputNG();
    Api::PurchaseInfoRequest request;
    co_await request.Request();
    ui->InputOK();
    if (!request.IsSucceeded())
        co_return;
    // The amount is read only after a successful answer, and the address is built from it last.
    const int purchaseCash = api->Get<Api::PurchaseInfo>().purchase_cash;
    Resolve<Platform::IBrowser>().OpenURL(ContactAddress(Resolve<Vestra::HTTPCommunication::WWWClientConf>().contactUrl,
                                                         friendSearchCode, playerName, purchaseCash));
}

}

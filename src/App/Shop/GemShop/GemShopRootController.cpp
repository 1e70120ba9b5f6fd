/*
 * Runs the gem shop's scene from loading to leaving. Init lets the old scenes unload while
 * RequestAll fetches the data, then fills the gem displays, builds a cell for each product on sale
 * and hands the offers to the purchase flow. A tap on a cell goes to that flow or to the pass's
 * own scene. When the flow reports a grant, status and products are fetched again, the gain is
 * shown and the cells are rebuilt. gemShopDataList is filled across several awaits, so the
 * routines address its entries by index.
 */
#include "App/Shop/GemShop/GemShopRootController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/PresentRequests.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/RemoteConfigManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/GemShop/GemValueChangeViewer.h"
#include "App/Shop/MonthlySpecialShop/MonthlySpecialShopRootController.h"
#include "App/Shop/StorePurchase/ShopConst.h"
#include "Engine/Core/Log.h"
#include "Platform/Browser.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Settings/ClientSettings.h"

#include <algorithm>

namespace App::Shop::GemShop
{

namespace
{

using BillingProductInfo = Api::ShopListBillingProduct::BillingProductInfo;
using Purpose = Api::ShopListBillingProduct::PurchaseType;
using PresentType = Api::PresentMst::Present::TypeCode;
using PointType = PointDisplayController::PointType;
namespace Pictures = Common::ResourceDataRequest;

constexpr char ShopBgm[] = "1027";

// A picture kind must be listed here for SetGemShopData and LoadPresents to find its package. Both
// test the result of FindPackage, so a package that is absent costs the picture and not the cell.
const PackageDataManager::Packages LoadPackageList{
    Pictures::PackageTextureShopBilling::Kind, Pictures::PackageTextureItem::Kind, Pictures::PackageTextureCard::Kind,
    Pictures::PackageTextureAvatar::Kind};

// Decides which callback a cell gets in SetGemShopData: the pass leads to another scene,
// everything else to the purchase flow.
bool IsPass(const BillingProductInfo& product)
{
    return product.promote_package_cd == MonthlySpecialShop::MonthlySpecialShopRootController::PassPackageCd;
}

}

// Works on its own copy, so billingProductList keeps the server's order. With A at priority 5, B
// at 9, C at 5 and D a subscription at 7, the sort gives B, D, A, C and the erase leaves B, A, C.
std::vector<BillingProductInfo> GemShopRootController::ListedProducts(std::vector<BillingProductInfo> products)
{
    std::ranges::stable_sort(products, std::greater{}, &BillingProductInfo::priority);
    std::erase_if(products, [](const BillingProductInfo& product) {
        return product.purchase_type == static_cast<int>(ShopConst::ProductType::Subscription);
    });
    return products;
}

Routine GemShopRootController::Init()
{
    // Input stays off until the fade-in at the end, since taps before that would meet a
    // half-filled shop.
    ui->InputNG();
    // Set before the first request, because the errors of the requests go to this same flow.
    flow->SetScreen(StorePurchase::StorePurchaseScreen::GemShop);
    const std::string title = language->LocalizeText(LocalizeKey::Title);

    const RoutineHandle unload = appSceneManager->UnloadScenes();
    co_await RequestAll();
    // The unload is waited for even when a request has failed, so the return below never leaves it
    // running.
    co_await Until([unload] { return !unload.IsRunning(); });
    if (!isLoaded)
        co_return; // The error box has taken over.

    header->SetUpHeaderUI(title);
    footer->SetUp(FooterTab::Shop);
    ui->ShowHeaderFooter();

    co_await packages->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true});
    packages->UnloadPackage(LoadPackageList, /*isQueue=*/true);

    freeGemDisplay->Init(userStatus.point_free, PointType::Free);
    paidGemDisplay->Init(userStatus.point_purchased, PointType::Paid);

    const bool isWebPayment = StorePurchaseFlow::IsWebPayment();
    webPaymentPanel->SetActive(isWebPayment);
    // The message shows only in store mode and only when there is one. In store mode a message
    // also takes the place of the cells: the condition further down builds them only when it is
    // empty.
    if (isWebPayment || billingProductList.message.empty())
        messageText->Owner()->SetActive(false);
    else
    {
        messageText->Owner()->SetActive(true);
        messageText->SetText(billingProductList.message);
    }
    if (!isWebPayment && billingProductList.message.empty())
        co_await SetGemShopData();

    // Web payment has no store to initialise, so the fade-in happens here. Otherwise
    // InitializeStore ends with the flow's own fade-in.
    if (isWebPayment)
        ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    else
        co_await InitializeStore();
    sound->PlayBgm(ShopBgm);
}

// Sets isLoaded only after the third success, so a failure at any point leaves it false and Init
// stops. Errors are shown through the flow's OnError, not here.
Routine GemShopRootController::RequestAll()
{
    // Each request goes only when the one before has answered, so that nothing absent is read.
    const Api::Callbacks callbacks{.error = Bind(flow.Get(), &StorePurchaseFlow::OnError)};
    Api::ShopListBillingProductRequest listRequest;
    co_await listRequest.Request(static_cast<int>(Purpose::Point), callbacks);
    if (!listRequest.IsSucceeded())
        co_return;
    // Both are read from what the list request has just brought; RequestUserStatusApi relies on
    // the same pairing after a purchase.
    userStatus = api->Get<Api::UserStatus>();
    billingProductList = api->Get<Api::ShopListBillingProduct>();
    for (const BillingProductInfo& product : billingProductList.billingproducts)
        Log::Info("Gem product '{}' {} ({})", product.billing_product_cd, product.price, product.inapp);

    Api::MonthlySpecialDailyCheckRequest checkRequest;
    co_await checkRequest.Request(callbacks);
    if (!checkRequest.IsSucceeded())
        co_return;
    monthlySpecialDailyCheck = api->Get<Api::MonthlySpecialDailyCheck>();

    Api::PresentLoadRequest presentRequest;
    co_await presentRequest.Request(callbacks);
    if (!presentRequest.IsSucceeded())
        co_return;
    // The master data is fetched once per scene. ReloadGemShop uses these copies again without a
    // new request.
    cardMst = api->Get<Api::CardMst>();
    itemMst = api->Get<Api::ItemMst>();
    avatarMst = api->Get<Api::AvatarMst>();
    presentMst = api->Get<Api::PresentMst>();
    isLoaded = true;
}

// Appends to gemShopDataList and the grid without clearing either, so a second run needs the
// clearing done in ReloadGemShop. The products load one after another, and the cells therefore
// appear in list order.
Routine GemShopRootController::SetGemShopData()
{
    // The flag is negated: a remote value of true selects the plain price text, false the one with
    // the size.
    const bool isSizeText = !Resolve<Common::Manager::RemoteConfigManager>().GetBooleanValue(
        Common::Manager::RemoteConfigManager::RcShopPurchaseText);
    // Taken once, so all products are judged against the same moment although the loop pauses for
    // loading.
    const std::int64_t now = api->Timestamp();
    const auto shopBilling = packages->FindPackage<Pictures::PackageTextureShopBilling>();
    for (const BillingProductInfo& product : ListedProducts(billingProductList.billingproducts))
    {
        GemShopData data{.Title = product.product_name,
                         .Description =
                             language->Format(isSizeText ? LocalizeKey::PriceSize : LocalizeKey::Price, product.price),
                         .BillingProduct = product,
                         .Callback = IsPass(product) ? Bind(this, &GemShopRootController::OnClickPromotePackageButton)
                                                     : Bind(this, &GemShopRootController::OnClickBilllingButton),
                         .PresentCallback = Bind(this, &GemShopRootController::OnClickPresentButton)};
        // The entry is added before the sale check, so a product outside its sale has an entry but
        // no picture, bonuses or cell.
        gemShopDataList.push_back(std::move(data));
        if (!product.IsActive(now))
            continue;
        // An index and not a reference, because a later push_back may move the entries in memory.
        const std::size_t index = gemShopDataList.size() - 1;
        if (shopBilling)
            co_await shopBilling->LoadThumbnail(
                [this, index](TexturePtr texture) { gemShopDataList[index].GemImage = std::move(texture); },
                product.image_filename);
        co_await LoadPresents(index);
        // The cell comes last, when the picture and the bonuses are already in the entry that it
        // is built from.
        SetGemShopDataCell(gemShopDataList[index]);
    }
}

Routine GemShopRootController::LoadPresents(std::size_t index)
{
    gemShopDataList[index].presents.clear();
    // A copy, so that the loop does not depend on the entry staying in place during the awaits.
    const std::vector<std::string> presentCds = gemShopDataList[index].BillingProduct.present_item_cds;
    for (const std::string& presentCd : presentCds)
    {
        // A bonus without a record of its own keeps its place, so that the list stays in the product's order.
        GemPresent bonus;
        // The pointer holds across the awaits below because presentMst is assigned only in
        // RequestAll, which has ended before any cell is built.
        const Api::PresentMst::Present* present = presentMst.GetByPresentItemCd(presentCd);
        if (present)
            bonus.present = *present;
        // Writes into the bonus of the current round, which lives in the routine's frame; each
        // load is awaited before that bonus is moved into the list.
        const auto loadInto = [&bonus](TexturePtr texture) { bonus.thumbnail = std::move(texture); };
        // Each type finds its picture by another key: items by image filename, cards by card_cd,
        // avatars by avatar_item_cd. A present of any other type falls through and is listed
        // without name or picture.
        if (present && present->type == PresentType::Item)
        {
            if (const auto pictures = packages->FindPackage<Pictures::PackageTextureItem>())
                co_await pictures->LoadThumbnail(loadInto, itemMst.GetImageFilename(present->item_cd));
            if (const Api::ItemMst::Item* item = itemMst.GetByItemCd(present->item_cd))
            {
                bonus.name = item->item_name;
                bonus.description = item->description;
            }
        }
        else if (present && present->type == PresentType::Card)
        {
            const Api::CardMst::Card* card = cardMst.GetByItemCd(present->item_cd);
            if (const auto pictures = packages->FindPackage<Pictures::PackageTextureCard>(); pictures && card)
                co_await pictures->LoadThumbnail(loadInto, card->card_cd);
            // A card that the master lacks still gets its label, only with an empty name and no
            // picture. Avatars are handled alike.
            bonus.name = card ? card->name : "";
            bonus.description = CardLabel;
        }
        else if (present && present->type == PresentType::Avatar)
        {
            const Api::AvatarMst::Avatar* avatar = avatarMst.GetByItemCd(present->item_cd);
            if (const auto pictures = packages->FindPackage<Pictures::PackageTextureAvatar>(); pictures && avatar)
                co_await pictures->LoadThumbnail(loadInto, avatar->avatar_item_cd);
            bonus.name = avatar ? avatar->item_name : "";
            bonus.description = AvatarLabel;
        }
        gemShopDataList[index].presents.push_back(std::move(bonus));
    }
}

void GemShopRootController::SetGemShopDataCell(const GemShopData& data)
{
    const Ref<GemGridViewCell> cell = Instantiate(cellTemplate, grid);
    // The flag is true from one remaining day on: 12 gives true, 0 gives false. It comes from the
    // check made in RequestAll and is not renewed by a reload.
    cell->init(data, monthlySpecialDailyCheck.remaining_date > 0);
    cell->Owner()->SetActive(true);
    instantiatedGemGridViewCellObjectList.push_back(cell);
}

Routine GemShopRootController::InitializeStore()
{
    // Built from the unfiltered list, so the flow also receives the subscriptions and the products
    // outside their sale that have no cell here.
    std::vector<StorePurchase::StoreOffer> offers;
    for (const BillingProductInfo& product : billingProductList.billingproducts)
        offers.push_back(StorePurchase::OfferOfBillingProduct(product));
    // The flow calls back into OnGranted, which is where the refresh after a purchase begins.
    co_await flow->InitializePurchase(StorePurchase::StorePurchaseScreen::GemShop, std::move(offers),
                                      {.granted = Bind(this, &GemShopRootController::OnGranted)});
    co_await flow->FadeInAfterInitialize();
}

void GemShopRootController::OnClickBilllingButton(const GemShopData& data)
{
    Log::Info("Gem product '{}' tapped", data.BillingProduct.billing_product_cd);
    // Uses the same conversion as InitializeStore, so the offer tapped has the form of the offers
    // the flow was given.
    flow->OnClickPurchaseButton(StorePurchase::OfferOfBillingProduct(data.BillingProduct));
}

void GemShopRootController::OnClickPromotePackageButton(const GemShopData& data)
{
    Log::Info("The pass '{}' tapped", data.BillingProduct.billing_product_cd);
    Navigation::MonthlySpecialShop::ChangeScene();
}

void GemShopRootController::OnClickPresentButton(const GemShopData& data)
{
    presentListModal->GemPresentListModalInit(data.Title, data.presents);
    presentListModal->Show();
}

void GemShopRootController::OnGranted(bool showCompleteDialog)
{
    // The flow's callback is a plain function and cannot await, so the refresh runs as a routine
    // of its own.
    StartRoutine(RequestUserStatusApi(showCompleteDialog));
}

Routine GemShopRootController::RequestUserStatusApi(bool showCompleteDialog)
{
    Api::ShopListBillingProductRequest request;
    co_await request.Request(static_cast<int>(Purpose::Point),
                             {.error = Bind(flow.Get(), &StorePurchaseFlow::OnError)});
    if (!request.IsSucceeded())
        co_return;
    // Kept apart from userStatus, which still holds the amounts from before the purchase; the
    // dialog needs both.
    userStatusAfterBuyPoint = api->Get<Api::UserStatus>();
    billingProductList = api->Get<Api::ShopListBillingProduct>();
    ShowCompleteBuyItemDialog(
        language->LocalizeText(showCompleteDialog ? LocalizeKey::Complete : LocalizeKey::CompleteRecover),
        showCompleteDialog);
    ui->InputOK();
    co_await ReloadGemShop();
}

void GemShopRootController::ShowCompleteBuyItemDialog(const std::string& text, bool isUseViewer)
{
    // Reports the gain, not the balance: with 120 gems before and 620 after, it sends 500. This
    // needs userStatus to be still the old one.
    Common::Advertising::AdUtility::TrackEarnVirtualCurrency(
        "Gem", static_cast<int>(userStatusAfterBuyPoint.point - userStatus.point));
    // Only closing the dialog makes the new status the current one and moves the two displays to
    // the new amounts.
    const Action closed = Guard(this, [this] {
        userStatus = userStatusAfterBuyPoint;
        freeGemDisplay->UpdatePointValue(userStatus.point_free);
        paidGemDisplay->UpdatePointValue(userStatus.point_purchased);
    });
    if (isUseViewer)
    {
        gemValueChangeViewer->SetupModal(text, userStatus.point, userStatusAfterBuyPoint.point, closed);
        gemValueChangeViewer->Show();
        return;
    }
    messageBox->ShowMessageOneButton(ModalSize::Small, language->LocalizeText(LocalizeKey::CompleteRecover), text,
                                     language->LocalizeText("YES"), closed);
    ui->HideConnectingDisplay();
}

Routine GemShopRootController::ReloadGemShop()
{
    ui->InputNG();
    co_await ui->FadeOutAndWait();
    // Cells and entries go together, after the fade-out has hidden them. Without the clearing,
    // SetGemShopData would add every product a second time.
    for (const Ref<GemGridViewCell>& cell : instantiatedGemGridViewCellObjectList)
        if (cell)
            Destroy(cell->Owner());
    instantiatedGemGridViewCellObjectList.clear();
    gemShopDataList.clear();
    co_await SetGemShopData();
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
}

// Takes localization keys for both the address and the title, not resolved text.
void GemShopRootController::OpenSitePage(std::string_view urlKey, std::string_view titleKey)
{
    webViewModal->ShowSitePage(urlKey, titleKey);
}

void GemShopRootController::OnClickTermsButton()
{
    OpenSitePage(LocalizeKey::TermsUrl, LocalizeKey::TermsTitle);
}

void GemShopRootController::OnClickNotationButton()
{
    OpenSitePage(LocalizeKey::NotationUrl, LocalizeKey::NotationTitle);
}

void GemShopRootController::OnClickGoMycardShopButton()
{
    Resolve<Platform::IBrowser>().OpenURL(Vestra::Settings::Current().webPaymentUrl);
}

void GemShopRootController::OnAgreeMinorDialog()
{
    StartRoutine(OpenStoreAfterMinorDialog());
}

// Fades out first, because InitializeStore ends with a fade-in.
Routine GemShopRootController::OpenStoreAfterMinorDialog()
{
    ui->InputNG();
    co_await ui->FadeOutAndWait();
    co_await InitializeStore();
}

void GemShopRootController::OnDeclineMinorDialog()
{
    // The history entry is looked up while this scene is still the current one, so this has to
    // come before the scene change. With no entry there is nothing to delete.
    if (const auto current = appSceneManager->GetCurrentSceneHistory())
        appSceneManager->DeleteSceneHistory(current->sceneName, /*isAll=*/false);
    Navigation::Shop::ChangeScene();
}

}

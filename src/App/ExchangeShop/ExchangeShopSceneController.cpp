/*
 * Runs the exchange shop scene, from loading to the choice of an exchange and its filter and
 * history. Initialize loads the data, readies the list and the modals, and may open an exchange
 * named by the scene's arguments. The ways of choosing an exchange all end in View, which sets
 * activeExchangeCd and activeExchangeName for the filter and the history to work on. Steps that
 * wait for the server or the player run as routines, started by plain methods that the buttons can
 * call.
 */
#include "App/ExchangeShop/ExchangeShopSceneController.h"
#include "App/Common/Api/ApiRequestManager.h"

#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Const/UrlConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Exchange/ExchangeFilterModalController.h"
#include "App/Exchange/ExchangeHistoryModalController.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::ExchangeShop
{

namespace
{

using Self = ExchangeShopSceneController;
namespace UnixTime = Vestra::Utilities::UnixTime;

constexpr char ShopBgm[] = "1027";

const std::vector<Package> ExchangePackages{Package::TextureItem, Package::TextureAvatar, Package::TextureCard,
                                            Package::TextureStill};

}

Routine ExchangeShopSceneController::Initialize()
{
    ui->InputNG();
    // Both start before the request so that the three waits overlap, and both are awaited before
    // its result is checked, so a failed request leaves neither running.
    const RoutineHandle loading = StartRoutine(LoadPackages());
    const RoutineHandle unloading = sceneManager->UnloadScenes();
    Api::ExchangeShopListRequest request;
    co_await request.Request();
    co_await loading;
    co_await unloading;
    if (!request.IsSucceeded())
        co_return; // The request layer tells the player, and input stays blocked.

    sceneParam = sceneManager->GetArgumentOrDefault<SceneParam>();
    exchangeMst = api->Get<Api::ExchangeMst>();
    // The picker offers just this list, taken for the current timestamp, while scene arguments are
    // looked up in the whole exchangeMst.
    exchangeMstList = exchangeMst.GetExchangeListByTimeStamp(api->Timestamp());

    // Has to precede View, as the list rebuild started there relies on the masters read here.
    listController->Init();
    selectButtonText->SetText(language->LocalizeText(LocalizeKey::SelectTitle));
    exchangeNum = 1;
    listTopView->SetActive(false);
    listBottomView->SetActive(false);
    chooseHint->SetActive(true);
    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::SceneTitle), {.helpCb = Bind(this, &Self::OnHelpButton)});
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();

    historyModal->Init();
    filterModal->Initialize(api->Get<Api::CharaMst>());
    // An exchange code wins over a coupon item code, and an unknown one does not fall back to it.
    // If no exchange is found, the choose hint stays up.
    if (!sceneParam.exchangeCd.empty())
        ViewExchange(sceneParam.exchangeCd);
    else if (!sceneParam.itemCd.empty())
        if (const auto* exchange = exchangeMst.GetExchangeLisByCouponItemCd(sceneParam.itemCd))
            View(*exchange);

    // Input stays blocked until the fade-in calls back.
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    sound->PlayBgm(ShopBgm);
}

Routine ExchangeShopSceneController::LoadPackages()
{
    co_await packages->LoadPackageCoroutine(ExchangePackages, {.isAutoUnload = true});
    packages->UnloadPackage(ExchangePackages, /*isQueue=*/true);
}

void ExchangeShopSceneController::ViewExchange(const std::string& exchangeCd)
{
    if (const auto* exchange = exchangeMst.GetExchangeLisByExchangeCd(exchangeCd))
        View(*exchange);
}

void ExchangeShopSceneController::View(const Api::ExchangeMst::ExchangeInfo& exchange)
{
    listTopView->SetActive(true);
    listBottomView->SetActive(true);
    chooseHint->SetActive(false);
    activeExchangeCd = exchange.exchange_cd;
    activeExchangeName = exchange.exchange_name;
    selectButtonText->SetText(activeExchangeName);
    // Zero or less means there is no end time to show.
    endTimeText->SetActive(exchange.ended_at >= 1);
    if (exchange.ended_at >= 1)
        endTimeText->SetText(
            UnixTime::FromUnixTime(exchange.ended_at).ToString(language->LocalizeText(LocalizeKey::LimitText)));
    // The filter is cleared here and in the modal alike; otherwise the modal would open with
    // choices that the new list does not apply.
    exchangeFilterCdList.clear();
    listController->UpdateListByExchangeCd(activeExchangeCd, exchangeFilterCdList);
    filterModal->ResetSelectPicker();
}

void ExchangeShopSceneController::ShowExchangeItem()
{
    StartRoutine(PickExchange());
}

Routine ExchangeShopSceneController::PickExchange()
{
    if (exchangeMstList.empty())
    {
        messageBox->ShowMessage(ModalSize::Small, language->LocalizeText(LocalizeKey::PickerTitle),
                                language->LocalizeText(LocalizeKey::ListAttention));
        co_return;
    }
    // Names are collected after the sort so that a picker index fits both lists.
    std::ranges::sort(exchangeMstList, {}, &Api::ExchangeMst::ExchangeInfo::order_no);
    exchangeSelection.clear();
    for (const auto& exchange : exchangeMstList)
        exchangeSelection.push_back(exchange.exchange_name);

    listPicker->Initialize(exchangeSelection);
    const Completion closed;
    // Shared with the callback, which writes the index before it completes closed; the routine
    // reads it after resuming.
    const auto chosen = std::make_shared<int>(exchangeNum - 1);
    listPicker->Setup(language->LocalizeText(LocalizeKey::PickerTitle), exchangeNum - 1, [chosen, closed](int index) {
        *chosen = index;
        closed.Complete();
    });
    listPicker->Show();
    co_await closed;
    const int picked = *chosen;
    Log::Info("選択したindex:{}", picked);
    // With 3 exchanges, 0 to 2 pass; any other index leaves the current exchange as it was.
    if (picked < 0 || picked >= std::ssize(exchangeMstList))
        co_return;
    // Kept one higher than the index: picking index 2 stores 3, and the next opening starts at 2
    // again.
    exchangeNum = picked + 1;
    View(exchangeMstList[static_cast<std::size_t>(picked)]);
}

void ExchangeShopSceneController::ShowExchangeFilter()
{
    // Passing nullopt makes the modal reopen with its last decision, which View resets whenever an
    // exchange is opened.
    filterModal->SetupToShow(std::nullopt, Guard(this, [this](std::vector<std::string> codes) {
                                 exchangeFilterCdList = std::move(codes);
                                 // The list is rebuilt from the close callback, by which time the
                                 // chosen codes are already stored.
                                 filterModal->Close(Guard(this, [this] {
                                     if (!activeExchangeCd.empty())
                                         listController->UpdateListByExchangeCd(activeExchangeCd, exchangeFilterCdList);
                                 }));
                             }));
}

void ExchangeShopSceneController::ShowExchangeHistory()
{
    StartRoutine(RequestHistory());
}

Routine ExchangeShopSceneController::RequestHistory()
{
    Api::ExchangeHistoryRequest request;
    co_await request.Request(activeExchangeCd);
    // A failed request opens no modal and leaves exchangeHistory as it was.
    if (!request.IsSucceeded())
        co_return;
    exchangeHistory = api->Get<Api::ExchangeHistory>();
    co_await historyModal->SetupToShow(exchangeHistory.exchange_history_list, activeExchangeCd, activeExchangeName);
}

void ExchangeShopSceneController::OnHelpButton()
{
    webViewModal->ShowSitePage(Common::Const::UrlConst::Name::TutorialExchangeShopUrl, LocalizeKey::HelpModalTitle);
}

}

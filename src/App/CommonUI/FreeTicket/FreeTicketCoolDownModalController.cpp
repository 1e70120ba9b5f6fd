/*
 * Runs the dialog that is open while a free ticket cools down. Show fetches the advert network and
 * the item box, and Setup then builds the buttons and the content from those answers, follows the
 * countdown and hooks up the advert events, so the requests have to end first. isCoolDownOver is
 * shared by the handlers: ShowCoolTime updates it, and it decides whether the advert button still
 * plays an advert and whether closing reloads the screen. Result notices go through ShowNotice,
 * which replaces this dialog.
 */
#include "App/CommonUI/FreeTicket/FreeTicketCoolDownModalController.h"

#include "App/Common/Advertising/AdErrorMessage.h"
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/AdvertRequests.h"
#include "App/Common/Api/Request/ItemRequests.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/ItemBox.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/Story.h"
#include "Engine/Core/Stream.h"
#include "Vestra/AppManager/VestraAppManager.h"

namespace App::CommonUI::FreeTicket
{
namespace
{

using Self = FreeTicketCoolDownModalController;
constexpr const char* AdvertType = Api::AdNetworkAppLovinMst::Type::Story;

}

Routine FreeTicketCoolDownModalController::Show(int currentCoolTime, ModalType type)
{
    modalType = type;
    co_await StartRequestAdvertising();
    if (isSuccessAdvertisingApi)
        Setup(currentCoolTime);
}

Routine FreeTicketCoolDownModalController::StartRequestAdvertising()
{
    isSuccessAdvertisingApi = false;
    AdUtility::ResetOnRewardedAdEvent();

    Api::AdNetworkGetRequest advert;
    co_await advert.Request(AdvertType);
    if (!advert.IsSucceeded())
        co_return; // The error notice takes over.
    adNetworkGet = apiRequestManager->Get<Api::AdNetworkGet>();
    isAdvertisingLimited |= adNetworkGet.adnetwork_cd.empty();
    // Set before the item request, so a failure to fetch the item box does not keep the dialog
    // from opening.
    isSuccessAdvertisingApi = true;

    Api::ItemBoxRequest items;
    co_await items.Request();
    if (items.IsSucceeded())
        FindSpeedUpItems();
}

// Joins the player's items to the speed-up masters by item_cd and keeps those whose period of use
// contains the server timestamp. An item of another category finds no master and drops out before
// the period is read. Counts are not looked at here; SetupButtons does that.
void FreeTicketCoolDownModalController::FindSpeedUpItems()
{
    const auto itemMst = apiRequestManager->Get<Api::ItemMst>();
    const auto speedUps = itemMst.GetItemsByCategoryCds({Api::ItemMst::CategoryCd::NmlStoryTicketSpeedup});
    useTargetListOfItemList = Api::Filter(apiRequestManager->Get<Api::ItemList>().item_list, [&](const auto& item) {
        const auto* master = Api::FindBy(speedUps, &Api::ItemMst::Item::item_cd, item.item_cd);
        return master && Api::InWindow(apiRequestManager->Timestamp(), master->use_start, master->use_end);
    });
}

void FreeTicketCoolDownModalController::Setup(int currentCoolTime)
{
    commonUIManager->InputNG();
    SetupButtons();
    // The content has to exist before ShowCoolTime and ListenToAdverts run, since both work on
    // instantiatedContent. SetupButtons comes earlier because it opens the set-up with SetupBegin.
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);
    // The first text comes from the caller's value, so it does not depend on when the watch below
    // first reports.
    ShowCoolTime(currentCoolTime);
    Watch([ui = commonUIManager] {
        return ui->CurrentCoolTime();
    }).Subscribe(instantiatedContent, Bind(this, &Self::ShowCoolTime));
    instantiatedContent->adHintText->SetText(
        languageManager->Format("FREETICKET_MODAL_MESSAGE_TEXT", adNetworkGet.used_count, adNetworkGet.limit_count));
    ListenToAdverts();
    commonModalController->Show();
}

void FreeTicketCoolDownModalController::SetupButtons()
{
    // Owning an entry is not enough, as its count may be 0. Counts of 0 and 2 give two buttons,
    // the item on the left and the advert on the right; a single entry with count 0 gives one
    // advert button in the centre.
    const bool hasItem = Api::AnyOf(useTargetListOfItemList, [](const auto& item) { return item.item_count > 0; });
    const Action onClose = Bind(this, &Self::OnClose);
    commonModalController->SetupBegin(hasItem ? ButtonLayout::TwoN1P1 : ButtonLayout::OneP1,
                                      languageManager->LocalizeText("FREETICKET_MODAL_TITLE"),
                                      {.showCloseButton = true, .closeAction = onClose});
    // When adverts are limited the button stays in the dialog but is bound to an empty handler, so
    // a press starts nothing.
    commonModalController->SetupWatchAdsButton(
        hasItem ? ButtonPos::Right : ButtonPos::Center, isAdvertisingLimited,
        Bind(this, isAdvertisingLimited ? &Self::OnAdLimitedButton : &Self::OnAdButton));
    if (hasItem)
        commonModalController->SetupSpeedUpButton(
            ButtonPos::Left, languageManager->LocalizeText("FREETICKET_MODAL_USE_ITEM_BUTTON_TEXT"),
            Bind(this, &Self::OnUseItemButton));
    // The frame has given the back key to the advert button.
    vestraAppManager->SetBackKeyEvent(onClose);
}

void FreeTicketCoolDownModalController::ShowCoolTime(int seconds)
{
    // Zero still counts as waiting: 0 shows the countdown text with an empty time span, and -1
    // switches to the refresh text.
    isCoolDownOver = seconds < 0;
    instantiatedContent->currentCoolDownText->SetText(
        isCoolDownOver ? languageManager->LocalizeText("FREETICKET_MODAL_COUNTDOWN_REFRESH_TEXT")
                       : languageManager->Format("FREETICKET_MODAL_COUNTDOWN_TEXT", TimeSpan::FromSeconds(seconds)));
}

/// The listeners belong to the content, so another screen's advert cannot reach this dialog once it has closed.
void FreeTicketCoolDownModalController::ListenToAdverts()
{
    AdUtility::RewardedAdEvents& events = AdUtility::RewardedAd();
    events.onRewardedAdFailedToDisplayEvent.Add(instantiatedContent,
                                                Bind(this, &Self::OnRewardedAdFailedToDisplayEvent));
    events.onRewardedAdReceivedRewardEvent.Add(instantiatedContent, Bind(this, &Self::OnRewardedAdReceivedRewardEvent));
}

void FreeTicketCoolDownModalController::ReloadScreen()
{
    if (modalType == ModalType::MyPage)
        Navigation::MyPage::ChangeScene();
    else
        Navigation::Story::ChangeScene();
}

void FreeTicketCoolDownModalController::OnAdButton()
{
    // Checked before the advert's readiness: with the wait over there is nothing left to shorten,
    // so the player gets a notice whose closing reloads the screen.
    if (isCoolDownOver)
        return CountDownRefreshModal();
    if (!AdUtility::IsRewardedAdReady())
        return RewardedAdErrorModal(languageManager->LocalizeText("REWARDED_ADVERTISEMENT_ERROR_AD_NOT_READY"));
    // Sound has to stop before the advert starts. The failure and reward handlers each call
    // RestoreBgm to bring the music back.
    systemSoundManager->StopBgm(/*stopImmidiately=*/true);
    systemSoundManager->StopVoice();
    AdUtility::TrackADStory();
    AdUtility::ShowRewardedAd();
}

void FreeTicketCoolDownModalController::OnUseItemButton()
{
    commonUIManager->InputNG();
    commonModalController->Close();
    Navigation::ItemBox::ChangeScene();
}

void FreeTicketCoolDownModalController::OnClose()
{
    // The flag is read in the callback, not at the press, so the decision to reload uses its value
    // at the end of the closing.
    commonModalController->Close(Guard(this, [this] {
        if (isCoolDownOver)
            ReloadScreen();
    }));
}

void FreeTicketCoolDownModalController::OnRewardedAdFailedToDisplayEvent(const std::string&, int errorCode)
{
    systemSoundManager->RestoreBgm();
    RewardedAdErrorModal(Common::Advertising::AdErrorMessage(errorCode));
}

// The strings are taken by value because this is a coroutine: references could dangle once it
// suspends, and adInfo is needed for the save request.
Routine FreeTicketCoolDownModalController::OnRewardedAdReceivedRewardEvent(std::string, std::string, std::string adInfo)
{
    systemSoundManager->RestoreBgm();
    commonUIManager->InputNG();
    Api::AdNetworkSaveRequest request;
    co_await request.Request(adNetworkGet.adnetwork_cd, AdvertType, adInfo);
    // A success tells the player about the tickets and then reloads the screen; a recoverable
    // failure shows the request's own message and reloads nothing. Other failures get no notice
    // from here.
    if (request.IsSucceeded())
        CompleteRewardModal(apiRequestManager->Get<Api::AdNetworkSave>().add_tickets);
    else if (request.IsRecoverable())
        RewardedAdErrorModal(request.ErrorMessage());
}

void FreeTicketCoolDownModalController::CompleteRewardModal(int addedTickets)
{
    const char* key = addedTickets == 1 ? "FREETICKET_MODAL_ADVERTISEMENT_FINISH_MODAL_ADD_TICKETS_TEXT"
                                        : "FREETICKET_MODAL_ADVERTISEMENT_FINISH_MODAL_TEXT";
    ShowNotice("FREETICKET_MODAL_TITLE", languageManager->LocalizeText(key), Bind(this, &Self::ReloadScreen));
}

void FreeTicketCoolDownModalController::RewardedAdErrorModal(std::string message)
{
    ShowNotice("REWARDED_ADVERTISEMENT_ERROR_TITLE", std::move(message));
}

void FreeTicketCoolDownModalController::CountDownRefreshModal()
{
    ShowNotice("FREETICKET_COUNTDOWN_REFRESH_MODAL_TITLE",
               languageManager->LocalizeText("FREETICKET_COUNTDOWN_REFRESH_MODAL_DESCRIPTION"),
               Bind(this, &Self::ReloadScreen));
}

void FreeTicketCoolDownModalController::ShowNotice(std::string_view titleKey, std::string message, Action followUp)
{
    // Localized before the close starts, because titleKey is only a view and its characters need
    // not live until the callback runs.
    const std::string title = languageManager->LocalizeText(titleKey);
    // The callback holds its own copies of title, message and followUp, as this call may have
    // returned by the time the dialog has closed. An empty followUp means that nothing more
    // happens after the notice.
    commonModalController->Close(Guard(this, [=, this] {
        textModalController->ShowMessageOneButton(ModalSize::Small, title, message,
                                                  languageManager->LocalizeText("DECIDE"), followUp);
    }));
}

}

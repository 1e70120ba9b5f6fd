/*
 * Opens and closes the menu and answers those of its buttons that need more than a scene change.
 * Show locks input, takes over the back key and fades in; FinishShow then marks the menu open and
 * unlocks input. Close gives the back key back and hides the menu, at once or through FadeAway.
 * `isOpen` is true only between the end of the opening fade and Hide, and both FadeAway and the
 * badge refresh depend on it.
 */
#include "App/CommonScene/MenuModalController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/MyPageRequests.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/UI/UI.h"
#include "App/LoginBonus/LoginBonusController.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/Story.h"
#include "Engine/Scene/Scenes.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"
#include "Vestra/Utilities/CanvasGroupExtention.h"

namespace App::CommonScene
{

namespace
{

namespace Fades = Vestra::Utilities::CanvasGroupExtention;

namespace LocalizeKey
{
constexpr char ChangePartnerErrorModalTitle[] = "CAUTION_TITLE";
constexpr char ChangePartnerErrorModalHasSuspendMessage[] = "CHARA_CHANGE_HAS_SUSPEND_MESSAGE";
constexpr char ChangePartnerErrorEpilogueUnreadModalMessage[] = "CHARA_CHANGE_EPILOGUE_UNREAD_MESSAGE";
}

constexpr float SlideDistance = 30;

void OpenPartnerChange()
{
    Navigation::ChangePartner::ChangeScene({.isSpecialBackButton = true});
}

}

void MenuModalController::OnCreated()
{
    Container::Current().Bind<MenuModalController>(this);
    // Hides the menu without a fade once another scene becomes active. While the menu is closed
    // this does nothing, because Close returns early.
    Service<Scenes>().activeChanged.Add(Bind(this, &MenuModalController::Close, false));
    SetActive(false);
}

void MenuModalController::Show()
{
    // An active menu may be open, opening or fading out; a second Show in any of these states is
    // ignored.
    if (Owner()->IsActive())
        return;
    commonUIManager->InputNG();
    // The old handler must be saved before the next line replaces it, or Close would have nothing
    // to restore.
    BackupBackKeyCallback();
    vestraAppManager->SetBackKeyEvent(Bind(this, &MenuModalController::Close, true));

    panel->SetAnchoredPosition({panel->AnchoredPosition().x, SlideDistance});
    Tweens::MoveAnchoredY(panel, 0, FadeTime).SetEase(Ease::OutQuad);
    // Made transparent before activation, so that the menu is not drawn at full opacity ahead of
    // the fade. The panel slides from 30 to 0 over the same 0.4 seconds.
    canvasGroup->SetAlpha(0);
    SetActive(true);
    Fades::FadeIn(canvasGroup, FadeTime, this, Bind(this, &MenuModalController::FinishShow));

    // The badges are subscribed before the refresh is requested, so the counts it brings reach
    // them.
    UpdateBadgeCount();
    UserBadgeManager::Instance().RefreshRequest(commonUIManager.Get(),
                                                Bind(this, &MenuModalController::OnBadgesRefreshed));
}

void MenuModalController::FinishShow()
{
    isOpen = true;
    commonUIManager->InputOK();
}

void MenuModalController::OnBadgesRefreshed()
{
    // A retry notice on the way may have put back the lock of the opening.
    if (isOpen)
        commonUIManager->InputOK();
}

void MenuModalController::BackupBackKeyCallback()
{
    // Keeps the first handler. Saving again while the menu is open would store the menu's own
    // Close as the one to restore.
    if (!backupBackKeyCallback)
        backupBackKeyCallback = vestraAppManager->GetBackKeyEvent();
}

void MenuModalController::UpdateBadgeCount()
{
    // Drops the subscriptions of the previous opening; otherwise each Show would add another set
    // for the same badges.
    badges.Dispose();
    badges = Subscription::For(this);
    const auto follow = [this](ReactiveProperty<int>& counter, const Ref<Badge>& badge) {
        counter.Values().Connect(badges, [badge](int count) { badge->SetText(count); });
    };
    UserBadgeManager& counters = UserBadgeManager::Instance();
    follow(counters.friendTotal, friendBadge);
    follow(counters.panelChallenge, panelChallengeBadge);
    follow(counters.likeCount, avatarBadge);
    follow(counters.present, presentBoxBadge);
    follow(counters.commuBonus, commuBadge);
}

void MenuModalController::Close(bool isFade)
{
    if (!Owner()->IsActive())
        return;
    // Taking the value out empties the backup, so a second Close during the fade leaves the back
    // key alone and the next Show can save afresh.
    if (auto saved = std::exchange(backupBackKeyCallback, std::nullopt))
        vestraAppManager->SetBackKeyEvent(std::move(*saved));
    if (!isFade)
        Hide();
    else if (!closing.IsRunning())
        closing = StartRoutine(FadeAway());
}

Routine MenuModalController::FadeAway()
{
    // The back key can ask for a close during the opening. Waiting for FinishShow keeps the two
    // fades from running on the same canvas group at once.
    while (!isOpen)
        co_await NextFrame();
    // A link tapped now would outlive the menu.
    canvasGroup->blocksRaycasts = false;
    co_await Fades::FadeOut(canvasGroup, FadeTime, this);
    Hide();
}

void MenuModalController::Hide()
{
    isOpen = false;
    isLoginBonusConfShow = false;
    // Undoes what FadeAway switched off; without it the next opening would show a menu that takes
    // no taps.
    canvasGroup->blocksRaycasts = true;
    SetActive(false);
}

void MenuModalController::OnTouchEndChangePartnerButton()
{
    // A suspended story is checked first, so its message wins when the epilogue is unread as well.
    if (TicketProgression::IsStorySuspended())
        RefusePartnerChange(LocalizeKey::ChangePartnerErrorModalHasSuspendMessage);
    else if (apiRequestManager->Get<Api::UserStatus>().IsEpilogUnreadFlg())
        RefusePartnerChange(LocalizeKey::ChangePartnerErrorEpilogueUnreadModalMessage);
    else
        OpenPartnerChange();
}

void MenuModalController::RefusePartnerChange(std::string_view messageKey)
{
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::ChangePartnerErrorModalTitle),
                           languageManager->LocalizeText(messageKey));
}

void MenuModalController::OnTouchStoryListButton()
{
    commonUIManager->InputNG();
    const auto status = apiRequestManager->Get<Api::UserStatus>();
    // The story scene opens while the first story is not flagged as done, or an epilogue is unread
    // or suspended. In the remaining case the button leads to the partner change instead.
    if (!status.InitStoryFlg() || status.IsEpilogUnreadFlg() || TicketProgression::IsEpilogueSuspended())
        Navigation::Story::ChangeScene();
    else
        OpenPartnerChange();
}

void MenuModalController::OnTouchLoginBonusButton()
{
    StartRoutine(ShowLoginBonusCards());
}

Routine MenuModalController::ShowLoginBonusCards()
{
    auto cards = apiRequestManager->Get<Api::LoginStampGet>().loginstamp_mst_list;
    // Cards that can still be stamped are removed. If none is left, the routine ends before it
    // locks input or sends a request.
    std::erase_if(cards, [](const auto& card) { return card.IsEnableLogin(); });
    if (cards.empty())
        co_return;

    commonUIManager->InputNG();
    Api::LoginBonusMasterRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return;
    const auto masters = LoginBonus::LoginBonusMasters::Read(*apiRequestManager);

    isLoginBonusConfShow = true;
    for (const auto& card : cards)
    {
        // A fresh completion for each card makes the loop wait until that card is closed before it
        // shows the next. Closing locks input again, so the menu cannot be tapped between two
        // cards; the lock is lifted after the last.
        const Completion closed;
        const Action onClose = Guard(this, [this, closed] {
            commonUIManager->InputNG();
            closed.Complete();
        });
        co_await Instantiate(loginBonusController)->InitAndShow(masters, card, onClose, true);
        co_await closed;
    }
    commonUIManager->InputOK();
    isLoginBonusConfShow = false;
}

}

#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"

namespace App::LoginBonus
{
class LoginBonusController;
}

namespace App::CommonScene
{

/// The links behind the header's menu button. It stays open while a link's scene loads, and goes when that arrives.
class MenuModalController : public Component
{
public:
    static constexpr float FadeTime = 0.4f;

    void Show();
    /// With the fade, a menu that is still opening finishes that first.
    void Close(bool isFade);
    /// Saves the back key's handler, unless one is saved.
    void BackupBackKeyCallback();
    /// Lets the badges follow their counters.
    void UpdateBadgeCount();

    void OnTouchEndChangePartnerButton();
    void OnTouchStoryListButton();
    /// Shows the stamp cards that have today's stamp already.
    void OnTouchLoginBonusButton();
    void OnTouchNoticeButton() { newsRequested.Raise(); }

    bool IsOpen() const { return isOpen; }
    bool IsLoginBonusConfShow() const { return isLoginBonusConfShow; }

    /// The common scene wires the news popup to it.
    Event<> newsRequested;

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> panel;
    Ref<Badge> friendBadge, panelChallengeBadge, avatarBadge, presentBoxBadge, commuBadge;
    Ref<LoginBonus::LoginBonusController> loginBonusController;

protected:
    void OnCreated() override;

private:
    void FinishShow();
    void OnBadgesRefreshed();
    Routine FadeAway();
    void Hide();
    void RefusePartnerChange(std::string_view messageKey);
    Routine ShowLoginBonusCards();

    Inject<ICommonUIManager> commonUIManager;
    Inject<TextModalController> textModal;
    Inject<LanguageManager> languageManager;
    Inject<VestraAppManager> vestraAppManager;
    Inject<ApiRequestManager> apiRequestManager;

    bool isOpen = false;
    bool isLoginBonusConfShow = false;
    std::optional<Action> backupBackKeyCallback;
    RoutineHandle closing;
    Subscription badges;
};

Node MenuLayout(MenuModalController& c);

}

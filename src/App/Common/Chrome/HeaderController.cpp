/*
 * Sets up the header for each screen and carries out going back. SetUpHeaderUI shows the bar,
 * stores the screen's callbacks and then either ties the back key to the back button or trims the
 * scene history. A back press runs the stored callback, or else DefaultBack fades out and
 * OpenPreviousScene picks the scene to reopen from the history. CurrentSetting and Restore let a
 * page borrow the header in between.
 */
#include "App/Common/Chrome/HeaderController.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "Engine/UI/Text.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/Badge.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Common::Chrome
{

void HeaderController::OnCreated()
{
    BarController::OnCreated();
    Container::Current().Bind<HeaderController>(this);
    UserBadgeManager::Instance().total.Subscribe(this,
                                                 [this](int count) { menuButton->badge->SetVisibility(count > 0); });
}

void HeaderController::SetUpHeaderUI(const std::string& name, HeaderOptions options)
{
    SetActive(true);
    backButton->SetActive(options.backButton);
    menuButton->SetActive(options.menuButton);
    // Has to be read before helpCb is moved from below, as a moved-from callback need not keep its
    // value.
    helpButton->SetActive(options.helpCb != nullptr);
    onClickBack = std::move(options.backButtonCb);
    onClickHelp = std::move(options.helpCb);
    SetTitle(name);
    if (options.backButton)
        vestraAppManager->SetBackKeyEvent(Bind(this, &HeaderController::OnClickBackButton));
    else
        appSceneManager->ClearSceneHistoryExceptLast();
}

// Copies the callbacks, so the header keeps working with its own while the setting is held.
HeaderController::Setting HeaderController::CurrentSetting() const
{
    return {.title = mainName->GetText(),
            .isShown = IsShown(),
            .isBgShown = IsBgShown(),
            .backButton = backButton->Owner()->IsActive(),
            .menuButton = menuButton->Owner()->IsActive(),
            .onClickBack = onClickBack,
            .onClickHelp = onClickHelp};
}

void HeaderController::Restore(Setting setting)
{
    // For a setting taken while the header was hidden, this also returns the bar to its default
    // camera.
    SetActive(setting.isShown);
    SetActiveBg(setting.isBgShown);
    backButton->SetActive(setting.backButton);
    menuButton->SetActive(setting.menuButton);
    // Setting has no flag for the help button; its visibility follows from the callback, tested
    // before the move below.
    helpButton->SetActive(setting.onClickHelp != nullptr);
    onClickBack = std::move(setting.onClickBack);
    onClickHelp = std::move(setting.onClickHelp);
    SetTitle(setting.title);
}

void HeaderController::SetTitle(const std::string& title)
{
    mainName->SetText(title);
}

void HeaderController::OnClickBackButton()
{
    vestraAppManager->UnavailableBackKey();
    // The callback is taken out before it runs, so a new one that it installs is not wiped
    // afterwards.
    if (const Action action = std::exchange(onClickBack, nullptr))
        action();
    else
        DefaultBack();
}

void HeaderController::DefaultBack()
{
    vestraAppManager->UnavailableBackKey();
    commonUIManager->FadeOut(Bind(this, &HeaderController::OpenPreviousScene));
}

void HeaderController::OpenPreviousScene()
{
    SetActive(false);

    // A screen that was opened without an entry of its own goes back to the newest one.
    auto last = appSceneManager->GetCurrentSceneHistory();
    // With a history of A, B and B loaded, B is dropped and A becomes the target. If C is loaded
    // without an entry, nothing is dropped here and B is the target.
    if (last && last->sceneName == appSceneManager->LoadSceneName())
    {
        appSceneManager->DeleteLastSceneHistory();
        last = appSceneManager->GetCurrentSceneHistory();
    }
    // A copy, so it outlives the history entry that is deleted next. With no entry left it names
    // the title scene.
    const auto target = last.value_or(AppSceneManager::Argument{SceneConst::Name::TitleScene});

    // Opening it records it again.
    appSceneManager->DeleteLastSceneHistory();
    appSceneManager->AdditiveScene(target.sceneName, true, target.param, ResidentOrder::Screen);
    Log::Info("DefaultBack : {}", target.sceneName);
}

}

/*
 * Runs the hub from which the other friend screens are opened. Initialize refreshes the unread
 * count, wires the buttons and fades in, then StartTutorial sets the status to Select and either
 * gives input back or begins the tutorial. The tutorial is a chain: an introduction, a question
 * with two answers, and a save that is followed by the help page if the player asked to look. The
 * five navigation buttons go through Leave, which lets only one scene change start.
 */
#include "App/Friend/FriendTopSceneController.h"

#include "App/Common/Animation/TweenAnimations.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/UrlConst.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Navigation/Friend.h"
#include "App/Navigation/Navigation.h"
#include "Vestra/CommonUI/Badge.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::Friend
{

using Common::Tutorial::FirstTutorialType;

Routine FriendTopSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();
    co_await userBadgeManager->RefreshRequestCoroutine(commonUIManager.Get());

    // The count is read after the refresh above, so it is not a stale one. Reset comes first and
    // text is set only for a positive number: 3 unread messages give the badge 3, while 0 leaves
    // it as Reset left it.
    const auto& badge = messageHistoryButton->badge;
    badge->Reset();
    if (const int unread = userBadgeManager->notReadMessageCount.Get(); unread > 0)
        badge->SetText(unread);

    searchButton->onClick.Add(Bind(this, &FriendTopSceneController::OnClickSearchButton));
    followListButton->onClick.Add(Bind(this, &FriendTopSceneController::OnClickFollowListButton));
    followerListButton->onClick.Add(Bind(this, &FriendTopSceneController::OnClickFollowerListButton));
    messageHistoryButton->onClick.Add(Bind(this, &FriendTopSceneController::OnClickMessageHistoryButton));
    blacklistButton->onClick.Add(Bind(this, &FriendTopSceneController::OnClickBlacklistButton));
    systemSoundManager->PlayBgm(Common::Const::BgmSoundCd::FriendTop);
    headerController->SetUpHeaderUI(languageManager->LocalizeText(LocalizeKey::SceneTitle),
                                    {.helpCb = Bind(this, &FriendTopSceneController::OnHelpButton)});
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter();
    co_await commonUIManager->FadeInAndWait();
    co_await StartTutorial();
}

// Plays the button animations without waiting for them, then finds out whether the tutorial is
// due.
Routine FriendTopSceneController::StartTutorial()
{
    for (const auto& animation : {followListButtonAnimation, followerListButtonAnimation, searchButtonAnimation,
                                  messageHistoryButtonAnimation, blacklistButtonAnimation})
        animation->Play();
    co_await tutorialFirstInfoManager->ShowCheck(FirstTutorialType::Friend);
    // Has to be Select before the tutorial runs, because OnHelpButton, which SaveTutorial calls
    // for a player who wants to look, does nothing in any other state.
    currentStatus = Status::Select;
    // Input has been off since Initialize. Without a tutorial it returns here; with one, this
    // class turns it back on in SaveTutorial.
    if (tutorialFirstInfoManager->IsWillShow())
        co_await ShowTutorial();
    else
        commonUIManager->InputOK();
}

// Initialises the modal before filling it. The question is passed as a callback, so this routine
// can end while the introduction is still open.
Routine FriendTopSceneController::ShowTutorial()
{
    co_await tutorialInfoModal->Init();
    tutorialInfoModal->SetUpToShow(
        {languageManager->LocalizeText(LocalizeKey::TutorialModalTitle),
         languageManager->Format(LocalizeKey::TutorialInfoModalMessage, Vestra::User::UserConfig::GetPlayerName("")),
         TutorialInfoModalCharaCd, TutorialInfoModalVoiceCd},
        Bind(this, &FriendTopSceneController::AskTutorial));
}

// Both answers lead to SaveTutorial; the flag tells only whether the help page should follow.
void FriendTopSceneController::AskTutorial()
{
    textModal->ShowMessageTwoButton(ModalSize::Middle, languageManager->LocalizeText(LocalizeKey::TutorialModalTitle),
                                    languageManager->LocalizeText(LocalizeKey::TutorialModalMessage),
                                    languageManager->LocalizeText(LocalizeKey::TutorialModalButtonLook),
                                    languageManager->LocalizeText(LocalizeKey::TutorialModalButtonSkip),
                                    Guard(this, [this] { StartRoutine(SaveTutorial(true)); }),
                                    Guard(this, [this] { StartRoutine(SaveTutorial(false)); }));
}

Routine FriendTopSceneController::SaveTutorial(bool isLook)
{
    commonUIManager->InputNG();
    // Saved before the answer is looked at, so skipping records the tutorial just as looking does.
    co_await tutorialFirstInfoManager->Save(FirstTutorialType::Friend);
    commonUIManager->InputOK();
    if (isLook)
        OnHelpButton();
}

void FriendTopSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        basicWebViewModal->ShowSitePage(Common::Const::UrlConst::Name::TutorialFriendUrl, LocalizeKey::HelpModalTitle);
}

// Common exit for the navigation buttons. changeScene is a plain function pointer, so it can carry
// no captured state; the target screen takes no arguments.
void FriendTopSceneController::Leave(std::string_view sceneName, void (*changeScene)())
{
    // A screen that is not there yet says so, and the player stays here.
    if (currentStatus != Status::Select || !Navigation::CheckAvailable(sceneName))
        return;
    // Set before the change begins, so a second tap on this or another button fails the check
    // above.
    currentStatus = Status::End;
    changeScene();
}

void FriendTopSceneController::OnClickSearchButton()
{
    Leave(SceneConst::Name::FriendSearchScene, Navigation::FriendSearch::ChangeScene);
}

void FriendTopSceneController::OnClickFollowListButton()
{
    Leave(SceneConst::Name::FriendFollowListScene, Navigation::FriendFollowList::ChangeScene);
}

void FriendTopSceneController::OnClickFollowerListButton()
{
    Leave(SceneConst::Name::FriendFollowerListScene, Navigation::FriendFollowerList::ChangeScene);
}

void FriendTopSceneController::OnClickMessageHistoryButton()
{
    Leave(SceneConst::Name::FriendHistoryScene, Navigation::FriendHistory::ChangeScene);
}

void FriendTopSceneController::OnClickBlacklistButton()
{
    Leave(SceneConst::Name::FriendBlackListScene, Navigation::FriendBlacklist::ChangeScene);
}

}

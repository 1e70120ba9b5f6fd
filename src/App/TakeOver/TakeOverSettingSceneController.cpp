/*
 * Reserves a take-over id on the server, shows it, and saves the password the player chooses for
 * it. Initialize must get the id first, because copying and saving both use it. A new password
 * passes the local checks in OnClickRegist, then SavePassword sends it and shows the outcome.
 * Clicks count only in Select, and a failed request moves `status` to End, which shuts both
 * buttons' handlers.
 */
#include "App/TakeOver/TakeOverSettingSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/AccountRequests.h"
#include "App/Common/Api/Response/Account.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "Engine/UI/InputField.h"
#include "Vestra/SceneManager/AppSceneManager.h"

#include <regex>

namespace App::TakeOver
{

// "abc1" passes; "abc" is too short, "abcdefghi" has nine characters, and "abc-1" contains a sign
// outside the set.
bool IsValidTakeOverPassword(std::string_view password)
{
    // Static, so the expression is compiled on the first call only.
    static const std::regex rule(TakeOverSettingSceneController::TakeOverPasswordCheckRegex);
    return std::regex_match(password.begin(), password.end(), rule);
}

Routine TakeOverSettingSceneController::Initialize()
{
    status = Status::Initalize;
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();

    Api::TakeOverReserveRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
    {
        status = Status::End;
        co_return;
    }
    const auto reserve = apiRequestManager->Get<Api::TakeOverReserve>();
    takeOverId = reserve.take_over_id;
    idText->SetText(takeOverId);
    ShowSettingStatus(reserve.PasswordFlg());

    Resolve<HeaderController>().SetUpHeaderUI(languageManager->LocalizeText(LocalizeKey::SceneTitle));
    Resolve<FooterController>().SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter({}, {.isFooterBgShow = false});

    status = Status::Select;
    co_await commonUIManager->FadeInAndWait();
    // With a password already registered, input is released here. Otherwise the bonus dialog
    // opens, and its Show begins by locking input itself.
    if (reserve.PasswordFlg())
        commonUIManager->InputOK();
    else
        registBonusModal->StartRoutine(registBonusModal->Show()); // The music does not wait for its picture.
    systemSoundManager->PlayBgm(BgmSoundCd::TakeOver);
}

void TakeOverSettingSceneController::ShowSettingStatus(bool isRegistered)
{
    statusText->SetText(languageManager->LocalizeText(isRegistered ? LocalizeKey::SettingStatusRegist
                                                                   : LocalizeKey::SettingStatusUnregist));
    statusText->SetColor(isRegistered ? Palette::Sea : Palette::Warning);
}

void TakeOverSettingSceneController::OnClickIdCopy()
{
    // An open message box blocks the copy, which would need that same box for its own message.
    if (status == Status::Select && !textModal->IsShowing())
        CopyTakeOverId(takeOverId);
}

/// It always ends in a dialog or a notice, which releases input.
Routine TakeOverSettingSceneController::OnClickRegist()
{
    if (status != Status::Select || textModal->IsShowing())
        co_return;
    commonUIManager->InputNG();

    const std::string password = passwordField->GetText();
    // The rule is checked before the match, so "ab" with "cd" reports the first message, and
    // "abcd" with "abce" the second.
    if (!IsValidTakeOverPassword(password))
        ShowRegistError(languageManager->LocalizeText(LocalizeKey::RegistErrorModalMessage1));
    else if (password != passwordConfirmField->GetText())
        ShowRegistError(languageManager->LocalizeText(LocalizeKey::RegistErrorModalMessage2));
    else
        co_await SavePassword(password);

    // Reached after every outcome, a failed save included, so each new attempt starts with both
    // fields empty.
    passwordField->SetText("");
    passwordConfirmField->SetText("");
}

// The password is taken by value, so the coroutine keeps its own copy while it waits for the
// server.
Routine TakeOverSettingSceneController::SavePassword(std::string password)
{
    Api::TakeOverSaveRequest request;
    // The confirmation is sent as the same string, since OnClickRegist has already compared the
    // two fields.
    co_await request.Request(takeOverId, password, password);
    if (!request.IsSucceeded())
    {
        status = Status::End;
        co_return;
    }

    const auto answer = apiRequestManager->Get<Api::TakeOverSave>();
    if (!answer.Flg())
    {
        // The server's message can be a text key or plain text; a known key is localized, anything
        // else is shown unchanged.
        ShowRegistError(languageManager->HasKey(answer.message) ? languageManager->LocalizeText(answer.message)
                                                                : answer.message);
        co_return;
    }
    // Started without waiting, so the finish dialog does not depend on how long it runs.
    StartRoutine(Resolve<PanelChallengeModelessController>().Launch());
    // Updated locally, because the reserve answer is not requested again.
    ShowSettingStatus(true);
    registFinishModal->Show(takeOverId);
}

void TakeOverSettingSceneController::ShowRegistError(const std::string& message)
{
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::RegistErrorModalTitle),
                           message);
}

}

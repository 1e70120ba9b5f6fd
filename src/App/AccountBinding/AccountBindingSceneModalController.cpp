/*
 * Fills the two dialog contents and shows them in one injected frame. ShowConfirm asks a question
 * with two buttons; the success and failure methods go through ShowFinish, which offers just a
 * close button. Both paths write their texts, set up the frame, hand over the content and call
 * Show last.
 */
#include "App/AccountBinding/AccountBindingSceneModalController.h"

#include "App/Common/UI/UI.h"
#include "App/Navigation/Title.h"

namespace App::AccountBinding
{

void AccountBindingSceneModalController::ShowConfirm(const std::string& email, Action onYes, Action onNo)
{
    emailText->SetText(email);
    frame->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText(LocalizeKey::ConfirmModalTitle));
    frame->SetupViewContent(ModalSize::Middle, confirmContent);
    frame->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::CancelButton),
                               Guard(this, [this, onNo] {
                                   // Runs before the closing starts, unlike onYes, which is handed
                                   // to Close.
                                   onNo();
                                   frame->Close();
                               }));
    frame->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::YesButton),
                               Guard(this, [this, onYes] {
                                   // After "no" the frame is closing, and would drop the action.
                                   if (frame->GetStatus() != CommonModalController::Status::Main)
                                       return;
                                   // Locks input so that nothing else is tapped while the frame
                                   // closes and onYes takes over.
                                   commonUIManager->InputNG();
                                   frame->Close(onYes);
                               }));
    frame->Show();
}

void AccountBindingSceneModalController::ShowSuccess(Common::Account::BindingType type)
{
    ShowFinish(true, LocalizeKey::FinishSuccessedModalTitle,
               languageManager->Format(LocalizeKey::FinishSuccessedModalDescription, ServiceName(type)),
               Navigation::Title::Return);
}

// Passes no closing action, so unlike after a success, closing this dialog doesn't lead to the
// title.
void AccountBindingSceneModalController::ShowFailure()
{
    ShowFinish(false, LocalizeKey::FinishFailedModalTitle,
               languageManager->LocalizeText(LocalizeKey::FinishFailedModalDescription));
}

void AccountBindingSceneModalController::ShowLoginFailed()
{
    ShowFinish(false, LocalizeKey::LoginFailedModalTitle,
               languageManager->LocalizeText(LocalizeKey::LoginFailedModalDescription));
}

void AccountBindingSceneModalController::ShowFinish(bool isSuccess, std::string_view titleKey,
                                                    const std::string& message, Action onClosed)
{
    // Set on each call, since success and failure share this content and the mark would otherwise
    // keep its last state.
    finishMark->SetActive(isSuccess);
    finishText->SetText(message);
    frame->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(titleKey),
                      {.showCloseButton = true, .closeEndAction = std::move(onClosed)});
    frame->SetupViewContent(isSuccess ? ModalSize::Middle : ModalSize::Small, finishContent);
    frame->Show();
}

}

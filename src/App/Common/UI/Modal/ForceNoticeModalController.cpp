/*
 * Puts a one- or two-button notice into its own dialog frame and takes charge of blocking and
 * releasing input around it. SetData fills the frame and Show opens it. A press closes the frame
 * and blocks input, and the callback handed to the frame's Close runs at the end; ReleaseInput
 * stands in where the caller gave none.
 */
#include "App/Common/UI/Modal/ForceNoticeModalController.h"

#include "Engine/UI/Text.h"
#include "Vestra/CommonUI/ICommonUIManager.h"

namespace App::Common::UI
{

void ForceNoticeModalController::SetData(const std::string& title, const std::string& message,
                                         const std::string& btnText, Action callback)
{
    SetupNotice(ButtonLayout::OneP1, title, message);
    SetupButton(ButtonPos::Center, btnText, std::move(callback));
}

void ForceNoticeModalController::SetData(const std::string& title, const std::string& message,
                                         const std::string& btn1Text, const std::string& btn2Text, Action btn1Callback,
                                         Action btn2Callback)
{
    // Both buttons are positive and carry an action, so under the rule in SetupCommonButton
    // neither takes the back key.
    SetupNotice(ButtonLayout::TwoP2, title, message);
    SetupButton(ButtonPos::Left, btn1Text, std::move(btn1Callback));
    SetupButton(ButtonPos::Right, btn2Text, std::move(btn2Callback));
}

void ForceNoticeModalController::Show()
{
    // The re-show option lets a new notice take the place of one that is already up.
    commonModalController->Show({.reShow = true});
    commonModalController->SetOpenEndCallback(Bind(this, &ForceNoticeModalController::ReleaseInput));
}

void ForceNoticeModalController::SetupNotice(ButtonLayout buttonLayout, const std::string& title,
                                             const std::string& message)
{
    // The message is written before the content is handed over, so the frame receives it complete.
    contentText->SetText(message);
    commonModalController->SetupBegin(buttonLayout, title, {.orderInLayer = OrderInLayer});
    commonModalController->SetupViewContent(ModalSize::Middle, contentTransform);
}

void ForceNoticeModalController::SetupButton(ButtonPos pos, const std::string& text, Action callback)
{
    // Without this, closing would leave input blocked, since OnClickButton blocks it after every
    // press.
    if (!callback)
        callback = Bind(this, &ForceNoticeModalController::ReleaseInput);
    commonModalController->SetupPositiveButton(pos, text,
                                               Bind(this, &ForceNoticeModalController::OnClickButton, callback));
}

void ForceNoticeModalController::OnClickButton(Action callback)
{
    // Closing first, so that the notice no longer counts as open.
    commonModalController->Close(std::move(callback));
    commonUIManager->InputNG();
}

void ForceNoticeModalController::ReleaseInputIfOpen()
{
    // One that is still opening releases it when it has opened, and one that is closing must not.
    if (IsOpen())
        ReleaseInput();
}

void ForceNoticeModalController::ReleaseInput()
{
    // The flag is up only during the InputOK call, so code that runs inside that call can tell
    // this release from one made elsewhere.
    isReleasingInput = true;
    commonUIManager->InputOK();
    isReleasingInput = false;
}

}

/*
 * Runs the story's commands frame by frame and opens the dialogs around it. Settings and backlog
 * lead to each other through callbacks, while leaving the story goes through the return actions
 * that the host has set. Each dialog is begun, filled, given its callbacks and only then shown.
 */
#include "Vestra/Story/Driver/StoryDriver.h"

#include "Engine/Render/RenderLayers.h"
#include "Vestra/CommonUI/ICommonPopupController.h"
#include "Vestra/CommonUI/ITextModalController.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/Story/Driver/SystemDialogs/IStorySettingModal.h"
#include "Vestra/Story/Driver/SystemDialogs/StoryTextLogModalController.h"

namespace Vestra::Story::Driver
{

using CommonUI::ButtonLayout;
using CommonUI::ButtonPos;
using CommonUI::ModalSize;

int StoryDriver::GetContentsCameraLayer()
{
    return RenderLayers::Named(StoryContentsCameraLayer);
}

void StoryDriver::SetCommandProvider(std::shared_ptr<ICommandProvider> provider) const
{
    context->SetCommandProvider(std::move(provider));
}

void StoryDriver::SetReturnAction(Action callback)
{
    // The system dialog is closed before the host's callback runs, which
    // SetCancellableReturnAction leaves out. The lambda holds `this`, so it must not outlive the
    // driver.
    returnCallback = [this, callback = std::move(callback)] {
        context->CloseSystemDialog();
        Invoke(callback);
    };
}

void StoryDriver::OnFrame()
{
    // Pausing skips Exec altogether, so no command advances. The execution exists from OnStart
    // onwards.
    if (!context->isPaused)
        (*commandExecution)->Exec();
}

// The dialogs are not the driver's own, but their callbacks are bound to it, so they are closed
// along with it.
void StoryDriver::OnDestroyed()
{
    if (commonModalController)
        commonModalController->Close();
    if (commonPopupController)
        commonPopupController->Close();
}

void StoryDriver::OnPointerClick()
{
    // A click may arrive before OnStart has made the execution, and is then ignored.
    if (*commandExecution)
        (*commandExecution)->Flush();
}

void StoryDriver::OpenSettingModal()
{
    commonModalController->SetupBegin(ButtonLayout::None,
                                      languageManager->LocalizeText(LocalizeKey::StorySettingTitle));
    const auto settings =
        commonModalController->SetupViewContent<IStorySettingModal>(ModalSize::Middle, context->settingModalPrefab);
    // Without content the dialog is set up but never shown.
    if (!settings)
        return;
    settings->Init(context, Bind(this, &StoryDriver::OnClickReturnButton),
                   Bind(this, &StoryDriver::OnClickTextLogButton));
    commonModalController->Show();
}

void StoryDriver::OnClickTextLogButton()
{
    commonPopupController->SetupBegin();
    const auto textLog =
        commonPopupController->SetupViewContent<StoryTextLogModalController>(context->textLogModalPrefab);
    if (!textLog)
        return;
    // Going back from the backlog opens the settings afresh.
    textLog->Init(*context, Bind(this, &StoryDriver::OpenSettingModal));
    commonPopupController->Show();
}

// Asks before skipping. "No" has no callback here, so the story simply stays.
void StoryDriver::OnClickMovieSkipButton()
{
    textModal->SetupBegin(ButtonLayout::TwoN1P1, {});
    textModal->SetupViewContent(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::SkipModalMessage));
    textModal->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::Yes),
                                   Bind(this, &StoryDriver::ConfirmMovieSkip));
    textModal->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::No));
    textModal->Show();
}

void StoryDriver::ConfirmMovieSkip()
{
    // The return action is handed to Close as its callback, not called here, so that the dialog is
    // dealt with first.
    textModal->Close(Bind(this, &StoryDriver::OnClickImmediateReturnButton));
}

void StoryDriver::OnClickCloseButton() const
{
    commonModalController->Close();
}

void StoryDriver::AbortEventHandler() const
{
    // Comes before the check, so the screen may sleep again even when there is no provider to
    // tell.
    KeepScreenAwake(false);
    if (const auto provider = context->commandProvider)
        provider->OnAbort();
}

void StoryDriver::DebugToggleSkipMode() const
{
    // Any mode other than Off goes back to Off, not just Skip.
    context->skipMode = context->skipMode == SkipMode::Off ? SkipMode::Skip : SkipMode::Off;
}

}

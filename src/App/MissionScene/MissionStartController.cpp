/*
 * Runs the start card from entry to removal. OnStart shows the card of the scene's mission group
 * and takes over the back key, WaitForAnimation keeps the next button off until the card has
 * played, and OnClickClose hands the back key back and starts the fade.
 */
#include "App/MissionScene/MissionStartController.h"

#include "Engine/Core/Clock.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/ICommonUIManager.h"

namespace App::MissionScene
{

void MissionStartController::OnStart()
{
    SetReady(false);
    fadingOut = false;
    ui->HideHeaderFooter();
    canvasGroup->SetAlpha(1);
    chosenFrontispiece = ShowFrontispieceOf(frontispieceList, SceneContext->MissionGroupCd);
    // Must be read before the next line replaces it, or OnClickClose would restore its own
    // handler.
    savedBackKeyAction = appManager->GetBackKeyEvent();
    appManager->SetBackKeyEvent(Bind(this, &MissionStartController::OnClickClose));
    StartRoutine(WaitForAnimation());
    SetReady(true);
}

Routine MissionStartController::WaitForAnimation()
{
    nextButton->SetInteractable(false);
    // Without a card of this group there is nothing to wait for.
    if (chosenFrontispiece)
        co_await While([card = chosenFrontispiece] { return card && card->IsPlaying(); });
    nextButton->SetInteractable(true);
    ui->InputOK();
}

void MissionStartController::OnClickClose()
{
    // The next button and the back key both lead here; a second press must not start another fade
    // or repeat the callback.
    if (fadingOut)
        return;
    fadingOut = true;
    appManager->SetBackKeyEvent(savedBackKeyAction);
    StartRoutine(FadeOut());
    if (startCloseCallback)
        startCloseCallback();
}

Routine MissionStartController::FadeOut()
{
    const float startAlpha = canvasGroup->Alpha();
    for (float elapsed = 0; elapsed < FadeSeconds; elapsed += Time::Delta())
    {
        // Starting from alpha 1, 0.25 of the 0.5 seconds gives 1 * (1 - 0.5) = 0.5.
        canvasGroup->SetAlpha(startAlpha * (1 - elapsed / FadeSeconds));
        co_await NextFrame();
    }
    canvasGroup->SetAlpha(0);
    ui->ShowFooter({}, {.isFooterBgShow = false});
    NotifyClose();
    Destroy(Owner());
}

}

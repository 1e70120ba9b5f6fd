/*
 * Replays one saved story in place of the screen that asked for it, then hands control back. Play
 * keeps what the overrides later return, switches the main camera off and hides the caller. Either
 * way out goes through GoToFinishReadingScene into BackToCaller, which undoes those steps behind a
 * fade and destroys the player.
 */
#include "App/Collection/SavedStoryPlayerController.h"

#include "App/Collection/CollectionSavedStorySceneController.h"
#include "App/Common/UI/UI.h"
#include "Engine/Render/Camera.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"

namespace App::Collection
{

Node SavedStoryPlayerController::Make()
{
    return Build<SavedStoryPlayerController>(StoryPlayerLayout);
}

void SavedStoryPlayerController::Play(std::string ticketCd, std::string name,
                                      Ref<CollectionSavedStorySceneController> callingScreen)
{
    ticketCode = std::move(ticketCd);
    playerName = std::move(name);
    caller = std::move(callingScreen);
    // Before the screen is hidden, as the camera may be on it.
    mainCamera = Camera::Main();
    if (mainCamera)
        mainCamera->SetEnabled(false);
    caller->Owner()->SetActive(false);
}

CommandProviderPtr SavedStoryPlayerController::GetCommandProviderFromTicket(const TicketPtr& ticket)
{
    return ticket;
}

void SavedStoryPlayerController::ReturnToTop()
{
    if (caller)
        GoToFinishReadingScene();
}

void SavedStoryPlayerController::GoToFinishReadingScene()
{
    // The exchange yields the old flag, so the first call starts the fade and a second one during
    // it does nothing.
    if (!std::exchange(isLeaving, true))
        StartRoutine(BackToCaller());
}

Routine SavedStoryPlayerController::BackToCaller()
{
    commonUIManager->InputNG();
    co_await commonUIManager->FadeOutAndWait();
    // The wait spans frames, so the caller is tested again before it is used.
    if (!caller)
        co_return;
    if (mainCamera)
        mainCamera->SetEnabled(true);
    caller->Owner()->SetActive(true);
    GiveBackBackKey();
    // Started on the caller, because this component's own node is destroyed on the next line.
    caller->StartRoutine(caller->FinishReadingCoroutine());
    Destroy(Owner());
}

}

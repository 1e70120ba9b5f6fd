/*
 * Plays a ticket by its typed code with the common player and shows each scene's code in a bar.
 * The panel locks input and fades out before it starts the player, and OnStoryEnded undoes both
 * when the player calls back.
 */
#include "App/Debug/DebugPlayStoryRequest.h"

#include "App/Common/UI/UI.h"
#include "Engine/UI/InputField.h"
#include "Vestra/Story/Corvalis/Models/StorySceneData.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"

namespace App::Debug
{

Node DebugPlayStoryRequestController::Make()
{
    return Build<DebugPlayStoryRequestController>(
        [](DebugPlayStoryRequestController& c) { return StoryPlayerLayout(c).Add(SceneBar(c.sceneBarText)); });
}

CommandProviderPtr DebugPlayStoryRequestController::GetCommandProviderFromTicket(const TicketPtr& ticket)
{
    // The handler is added before the base class makes its provider, so the bar has the first
    // scene's code.
    ticket->onSceneStart.Add(Bind(this, &DebugPlayStoryRequestController::RecordCurrentScene));
    return CommonStoryPlayerController::GetCommandProviderFromTicket(ticket);
}

void DebugPlayStoryRequestController::RecordCurrentScene(const Vestra::Story::Corvalis::StorySceneData& scene)
{
    sceneBarText->SetText(scene.code);
}

void DebugPlayStoryModeRequestController::OnEnabled()
{
    ticketCodeField->SetEnabled(true);
    ticketCodeField->SetText("");
}

void DebugPlayStoryModeRequestController::OnClickPlay()
{
    const std::string ticketCode = ticketCodeField->GetText();
    // An empty code returns before anything is locked or faded.
    if (ticketCode.empty())
        return;
    ticketCodeField->SetEnabled(false);
    commonUIManager->InputNG();
    commonUIManager->FadeOut();
    const Ref<DebugPlayStoryRequestController> player = Instantiate(storyPlayerTemplate);
    // Both callbacks lead to the same handler, so whichever the player calls, the field, the fade
    // and the input come back.
    player->Play(ticketCode, debugScreen, Bind(this, &DebugPlayStoryModeRequestController::OnStoryEnded),
                 Bind(this, &DebugPlayStoryModeRequestController::OnStoryEnded));
}

void DebugPlayStoryModeRequestController::OnStoryEnded()
{
    ticketCodeField->SetEnabled(true);
    commonUIManager->FadeIn();
    commonUIManager->InputOK();
}

}

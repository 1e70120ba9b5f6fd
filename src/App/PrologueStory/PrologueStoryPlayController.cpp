/*
 * Runs one chapter from its ticket to its completion on the server, then passes control back to
 * the scene. The saved TicketProgression links the steps: it decides where the chapter starts, and
 * it is dropped once the server has accepted the completion.
 */
#include "App/PrologueStory/PrologueStoryPlayController.h"

#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/StoryPlayer/ResumeSceneService.h"
#include "App/Navigation/Story.h"
#include "App/Navigation/Title.h"
#include "Engine/Core/SceneObject.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"
#include "Vestra/Story/Driver/StoryDriver.h"

namespace App::PrologueStory
{

void PrologueStoryPlayController::Setup(Ref<PrologueStorySceneController> scene, Chapter chapterToPlay)
{
    sceneController = std::move(scene);
    chapter = std::move(chapterToPlay);
}

void PrologueStoryPlayController::OnStart()
{
    SetSkipButtonType(SkipButtonType::Skip);
    StoryPlayerControllerBase::OnStart();
    storyDriver->SetCancellableReturnAction(Bind(this, &PrologueStoryPlayController::ReturnToTop));
}

CommandProviderPtr PrologueStoryPlayController::GetCommandProviderFromTicket(const TicketPtr& ticket)
{
    // A save counts only if both its story kind and its ticket code match. One left by another
    // story or another chapter makes this chapter start from the top.
    const auto saved = TicketProgression::Load();
    const bool resumes = saved && saved->kind == StoryKind::Prologue && saved->ticketCode == chapter.ticketCode;
    const std::string startScene = resumes ? saved->sceneCode : "";

    KeepResumePoint({StoryKind::Prologue, ticket->chapterCode, ticket->code, startScene, chapter.tutorialId});
    if (!resumes)
        return ticket;
    return ResumeSceneService::Resume(*storyDriver, ticket, startScene, Navigation::Story::MainSceneData::NoSelection);
}

Routine PrologueStoryPlayController::CompleteTicket()
{
    commonUIManager->InputNG();
    Api::StoryCompleteTicketRequest request;
    co_await request.Request(chapter.ticketCode, /*isTutorial=*/true);
    // The title asks the server afresh how far the prologue has come.
    if (request.IsRecoverable())
        ShowRefusal(request.ErrorMessage(), Navigation::Title::Return);
    if (!request.IsSucceeded())
        co_return;

    co_await commonUIManager->FadeOutAndWait();
    const auto result = api->Get<Api::StoryCompleteTicket>();
    // A failed request has returned above, so the save survives it and the same chapter can be
    // resumed.
    TicketProgression::Remove();
    GiveBackBackKey();
    // The codes name the following chapter, but the tutorial id is still the one this chapter was
    // begun with.
    sceneController->ShowCompleteTicket({result.next_ticket_chapter_cd, result.next_ticket_cd, chapter.tutorialId});
    // Comes last, because the lines above still use this component's fields.
    Destroy(Owner());
}

}

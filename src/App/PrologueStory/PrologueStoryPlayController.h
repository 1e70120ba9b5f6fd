/*
 * Fits the shared story player to the prologue by overriding its hooks for start, ticket, return
 * and finish.
 */
#pragma once

#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"
#include "App/PrologueStory/PrologueStorySceneController.h"

namespace App::PrologueStory
{

/// Plays one chapter of the prologue, keeps its resume point, and completes it on the server.
class PrologueStoryPlayController : public StoryPlayerControllerBase
{
public:
    // Has to run before the hooks below are used, since they read the chapter and the scene set
    // here.
    void Setup(Ref<PrologueStorySceneController> scene, Chapter chapterToPlay);

protected:
    void OnStart() override;
    std::string GetTicketCode() const override { return chapter.ticketCode; }
    CommandProviderPtr GetCommandProviderFromTicket(const TicketPtr& ticket) override;
    // Passes no cancel action, so cancelling merely closes the dialog.
    void ReturnToTop() override { sceneController->ShowSkipConfirmation(); }
    void GoToFinishReadingScene() override { StartRoutine(CompleteTicket()); }

private:
    Routine CompleteTicket();

    Inject<ApiRequestManager> api;
    Ref<PrologueStorySceneController> sceneController;
    Chapter chapter;
};

}

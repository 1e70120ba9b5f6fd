/*
 * Plays a side story through the shared player base, then hands over to the completion mode that
 * was fixed when the screen was built. `OnStart` is the gate: it aborts on a missing parameter, so
 * the later hooks read `sceneParam` without a check. Leaving calls `FinishReading` in collection
 * mode, and otherwise changes scene.
 */
#include "App/StoryScene/StoryPlay/SimpleStoryPlayController.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Common/StoryPlayer/ResumeSceneService.h"
#include "App/Navigation/MyPage.h"
#include "App/StoryScene/StorySceneController.h"
#include "Engine/UI/Node.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/Story/Driver/StoryDriver.h"

namespace App::StoryScene
{

Node SimpleStoryPlayController::Make(StorySceneId completeSceneId)
{
    return Build<SimpleStoryPlayController>([completeSceneId](SimpleStoryPlayController& c) {
        c.completeSceneId = completeSceneId;
        return StoryPlayerLayout(c);
    });
}

void SimpleStoryPlayController::OnStart()
{
    if (!sceneParam)
        return AbortByError();
    if (sceneParam->isCollectionMode)
    {
        SetSkipButtonType(SkipButtonType::Skip);
        SetUIMode(UIMode::Collection);
    }
    StoryPlayerControllerBase::OnStart();
}

CommandProviderPtr SimpleStoryPlayController::GetCommandProviderFromTicket(const TicketPtr& ticket)
{
    auto provider = ResumeSceneService::Resume(*storyDriver, ticket, sceneParam->sceneCode, sceneParam->selectionId);
    FadeInAndReleaseInput();
    return provider;
}

void SimpleStoryPlayController::ReturnToTop()
{
    // When `CheckExit` answers false it has already started the switch to the chapter list, so
    // nothing may follow it here.
    if (sceneParam->isCollectionMode)
        FinishReading();
    else if (storySceneController->CheckExit(SceneConst::Name::MyPageScene))
        Navigation::MyPage::ChangeScene();
}

void SimpleStoryPlayController::GoToFinishReadingScene()
{
    // Input is blocked before the fade, so no tap can come between the story's end and the change
    // of mode.
    commonUIManager->InputNG();
    commonUIManager->FadeOut(Guard(this, [this] {
        storySceneController->ChangeMode(completeSceneId, TicketCompleteSceneParam::From(*sceneParam));
    }));
}

}

#include "App/StoryScene/StoryPlay/SimpleStoryPlayerSceneController.h"

#include "App/Navigation/Navigation.h"
#include "App/Navigation/Story.h"
#include "Engine/Core/SceneObject.h"
#include "Vestra/CommonUI/ICommonUIManager.h"

namespace App::StoryScene
{

Routine SimpleStoryPlayerSceneController::Initialize()
{
    co_await appSceneManager->UnloadScenes();

    const auto param = appSceneManager->GetArgument<Navigation::SimpleStoryPlayer::SceneParam>();
    if (!param)
    {
        // A server-driven action may open any scene bare. There is nothing to play, and no screen left to stay on.
        Navigation::Story::ChangeScene();
        co_return;
    }

    commonUIManager->HideHeaderFooter();
    const auto player = Instantiate(commonStoryPlayer);
    player->SetSkipButtonType(SkipButtonType::Skip);
    player->SetUIMode(UIMode::Collection);
    player->Play(param->storyTicketCode, param->doneCallback);
}

}

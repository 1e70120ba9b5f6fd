#pragma once

#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"

namespace App::StoryScene
{

/// A scene that plays one ticket and hands control back to whoever opened it.
class SimpleStoryPlayerSceneController : public Component
{
public:
    Ref<CommonStoryPlayerController> commonStoryPlayer;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();

    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
};

}

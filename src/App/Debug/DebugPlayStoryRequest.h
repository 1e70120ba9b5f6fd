#pragma once

#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Debug/DebugTools.h"

namespace Engine
{
class InputField;
}

namespace Vestra::Story::Corvalis
{
struct StorySceneData;
}

namespace App::Debug
{

/// The common player, showing the code of the scene under way.
class DebugPlayStoryRequestController : public CommonStoryPlayerController
{
public:
    static Node Make();

    void RecordCurrentScene(const Vestra::Story::Corvalis::StorySceneData& scene);

    Ref<CommonText> sceneBarText;

protected:
    CommandProviderPtr GetCommandProviderFromTicket(const TicketPtr& ticket) override;
};

/// The panel that plays any ticket by its code, through the server.
class DebugPlayStoryModeRequestController : public Component
{
public:
    void OnClickPlay();

    Ref<InputField> ticketCodeField;
    Ref<InputField> sceneNumberField;
    Ref<SceneObject> debugScreen;
    Ref<DebugPlayStoryRequestController> storyPlayerTemplate;

protected:
    void OnEnabled() override;

private:
    void OnStoryEnded();

    Inject<ICommonUIManager> commonUIManager;
};

}

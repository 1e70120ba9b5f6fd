#pragma once

#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"
#include "App/StoryScene/StoryModes.h"

namespace App::StoryScene
{

/// The mode that plays a side story. It saves no resume point, and keeps the reader's choices to itself.
class SimpleStoryPlayController : public StoryPlayerControllerBase, public StoryMode<MainSceneData>
{
public:
    /// `completeSceneId` is the mode that follows the story.
    static Node Make(StorySceneId completeSceneId);

protected:
    void OnStart() override;
    std::string GetTicketCode() const override { return sceneParam->ticketCode; }
    CommandProviderPtr GetCommandProviderFromTicket(const TicketPtr& ticket) override;
    void ReturnToTop() override;
    void GoToFinishReadingScene() override;

private:
    StorySceneId completeSceneId = StorySceneId::PovCompleteTicket;
};

}

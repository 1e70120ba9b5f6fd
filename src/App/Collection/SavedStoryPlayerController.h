#pragma once

#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"

namespace Engine
{
class Camera;
}

namespace App::Collection
{

class CollectionSavedStorySceneController;

/// Replays a saved story: no cost, no resume point, no answers sent. Its end, and leaving it early, both go back to
/// the saved stories, which report the read.
class SavedStoryPlayerController : public StoryPlayerControllerBase
{
public:
    static Node Make();

    /// Before the player starts. Hides the calling screen meanwhile.
    void Play(std::string ticketCd, std::string name, Ref<CollectionSavedStorySceneController> callingScreen);

protected:
    std::string GetTicketCode() const override { return ticketCode; }
    CommandProviderPtr GetCommandProviderFromTicket(const TicketPtr& ticket) override;
    std::string GetPlayerName() const override { return playerName; }
    void ReturnToTop() override;
    void GoToFinishReadingScene() override;

private:
    Routine BackToCaller();

    std::string ticketCode;
    std::string playerName;
    Ref<CollectionSavedStorySceneController> caller;
    Ref<Camera> mainCamera;
    bool isLeaving = false;
};

}

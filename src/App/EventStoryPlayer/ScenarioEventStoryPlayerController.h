#pragma once

#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"

namespace App::EventStoryPlayer
{

/// The ticket that follows a completed one: 1 again after a chapter's last, and -1 at the end of the route.
int NextTicketNo(const Api::EventStoryCompleteTicket& completed);

/// Plays the current story event's next ticket over an event screen, completes it on the server, and opens the
/// event's mission or its completion screen.
class ScenarioEventStoryPlayerController : public Component
{
public:
    static Node Make();

    void Play(Ref<SceneObject> objectToHide = {});

    Ref<CommonStoryPlayerController> commonStoryPlayer;

private:
    Routine PlayStory(Ref<SceneObject> objectToHide);
    void StartPlayer(Ref<SceneObject> objectToHide);
    void ShowNotReadable();
    Routine GoToFinishReadingScene();
    void OpenNextScene(const Api::EventStoryCompleteTicket& completed) const;
    /// False, with a notice on its way, when the request failed or the event has ended meanwhile.
    bool CanGoOn(const Api::AbstractApiRequestBase& request) const;

    Inject<ApiRequestManager> api;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<TextModalController> textModal;
    Inject<CommonEventManager> events;
    Api::EventStoryNextTicket eventStoryNextticket;
};

}

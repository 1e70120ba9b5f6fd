#pragma once

#include "App/Common/Api/Response/StoryComplete.h"
#include "App/Common/Framework/Framework.h"
#include "App/MissionScene/MissionSceneContext.h"

#include <functional>
#include <optional>

namespace App::MissionScene
{

class MissionSceneController;

/// The base of every screen that a mission scene stacks, the event stories' missions included. The scene shows the
/// topmost one and waits until each is ready.
class MissionController : public Component
{
public:
    using CompleteTicketAction = std::function<void(std::optional<Common::Api::StoryCompleteTicket>)>;

    bool IsReady() const { return isReady; }

    void SetContext(Ref<MissionSceneContext> context) { SceneContext = std::move(context); }
    void SetController(Ref<MissionSceneController> controller) { SceneController = std::move(controller); }
    void SetCloseCallback(Action callback) { closeCallback = std::move(callback); }
    void SetPanelParent(Ref<SceneObject> parent) { MissionPanelParent = std::move(parent); }
    void NotifyClose() const;

    /// When the view becomes the topmost visible one, and from the scene's tutorial chain.
    virtual void OnBecomeVisible() = 0;
    /// On every view, once the first-time tutorial has ended.
    virtual void OnTutorialEnd() {}

    /// The completion of the ticket before the mission, with the mission's clear taken in. The action gets none when
    /// the result was neither kept nor found on the server.
    Routine GetCompleteTicketResult(Ref<MissionSceneContext> context, CompleteTicketAction action);
    static Common::Api::StoryCompleteTicket& ResultUpdate(Common::Api::StoryCompleteTicket& ticket,
                                                          const Common::Api::StoryCompleteMission& mission);
    static void RemoveCompleteTicketResult(const MissionSceneContext& context);

    Ref<MissionSceneController> SceneController;
    Ref<MissionSceneContext> SceneContext;
    Ref<SceneObject> MissionPanelParent;

protected:
    void SetReady(bool ready) { isReady = ready; }

    Inject<ApiRequestManager> api;
    Inject<LanguageManager> language;
    Inject<SystemSoundManager> sound;

private:
    bool isReady = false;
    Action closeCallback;
};

}

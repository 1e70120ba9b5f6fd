#pragma once

#include "App/MissionScene/MissionController.h"
#include "App/MissionScene/MissionFrontispieceController.h"

namespace App::Common::Events
{
class CollectEventManager;
}

namespace Vestra::Sounds
{
class MiddlewareManager;
}

namespace App::MissionScene
{

/// The card after a successful clear, with the clear jingle. Make it from its template through the container, then
/// await `Show`.
class MissionClearController : public MissionController
{
public:
    static constexpr const char* ClearJingle = "2503";

    Routine Show(Ref<MissionSceneContext> context);
    /// Once the player has left the screen; it stays true.
    bool IsComplete() const { return isComplete; }
    void OnBecomeVisible() override;
    void GotoNext();

    Ref<CanvasGroup> canvasGroup;
    std::vector<MissionFrontispieceInfo> frontispieceList;
    Ref<CommonButton> nextButton;

protected:
    void OnCreated() override { HideFrontispieces(frontispieceList); }
    void OnStart() override;

private:
    Routine PlayJingle();

    Inject<ICommonUIManager> ui;
    Inject<VestraAppManager> appManager;
    Inject<Common::Events::CollectEventManager> collectEvent;
    Inject<Vestra::Sounds::MiddlewareManager> middleware;

    bool isComplete = false;
    Transient<std::optional<RoutineHandle>> bgmObserver;
    std::string tmpBgmCd;
};

Node MissionClearLayout(MissionClearController& c);

}

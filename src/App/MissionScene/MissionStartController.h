#pragma once

#include "App/MissionScene/MissionController.h"
#include "App/MissionScene/MissionFrontispieceController.h"

namespace App::MissionScene
{

/// The full-screen title card over the mission, shown when the player comes straight from the story. Its own close
/// callback runs at the press of next; the base one once the card has faded out.
class MissionStartController : public MissionController
{
public:
    static constexpr float FadeSeconds = 0.5f;

    void SetStartCloseCallback(Action callback) { startCloseCallback = std::move(callback); }
    void OnBecomeVisible() override {}
    void OnClickClose();

    Ref<CanvasGroup> canvasGroup;
    std::vector<MissionFrontispieceInfo> frontispieceList;
    Ref<CommonButton> nextButton;

protected:
    void OnCreated() override { HideFrontispieces(frontispieceList); }
    void OnStart() override;

private:
    Routine WaitForAnimation();
    Routine FadeOut();

    Inject<VestraAppManager> appManager;
    Inject<ICommonUIManager> ui;

    Ref<MissionFrontispieceController> chosenFrontispiece;
    Action startCloseCallback;
    bool fadingOut = false;
    Action savedBackKeyAction;
};

Node MissionStartLayout(MissionStartController& c);

}

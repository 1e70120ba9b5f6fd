#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/MissionScene/MissionController.h"

namespace App::CommonUI
{
class CharacterViewController;
class SelectCharaBg;
}

namespace App::Common::Events
{
class CollectEventManager;
}

namespace App::MissionScene
{

class GaugeView;
class MinigameButtonView;
class MissionClearController;

/// A mission of mini-game points: the partner says how far the player has come, the gauge shows it, and the player
/// gains more with the mini-game or items, or challenges the mission once the points are there.
class ParameterMissionController : public MissionController
{
public:
    static constexpr float FirstVoiceDelaySeconds = 0.5f;

    void OnBecomeVisible() override;
    void OnTutorialEnd() override;
    void OnItemButton();
    void OnMinigameButton();
    void ChallengeMission();
    void PlayVoice();
    bool IsClearOk() const;
    /// The points that clear it: those before the mission began and those it asks for.
    std::int64_t RequiredPoints() const;

    Ref<CommonUI::SelectCharaBg> selectCharaBg;
    Ref<MissionClearController> clearScreenTemplate;
    Ref<CommonText> voiceText;
    Ref<CommonText> requiredValueText;
    Ref<CommonText> ownValueText;
    Ref<CommonButton> itemButton;
    Ref<CommonButton> minigameButton;
    Ref<MinigameButtonView> minigameButtonView;
    Ref<CommonButton> challengeButton;
    Ref<SceneObject> challengeButtonObject;
    Ref<CommonButton> lineSectionButton;
    Ref<GaugeView> gaugeView;
    Ref<CommonUI::CharacterViewController> characterView;
    std::vector<Ref<SceneObject>> storyFeverObjects;
    std::vector<Ref<SceneObject>> minigameFeverObjects;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine ShowFevers();
    void Show();
    Routine PlayFirstVoice();
    Routine ClearMission();
    Routine ShowClearScreen();

    Inject<ICommonUIManager> ui;
    Inject<Common::Events::CollectEventManager> collectEvent;
    Inject<AppSceneManager> sceneManager;

    Api::CharaMst charaMst;
    std::optional<Api::VoiceMst::Voice> voiceData;
};

Node ParameterMissionLayout(ParameterMissionController& c);

}

#pragma once

#include "App/Common/Api/Response/EventUser.h"
#include "App/MissionScene/MissionController.h"

#include <functional>
#include <optional>

namespace App::Common::Events
{
class CommonEventManager;
}

namespace App::CommonUI
{
class CharacterViewController;
}

namespace App::MissionScene
{
class GaugeView;
class MinigameButtonView;
class MissionClearController;
}

namespace App::ScenarioEventMission
{

/// A story event's parameter mission: the portrait character's line, the event points against those that the next
/// ticket needs, the mini-game while they fall short and the challenge once they are there.
class ScenarioEventParameterMissionController : public MissionScene::MissionController
{
public:
    using CompleteTicketCallback = std::function<void(Api::EventStoryCompleteTicket)>;

    static constexpr float FirstVoiceDelaySeconds = 0.5f;

    /// The labels; rookie events have their own.
    struct LocalizeKey
    {
        static constexpr const char* ScenarioEventStoryMissionPercentText = "SCENARIO_EVENT_STORY_MISSION_PERCENT_TEXT";
        static constexpr const char* ScenarioEventStoryMissionRookiePercentText =
            "SCENARIO_EVENT_STORY_MISSION_ROOKIE_PERCENT_TEXT";
        static constexpr const char* ScenarioEventParameterMyLovepoint = "SCENARIO_EVENT_PARAMETER_MY_LOVEPOINT";
        static constexpr const char* ScenarioEventParameterRookieMyLovepoint =
            "SCENARIO_EVENT_PARAMETER_ROOKIE_MY_LOVEPOINT";
        static constexpr const char* ScenarioEventParameterReqiredLovepoint =
            "SCENARIO_EVENT_PARAMETER_REQUIRED_LOVEPOINT";
        static constexpr const char* ScenarioEventParameterRookieReqiredLovepoint =
            "SCENARIO_EVENT_PARAMETER_ROOKIE_REQUIRED_LOVEPOINT";
    };

    /// The next ticket after a result: the chapter's first again after its last.
    static int NextTicketNoAfter(const Api::EventStoryCompleteTicket& result);

    void OnBecomeVisible() override;
    void OnTutorialEnd() override;
    void Show();
    bool IsClearOk() const { return currentPoint >= requiredTotalParameter; }
    void PlayVoice();
    void ChallengeMission();
    void OnItemButton();
    void OnMinigameButton();
    /// Calls back only when the kind keeps a result for that route and mission.
    Routine GetCompleteTicketResult(Ref<MissionScene::MissionSceneContext> context, CompleteTicketCallback callback);

    Ref<MissionScene::MissionClearController> clearScreen;
    Ref<CommonText> serifText;
    Ref<CommonButton> serifSectionButton;
    Ref<CommonUI::CharacterViewController> characterViewController;
    Ref<MissionScene::GaugeView> gaugeView;
    Ref<CommonText> myValueText;
    Ref<CommonText> requiredValueText;
    Ref<CommonText> ratioText;
    Ref<CommonText> myParamText;
    Ref<CommonText> requiredText;
    Ref<SceneObject> feverIcon;
    Ref<CommonButton> itemButton;
    Ref<CommonButton> minigameButton;
    Ref<MissionScene::MinigameButtonView> minigameButtonView;
    Ref<CommonButton> challengeButton;
    Ref<SceneObject> challengeButtonView;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine PlayFirstVoice();
    Routine ClearMission();
    Routine ShowClearScreen(std::string portraitCharaCd);

    Inject<ICommonUIManager> ui;
    Inject<Common::Events::CommonEventManager> events;
    Inject<AppSceneManager> sceneManager;

    int currentPoint = 0;
    int requiredTotalParameter = 0;
    std::optional<Api::VoiceMst::Voice> voiceData;
};

Node ScenarioEventParameterMissionLayout(ScenarioEventParameterMissionController& c);

}

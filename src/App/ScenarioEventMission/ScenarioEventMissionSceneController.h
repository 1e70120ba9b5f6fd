/*
 * Owns the mission scene from loading to teardown, with OnStart launching the coroutine that does
 * the loading. The views it creates are kept in controllerList and share one missionSceneContext.
 * They report back through close callbacks, which either move the focus down the list or, for the
 * start screen, lead on to the first view. The Ref fields are connected by
 * ScenarioEventMissionSceneLayout and have to be in place before loading begins.
 */
#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/MissionScene/MissionController.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "Engine/Core/Component.h"

#include <memory>
#include <vector>

namespace App::Common::Events
{
class CommonEventManager;
}

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::MissionScene
{
class MissionStartController;
}

namespace App::ScenarioEvent
{
class ScenarioEventGuideModalController;
}

namespace App::ScenarioEventMission
{

class ScenarioEventParameterMissionController;

/// The parameter mission that stands between two chapters of a story event of any kind, after the start screen and
/// the mission guide when the player comes from the story.
class ScenarioEventMissionSceneController : public Component
{
public:
    using SceneParam = Navigation::ScenarioEventMission::SceneParam;

    struct LocalizeKey
    {
        static constexpr const char* HeaderTitle = "SCENARIO_EVENT_PARAMETER_MISSION_TITLE";
        static constexpr const char* HeadeRookieTitle = "SCENARIO_EVENT_PARAMETER_MISSION_ROOKIE_TITLE";
        static constexpr const char* HelpParameterMissionModalTitle =
            "SCENARIO_EVENT_PARAMETER_MISSION_HELP_MODAL_TITLE";
        static constexpr const char* RookieHelpParameterMissionModalTitle =
            "SCENARIO_EVENT_PARAMETER_MISSION_ROOKIE_HELP_MODAL_TITLE";
    };

    static void ChangeScene(SceneParam param) { Navigation::ScenarioEventMission::ChangeScene(std::move(param)); }

    void OnClickHelpButton(bool isTutorial);
    void PlayBgm();
    void OnControllerClose();
    void CloseStartScreen();

    // This and startScreen are templates: Initialize makes copies of them, and the copies are what
    // controllerList holds.
    Ref<ScenarioEventParameterMissionController> parameterMissionScreen;
    Ref<MissionScene::MissionStartController> startScreen;
    Ref<SceneObject> missionPanelParent;
    Ref<ScenarioEvent::ScenarioEventGuideModalController> guideModalController;
    // Written by Initialize and FillContext, then handed to each view in AddView.
    Ref<MissionScene::MissionSceneContext> missionSceneContext;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> webViewModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    void FillContext(const Api::EventMst::ScenarioEvent& event,
                     const Api::EventMst::ScenarioEvent::EventChara& portrait, const Api::VoiceMst& voiceMst);
    // Prepares a view and appends it to controllerList, so the order of calls decides which view
    // lies beneath which.
    Ref<MissionScene::MissionController> AddView(Ref<MissionScene::MissionController> view);
    void CreateMissionStartScreen();
    void ShowFirstView();
    // The action runs when the guide closes; CloseStartScreen uses it to reach ShowFirstView.
    void ShowGuidModal(Action closeEndAction);

    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;
    Inject<Common::Events::CommonEventManager> events;
    Inject<SystemSoundManager> sound;

    // Null when the scene was opened without an argument, in which case Initialize stops early.
    std::shared_ptr<SceneParam> sceneParam;
    std::vector<Package> packageList;
    // Ordered from the bottom up: the parameter mission first, then the start screen if there is
    // one.
    std::vector<Ref<MissionScene::MissionController>> controllerList;
    // Position in controllerList of the view with the focus, or -1 before Initialize has chosen
    // one and after the last view has closed.
    int currentControllerIndex = -1;
    // A copy of the argument's flag, needed because Initialize clears the original before its own
    // last check.
    bool showStartScreen = false;
};

Node ScenarioEventMissionSceneLayout(ScenarioEventMissionSceneController& c);

}

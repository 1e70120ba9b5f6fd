/*
 * Declares the controller that owns a mission scene's stack of views and its first-time
 * explanation. OnStart launches Initialize, which fills the private state step by step; the public
 * methods then serve mostly as callbacks for the views, the modals and the header. Since that
 * setup is spread over several waits, the context and the list of views are empty for the first
 * part of the scene's life.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/MissionScene/MissionController.h"
#include "App/Navigation/Mission.h"

#include <memory>
#include <vector>

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Common::UI
{
class TutorialInfoModalController;
}

namespace App::CommonUI::Prompts
{
class FirstUseBonusModalController;
}

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::MissionScene
{

class AvatarMissionController;
class CurrentMission;
class MissionStartController;
class ParameterMissionController;

/// The mission that holds up the partner's story: its view, the title card when the player comes from the story, the
/// first-time explanation of its kind, its help page and the avatar mission's appeal and first-time gems.
class MissionSceneController : public Component
{
public:
    using SceneParam = Navigation::Mission::SceneParam;

    // The keys are constexpr, which lets the source file build its constexpr tutorial tables from
    // them.
    struct LocalizeKey
    {
        static constexpr const char* ParameterTitle = "STORY_MISSION_PARAMETER_TITLE";
        static constexpr const char* AvatarTitle = "STORY_MISSION_AVATAR_TITLE";
        static constexpr const char* ParameterHelpModalTitle = "STORY_MISSION_PARAMETER_HELP_MODAL_TITLE";
        static constexpr const char* AvatarHelpModalTitle = "STORY_MISSION_AVATAR_HELP_MODAL_TITLE";
        static constexpr const char* ParameterTutorialModalTitle = "STORY_MISSION_PARAMETER_TUTORIAL_MODAL_TITLE";
        static constexpr const char* ParameterTutorialModalAnnounce = "STORY_MISSION_PARAMETER_TUTORIAL_MODAL_ANNOUNCE";
        static constexpr const char* ParameterTutorialModalMessage = "STORY_MISSION_PARAMETER_TUTORIAL_MODAL_MESSAGE";
        static constexpr const char* AvatarTutorialModalTitle = "STORY_MISSION_AVATAR_TUTORIAL_MODAL_TITLE";
        static constexpr const char* AvatarTutorialModalAnnounce = "STORY_MISSION_AVATAR_TUTORIAL_MODAL_ANNOUNCE";
        static constexpr const char* AvatarTutorialModalMessage = "STORY_MISSION_AVATAR_TUTORIAL_MODAL_MESSAGE";
        static constexpr const char* Skip = "SKIP";
        static constexpr const char* Look = "LOOK";
        static constexpr const char* AvatarTutorialPointModalTitle = "STORY_MISSION_AVATAR_TUTORIAL_POINT_MODAL_TITLE";
        static constexpr const char* Gem = "GEM";
        static constexpr const char* AvatarTutorialPointModalGuideMessage =
            "STORY_MISSION_AVATAR_TUTORIAL_POINT_MODAL_GUIDE_MESSAGE";
    };

    // The voice code begins with the character code, as in 9 and 9_tutorial_264, so the two belong
    // together.
    static constexpr const char* ParameterTutorialCharaCd = "9";
    static constexpr const char* ParameterTutorialVoiceCd = "9_tutorial_264";
    static constexpr const char* AvatarTutorialCharaCd = "10";
    static constexpr const char* AvatarTutorialVoiceCd = "10_tutorial_264";

    // Static, so it can be called without a controller. Initialize takes a missing parameter as a
    // visit without the start screen.
    static void ChangeScene(std::optional<SceneParam> param = {})
    {
        Navigation::Mission::ChangeScene(std::move(param));
    }

    /// While this visit shows the first-time explanation of the mission's kind.
    bool IsTutorial() const { return isTutorial; }
    void PlayBgm(bool isRestart = false);
    // True when the page is opened from the explanation; it affects what runs after the page
    // closes.
    void OnClickHelpButton(bool isTutorial);
    // Bound by AddView as the close callback of each view, the start screen included.
    void OnControllerClose();
    void CloseStartScreen();
    void StartTutorial();
    void SetAvatarMissionAppealModal();
    void GainTutorialPoint();

    // BuildViews instantiates at most one of the two mission templates, by the mission's group.
    Ref<ParameterMissionController> parameterMissionTemplate;
    Ref<AvatarMissionController> avatarMissionTemplate;
    Ref<MissionStartController> startScreenTemplate;
    // Parent of the parameter view and the start screen. The avatar view sits under the scene's
    // owner but is still given this as its panel parent.
    Ref<SceneObject> missionPanelParent;
    Ref<SceneObject> avatarMissionAppealContent;
    Ref<Common::UI::TutorialInfoModalController> tutorialInfoModal;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> webViewModal;
    Ref<CommonUI::Prompts::FirstUseBonusModalController> firstUseBonusModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    void LeaveForTheStoryList();
    Routine CheckTutorial();
    Routine RunStartTutorial();
    Routine ShowFirstTutorial();
    Routine SaveTutorialThen(Action then);
    Routine ShowTutorialPoint();
    void FillContext();
    void BuildViews();
    void AddVoiceCueSheet(Common::ResourceDataRequest::Package voicePackage) const;
    Ref<MissionController> AddView(Ref<MissionController> view, Ref<SceneObject> parent);
    void SetupHeaderFooter(const std::string& title);
    void OnTutorialLook();
    void OnTutorialSkip();
    void ForEachView(void (MissionController::*operation)());
    bool IsParameterMission() const;
    bool IsAvatarMission() const;
    FirstTutorialType TutorialType() const;

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;
    Inject<TutorialFirstInfoManager> tutorialFirstInfo;
    Inject<Common::UI::TextModalController> textModal;
    Inject<Common::UI::CommonModalController> modalFrame;

    // May be null. Initialize clears isStartScreen through this pointer, so other holders of the
    // same object see the change.
    std::shared_ptr<SceneParam> sceneParam;
    // Null until FillContext; afterwards the one object that all the views share.
    Ref<MissionSceneContext> context;
    Ref<CurrentMission> currentMission;
    // From bottom to top. A closed view is not taken out.
    std::vector<Ref<MissionController>> controllerList;
    // The topmost open view's place in controllerList; -1 when there is none.
    int currentControllerIndex = -1;
    // What OnDestroyed unloads; empty until the load has finished.
    std::vector<Common::ResourceDataRequest::Package> packageList;
    bool isTutorial = false;
    // Set for a visit that opened with the title card. An avatar mission clears it when the appeal
    // closes.
    bool showStartScreen = false;
};

Node MissionSceneLayout(MissionSceneController& c);

}

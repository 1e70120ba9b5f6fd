/*
 * Builds the mission scene's node tree: an empty parent for the mission panel, three modals made
 * with the scene, and four templates. Every piece is bound to a field of MissionSceneController,
 * so the layout holds no state and leaves the choice of mission to that controller.
 */
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/CommonUI/Prompts/FirstUseBonusModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/MissionScene/AvatarMissionController.h"
#include "App/MissionScene/MissionSceneController.h"
#include "App/MissionScene/MissionStartController.h"
#include "App/MissionScene/ParameterMissionController.h"

namespace App::MissionScene
{

using namespace Theme;

namespace
{

/// What the avatar mission promises, shown once the player arrives from the story.
Node AppealContent()
{
    return DialogContent(Icon("icon_mission", 96), Heading("STORY_MISSION_AVATAR_APPEAL_TITLE"),
                         Body("STORY_MISSION_AVATAR_APPEAL_MESSAGE"));
}

}

/// Each mission's view brings its own backdrop.
Node MissionSceneLayout(MissionSceneController& c)
{
    // The two mission views and the start screen go in as templates, not as children, so the tree
    // itself holds only the panel parent and the modals. A new kind of mission needs its own
    // template slot in the controller.
    return MainLayer()
        .Add(Node().Fill().Name("Missions").Into(c.missionPanelParent),
             Common::UI::TutorialInfoModalController::Make().Into(c.tutorialInfoModal),
             CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.webViewModal),
             CommonUI::Prompts::FirstUseBonusModalController::Make().Into(c.firstUseBonusModal))
        .Template(c.parameterMissionTemplate, Build(ParameterMissionLayout))
        .Template(c.avatarMissionTemplate, Build(AvatarMissionLayout))
        .Template(c.startScreenTemplate, Build(MissionStartLayout))
        .Template(c.avatarMissionAppealContent, AppealContent());
}

}

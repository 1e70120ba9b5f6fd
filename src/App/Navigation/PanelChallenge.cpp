/*
 * Reports the click for advertising, then opens the panel missions.
 */
#include "App/Navigation/PanelChallenge.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation::PanelChallenge
{

void ChangeScene(std::string panelMissionCd)
{
    // Comes first, so it is reported even when Open refuses the scene.
    AdUtility::TrackClickMissionPage();
    Open(SceneConst::Name::PanelChallengeScene,
         {.argument = SceneParam{std::move(panelMissionCd)}, .blocksInput = false});
}

}

#include "App/Navigation/PanelChallenge.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::PanelChallenge
{

void ChangeScene(std::string panelMissionCd)
{
    Open(SceneConst::Name::PanelChallengeScene,
         {.argument = SceneParam{std::move(panelMissionCd)}, .blocksInput = false});
}

}

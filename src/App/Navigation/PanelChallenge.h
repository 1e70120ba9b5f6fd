#pragma once

#include <string>

namespace App::Navigation::PanelChallenge
{

struct SceneParam
{
    /// The board to open on; may be empty.
    std::string panelMissionCd;
};

void ChangeScene(std::string panelMissionCd = {});

}

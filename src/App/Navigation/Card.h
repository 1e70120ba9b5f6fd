#pragma once

#include "App/Navigation/Minigame.h"

#include <string>

namespace App::Navigation::Card
{

void ChangeScene();
/// The scene does not read the parameter; the history keeps it.
void ChangeToLevelUpScene(bool isAddScene = true, std::optional<Minigame::MinigameSceneParameter> param = {});

}

namespace App::Navigation::CardAward
{

struct SceneParam
{
    std::string cardCd;
};

void ChangeScene(std::string cardCd);

}

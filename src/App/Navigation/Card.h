#pragma once

#include "App/Navigation/Minigame.h"

#include <string>

namespace App::Navigation::Card
{

void ChangeScene();
/// Every owned card, and the cards of the home page.
void ChangeToListScene();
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

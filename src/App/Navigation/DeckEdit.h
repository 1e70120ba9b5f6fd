#pragma once

#include "App/Navigation/Minigame.h"

#include <optional>

namespace App::Navigation::DeckEdit
{

/// The mini-game's top passes a parameter, in which the deck is counted from 0.
void ChangeScene(bool isAddScene = true, std::optional<Minigame::MinigameSceneParameter> minigameSceneParam = {});

}

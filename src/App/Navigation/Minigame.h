#pragma once

#include "App/Common/Api/Response/MinigameType.h"
#include "Engine/Core/Namespaces.h"

namespace App::Navigation::Minigame
{

/// What the mini-game's screens and the deck editor hand to each other.
struct MinigameSceneParameter
{
    int initialDeckNo = -1;
    /// The friend whose card is rented.
    std::string friendSearchCode;
    Common::Api::MinigameType minigameType = Common::Api::MinigameType::Normal;
};

struct SceneParam : MinigameSceneParameter
{
    bool IsValidDeckNo() const { return initialDeckNo >= 1 && initialDeckNo <= 4; }
};

/// The mini-game's top.
void ChangeScene(MinigameSceneParameter param = {}, bool isAddScene = true);

}

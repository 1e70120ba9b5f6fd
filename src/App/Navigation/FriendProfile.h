#pragma once

#include "App/Navigation/Minigame.h"

#include <optional>

/// Another player's profile.
namespace App::Navigation::FriendProfile
{

struct SceneParam
{
    std::string friendSearchCode;
    /// From the support-card rental, to which the profile returns with it.
    std::optional<Minigame::MinigameSceneParameter> minigameSceneParameter;
};

/// The support-card rental passes its parameter and keeps the profile out of the history; every other list passes
/// only the code.
void ChangeScene(std::string friendSearchCode, std::optional<Minigame::MinigameSceneParameter> minigameParam = {},
                 bool isAddScene = true);

}

#pragma once

#include "App/Navigation/Minigame.h"

#include <optional>

/// Another player's profile.
namespace App::Navigation::FriendProfile
{

struct SceneParam
{
    std::string friendSearchCode;
    /// From the support-card rental, which the profile opens again with it.
    std::optional<Minigame::MinigameSceneParameter> minigameSceneParameter;
};

void ChangeScene(std::string friendSearchCode, std::optional<Minigame::MinigameSceneParameter> minigameParam,
                 bool isAddScene);

}

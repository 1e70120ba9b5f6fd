#pragma once

#include "App/Navigation/Minigame.h"
#include "Engine/Core/Namespaces.h"

#include <optional>
#include <string>

namespace App::Navigation::Friend
{

void ChangeScene();

}

namespace App::Navigation::FriendFollowList
{

void ChangeScene();

}

namespace App::Navigation::FriendFollowerList
{

void ChangeScene();

}

namespace App::Navigation::FriendSearch
{

void ChangeScene();

}

namespace App::Navigation::FriendHistory
{

void ChangeScene();

}

namespace App::Navigation::FriendBlacklist
{

void ChangeScene();

}

namespace App::Navigation::FriendProfile
{

struct SceneParam
{
    std::string friendSearchCode;
    /// From the support-card rental, which the profile hands back to the mini-game's top.
    std::optional<Minigame::MinigameSceneParameter> minigameSceneParameter;
};

void ChangeScene(std::string friendSearchCode, std::optional<Minigame::MinigameSceneParameter> param = {},
                 bool isAddScene = true);

}

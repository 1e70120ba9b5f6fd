/*
 * Declares the friend screens' entries, one namespace each, so that the shared name ChangeScene
 * does not clash; none of them takes an argument.
 */
#pragma once

#include "App/Navigation/FriendProfile.h"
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

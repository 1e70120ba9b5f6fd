#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>

namespace App::Navigation::Commu
{

/// The list of rooms.
void ChangeScene();
/// The scene's argument is the code itself.
void ChangeToRoomScene(std::string charaCd);

}

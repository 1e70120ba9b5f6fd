#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::AdList
{

/// The rewarded adverts that the player may watch today.
void ChangeScene();

}

#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::Friend
{

void ChangeScene();

}

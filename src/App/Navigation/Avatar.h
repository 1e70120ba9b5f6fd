#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::Avatar
{

void ChangeScene();

}

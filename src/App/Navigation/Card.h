#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::Card
{

void ChangeScene();

}

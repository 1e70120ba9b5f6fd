#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::Shop
{

void ChangeScene();

}

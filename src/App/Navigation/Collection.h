#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::Collection
{

void ChangeScene();

}

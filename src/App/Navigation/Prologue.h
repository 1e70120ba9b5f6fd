#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::Prologue
{

/// Without a fade: the caller has covered the screen.
void ChangeScene();

}

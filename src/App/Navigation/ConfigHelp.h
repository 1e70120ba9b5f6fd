/*
 * Declares the help scene's entry, which takes no argument.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::ConfigHelp
{

void ChangeScene();

}

/*
 * Declares the movie list's entry, which takes no argument.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::Movie
{

void ChangeScene();

}

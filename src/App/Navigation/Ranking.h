/*
 * Declares the ranking's entry, which takes no argument.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::Ranking
{

void ChangeScene();

}

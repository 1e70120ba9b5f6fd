/*
 * Declares the item box's entry, which takes no argument.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::ItemBox
{

void ChangeScene();

}

#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>

namespace App::Navigation::Collection
{

void ChangeScene();

}

namespace App::Navigation::CollectionLetter
{

void ChangeScene(std::string charaCd);

}

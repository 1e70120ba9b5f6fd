#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>

namespace App::Navigation::Card
{

void ChangeScene();

}

namespace App::Navigation::CardAward
{

struct SceneParam
{
    std::string cardCd;
};

void ChangeScene(std::string cardCd);

}

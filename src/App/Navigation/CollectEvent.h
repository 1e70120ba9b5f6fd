#pragma once

#include <string>

namespace App::Navigation::CollectEventMypage
{

struct SceneParam
{
    std::string eventCd;
    bool isFirstTransition = false;
};

void ChangeScene(std::string eventCd, bool isFirstTransition = false);

}

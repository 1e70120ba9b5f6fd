#pragma once

#include "Engine/Core/Namespaces.h"

#include <optional>
#include <string>

namespace App::Navigation::Mission
{

/// The scene itself reads only `isStartScreen`, and clears it so that the history does not show that screen again.
struct SceneParam
{
    std::string charaCode;
    std::string chapterCode;
    std::string ticketCode;
    std::string route;
    std::string missionCode;
    int ticketNo = 0;
    int lovePointA = 0;
    int lovePointB = 0;
    bool isStartScreen = false;
};

void ChangeScene(std::optional<SceneParam> param = {});

}

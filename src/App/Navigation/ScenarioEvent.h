#pragma once

#include "App/Common/Const/EventKind.h"

#include <string>

namespace App::Navigation::ScenarioEventMypage
{

struct SceneParam
{
    std::string eventCd;
    EventKind eventKind = EventKind::ScenarioEvent;
};

/// The home page of a story event of any kind.
void ChangeScene(std::string eventCd, EventKind eventKind);

}

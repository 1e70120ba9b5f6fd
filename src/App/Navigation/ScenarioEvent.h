#pragma once

#include "App/Common/Const/EventKind.h"

#include <optional>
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

/// The choice of a story event's partner, and with it the route.
namespace App::Navigation::ScenarioEventChangePartner
{

using SceneParam = ScenarioEventMypage::SceneParam;

void ChangeScene(std::string eventCd, EventKind eventKind);

}

/// A story event's rewards: pickup, clear, ranking and love-point bonuses.
namespace App::Navigation::ScenarioEventBonusList
{

using SceneParam = ScenarioEventMypage::SceneParam;

void ChangeScene(std::string eventCd, EventKind eventKind);

}

/// The current scenario event's rankings.
namespace App::Navigation::ScenarioEventRanking
{

struct SceneParam
{
    /// Only an event with both rankings heeds it; 1 is the partners'.
    std::optional<int> tabIndex;
};

void ChangeScene(SceneParam param = {});

}

/// One partner's ranking of a partner event.
namespace App::Navigation::ScenarioEventRankingCharaDetail
{

struct SceneParam
{
    std::string eventCharaCd;
};

void ChangeScene(SceneParam param);

}

#pragma once

#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Const/EventKind.h"

/// The chapters of the chosen route of a story event.
namespace App::Navigation::ScenarioEventStoryList
{

struct SceneParam
{
    std::string eventCd;
    EventKind eventKind = EventKind::ScenarioEvent;
};

void ChangeScene(std::string eventCd, EventKind eventKind);

}

namespace App::Navigation::ScenarioEventMission
{

struct SceneParam
{
    std::string eventCd;
    EventKind eventKind = EventKind::ScenarioEvent;
    /// The scene clears it, so that the history does not show that screen again.
    bool isShowStartScreen = false;
};

void ChangeScene(SceneParam param);

}

namespace App::Navigation::ScenarioEventStoryComplete
{

struct SceneParam
{
    bool IsLastTicketInStory() const { return completeTicket.IsRouteEnd(); }

    std::string eventRouteCode;
    Common::Api::EventStoryCompleteTicket completeTicket;
};

void ChangeScene(SceneParam param);

}

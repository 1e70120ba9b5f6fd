#pragma once

#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Const/EventKind.h"

#include <optional>

/// Keeps the answer to a finished event story until the mission that follows it has been cleared, even across a
/// restart. Archive events have a slot of their own.
namespace App::Common::Events::ScenarioEventSaveCompleteTicketResult
{

/// A rookie event's result is not kept.
void Save(const std::string& eventRouteCode, const Api::EventStoryCompleteTicket& result, EventKind eventKind);
std::string GetSignature(const std::string& eventRouteCode, const std::string& missionCode);
/// None unless the kept result belongs to that route and mission.
std::optional<Api::EventStoryCompleteTicket> Load(const std::string& eventRouteCode, const std::string& missionCode,
                                                  EventKind eventKind);
void Remove(EventKind eventKind);

}

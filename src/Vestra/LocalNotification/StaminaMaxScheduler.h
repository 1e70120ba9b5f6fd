#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>

namespace Vestra::HTTPCommunication
{
class Response;
}

/// Keeps the "stamina is full" notification at the time that the server last announced.
namespace Vestra::LocalNotification::StaminaMaxScheduler
{

/// Seconds until stamina is full: 0 cancels the notification, and less changes nothing.
void SetSchedule(std::int64_t schedule);
void ResetSchedule();

/// Follows successful user answers outside the tutorial.
void HookResponse(const HTTPCommunication::Response& res);

}

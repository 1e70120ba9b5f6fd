#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>

namespace Vestra::LocalNotification::BindLocalNotification
{

/// The framework's own ids; the game's start at 100.
enum class NotificationOption
{
    StaminaMax = 1,
    SpMax = 2
};

/// Due in `time` seconds.
void RegisterLocalNotification(int id, int time, const std::string& title, const std::string& message);
void CancelLocalNotification(int id);

}

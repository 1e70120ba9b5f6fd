/*
 * Passes local notifications on to the platform's notification service, which is resolved at each
 * call; a cancel reaches a notification only by the id that it was registered under.
 */
#include "Vestra/LocalNotification/BindLocalNotification.h"

#include "Engine/Core/Container.h"
#include "Platform/Notifications.h"

namespace Vestra::LocalNotification::BindLocalNotification
{

void RegisterLocalNotification(int id, int time, const std::string& title, const std::string& message)
{
    constexpr int PlugInOptions = 13;
    Resolve<Platform::ILocalNotifications>().NotificationSetting(
        {.id = id, .title = title, .message = message, .options = PlugInOptions, .delaySeconds = time});
}

void CancelLocalNotification(int id)
{
    Resolve<Platform::ILocalNotifications>().NotificationCancel(id);
}

}

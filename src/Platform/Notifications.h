/*
 * Interfaces for notifications: one schedules and cancels those that the game makes itself, the
 * other sets up push messaging by channel and topic.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

#include <array>
#include <string>

namespace Platform
{

struct Notification
{
    // Identifies a pending notification, so a reused id replaces the earlier one, and
    // NotificationCancel takes the same number.
    int id = 0;
    std::string title;
    std::string message;
    /// The plug-in's appearance settings, which it alone interprets.
    std::array<std::string, 3> decorations;
    int options = 0;
    int delaySeconds = 0;
};

class ILocalNotifications
{
public:
    virtual ~ILocalNotifications() = default;

    /// Replaces a pending notification of the same id.
    virtual void NotificationSetting(const Notification& notification) = 0;
    virtual void NotificationCancel(int id) = 0;
};

class IPushMessaging
{
public:
    virtual ~IPushMessaging() = default;

    virtual void Init(const std::string& appTitle, const std::string& channelName,
                      const std::string& channelDescription) = 0;
    virtual void BindService(const std::string& topic) = 0;
};

}

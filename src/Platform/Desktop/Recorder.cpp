/*
 * Stores what the app reports in bounded lists and answers its questions from preset fields,
 * through calls posted to the runtime where a callback is involved.
 */
#include "Platform/Desktop/Recorder.h"

#include "Engine/Core/Runtime.h"

namespace Platform::Desktop
{

namespace
{

constexpr std::size_t KeptCalls = 500;

// One removal is enough, since each call adds a single entry: the 501st pushes out the first and
// leaves 500.
template <class T>
void Keep(std::deque<T>& calls, T call)
{
    calls.push_back(std::move(call));
    if (calls.size() > KeptCalls)
        calls.pop_front();
}

}

void Recorder::NotificationSetting(const Notification& notification)
{
    // A notification with a known id replaces the earlier one.
    notifications[notification.id] = notification;
}

void Recorder::Init(const std::string& appTitle, const std::string& channelName, const std::string& channelDescription)
{
    pushSetup = {appTitle, channelName, channelDescription};
}

void Recorder::BindService(const std::string& topic)
{
    Keep(pushTopics, topic);
}

void Recorder::LogEvent(const AnalyticsEvent& event)
{
    Keep(analyticsEvents, event);
}

void Recorder::Start(const AttributionConfig& config)
{
    Keep(attributionStarts, config);
}

void Recorder::TrackEvent(const AttributionEvent& event)
{
    // Works on a copy, so the caller's event keeps the real value and the stored one does not
    // contain it.
    AttributionEvent masked = event;
    for (auto& [name, value] : masked.callbackParameters)
    {
        if (name == AttributionEvent::UserIdParameter)
            value = Masked;
    }
    Keep(attributionEvents, std::move(masked));
}

void Recorder::CheckAndFixDependencies(std::function<void(const std::string&)> done)
{
    // The status is copied now; changing the field later does not alter an answer that is already
    // posted.
    Runtime::Current().Post(std::bind_front(std::move(done), dependencyStatus));
}

void Recorder::Log(const std::string& line)
{
    Keep(crashLog, line);
}

void Recorder::LogException(const std::string& message)
{
    Keep(crashExceptions, message);
}

bool Recorder::GetBooleanValue(const std::string& key) const
{
    // A flag that was not set reads as false. The test comes first because `at` throws for a
    // missing key.
    return remoteFlags.contains(key) && remoteFlags.at(key);
}

void Recorder::Request(std::function<void(const AdvertisingIdentifier&)> done)
{
    Runtime::Current().Post(std::bind_front(std::move(done), advertisingId));
}

}

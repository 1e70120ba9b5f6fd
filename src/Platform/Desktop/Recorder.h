/*
 * Lets one object play several services, so that what the app told them can be read in one place.
 * The public fields form two groups: answers that can be set before the app asks, and records that
 * the calls fill in. No order of calls is enforced; an event is recorded whether or not Init or
 * Start came before it.
 */
#pragma once

#include "Platform/Analytics.h"
#include "Platform/AppServices.h"
#include "Platform/Attribution.h"
#include "Platform/Notifications.h"

#include <deque>
#include <map>

namespace Platform::Desktop
{

/// Stands in for every service that would report somewhere: it keeps the latest calls in memory and sends nothing.
class Recorder : public ILocalNotifications,
                 public IPushMessaging,
                 public IAnalytics,
                 public IAttribution,
                 public IServicesKit,
                 public ICrashReports,
                 public IRemoteConfig,
                 public IAdvertisingId,
                 public IStoreReview
{
public:
    static constexpr char Masked[] = "***";

    void NotificationSetting(const Notification& notification) override;
    // Cancelling an id that is not recorded does nothing.
    void NotificationCancel(int id) override { notifications.erase(id); }

    void Init(const std::string& appTitle, const std::string& channelName,
              const std::string& channelDescription) override;
    void BindService(const std::string& topic) override;

    void LogEvent(const AnalyticsEvent& event) override;

    void Start(const AttributionConfig& config) override;
    /// The player's identity is recorded as `Masked`.
    void TrackEvent(const AttributionEvent& event) override;

    void CheckAndFixDependencies(std::function<void(const std::string&)> done) override;
    void CreateDefaultApp() override { hasDefaultApp = true; }

    void Log(const std::string& line) override;
    void LogException(const std::string& message) override;

    bool GetBooleanValue(const std::string& key) const override;
    void Request(std::function<void(const AdvertisingIdentifier&)> done) override;
    void RequestReview() override { ++reviewRequests; }
    // Calls back before it returns, unlike Request, which posts its answer.
    void RequestReviewFlow(std::function<void(const std::optional<std::string>&)> done) override { done(reviewInfo); }
    // Ignores the review info and counts as a review request, so reviewRequests covers both ways
    // of asking. It reports success each time.
    void LaunchReviewFlow(const std::string&, std::function<void(bool)> done) override
    {
        RequestReview();
        done(true);
    }
    void OpenStorePage() override { ++storePageVisits; }

    // What it answers
    std::string dependencyStatus = Available;
    // Reset it to make RequestReviewFlow hand over no review info.
    std::optional<std::string> reviewInfo = "review";
    // Empty at first, so a flag reads as false until it is put here.
    std::map<std::string, bool> remoteFlags;
    AdvertisingIdentifier advertisingId{.identifier = "00000000-0000-0000-0000-000000000000"};

    // What it was told
    std::map<int, Notification> notifications;
    // Title, channel name and channel description in this order; empty until Init, and replaced by
    // a second Init.
    std::vector<std::string> pushSetup;
    // Like the other deques here, it has its newest entry at the back and loses the oldest from
    // the front when it is full.
    std::deque<std::string> pushTopics;
    std::deque<AnalyticsEvent> analyticsEvents;
    std::deque<AttributionConfig> attributionStarts;
    std::deque<AttributionEvent> attributionEvents;
    std::deque<std::string> crashLog;
    std::deque<std::string> crashExceptions;
    bool hasDefaultApp = false;
    int reviewRequests = 0;
    int storePageVisits = 0;
};

}

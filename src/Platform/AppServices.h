#pragma once

#include "Engine/Core/Namespaces.h"

#include <functional>
#include <optional>
#include <string>

// The small hosted services of the platform. Answers arrive on the frame loop.
namespace Platform
{

/// The kit behind analytics, crash reports and remote flags.
class IServicesKit
{
public:
    static constexpr char Available[] = "Available";

    virtual ~IServicesKit() = default;

    /// Answers `Available`, or the name of what is wrong.
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void CreateDefaultApp() = 0;
};

class ICrashReports
{
public:
    virtual ~ICrashReports() = default;

    virtual void Log(const std::string& line) = 0;
    virtual void LogException(const std::string& message) = 0;
};

class IRemoteConfig
{
public:
    virtual ~IRemoteConfig() = default;

    virtual bool GetBooleanValue(const std::string& key) const = 0;
};

struct AdvertisingIdentifier
{
    std::string identifier;
    bool isTrackingEnabled = false;
    std::string error;
};

class IAdvertisingId
{
public:
    virtual ~IAdvertisingId() = default;

    virtual void Request(std::function<void(const AdvertisingIdentifier&)> done) = 0;
};

class IStoreReview
{
public:
    virtual ~IStoreReview() = default;

    virtual void RequestReview() = 0;

    /// The in-app review in two steps. The first answers what the second needs, or nothing after an error.
    virtual void RequestReviewFlow(std::function<void(const std::optional<std::string>& reviewInfo)> done) = 0;
    virtual void LaunchReviewFlow(const std::string& reviewInfo, std::function<void(bool isLaunched)> done) = 0;
    /// This app's page in the store's own app. It does nothing on a device without one.
    virtual void OpenStorePage() = 0;
};

}

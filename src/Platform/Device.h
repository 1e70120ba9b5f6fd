#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>

namespace Platform
{

struct PackageInfo
{
    std::string packageName;
    std::string versionName;
    int versionCode = 0;
};

/// What the operating system says about itself, the hardware and the installed app.
class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual PackageInfo Package() const = 0;
    virtual int ApiLevel() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string ProcessorType() const = 0;
    virtual bool IsInternetReachable() const = 0;

    virtual void Vibrate() = 0;

    /// Hands the heap's free pages back to the system.
    virtual void ReturnFreeMemory() = 0;
    virtual std::string CaptureStackTrace() const = 0;
};

}

/*
 * Mixes real answers about the host with fixed or settable ones. Package, API level and
 * reachability are public fields read anew on each call, so a change shows at the next query.
 */
#pragma once

#include "Platform/Device.h"

namespace Platform::Desktop
{

class DesktopDevice : public IDevice
{
public:
    explicit DesktopDevice(PackageInfo package) : package(std::move(package)) {}

    PackageInfo Package() const override { return package; }
    int ApiLevel() const override { return apiLevel; }
    std::string OperatingSystem() const override;
    std::string DeviceModel() const override { return "Desktop"; }
    std::string ProcessorType() const override;
    bool IsInternetReachable() const override { return isInternetReachable; }

    void Vibrate() override { ++vibrations; }
    void ReturnFreeMemory() override;
    std::string CaptureStackTrace() const override;

    PackageInfo package;
    // A settable value, not one asked of the host, so code that depends on the level can be run
    // for several.
    int apiLevel = 35;
    bool isInternetReachable = true;
    /// A desktop has no motor: they are only counted.
    int vibrations = 0;
};

}

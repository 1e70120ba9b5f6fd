/*
 * Formats the app version and the device's operating system, model and processor type into one
 * user agent string, asking the device anew on each call.
 */
#include "Vestra/HTTPCommunication/CustomUserAgent.h"

#include "Engine/Core/Container.h"
#include "Platform/Device.h"
#include "Vestra/Native/AndroidVersion.h"

namespace Vestra::HTTPCommunication::CustomUserAgent
{

std::string MakeUserAgentString()
{
    auto& device = Resolve<Platform::IDevice>();
    return fmt::format("Google/{} ({}/{}/{})", Native::AndroidVersion::GetAppVersion(), device.OperatingSystem(),
                       device.DeviceModel(), device.ProcessorType());
}

}

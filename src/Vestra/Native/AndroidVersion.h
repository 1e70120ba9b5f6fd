#pragma once

#include "Platform/Device.h"

#include <optional>

namespace Vestra::Native::AndroidVersion
{

Platform::PackageInfo GetPackageInfo();
std::string GetAppVersion();
std::string GetBuildNo();

}

/// The other mobile platform's counterpart, which has nothing to say on this one.
namespace Vestra::Native::IOSVersion
{

inline std::optional<std::string> GetAppVersion()
{
    return std::nullopt;
}

inline std::optional<std::string> GetBuildNo()
{
    return std::nullopt;
}

}

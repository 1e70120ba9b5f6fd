/*
 * Reads the app's version name and version code from the device service, giving the numeric code
 * as text.
 */
#include "Vestra/Native/AndroidVersion.h"

#include "Engine/Core/Container.h"

namespace Vestra::Native::AndroidVersion
{

Platform::PackageInfo GetPackageInfo()
{
    return Resolve<Platform::IDevice>().Package();
}

std::string GetAppVersion()
{
    return GetPackageInfo().versionName;
}

std::string GetBuildNo()
{
    return std::to_string(GetPackageInfo().versionCode);
}

}

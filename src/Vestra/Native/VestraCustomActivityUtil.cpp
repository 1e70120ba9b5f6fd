/*
 * Forwards the client's requests to the native activity, and the API level query to the device
 * service; both are resolved at each call and not kept. The permission calls share
 * GetPermittionStr, so checking, requesting and explaining a permission all use the same string.
 */
#include "Vestra/Native/VestraCustomActivityUtil.h"

#include "Engine/Core/Container.h"
#include "Platform/Device.h"
#include "Vestra/Native/PlatformUtility.h"
#include "Vestra/Settings/ClientSettings.h"

#include <boost/describe/enum_to_string.hpp>

namespace Vestra::Native::VestraCustomActivityUtil
{

namespace
{

Platform::IActivity& Activity()
{
    return Resolve<Platform::IActivity>();
}

}

void FinishApplication()
{
    Activity().FinishApplication();
}

void SetAppManagerObjectName(const std::string& name)
{
    Activity().SetAppManagerObjectName(name);
}

void SetBackKeyOverride(bool overrides)
{
    Activity().SetBackKeyOverride(overrides);
}

void BeforeAppFinishDialog(const Platform::FinishDialog& dialog)
{
    Activity().BeforeAppFinishDialog(dialog);
}

void SetCvRoundManagerObjectName(const std::string& name)
{
    Activity().SetCvRoundManagerObjectName(name);
}

// The app key is read from the current settings at this moment, so the settings must already hold
// it when this is called.
void InitializeCvRound()
{
    Activity().InitializeCvRound({.appKey = Settings::Current().keys.cvRoundApp,
                                  .countryCode = "jp",
                                  .platformCode = PlatformUtility::GetPlatformName(),
                                  .contentCode = PlatformUtility::ContentCode});
}

std::string GetPermittionStr(AndroidPermission permission)
{
    // The enumerator's own spelling becomes the ending: CAMERA gives "android.permission.CAMERA".
    // A value that matches no enumerator would give the bare prefix, as the fallback is empty.
    return std::string("android.permission.") + boost::describe::enum_to_string(permission, "");
}

bool PermissionCheck(AndroidPermission permission)
{
    return Activity().HasPermission(GetPermittionStr(permission));
}

// No outcome is returned here; PermissionCheck tells whether the permission is held.
void PermissionRequest(AndroidPermission permission)
{
    Activity().PermissionRequest(GetPermittionStr(permission));
}

void ShowRationaleDialog(AndroidPermission permission, const std::string& title, const std::string& message)
{
    Activity().ShowRationaleDialog(GetPermittionStr(permission), title, message);
}

int GetApiLevel()
{
    return Resolve<Platform::IDevice>().ApiLevel();
}

}

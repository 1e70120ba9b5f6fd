/*
 * Offers the native activity as free functions that keep no state, along with the permissions that
 * some of them take.
 */
#pragma once

#include "Platform/Activity.h"

#include <boost/describe/enum.hpp>

namespace Vestra::Native
{

// The macro describes the enum as well as defining it, which is what lets GetPermittionStr read
// the names at run time. Each name must be spelled exactly as Android spells the permission,
// because it is copied into the string sent to the system; a misspelt one would compile and still
// ask for something unknown.
BOOST_DEFINE_ENUM_CLASS(AndroidPermission, ACCESS_COARSE_LOCATION, ACCESS_FINE_LOCATION, ADD_VOICEMAIL, BODY_SENSORS,
                        CALL_PHONE, CAMERA, GET_ACCOUNTS, PROCESS_OUTGOING_CALLS, READ_CALENDAR, READ_CALL_LOG,
                        READ_CONTACTS, READ_EXTERNAL_STORAGE, READ_PHONE_STATE, READ_SMS, RECEIVE_MMS, RECEIVE_SMS,
                        RECEIVE_WAP_PUSH, RECORD_AUDIO, SEND_SMS, USE_SIP, WRITE_CALENDAR, WRITE_CALL_LOG,
                        WRITE_CONTACTS, WRITE_EXTERNAL_STORAGE)

}

/// The client's calls to its native activity. Failures pass on to the caller.
namespace Vestra::Native::VestraCustomActivityUtil
{

void FinishApplication();
void SetAppManagerObjectName(const std::string& name);
void SetBackKeyOverride(bool overrides);
void BeforeAppFinishDialog(const Platform::FinishDialog& dialog);
void SetCvRoundManagerObjectName(const std::string& name);
void InitializeCvRound();
std::string GetPermittionStr(AndroidPermission permission);
bool PermissionCheck(AndroidPermission permission);
void PermissionRequest(AndroidPermission permission);
void ShowRationaleDialog(AndroidPermission permission, const std::string& title, const std::string& message);
int GetApiLevel();

}

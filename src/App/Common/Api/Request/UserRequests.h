/*
 * Declares the requests about the player, from the title screen's tables and the game start to the
 * profile saves. Each type has a `Request` that returns a routine, and the callbacks default to an
 * empty set, so a caller that needs only the routine may leave them out.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

/// The tables that the title screen needs before play.
struct TitleRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct DownloadingRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct UserGameStartRequest : AbstractApiRequestBase
{
    // The wire names of the fields sent at game start. The server sees these strings and not the
    // constants' names, so a constant may be renamed but its text must stay as the server knows
    // it.
    struct Key
    {
        static constexpr const char* CorvalisId = "corvalis_id";
        static constexpr const char* DeviceId = "device_id";
        static constexpr const char* OldUuid = "olduuid";
        static constexpr const char* AdvertisingId = "advertising_id";
        static constexpr const char* IsLimitAdTracking = "is_limit_ad_tracking";
        static constexpr const char* CvIv = "cv_iv";
        static constexpr const char* UserAgent = "user_agent";
        static constexpr const char* AdjustId = "adjust_id";
        static constexpr const char* FcmToken = "fcm_token";
    };

    Routine Request(Callbacks callbacks = {});
};

struct UserStatusRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct UserStatusMinRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct UserAccessRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct UserIdfaRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& idfa, Callbacks callbacks = {});
};

struct UserContactUsRequest : AbstractApiRequestBase
{
    // `isAppVersionUpCheck` sets the app version check for this call alone.
    Routine Request(bool isAppVersionUpCheck, Callbacks callbacks = {});
};

struct UserSaveNameRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& name, Callbacks callbacks = {});
};

struct UserSaveIntroductionRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& introduction, Callbacks callbacks = {});
};

struct UserSaveBirthdayRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& birthday, Callbacks callbacks = {});
};

}

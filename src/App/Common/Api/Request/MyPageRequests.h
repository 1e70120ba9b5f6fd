/*
 * Declares the home page load and the small requests that go with it, none of which keeps state of
 * its own.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct MyPageLoadRequest : AbstractApiRequestBase
{
    /* Has its own name instead of Request. The flag decides whether the birthday bonus is part of
       the load, so the caller must work it out beforehand. */
    Routine RequestMyPage(bool isBirthdayFlg, Callbacks callbacks = {});
};

struct LoginBonusMasterRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct SubscriptionLoginBonusRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct LoginstampGetRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct LoginstampSaveRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& loginstampCd, Callbacks callbacks = {});
};

struct BannerListRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct EntryflashReadRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& entryflashCd, Callbacks callbacks = {});
};

}

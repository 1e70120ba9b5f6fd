#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct TakeOverReserveRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct TakeOverSaveRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& takeOverId, const std::string& password, const std::string& passwordConfirm,
                    Callbacks callbacks = {});
};

struct TakeOverConfirmRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& takeOverId, const std::string& password, Callbacks callbacks = {});
};

struct TakeOverExecRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& takeOverId, const std::string& password, Callbacks callbacks = {});
};

struct OauthStatusRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& uuid, Callbacks callbacks = {});
};

struct OauthSNSCheckRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& platform, const std::string& suid, Callbacks callbacks = {});
};

struct OauthFacebookLoginRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& fbid, const std::string& uuid, const std::string& name, const std::string& email,
                    Callbacks callbacks = {});
};

struct OauthGoogleLoginRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& googleid, const std::string& uuid, const std::string& name,
                    const std::string& email, Callbacks callbacks = {});
};

struct OauthAppleLoginRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& appleid, const std::string& uuid, const std::string& name,
                    const std::string& email, Callbacks callbacks = {});
};

struct OauthAppleLogoutRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& uuid, Callbacks callbacks = {});
};

}

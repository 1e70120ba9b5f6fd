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

/// The account that a take-over moves: its identifier and password.
struct TakeOverCredentialKeys
{
    static constexpr const char* TakeOverId = "take_over_id";
    static constexpr const char* Password = "password";
};

struct TakeOverConfirmRequest : AbstractApiRequestBase, TakeOverCredentialKeys
{
    Routine Request(const std::string& takeOverId, const std::string& password, Callbacks callbacks = {});
};

struct TakeOverExecRequest : AbstractApiRequestBase, TakeOverCredentialKeys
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

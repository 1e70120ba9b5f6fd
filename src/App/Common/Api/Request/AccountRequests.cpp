#include "App/Common/Api/Request/AccountRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine TakeOverReserveRequest::Request(Callbacks callbacks)
{
    return Send({.user = {U::TakeoverReserve}}, std::move(callbacks));
}

Routine TakeOverSaveRequest::Request(const std::string& takeOverId, const std::string& password,
                                     const std::string& passwordConfirm, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::TakeoverSave,
                     {{"take_over_id", takeOverId}, {"password", password}, {"password_confirm", passwordConfirm}}},
                    U::TakeoverReserve,
                    U::PresentList}},
        std::move(callbacks));
}

Routine TakeOverConfirmRequest::Request(const std::string& takeOverId, const std::string& password, Callbacks callbacks)
{
    return Send({.forced = {{U::TakeoverConfirm, {{TakeOverId, takeOverId}, {Password, password}}}}},
                std::move(callbacks));
}

Routine TakeOverExecRequest::Request(const std::string& takeOverId, const std::string& password, Callbacks callbacks)
{
    return Send({.forced = {{U::TakeoverExec, {{TakeOverId, takeOverId}, {Password, password}}}}},
                std::move(callbacks));
}

Routine OauthStatusRequest::Request(const std::string& uuid, Callbacks callbacks)
{
    return Send({.forced = {{U::OauthStatus, {{"uuid", uuid}}}}}, std::move(callbacks));
}

Routine OauthSNSCheckRequest::Request(const std::string& platform, const std::string& suid, Callbacks callbacks)
{
    return Send({.forced = {{U::OauthSNSCheck, {{"platform", platform}, {"suid", suid}}}}}, std::move(callbacks));
}

Routine OauthFacebookLoginRequest::Request(const std::string& fbid, const std::string& uuid, const std::string& name,
                                           const std::string& email, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::OauthFacebookLogin, {{"fbid", fbid}, {"uuid", uuid}, {"name", name}, {"email", email}}}}},
        std::move(callbacks));
}

Routine OauthGoogleLoginRequest::Request(const std::string& googleid, const std::string& uuid, const std::string& name,
                                         const std::string& email, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::OauthGoogleLogin, {{"googleid", googleid}, {"uuid", uuid}, {"name", name}, {"email", email}}}}},
        std::move(callbacks));
}

Routine OauthAppleLoginRequest::Request(const std::string& appleid, const std::string& uuid, const std::string& name,
                                        const std::string& email, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::OauthAppleLogin, {{"appleid", appleid}, {"uuid", uuid}, {"name", name}, {"email", email}}}}},
        std::move(callbacks));
}

Routine OauthAppleLogoutRequest::Request(const std::string& uuid, Callbacks callbacks)
{
    return Send({.forced = {{U::OauthAppleLogout, {{"uuid", uuid}}}}}, std::move(callbacks));
}

}

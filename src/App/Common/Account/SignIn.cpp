/*
 * Wraps the Facebook and Google logins behind one BindingType and switches the device to the
 * account a login names. SignIn reports a profile or a failure through callbacks, UndoSignIn ends
 * the session with the same service, and AdoptIdentity is a separate step for the caller.
 */
#include "App/Common/Account/SignIn.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "Engine/Data/Strings.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/SignIn/FBLogin.h"
#include "Vestra/SignIn/GGLogin.h"
#include "Vestra/User/UserIdentifier.h"

namespace App::Common::Account
{

namespace
{

using Vestra::SignIn::FBLogin;
using Vestra::SignIn::GGLogin;

struct Names
{
    const char* service;
    const char* platform;
};

Names NamesOf(BindingType type)
{
    switch (type)
    {
    case BindingType::Facebook: return {"Facebook", "facebook"};
    case BindingType::Google: return {"Google", "google"};
    case BindingType::Apple: return {"Apple", "apple"};
    default: return {"個人", ""};
    }
}

}

std::string ServiceName(BindingType type)
{
    return NamesOf(type).service;
}

std::string PlatformName(BindingType type)
{
    return NamesOf(type).platform;
}

void SignIn(BindingType type, Component& host, std::function<void(const SignInProfile&)> onComplete, Action onFailed)
{
    // The outer lambda is used only within this call and may capture by reference. The one it
    // returns runs later, so it holds copies, and it reads the adapter's fields only once the
    // login has completed.
    const auto report = [&](Ref<Vestra::SignIn::SignInAdapter> adapter) {
        return
            [adapter, onComplete] { onComplete({adapter->userIdTemp, adapter->userNameTemp, adapter->userEmailTemp}); };
    };

    // Facebook's login is a plain call, while Google's yields a routine that the host has to run.
    // Apple and None fail at once.
    if (type == BindingType::Facebook)
        FBLogin::Instance().Login(report(&FBLogin::Instance()), std::move(onFailed));
    else if (type == BindingType::Google)
        host.StartRoutine(GGLogin::Instance().Login(report(&GGLogin::Instance()), std::move(onFailed)));
    else
        Invoke(onFailed);
}

void UndoSignIn(BindingType type)
{
    if (type == BindingType::Facebook)
        FBLogin::Instance().Reset();
    else if (type == BindingType::Google)
        GGLogin::Instance().Logout();
}

bool AdoptIdentity(const std::string& uuid)
{
    namespace UserIdentifier = Vestra::User::UserIdentifier;

    if (Strings::IsBlank(uuid))
        return false;
    // What is cached belongs to the account that is left behind.
    if (uuid != UserIdentifier::GetUUID())
        Resolve<Api::ApiRequestManager>().AllRemoveCache();
    // The comparison above reads the current identity, so it must come before the new one is
    // handed over. Adopting the same uuid again keeps the cache.
    Resolve<Vestra::HTTPCommunication::WWWClientConf>().SetUuid(UserIdentifier::GetUUID(uuid));
    return true;
}

}

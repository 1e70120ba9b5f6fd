/*
 * Signs in with Google and waits in a routine until the service answers. Initialize fills the
 * configuration that Login sends, so it has to run first. OnAuthenticationFinished stores the
 * outcome and the user's details, then completes the object Login is waiting for, and Login calls
 * the matching action.
 */
#include "Vestra/SignIn/GGLogin.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Vestra/Settings/ClientSettings.h"

namespace Vestra::SignIn
{

GGLogin& GGLogin::Instance()
{
    return Service<GGLogin>();
}

void GGLogin::Initialize()
{
    configuration = {.webClientId = Settings::Current().googleWebClientId,
                     .requestAuthCode = true,
                     .requestIdToken = true,
                     .additionalScopes = {"email"}};
}

Routine GGLogin::Login(Action loginComplete, Action loginFailed)
{
    auto& google = Resolve<Platform::IGoogleSignIn>();
    // The configuration is a member that lasts between logins, so both flags are set anew before
    // it is sent.
    configuration.useGameSignIn = false;
    configuration.requestIdToken = true;
    google.Configure(configuration);
    google.SignOut();

    const Completion finished;
    google.SignIn(Bind(this, &GGLogin::OnAuthenticationFinished, finished));
    co_await finished;
    Invoke(success ? loginComplete : loginFailed);
}

void GGLogin::OnAuthenticationFinished(const Completion& finished, const Platform::GoogleSignInResult& result)
{
    using Outcome = Platform::GoogleSignInResult::Outcome;
    // Login reads this after it wakes, so it has to be set before Complete. If the sign-in didn't
    // succeed, the details of an earlier one stay in the fields.
    success = result.outcome == Outcome::Completed;
    if (success)
    {
        Log::Info("[OnAuthenticationFinished] Completed");
        userIdTemp = result.userId;
        userNameTemp = result.displayName;
        userEmailTemp = result.email;
    }
    else if (result.outcome == Outcome::Canceled)
        Log::Info("[OnAuthenticationFinished] Canceled");
    else if (result.statusCode)
        Log::Info("[OnAuthenticationFinished] Error: {} {}", *result.statusCode, result.error);
    else
        Log::Info("[OnAuthenticationFinished] Exception: {}", result.error);
    // Reached on every outcome, including cancel and error; without it Login would wait forever.
    finished.Complete();
}

void GGLogin::Logout()
{
    Resolve<Platform::IGoogleSignIn>().SignOut();
}

}

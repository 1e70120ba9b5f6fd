/*
 * Signs in with Facebook, fetches the name and address, and reports one outcome once both are
 * there or time runs out. Initialize must come first, since its host runs both the start-up
 * retries and the wait for the profile. After a login, two separate queries fill the inherited
 * fields and raise a flag each, and WaitForProfile watches those flags frame by frame.
 */
#include "Vestra/SignIn/FBLogin.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TimeScale.h"
#include "Platform/SignIn.h"
#include "Vestra/Utilities/DictExtension.h"

namespace Vestra::SignIn
{

namespace
{

constexpr float RetrySeconds = 5;
constexpr float ProfileTimeoutSeconds = 30;

Platform::IFacebookSignIn& Facebook()
{
    return Resolve<Platform::IFacebookSignIn>();
}

void OnGameShown(bool isShown)
{
    // Game time stands still while the game is hidden. Showing it again sets the factor to 1,
    // whatever it was before.
    Service<TimeScale>().factor = isShown ? 1 : 0;
}

}

FBLogin& FBLogin::Instance()
{
    return Service<FBLogin>();
}

void FBLogin::Initialize(Ref<Component> host)
{
    hostComponent = std::move(host);
    InitService();
}

void FBLogin::InitService()
{
    if (Facebook().IsInitialized())
        Facebook().ActivateApp();
    else
        Facebook().Init(Bind(this, &FBLogin::OnInitEnded), OnGameShown);
}

void FBLogin::OnInitEnded()
{
    // The callback carries no result, so the service is asked whether it started. If not,
    // RetryInit waits five seconds and calls InitService, which leads back here.
    if (Facebook().IsInitialized())
    {
        Log::Info("FB SDK initialized");
        return Facebook().ActivateApp();
    }
    Log::Info("Fail to initial FB SDK");
    hostComponent->StartRoutine(RetryInit());
}

Routine FBLogin::RetryInit()
{
    co_await Seconds(RetrySeconds);
    InitService();
}

void FBLogin::Login(Action complete, Action failed)
{
    // Kept in fields because the outcome is told much later, from OnLoginEnded or WaitForProfile.
    loginComplete = std::move(complete);
    loginFailed = std::move(failed);
    Facebook().LogInWithReadPermissions({"email"}, Bind(this, &FBLogin::OnLoginEnded));
}

void FBLogin::OnLoginEnded(bool hasAccessToken)
{
    if (!hasAccessToken && !Facebook().IsLoggedIn())
        return Invoke(loginFailed);

    // An answer that came too late for the last sign-in must not count for this one.
    isNameGet = isEmailGet = false;
    userIdTemp = Facebook().CurrentUserId();
    Facebook().GraphGet("/me?fields=name", Bind(this, &FBLogin::OnName));
    Facebook().GraphGet("/me?fields=email", Bind(this, &FBLogin::OnEmail));
    // Ends the wait of an earlier sign-in, which would otherwise report an outcome and log out as
    // well.
    waiting.Stop();
    waiting = hostComponent->StartRoutine(WaitForProfile());
}

void FBLogin::OnName(const JsonObject& result)
{
    userNameTemp = Utilities::DictExtension::GetAsString(result, "name");
    // Marks that the answer has come, whatever text it held.
    isNameGet = true;
}

void FBLogin::OnEmail(const JsonObject& result)
{
    userEmailTemp = Utilities::DictExtension::GetAsString(result, "email");
    isEmailGet = true;
}

Routine FBLogin::WaitForProfile()
{
    const auto hasProfile = [this] { return isNameGet && isEmailGet; };
    // Adds up frame times and gives up once the sum exceeds 30 seconds. One answer alone isn't
    // enough: a name without an address still ends in loginFailed.
    for (timePast = 0; !hasProfile() && timePast <= ProfileTimeoutSeconds; timePast += Time::Delta())
        co_await NextFrame();

    if (!hasProfile())
        Log::Info("timePast = {}", timePast);
    // Must come before Reset, which clears the flags that decide the outcome.
    Invoke(hasProfile() ? loginComplete : loginFailed);
    Reset();
}

void FBLogin::Reset()
{
    isNameGet = isEmailGet = false;
    timePast = 0;
    Facebook().LogOut();
}

}

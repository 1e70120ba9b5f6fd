/*
 * Runs Sign in with Apple and the check of a stored Apple id through the platform service.
 * Initialize keeps a pointer to that service only where it is supported, and the requests test
 * that pointer first. The answer to a sign-in comes back later, while Update is called, and goes
 * either to OnCredential, which stores the user's details, or to an error handler that logs and
 * reports failure.
 */
#include "Vestra/SignIn/APLogin.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Vestra/User/UserConfig.h"

namespace Vestra::SignIn
{

using Platform::AppleCredentialState;
using Platform::IAppleSignIn;

APLogin& APLogin::Instance()
{
    return Service<APLogin>();
}

void APLogin::Initialize()
{
    // The pointer doesn't own the service. It stays null on an unsupported platform, which makes
    // IsAvailable false and Update do nothing.
    if (auto& service = Resolve<IAppleSignIn>(); service.IsSupported())
        appleAuthManager = &service;
}

void APLogin::Update()
{
    if (appleAuthManager)
        appleAuthManager->Update();
}

void APLogin::Login(Action loginComplete, Action loginFailed)
{
    if (!appleAuthManager)
        return Invoke(loginFailed);

    // Holds its own copy of the action, because the answer can come after Login has returned.
    const auto failed = [loginFailed](const Platform::AppleError& error) {
        Log::Warning("Sign in with Apple failed {} {}", error.authorizationErrorCode, error.description);
        Invoke(loginFailed);
    };
    appleAuthManager->Login(IAppleSignIn::IncludeFullName | IAppleSignIn::IncludeEmail,
                            Bind(this, &APLogin::OnCredential, loginComplete, loginFailed), failed);
}

void APLogin::OnCredential(const Action& loginComplete, const Action& loginFailed,
                           const Platform::AppleCredential& credential)
{
    // An answer without an Apple id counts as a failure and leaves the stored details alone.
    if (!credential.isAppleId)
        return Invoke(loginFailed);

    // Apple tells the name and the address at the first sign-in only.
    userIdTemp = credential.user.value_or(userIdTemp);
    // Given name "A" and family name "B" become "A B". Without a name the field is emptied,
    // whereas a missing id or address keeps the earlier value.
    userNameTemp = credential.fullName ? credential.fullName->givenName + " " + credential.fullName->familyName : "";
    userEmailTemp = credential.email.value_or(userEmailTemp);
    Invoke(loginComplete);
}

void APLogin::CheckCredential(CredentialActions actions)
{
    if (!appleAuthManager)
        return Invoke(actions.errorCallback);

    const auto answered = [actions](AppleCredentialState state) {
        switch (state)
        {
        case AppleCredentialState::Revoked: return Invoke(actions.revoked);
        case AppleCredentialState::Authorized: return Invoke(actions.authorized);
        case AppleCredentialState::NotFound: return Invoke(actions.notFound);
        }
    };
    const auto failed = [actions](const Platform::AppleError& error) {
        Log::Warning("Checking the Apple credential failed {} {}", error.authorizationErrorCode, error.description);
        Invoke(actions.errorCallback);
    };
    // Asks about the id saved in the user's configuration, not about userIdTemp, so it needs no
    // sign-in in this run.
    appleAuthManager->GetCredentialState(User::UserConfig::GetAppleUserId(), answered, failed);
}

}

#pragma once

#include "Platform/SignIn.h"
#include "Vestra/SignIn/SignInAdapter.h"

namespace Vestra::SignIn
{

/// Sign in with Apple. Where the platform lacks it, every request fails at once.
class APLogin : public SignInAdapter
{
public:
    struct CredentialActions
    {
        Action authorized;
        Action revoked;
        Action notFound;
        Action errorCallback;
    };

    static APLogin& Instance();
    static bool CheckIOS13() { return true; }

    void Initialize();
    bool IsAvailable() const { return appleAuthManager != nullptr; }
    /// Once a frame: lets the service deliver its answers.
    void Update();

    void Login(Action loginComplete, Action loginFailed);
    /// Asks about the stored Apple user id.
    void CheckCredential(CredentialActions actions);

private:
    void OnCredential(const Action& loginComplete, const Action& loginFailed,
                      const Platform::AppleCredential& credential);

    Platform::IAppleSignIn* appleAuthManager = nullptr;
};

}

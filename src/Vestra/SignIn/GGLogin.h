#pragma once

#include "Engine/Core/Routine.h"
#include "Platform/SignIn.h"
#include "Vestra/SignIn/SignInAdapter.h"

namespace Vestra::SignIn
{

/// Sign-in with Google.
class GGLogin : public SignInAdapter
{
public:
    static GGLogin& Instance();

    void Initialize();
    /// Signs out first, so that the account chooser always shows.
    Routine Login(Action loginComplete, Action loginFailed);
    void Logout();

private:
    void OnAuthenticationFinished(const Completion& finished, const Platform::GoogleSignInResult& result);

    Platform::GoogleSignInConfiguration configuration;
    bool success = false;
};

}

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/Json.h"
#include "Vestra/SignIn/SignInAdapter.h"

namespace Vestra::SignIn
{

/// Sign-in with Facebook. It logs out again as soon as it has told the caller the outcome.
class FBLogin : public SignInAdapter
{
public:
    static FBLogin& Instance();

    /// `host` runs its routines. A service that fails to start is tried again for as long as it takes.
    void Initialize(Ref<Component> host);
    void Login(Action loginComplete, Action loginFailed);
    /// Logs out; the results stay.
    void Reset();

private:
    void InitService();
    void OnInitEnded();
    Routine RetryInit();
    void OnLoginEnded(bool hasAccessToken);
    void OnName(const JsonObject& result);
    void OnEmail(const JsonObject& result);
    Routine WaitForProfile();

    Ref<Component> hostComponent;
    Action loginComplete;
    Action loginFailed;
    bool isNameGet = false;
    bool isEmailGet = false;
    float timePast = 0;
    RoutineHandle waiting;
};

}

#pragma once

#include "Engine/Core/Component.h"

/// What the two screens that bind an account to a sign-in have in common.
namespace App::Common::Account
{

/// Numbered as in the server's OAuth status.
enum class BindingType
{
    None,
    Facebook,
    Google,
    Apple
};

struct SignInProfile
{
    std::string userId;
    std::string name;
    std::string email;
};

/// As the player reads it.
std::string ServiceName(BindingType type);
/// As the server knows it.
std::string PlatformName(BindingType type);

/// With Facebook or Google. Make the callbacks with `Bind` or `Guard`.
void SignIn(BindingType type, Component& host, std::function<void(const SignInProfile&)> onComplete, Action onFailed);
void UndoSignIn(BindingType type);

/// Makes this device the account that a login has named. An empty identity would lose the player's account: it is
/// refused, and nothing changes.
[[nodiscard]] bool AdoptIdentity(const std::string& uuid);

}

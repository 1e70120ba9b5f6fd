#pragma once

#include "Engine/Core/Callback.h"

/// The screens that move an account from one device to another.
namespace App::Navigation::Account
{

struct SceneParam
{
    Action cb;
};

/// On the new device: enters a take-over id and its password.
void TakeOver(Action cb = {});
/// On the old device: shows the id and registers a password.
void TakeOverSetting();
/// Signs in, and restarts as the account that belongs to the sign-in.
void Binding();
/// The settings screen that binds a sign-in or unbinds it.
void Bind(Action cb = {});

}

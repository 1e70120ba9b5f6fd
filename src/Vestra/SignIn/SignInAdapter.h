#pragma once

#include "Engine/Core/Callback.h"

#include <string>

namespace Vestra::SignIn
{

/// What the last sign-in found out; the caller reads it in its complete action.
/// The adapters outlive every screen, so hand them actions made with `Bind` or `Guard`.
struct SignInAdapter : Object
{
    std::string userIdTemp;
    std::string userNameTemp;
    std::string userEmailTemp;
};

}

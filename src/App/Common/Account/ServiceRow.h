#pragma once

#include "App/Common/Account/SignIn.h"
#include "App/Common/Framework/Framework.h"

namespace App::Common::Account
{

/// A sign-in service in a list: its name, how it stands, and its button.
struct ServiceRow
{
    Ref<CommonText> emailText;
    Ref<CommonButton> bindButton;
};

/// The button is named after the service.
Node ServiceRowLayout(ServiceRow& row, BindingType type);

}

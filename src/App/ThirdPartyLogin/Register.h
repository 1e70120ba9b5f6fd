/*
 * Declares the function that registers the account bind scene by name.
 */
#pragma once

namespace App::ThirdPartyLogin
{

void Register();

}

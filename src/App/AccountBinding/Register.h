/*
 * Declares the call that registers the account binding scene by name.
 */
#pragma once

namespace App::AccountBinding
{

void Register();

}

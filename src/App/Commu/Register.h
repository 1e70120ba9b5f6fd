/*
 * Declares the call that registers this module's scenes by name.
 */
#pragma once

namespace App::Commu
{

void Register();

}

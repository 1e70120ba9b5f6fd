/*
 * Declares the call that registers the shop scenes by name.
 */
#pragma once

namespace App::Shop
{

void Register();

}

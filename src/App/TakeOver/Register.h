/*
 * Declares the function that registers the take-over scenes by name.
 */
#pragma once

namespace App::TakeOver
{

void Register();

}

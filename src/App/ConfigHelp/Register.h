/*
 * Declares the one call that makes this feature's scene known.
 */
#pragma once

namespace App::ConfigHelp
{

void Register();

}

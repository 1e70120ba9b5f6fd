/*
 * Declares one parameterless function that hands nothing back to its caller.
 */
#pragma once

namespace App::CollectEventChangePartner
{

void Register();

}

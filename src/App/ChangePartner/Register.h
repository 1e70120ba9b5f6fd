/*
 * Declares the call that makes the partner-change scene known to Scenes.
 */
#pragma once

namespace App::ChangePartner
{

void Register();

}

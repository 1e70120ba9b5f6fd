/*
 * Declares the call that makes the party event's scene known.
 */
#pragma once

namespace App::PartyEvent
{

void Register();

}

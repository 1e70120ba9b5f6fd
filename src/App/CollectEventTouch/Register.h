/*
 * Declares the call that makes the touch game's scene known.
 */
#pragma once

namespace App::CollectEventTouch
{

void Register();

}

/*
 * Declares the call that makes the advert list scene known to the engine.
 */
#pragma once

namespace App::AdList
{

void Register();

}

/*
 * Declares the call that makes the downloading scene known to the engine.
 */
#pragma once

namespace App::Downloading
{

void Register();

}

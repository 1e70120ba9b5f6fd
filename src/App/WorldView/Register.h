/*
 * Declares the call that makes the world view scene available.
 */
#pragma once

namespace App::WorldView
{

void Register();

}

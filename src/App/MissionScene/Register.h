/*
 * Declares the call that makes the mission scene known by name.
 */
#pragma once

namespace App::MissionScene
{

void Register();

}

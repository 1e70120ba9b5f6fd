/*
 * Declares the call that makes the mission scene known to Scenes.
 */
#pragma once

namespace App::ScenarioEventMission
{

void Register();

}

/*
 * Declares the call that registers this namespace's scenes by name.
 */
#pragma once

namespace App::ScenarioEvent
{

void Register();

}

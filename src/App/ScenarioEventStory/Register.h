/*
 * Declares the one call that registers the scenario event story scenes.
 */
#pragma once

namespace App::ScenarioEventStory
{

void Register();

}

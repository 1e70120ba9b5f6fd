/*
 * Declares the call that registers the minigame's scenes with Scenes.
 */
#pragma once

namespace App::Minigame
{

void Register();

}

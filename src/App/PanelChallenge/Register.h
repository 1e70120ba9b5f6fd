/*
 * Declares the call that registers the panel mission scene.
 */
#pragma once

namespace App::PanelChallenge
{

void Register();

}

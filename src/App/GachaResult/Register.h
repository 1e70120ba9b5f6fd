/*
 * Declares the call that registers the gacha result scene.
 */
#pragma once

namespace App::GachaResult
{

void Register();

}

/*
 * Declares the function that registers the gacha animation scene.
 */
#pragma once

namespace App::GachaAnimation
{

void Register();

}

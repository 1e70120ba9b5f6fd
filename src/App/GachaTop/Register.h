/*
 * Declares the call that enters the gacha scene into `Scenes`.
 */
#pragma once

namespace App::GachaTop
{

void Register();

}

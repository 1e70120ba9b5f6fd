/*
 * Declares the call that registers the gacha list scene.
 */
#pragma once

namespace App::GachaItemList
{

void Register();

}

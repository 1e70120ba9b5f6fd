/*
 * Declares the call that enters the item box scene into `Scenes`.
 */
#pragma once

namespace App::ItemBox
{

void Register();

}

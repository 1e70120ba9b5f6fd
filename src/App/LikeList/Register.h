/*
 * Declares the call that registers the like list scene.
 */
#pragma once

namespace App::LikeList
{

void Register();

}

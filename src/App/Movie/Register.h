/*
 * Declares the call that registers the movie list scene.
 */
#pragma once

namespace App::Movie
{

void Register();

}

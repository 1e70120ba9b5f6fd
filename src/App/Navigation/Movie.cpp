/*
 * Fades to the movie list without blocking input.
 */
#include "App/Navigation/Movie.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Movie
{

void ChangeScene()
{
    Open(SceneConst::Name::MovieListScene, {.blocksInput = false});
}

}

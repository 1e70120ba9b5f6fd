/*
 * Ties the movie list's scene name to a function that builds its layout on demand.
 */
#include "App/Movie/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Movie/MovieListSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Movie
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::MovieListScene, [] { return Build(MovieListLayout); });
}

}

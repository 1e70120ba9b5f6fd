/*
 * Registers the opening movie's scene under its name, with a function that builds the layout when
 * called.
 */
#include "App/OpeningMovie/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/OpeningMovie/OpeningMovieController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::OpeningMovie
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::OpeningMovietScene, [] { return Build(OpeningMovieLayout); });
}

}

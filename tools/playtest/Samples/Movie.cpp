/*
 * Pictures the movie list scene, reached by its navigation call without further steps.
 */
#include "App/Navigation/Movie.h"
#include "App/Common/Const/SceneConst.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

const SampleList samples{
    SceneSample(SceneConst::Name::MovieListScene, [] { Navigation::Movie::ChangeScene(); }),
};

}

#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Story.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

const SampleList samples{
    SceneSample(
        SceneConst::Name::SimpleStoryPlayerScene,
        [] { Navigation::SimpleStoryPlayer::ChangeScene("1_commu_1", [] { Navigation::Story::ChangeScene(); }); }),
};

}

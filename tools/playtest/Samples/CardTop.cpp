/*
 * Registers the card top scene with its navigation call; its picture is the scene simply opened.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Card.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

const SampleList samples{
    SceneSample(SceneConst::Name::CardTopScene, [] { Navigation::Card::ChangeScene(); }),
};

}

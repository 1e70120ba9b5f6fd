#include "App/Navigation/MyPage.h"
#include "App/Common/Const/SceneConst.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

const SampleList samples{
    SceneSample(SceneConst::Name::MyPageScene, [] { Navigation::MyPage::ChangeScene(); }),
};

}

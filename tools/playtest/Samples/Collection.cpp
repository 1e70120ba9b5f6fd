#include "App/Navigation/Collection.h"
#include "App/Common/Const/SceneConst.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

const SampleList samples{
    SceneSample(SceneConst::Name::CollectionTopScene, [] { Navigation::Collection::ChangeScene(); }),
    SceneSample(SceneConst::Name::CollectionSelectScene, [] { Navigation::CollectionSelect::ChangeScene("1"); }),
    Shot("CollectionSelectCommon",
         [](Player& player) {
             player.LogIn();
             Navigation::CollectionSelect::ChangeScene("1001");
             player.Until(SceneConst::Name::CollectionSelectScene);
             player.Settle();
         }),
};

}

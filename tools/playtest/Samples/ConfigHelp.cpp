/*
 * Registers the help and world view scenes for playtesting: two entries open a scene through its
 * navigation call, and the third opens help by name, taps SettingSound and settles.
 */
#include "App/Navigation/ConfigHelp.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/WorldView.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

const SampleList samples{
    SceneSample(SceneConst::Name::ConfigHelpScene, [] { Navigation::ConfigHelp::ChangeScene(); }),
    Shot("ConfigHelpSound",
         [](Player& player) {
             player.Open(SceneConst::Name::ConfigHelpScene);
             player.Tap("SettingSound");
             player.Settle();
         }),
    SceneSample(SceneConst::Name::WorldViewTopScene, [] { Navigation::WorldView::ChangeScene(); }),
};

}

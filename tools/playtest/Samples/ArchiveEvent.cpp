#include "App/Navigation/ArchiveEvent.h"
#include "App/Common/Const/SceneConst.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

const SampleList samples{
    SceneSample(SceneConst::Name::ArchiveEventTopScene, [] { Navigation::ArchiveEventTop::ChangeScene(); }),
    Shot("ArchiveEventDetail",
         [](Player& player) {
             player.Open(SceneConst::Name::ArchiveEventTopScene);
             player.UntilControl("ArchiveEvent");
             player.Tap("ArchiveEvent");
             player.UntilControl("Entry");
             player.Settle();
         }),
    Shot("ArchiveEventDuetDetail",
         [](Player& player) {
             player.Open(SceneConst::Name::ArchiveEventTopScene);
             player.UntilControl("ArchiveEvent");
             player.Drag({600, 436}, {150, 436}); // On to the second event.
             player.Settle();
             player.Tap("ArchiveEvent");
             player.UntilControl("Entry");
             player.Settle();
         }),
};

}

#include "App/Common/Const/SceneConst.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "tools/playtest/Samples.h"

using namespace Playtest;
namespace Name = App::SceneConst::Name;

namespace
{

void ShowBars(Player& player)
{
    player.LogIn();
    Resolve<Vestra::CommonUI::ICommonUIManager>().ShowHeaderFooter();
    player.Settle();
}

const SampleList samples{
    // The boot scene is gone after one frame; what a player sees of it is the cover that follows.
    SceneSample(Name::BootScene, nullptr, [](Player& player) { player.Step(); }),
    SceneSample(Name::CommonScene, nullptr, ShowBars),
};

}

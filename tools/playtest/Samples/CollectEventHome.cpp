#include "App/CollectEvent/CollectEventMypageController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/User/UserConfig.h"
#include "App/Navigation/CollectEvent.h"
#include "Engine/UI/Node.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

constexpr char Normal[] = "event_2";
constexpr char Vote[] = "event_4";

/// The home page of that event, with its kind's look.
void OpenHome(Player& player, const char* eventCd)
{
    player.server.World().PutCollectEventFirst(eventCd);
    player.LogIn();
    Navigation::CollectEventMypage::ChangeScene(eventCd);
    player.Until(SceneConst::Name::CollectEventMyPageScene);
    player.UntilControl("UseItem");
    player.Settle();
}

/// The plain event's home, where the home page's entrance leads once the server has put that event first.
void OpenPlainHome(Player& player)
{
    player.server.World().PutCollectEventFirst(Normal);
    ComeHomeAgain(player);
    player.Open(SceneConst::Name::CollectEventMyPageScene);
    player.Until("the plain event's home", [] { return CollectEventManager::Instance().eventCd == Normal; });
    player.UntilControl("UseItem");
    player.Settle();
}

/// A dialog that a button of the plain event's home opens.
std::function<void(Player&)> TapOnPlainHome(std::string button, std::string shows)
{
    return [=](Player& player) {
        OpenPlainHome(player);
        player.Tap(button);
        player.UntilText(shows);
        player.Settle();
    };
}

const SampleList samples{
    SceneSample(SceneConst::Name::CollectEventMyPageScene, [] { Navigation::CollectEventMypage::ChangeScene(Normal); }),
    SceneSample(SceneConst::Name::CollectEventVoteLpScene, [] { Navigation::CollectEventVoteLp::ChangeScene(Vote); }),
    SceneSample(SceneConst::Name::CollectEventVoteLpTotalScene,
                [] {
                    Navigation::CollectEventVoteLpTotal::ChangeScene(
                        Vote, Navigation::CollectEventVoteLpTotal::SceneType::Commitment);
                }),
    Shot("CollectEventHomeEntry",
         [](Player& player) {
             player.server.World().PutCollectEventFirst(Normal);
             player.server.Edit([](Sandbox::Call& call) { call.player.events.erase("collect/event_2"); });
             Common::User::UserConfig::SetCollectEventReadPrologueEventCd(Normal);
             player.LogIn();
             Navigation::CollectEventMypage::ChangeScene(Normal);
             player.UntilControl("Entry");
             player.Settle();
         }),
    Shot("CollectEventGuideContribute",
         [](Player& player) {
             // A first visit leaves the character to chance, and explains the event.
             player.server.World().PutCollectEventFirst("event_5");
             player.LogIn();
             Navigation::CollectEventMypage::ChangeScene("event_5");
             player.UntilText("花束心意的玩法");
             player.Settle();
         }),
    Shot("CollectEventHomeTouch", [](Player& player) { OpenHome(player, "event_3"); }),
    Shot("CollectEventItemSources", TapOnPlainHome("GetItem", "每天登入可以得到 5枚")),
    Shot("CollectEventUseItem", TapOnPlainHome("UseItem", "使用道具")),
    Shot("CollectEventFeverSchedule", TapOnPlainHome("Schedule", "讀故事或玩小遊戲能得到更多道具")),
    Shot("CollectEventVoteInterim",
         [](Player& player) {
             player.LogIn();
             Navigation::CollectEventVoteLpTotal::ChangeScene(Vote,
                                                              Navigation::CollectEventVoteLpTotal::SceneType::Interim);
             player.Until(SceneConst::Name::CollectEventVoteLpTotalScene);
             player.Settle();
         }),
};

}

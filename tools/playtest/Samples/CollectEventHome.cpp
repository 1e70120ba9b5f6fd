#include "App/CollectEvent/CollectEventMypageController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Navigation/CollectEvent.h"
#include "Engine/UI/Node.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

constexpr char Normal[] = "event_2";
constexpr char Vote[] = "event_4";

/// An event's home by its banner in the event list, which the footer opens over the home page.
void OpenFromEventList(Player& player, std::string_view banner)
{
    player.Open(SceneConst::Name::MyPageScene);
    PassTheHomeQueue(player);
    player.Tap("FooterEvent");
    player.Settle();
    player.Drag({375, 1000}, {375, 400});
    player.Settle();
    player.Tap(banner);
    player.Until(SceneConst::Name::CollectEventMyPageScene);
}

/// The plain event's home, where the home page's entrance leads once the server has put that event first.
void ToPlainHome(Player& player)
{
    player.server.World().PutCollectEventFirst(Normal);
    ComeHomeAgain(player);
    player.Open(SceneConst::Name::CollectEventMyPageScene);
    player.Until("the plain event's home", [] { return CollectEventManager::Instance().eventCd == Normal; });
}

void OpenPlainHome(Player& player)
{
    ToPlainHome(player);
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
             // Out of the event, the player reads its prologue before its entry.
             player.server.Edit(
                 [](Sandbox::Call& call) { call.player.events.erase(std::string("collect/") + Normal); });
             ToPlainHome(player);
             UntilReading(player);
             LeaveStory(player);
             player.UntilControl("Entry");
             player.Settle();
         }),
    Shot("CollectEventHomeEnded",
         [](Player& player) {
             // After the end, while the ranking still runs.
             player.server.World().AdvanceClock(15 * Sandbox::Day);
             player.Open(SceneConst::Name::CollectEventMyPageScene);
             player.UntilText("活動期間已經結束");
             player.Settle();
         }),
    Shot("CollectEventGuideContribute",
         [](Player& player) {
             // A first visit leaves the character to chance, and explains the event.
             OpenFromEventList(player, "一起把花送到");
             player.UntilText("花束心意的玩法");
             player.Settle();
         }),
    Shot("CollectEventHomeTouch",
         [](Player& player) {
             OpenFromEventList(player, "靠近一點說話");
             player.UntilControl("UseItem");
             player.Settle();
         }),
    Shot("CollectEventItemSources", TapOnPlainHome("GetItem", "每天登入可以得到 5 枝")),
    Shot("CollectEventUseItem", TapOnPlainHome("UseItem", "使用道具")),
    Shot("CollectEventFeverSchedule", TapOnPlainHome("Schedule", "讀故事或玩小遊戲能得到更多道具")),
    Shot("CollectEventVoteInterim",
         [](Player& player) {
             player.Open(SceneConst::Name::CollectEventVoteLpScene);
             player.Tap("InterimAnnounce");
             player.Until(SceneConst::Name::CollectEventVoteLpTotalScene);
             player.Settle();
         }),
};

}

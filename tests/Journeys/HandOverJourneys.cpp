#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/CollectEvent.h"
#include "Journeys/HandOverGaps.h"
#include "Journeys/Journey.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Plays.h"

using namespace App;
using namespace Playtest;
namespace Name = SceneConst::Name;

namespace
{

/// A step of a veteran's day that closes with the next opening only after a load or a request: how to reach the step,
/// the tap that closes it, what the next step shows, and controls of the page beneath.
struct VeteranHandOver
{
    const char* name;
    std::function<void(Player&)> reach;
    const char* handOver;
    const char* next;
    std::vector<std::string_view> beneath;
};

/// A round of the mini-game from the collect event's home, until its bonus: its result shows a button for the breakdown
/// of the event's items.
void UntilTheCollectMinigameBonus(Player& player)
{
    player.server.World().PutCollectEventFirst("event_2");
    player.LogIn();
    Navigation::CollectEventMypage::ChangeScene("event_2");
    player.Until(Name::CollectEventMyPageScene);
    player.Tap("GetItem");
    player.Tap("SourceMinigame");
    player.Until(Name::MinigameTopScene);
    player.Tap("OnePlay");
    PlayMinigameUntilBonus(player, "BoxLeft");
}

/// The first start of the app, through the download, until the home's popup of the days of logging in.
void UntilTheTotalLoginBonus(Player& player)
{
    UntilTitle(player);
    player.Tap("Start");
    player.Tap("Right/Positive");
    player.Tap("Next");
    player.Until(Name::MyPageScene);
    PassTheHomeQueueUntil(player, "累積登入");
}

const std::vector<std::string_view> HomeBeneath = {"MYPAGE_BUTTON_PRESENT", "FooterGacha"};

const VeteranHandOver HandOvers[] = {
    // The day's stamp, then the stamps asked for again, then the rookie event's fever.
    {"StampsRefreshed", [](Player& player) { HomeDaysLater(player, 1, "今日獎勵"); }, "LoginBonus", "新手活動加成中",
     HomeBeneath},
    // The days of logging in, then the day's story, once it has been marked read.
    {"EntryFlashPlayed", UntilTheTotalLoginBonus, "Continue", "Skip", HomeBeneath},
    // The special sale, then the set offer, whose picture loads first.
    {"SetOffered", [](Player& player) { HomeDaysLater(player, 1, "限時特賣"); }, "Dialog/Close", "燈塔守夜禮包",
     HomeBeneath},
    // The mini-game's bonus, then the guest supporter's follow offer, after the supporter's status and pictures.
    {"FollowOffered",
     UntilTheCollectMinigameBonus,
     "BonusOk",
     "要追蹤這位玩家嗎？",
     {"EventItemDetail", "TouchScreen"}},
};

void PrintTo(const VeteranHandOver& handOver, std::ostream* out)
{
    *out << handOver.name;
}

class VeteranHandOvers : public Journey, public testing::WithParamInterface<VeteranHandOver>
{
};

}

// A veteran who taps about between one step of the day and the next still meets the next, alone on the screen that
// the step was on: no tap on the page beneath nor the back key got through the gap.
TEST_P(VeteranHandOvers, HoldInputUntilTheNextStep)
{
    const VeteranHandOver& handOver = GetParam();
    handOver.reach(player);
    const std::string scene = View::Scene();
    const std::string closing = View::TopDialogKind();
    // A dialog that a tap opens in the gap may be replaced by the next step in the same frame: each frame tells.
    std::set<std::string> shown;
    player.afterFrame = [&shown] { shown.insert(View::TopDialogKind()); };
    player.Tap(handOver.handOver);
    Journeys::TapThroughTheGap(player, handOver.next, handOver.beneath, handOver.name);
    player.Settle();
    player.afterFrame = {};
    EXPECT_EQ(View::Scene(), scene);
    EXPECT_TRUE(player.Sees(handOver.next) || View::FindControl(handOver.next)) << player.Describe();
    EXPECT_TRUE(View::TakesInput()) << player.Describe();
    for (const std::string& kind : {std::string(), closing, View::TopDialogKind()})
        shown.erase(kind);
    EXPECT_THAT(shown, testing::IsEmpty()) << "opened in the gap";
}

INSTANTIATE_TEST_SUITE_P(Days, VeteranHandOvers, testing::ValuesIn(HandOvers),
                         [](const testing::TestParamInfo<VeteranHandOver>& info) { return info.param.name; });

#include "App/Common/Const/SceneConst.h"
#include "Engine/UI/ScrollRect.h"
#include "Journeys/Journey.h"
#include "sandbox/Call.h"

using namespace App;

namespace
{

/// A list screen, scrolled down before a player acts on one of its rows there.
struct ListAction
{
    std::string name, scene;
    /// Gives the player enough rows to scroll.
    std::function<void(Sandbox::Call&)> seed;
    /// The action that loads its rows again.
    std::string reload;
    /// Acts on a row below the fold and closes whatever the action opened.
    std::function<void(Playtest::Player&)> act;
};

void PrintTo(const ListAction& list, std::ostream* out)
{
    *out << list.name;
}

/// How far each list that shows is scrolled down, by its path: 1 at its top, 0 at its bottom.
std::map<std::string, float> ScrolledLists(Playtest::Player& player)
{
    std::map<std::string, float> lists;
    for (const auto& scroll : player.FindShown<Engine::ScrollRect>())
        if (scroll->VerticalNormalizedPosition() < 0.99f)
            lists.emplace(scroll->Owner()->Path(), scroll->VerticalNormalizedPosition());
    return lists;
}

const ListAction Lists[]{
    {"ItemBoxUse", SceneConst::Name::ItemBoxScene, [](Sandbox::Call&) {}, "item/list",
     [](Playtest::Player& player) {
         player.Tap("Item_nml_event_minigame_p_001_001/Use");
         player.UntilText("使用數量");
         player.Tap("Right/Positive");
         player.Tap("好");
         player.UntilText("獲得「第一盞燈」！");
         player.Tap("NextBonus");
     }},
};

struct ListPlace : Journey, testing::WithParamInterface<ListAction>
{
};

/// The row just acted on stays in sight: the list is drawn again where it stood, rather than from its top.
TEST_P(ListPlace, StaysWhereThePlayerScrolledAfterAnAction)
{
    server.Edit(GetParam().seed);
    player.Open(GetParam().scene);
    player.Drag({375, 1000}, {375, 800});
    player.Settle();
    const auto before = ScrolledLists(player);
    ASSERT_FALSE(before.empty()) << "the list is too short to scroll";
    const int loads = server.Count(GetParam().reload);
    GetParam().act(player);
    player.Until("the list's reload", [&] { return server.Count(GetParam().reload) > loads; });
    // The rows come again some frames after their answer, each with its picture.
    player.Wait(5);
    player.Settle();
    const auto after = ScrolledLists(player);
    for (const auto& [path, position] : before)
        EXPECT_TRUE(after.contains(path)) << path << " jumped back to its top from " << position;
}

INSTANTIATE_TEST_SUITE_P(Lists, ListPlace, testing::ValuesIn(Lists), [](const auto& info) { return info.param.name; });

}

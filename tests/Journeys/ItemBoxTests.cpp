#include "App/Common/Const/SceneConst.h"
#include "Journeys/Journey.h"
#include "sandbox/Call.h"

using namespace App;

namespace
{

class ItemBoxJourney : public Journey
{
protected:
    void Filter(const std::string& index)
    {
        player.Tap("Filter");
        player.Tap("Picker/" + index);
        player.Tap("ListPicker/Close");
        player.Settle();
    }
};

}

TEST_F(ItemBoxJourney, TheFilterShowsOneGroupAndTheRestUnderOther)
{
    // No gacha item, so that its group is empty.
    server.Edit([](Sandbox::Call& call) {
        std::erase_if(call.player.items, [](const auto& item) { return item.first.starts_with("gacha_"); });
    });
    player.Open(SceneConst::Name::ItemBoxScene);
    EXPECT_TRUE(player.Sees("約定的貝殼"));
    EXPECT_FALSE(player.Sees("衣櫥擴充")) << "closet expansions are never listed";

    Filter("2");
    EXPECT_TRUE(player.Sees("顯示：小鎮幫手"));
    EXPECT_TRUE(player.Sees("彈珠汽水"));
    EXPECT_FALSE(player.Sees("約定的貝殼"));

    Filter("4");
    EXPECT_TRUE(player.Sees("約定的貝殼"));
    EXPECT_FALSE(player.Sees("彈珠汽水"));

    Filter("3");
    EXPECT_TRUE(player.Sees("沒有符合的道具"));
    Filter("0");
    EXPECT_FALSE(player.Sees("沒有符合的道具"));
}

TEST_F(ItemBoxJourney, AnItemIsUsedAndTheListReloads)
{
    player.Open(SceneConst::Name::ItemBoxScene);
    Filter("2");
    const int before = server.Saved().partyStamina.value;
    const auto countOf = [&] { return server.Saved().items["nml_party_stamina_p_001_001"]; };
    const auto owned = countOf();
    player.Tap("Item_nml_party_stamina_p_001_001/Use");
    player.UntilText("使用數量");
    player.Tap("Right/Positive");
    player.UntilText("使用了 1 個「彈珠汽水」");
    EXPECT_GT(server.Saved().partyStamina.value, before);
    EXPECT_EQ(countOf(), owned - 1);
    player.Tap("是");
    player.Settle();
    EXPECT_TRUE(player.CanTap("Filter"));
    EXPECT_TRUE(player.Sees("顯示：小鎮幫手")) << "the filter stays";
}

TEST_F(ItemBoxJourney, AnItemThatIsSpentElsewhereLeadsThere)
{
    player.Open(SceneConst::Name::ItemBoxScene);
    Filter("4");
    player.Tap("Item_nml_commu_limit_break_001_001/Use");
    player.UntilText("前往使用");
    player.Tap("前往使用");
    player.Until(SceneConst::Name::CommuListScene);
}

TEST_F(ItemBoxJourney, AnEventItemsBonusShowsBeforeTheListReloads)
{
    player.Open(SceneConst::Name::ItemBoxScene);
    Filter("4");
    player.Tap("Item_nml_event_minigame_p_001_001/Use");
    player.UntilText("使用數量");
    player.Tap("Right/Positive");
    player.Tap("是");
    player.UntilText("獲得「第一盞燈」！");
    EXPECT_TRUE(player.Sees("金幣×500")) << "the bonus is named from the box's own masters";
    player.Tap("NextBonus");
    player.Settle();
    EXPECT_TRUE(player.Sees("顯示：其他")) << "the list reloaded with its filter";
}

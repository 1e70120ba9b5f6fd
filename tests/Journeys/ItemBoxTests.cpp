#include "App/Common/Const/SceneConst.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/CommonUI/OwnedItem/ItemBoxListViewCell.h"
#include "App/ItemBox/ItemBoxSceneController.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Journey.h"
#include "sandbox/Call.h"
#include "tools/playtest/View.h"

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

// A box of thousands loads only the pictures of the rows in view, each as its row shows, and a row bound anew hands
// its picture on to the dialog that it opens.
TEST_F(ItemBoxJourney, OnlyTheRowsInViewLoadTheirPictures)
{
    constexpr char Used[] = "Item_nml_party_stamina_p_001_001/Use";
    server.Edit([](Sandbox::Call& call) {
        for (const Sandbox::Row item : call.masters.Table("item").List("item_mst_list"))
            call.player.items.try_emplace(item.Text("item_cd"), 1);
    });
    player.Open(SceneConst::Name::ItemBoxScene);
    const auto list = player.Find<ItemBox::ItemBoxSceneController>()->listView;
    const auto cells = [&] {
        return list->Owner()->GetComponentsInChildren<CommonUI::OwnedItem::ItemBoxListViewCell>(false);
    };
    const auto expectPictures = [&] {
        for (const auto& cell : cells())
            EXPECT_TRUE(cell->detail->thumbnailImage->GetTexture()) << cell->Owner()->Name();
        EXPECT_TRUE(
            std::ranges::none_of(list->Data(), [](const auto& row) { return row.thumbnailTexture != nullptr; }));
    };
    ASSERT_GT(list->Data().size(), cells().size());
    expectPictures();
    const std::string last = list->Data().back().itemOfItemMst.item_cd;
    for (int fling = 0; fling < 20 && !player.CanTap("Item_" + last + "/Use"); ++fling)
        player.Drag({375, 1100}, {375, 500});
    player.Settle();
    expectPictures();

    for (int fling = 0; fling < 20 && !player.CanTap(Used); ++fling)
        player.Drag({375, 500}, {375, 1100});
    player.Tap(Used);
    player.UntilText("使用數量");
    const auto dialog = player.Find<CommonUI::ItemDialog::ConfirmItemConsumeModalContent>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->summary->thumbnailImage->GetTexture());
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
    player.Tap("好");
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
    player.Tap("好");
    player.UntilText("獲得「第一盞燈」！");
    EXPECT_TRUE(player.Sees("金幣×500")) << "the bonus is named from the box's own masters";
    player.Tap("NextBonus");
    player.Settle();
    EXPECT_TRUE(player.Sees("顯示：其他")) << "the list reloaded with its filter";
}

namespace
{

/// A use that ends in a reload of the box: the filter that shows its item, and the text or dialog that stands before
/// the tap that closes it.
struct Use
{
    const char* name;
    const char* filter;
    const char* item;
    /// Refused by the server with this code, or used.
    const char* refusal;
    const char* lastWords;
    const char* close;
};

const Use Uses[]{
    {"Bonus", "4", "nml_event_minigame_p_001_001", nullptr, "獲得「第一盞燈」！", "NextBonus"},
    {"Plain", "2", "nml_party_stamina_p_001_001", nullptr, "使用了 1 個「彈珠汽水」", "好"},
    {"Refused", "2", "nml_party_stamina_p_001_001", "1203", "MessageBox", "Center/Positive"},
};

struct Gap
{
    Use use;
    const char* control;
    /// Frames before the first tap, so that the presses of one run and the releases of the other fall in each frame.
    int phase;
};

std::vector<Gap> Gaps()
{
    std::vector<Gap> gaps;
    for (const Use& use : Uses)
        for (const char* control : {"HeaderBack", "Filter"})
            for (int phase : {0, 1})
                gaps.push_back({use, control, phase});
    return gaps;
}

// Printed by name, so that ctest's names for its cases, and the times kept under them, stay the same in every build.
void PrintTo(const Gap& gap, std::ostream* out)
{
    *out << gap.use.name << gap.control << gap.phase;
}

class ItemBoxReloadGap : public ItemBoxJourney, public testing::WithParamInterface<Gap>
{
};

}

// From the close of what a use ends with (its bonus, its result, its refusal) until the list has reloaded, a tap in
// any frame on the header's back or on the filter beneath is lost: the box stays, its list reloaded, no picker over it.
TEST_P(ItemBoxReloadGap, ATapAfterAUseWaitsForTheReload)
{
    const Use& use = GetParam().use;
    player.Open(SceneConst::Name::ItemBoxScene);
    Filter(use.filter);
    const Vec2 point = player.UntilControl(GetParam().control).point;
    const auto owned = server.Saved().items[use.item];
    if (use.refusal)
    {
        server.World().Fail("item/use", use.refusal);
        player.AllowError(fmt::format("API Call Error: {}", use.refusal));
    }
    player.Tap(fmt::format("Item_{}/Use", use.item));
    player.UntilText("使用數量");
    player.Tap("Right/Positive");
    if (std::string_view(use.name) == "Bonus")
        player.Tap("好");
    if (use.refusal)
        player.UntilControl(use.lastWords);
    else
        player.UntilText(use.lastWords);
    const int loads = server.Count("item/list");
    player.Tap(use.close);
    player.Step(GetParam().phase);
    const auto reloaded = [&] { return server.Count("item/list") > loads && !Playtest::View::IsLoading(); };
    for (int frame = 0; frame < 600 && !reloaded(); frame += 2)
        player.Tap(point);
    player.Settle();
    EXPECT_EQ(Playtest::View::Scene(), SceneConst::Name::ItemBoxScene);
    EXPECT_FALSE(player.Sees("選擇要顯示的道具")) << "the filter's picker opened over the reload";
    EXPECT_GT(server.Count("item/list"), loads);
    EXPECT_EQ(server.Saved().items[use.item], use.refusal ? owned : owned - 1);
    EXPECT_TRUE(player.Sees(std::string_view(use.filter) == "4" ? "顯示：其他" : "顯示：小鎮幫手"))
        << "the list reloaded with its filter";
}

INSTANTIATE_TEST_SUITE_P(Taps, ItemBoxReloadGap, testing::ValuesIn(Gaps()),
                         [](const testing::TestParamInfo<Gap>& info) {
                             return fmt::format("{}{}{}", info.param.use.name, info.param.control, info.param.phase);
                         });

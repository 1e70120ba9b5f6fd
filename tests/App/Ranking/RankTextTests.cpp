/*
 * Checks the texts and crowns of ranking rows, and the player's own rank as shown for each tab.
 * Row tests build real RankingCell objects in the theme scene and read their child widgets after
 * SetUp. The own-rank test calls a static function with a hand-made status, so it needs no ranking
 * scene.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Ranking/RankingLayouts.h"
#include "App/Ranking/RankingSceneController.h"
#include "Support/ThemeTest.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

using namespace App;
using namespace App::CommonUI::Ranking;
using App::Ranking::RankingSceneController;
namespace Api = App::Common::Api;

namespace
{

class RankTexts : public ThemeTest
{
protected:
    // The fixture's constructor runs before a test body, so the thumbnail loader is in place
    // before any cell is made.
    RankTexts() { Show(Node().With<Vestra::Avatar::Util::ThumbnailLoader>()); }

    // The component is looked up on the shown object itself, so Make must put the RankingCell at
    // the root.
    Ref<RankingCell> MakeCell(RankingCell::Look look)
    {
        return Show(RankingCell::Make(look))->GetComponent<RankingCell>();
    }
};

TEST_F(RankTexts, ThePartysAndThePlayerRankingsRowsCrownTheFirstThreeAndNumberTheRest)
{
    // Ranks from 4 on show a number beside the Other mark, with no upper bound at 100. Zero and
    // negative ranks show neither crown nor number.
    const struct
    {
        int rank;
        RankMark mark;
        const char* number; ///< Empty where the crown stands alone.
    } cases[] = {{1, RankMark::First, ""},  {2, RankMark::Second, ""},     {3, RankMark::Third, ""},
                 {4, RankMark::Other, "4"}, {100, RankMark::Other, "100"}, {101, RankMark::Other, "101"},
                 {0, RankMark::None, ""},   {-3, RankMark::None, ""}};
    for (const RankingCell::Look look : {App::Ranking::PartyRowLook, App::Ranking::PlayerRowLook})
        for (const auto& each : cases)
        {
            // A fresh row each time: a refilled one keeps its hidden number.
            const auto cell = MakeCell(look);
            cell->SetUp({.rank = each.rank, .nickname = "阿海", .value = 1234567}, nullptr, nullptr);
            // The crown switch is compared by position, so its children must stand in the order of
            // the RankMark values.
            EXPECT_EQ(cell->crown->Index(), static_cast<int>(each.mark)) << each.rank;
            EXPECT_EQ(cell->rankingCount->GetText(), each.number) << each.rank;
            EXPECT_EQ(cell->valueText->GetText(), "1,234,567") << each.rank;
        }
}

TEST_F(RankTexts, ThePlayerRankingsOwnRankIsTheRecordOfTheTabsCategoryAndPeriod)
{
    // The texts expected below are literal, so this test also depends on the wording and language
    // that the manager has loaded.
    auto& language = Resolve<LanguageManager>();
    const Api::FriendStatus ranked{.ranking_data = {{.category_type = "Avatar", .period_type = "Weekly", .rank = 12},
                                                    {.category_type = "minigame", .period_type = "TOTAL", .rank = 3},
                                                    {.category_type = "Minigame", .period_type = "Daily", .rank = 1},
                                                    {.category_type = "Avatar", .period_type = "Total", .rank = 1500}}};
    const struct
    {
        Api::FriendStatus status;
        // Entries line up with Tabs() by index. In the first case the third tab finds no record,
        // as the minigame ones are Daily and TOTAL, and reads as unranked; the fourth matches
        // "TOTAL" despite its capitals.
        std::array<const char*, RankingSceneController::TabCount> texts;
    } cases[] = {
        // Names are matched whatever their case; a daily record belongs to no tab.
        {ranked, {"第12名", "第1500名", "未上榜", "第3名"}},
        {{}, {"未上榜", "未上榜", "未上榜", "未上榜"}},
        {{.ranking_data = {{.category_type = "Charm", .period_type = "Weekly", .rank = 2}}},
         {"未上榜", "未上榜", "未上榜", "未上榜"}},
    };
    for (const auto& each : cases)
        for (std::size_t tab = 0; tab < RankingSceneController::TabCount; ++tab)
            EXPECT_EQ(RankingSceneController::OwnRankText(language, each.status, RankingSceneController::Tabs()[tab]),
                      each.texts[tab])
                << RankingSceneController::Tabs()[tab].tabKey;
}

}

/*
 * Checks how a board of points is ordered and ranked, which of its rows stand for the borders, and
 * what the ranking, follower and blacklist actions answer. The plain tests call the ranking
 * functions directly on small boards built here. The fixture's tests hand actions to a game object
 * in the same process and read the JSON it gives back. Where a test needs a certain state, it
 * edits the player of the fixture's device first and acts afterwards, since both go through the
 * one game that the fixture holds.
 */
#include "sandbox/Handlers/Rankings.h"
#include "sandbox/Game.h"

#include "Support/EngineTest.h"

namespace Sandbox
{
namespace
{

// The fixture's game is frozen at this moment, so that its answers do not hang on the day the
// tests run.
constexpr Time Noon = 1'800'000'000;

// An entry's search code is its place in the given list, because the size is read before the entry
// goes in: {10, 30, 20} gets the codes "0", "1" and "2". The codes therefore still tell where a
// row came from once ranking has moved it.
std::vector<RankedEntry> Board(std::initializer_list<std::int64_t> points)
{
    std::vector<RankedEntry> entries;
    for (const std::int64_t each : points)
        entries.push_back({std::to_string(entries.size()), each});
    return entries;
}

std::vector<int> RanksOf(const std::vector<RankedEntry>& entries)
{
    std::vector<int> ranks;
    for (const RankedEntry& entry : entries)
        ranks.push_back(entry.rank);
    return ranks;
}

// Rows with equal points keep the order they came in, and they use up the ranks behind them: of
// {30, 20, 20, 10} both twenties rank 2 and the ten ranks 4, as three rows stand above it.
TEST(SandboxRankings, TheHighestPointsComeFirstAndEqualPointsShareARank)
{
    const struct
    {
        std::vector<RankedEntry> board;
        std::vector<int> ranks;
        std::vector<std::string> order;
    } cases[] = {
        {Board({}), {}, {}},
        {Board({5}), {1}, {"0"}},
        {Board({10, 30, 20}), {1, 2, 3}, {"1", "2", "0"}},
        {Board({30, 20, 20, 10}), {1, 2, 2, 4}, {"0", "1", "2", "3"}},
        {Board({7, 7, 7}), {1, 1, 1}, {"0", "1", "2"}},
    };
    // By value, since ranking reorders the board in place and the cases are const.
    for (auto each : cases)
    {
        AssignRanks(each.board);
        EXPECT_EQ(RanksOf(each.board), each.ranks);
        std::vector<std::string> order;
        for (const RankedEntry& entry : each.board)
            order.push_back(entry.searchCode);
        EXPECT_EQ(order, each.order);
    }
}

TEST(SandboxRankings, ABorderRowIsTheLastOneAtOrAboveItsRank)
{
    // Points fall by one from row to row, so no two rows tie and the row at index n ranks n + 1.
    // Index 9 is thus rank 10, and a border past the last row is left out: nine rows have the
    // border of rank 1 alone, ten rows also that of rank 10. The difference is taken unsigned, so
    // a count must stay below 1000.
    const auto ranked = [](std::size_t count) {
        std::vector<RankedEntry> entries;
        for (std::size_t index = 0; index < count; ++index)
            entries.push_back({std::to_string(index), static_cast<std::int64_t>(1000 - index)});
        AssignRanks(entries);
        return entries;
    };
    const struct
    {
        std::size_t rows;
        std::vector<std::size_t> borders;
    } cases[] = {
        {0, {}},
        {1, {0}},
        {9, {0}},
        {10, {0, 9}},
        {120, {0, 9, 49, 99}},
        {250, {0, 9, 49, 99, 199}},
        {600, {0, 9, 49, 99, 199, 299, 499}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(BorderIndexes(ranked(each.rows)), each.borders) << each.rows;

    // A tie that straddles a border: the last of the tied rows stands at it.
    auto tied = Board({50, 40, 40, 40, 30});
    AssignRanks(tied);
    EXPECT_EQ(BorderIndexes(tied), (std::vector<std::size_t>{0}));
}

TEST(SandboxRankings, OnlyRivalsHaveSamplePictures)
{
    EXPECT_EQ(RivalThumbnailPath("R0000001"), "/userdata/avatar/sample/0_s.png");
    EXPECT_EQ(RivalThumbnailPath("R0000010"), "/userdata/avatar/sample/1_s.png");
    // A code with the number zero, with too few digits or with another letter in front yields no
    // path at all, rather than a path to a picture.
    EXPECT_EQ(RivalThumbnailPath("R0000000"), std::nullopt);
    EXPECT_EQ(RivalThumbnailPath("R12"), std::nullopt);
    EXPECT_EQ(RivalThumbnailPath("H0000101"), std::nullopt);
}

class SandboxRankingActions : public testing::Test
{
protected:
    // Sends one action as the fixture's player and returns the data of its response, or an empty
    // object when the answer lists none. A status other than 200 fails the test even where the
    // caller drops the result, as with a follow, and the message shows the whole answer.
    Json Do(const std::string& action, JsonObject data = {})
    {
        const Json answer = game.Answer(Api::User, device, {{action, std::move(data)}});
        EXPECT_EQ(Row(answer)["header"].Text("status"), "200") << action << " " << WriteJson(answer);
        const auto results = Row(answer).List("response");
        return results.empty() ? Json(JsonObject()) : Json(results[0]["data"].Object());
    }

    std::string device = "DEVICE-A";
    Game game{{.preset = Preset::Veteran, .frozenAt = Noon}, "http://here"};
};

TEST_F(SandboxRankingActions, APartnerEventRanksTwoHundredAndFiftyRivalsWithTitlesAndCodes)
{
    // The limit of 500 exceeds the 250 rows, so it cuts nothing off. The five borders are those
    // the border test expects for 250 rows: ranks 1, 10, 50, 100 and 200.
    const Json listJson = Do("event/ranking/list", {{"event_cd", "event_2"}, {"limit", 500}});
    const Row list(listJson);
    const auto rows = list.List("ranking_list");
    ASSERT_EQ(rows.size(), 250u);
    for (const Row row : rows)
    {
        EXPECT_FALSE(row.Text("friend_search_code").empty());
        EXPECT_EQ(row.List("set_title_info").size(), 2u);
    }
    EXPECT_EQ(rows.front().Int("rank"), 1);
    EXPECT_GE(rows.front().Int("event_minigame_p"), rows.back().Int("event_minigame_p"));
    EXPECT_EQ(list.List("border_ranking_list").size(), 5u);

    const Json limitedJson = Do("event/ranking/list", {{"event_cd", "event_2"}, {"limit", 100}});
    const Row limited(limitedJson);
    EXPECT_EQ(limited.List("ranking_list").size(), 100u);
}

TEST_F(SandboxRankingActions, TheTownsOtherPlayersFollowAndAreFollowedWellPastTheRankings)
{
    game.Edit(device, [](Call& call) { call.player.social.otherFollowers = 1000; });
    const Json listed = Do("friend/follower/list");
    const auto followers = Row(listed).List("friend_list");
    ASSERT_EQ(followers.size(), 1003u) << "the three neighbours, then the town";
    EXPECT_EQ(followers[3].Text("friend_search_code"), "R0000001");
    EXPECT_EQ(followers.back().Text("friend_search_code"), "R0001000");
    EXPECT_EQ(followers.back().Int("follower_flg"), 1);
    EXPECT_EQ(Row(Do("user/status")).Int("follower_count"), 1003);

    Do("friend/follow", {{"friend_list", JsonArray{JsonObject{{"friend_search_code", "R0001000"}}}}});
    const Json followed = Do("friend/follow/list");
    const auto follows = Row(followed).List("friend_list");
    ASSERT_FALSE(follows.empty());
    EXPECT_EQ(follows.back().Text("friend_search_code"), "R0001000");
    EXPECT_EQ(follows.back().Int("follower_flg"), 1);

    // The blacklist is emptied first, so that its length afterwards is exactly the number of
    // rivals put in. Those rivals then drop out of the followers and the three neighbours remain.
    game.Edit(device, [](Call& call) {
        call.player.social.blacklist.clear();
        for (int index = 0; index < MostRivals; ++index)
            call.player.social.blacklist.push_back(RivalCode(index));
    });
    const Json blocked = Do("blacklist/list");
    EXPECT_EQ(Row(blocked).List("black_list").size(), std::size_t{MostRivals});
    EXPECT_EQ(Row(Do("friend/follower/list")).List("friend_list").size(), 3u) << "a block ends a follow";
}

TEST_F(SandboxRankingActions, ThePlayerStandsAmongTheRivalsByPoints)
{
    // The player's state files the event under "event/event_2", while the actions take the bare
    // "event_2".
    game.Edit(device, [](Call& call) { call.player.events["event/event_2"].points = 1'000'000; });
    const Json listJson = Do("event/ranking/list", {{"event_cd", "event_2"}, {"limit", 500}});
    const Row list(listJson);
    EXPECT_EQ(list.List("ranking_list").front().Text("friend_search_code"), game.PlayerOf(device).SearchCode());
    const Json statusJson = Do("event/user/status", {{"event_cd", "event_2"}});
    const Row status(statusJson);
    EXPECT_EQ(status.Int("ranking"), 1);
    EXPECT_EQ(status.Int("rankin_flg"), 1);
    EXPECT_EQ(status.Int("ranking_tally_flg"), 1);
}

TEST_F(SandboxRankingActions, EveryPartnerHasAnEntryOfTheRankList)
{
    const Json statusJson = Do("event/ranking/partnerstatus", {{"event_cd", "event_2"}});
    const Row status(statusJson);
    EXPECT_EQ(status.List("rank_list").size(), 3u);
}

TEST_F(SandboxRankingActions, TheGameWideRankingsHaveBothPeriodsOfBothCategories)
{
    const Json listJson = Do("ranking/list");
    const Row list(listJson);
    const auto categories = list.List("ranking_list");
    ASSERT_EQ(categories.size(), 2u);
    for (const Row category : categories)
    {
        EXPECT_GT(category.List("weekly").size(), 100u);
        EXPECT_GT(category.List("history").size(), 100u);
    }
    const Json ownJson = Do("friend/status", {{"friend_search_code", game.PlayerOf(device).SearchCode()}});
    const Row own(ownJson);
    EXPECT_FALSE(own.List("ranking_data").empty());
}

}
}

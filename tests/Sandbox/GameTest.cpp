/*
 * Tests the sandbox's game server by sending it the actions that a client sends and comparing the
 * answers with the player's stored state. Most tests go through one fixture, which holds a game
 * with a frozen clock and the identity of the device that asks; they prepare rare states with
 * `Edit`, move time with `AdvanceClock`, and read the result from a copy of the player. Others
 * open games on a database file, to see what outlasts a game, or hold the game from another
 * thread, to see who waits and who is refused. Actions change the player for those after them, so
 * the order within a test matters.
 */
#include "sandbox/Game.h"

#include "Engine/Data/Crypto.h"
#include "Engine/Data/Record.h"
#include "Sandbox/GameHolder.h"
#include "Support/EngineTest.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Store.h"

#include <sqlite3.h>

#include <future>
#include <set>
#include <thread>

namespace Sandbox
{
namespace
{

// The moment at which the fixture's clock stands, in seconds. As time moves only when a test moves
// it, expectations can be exact, such as an end at Noon + 14 * Day.
constexpr Time Noon = 1'800'000'000;

// GoogleTest makes a new fixture for each test, so each begins with a game of its own, and no
// purchase, reading or clock change passes from one test to the next.
class SandboxGame : public testing::Test
{
protected:
    // Sends a batch of one action and gives the whole answer, header included, without judging it.
    // `Do` and `StatusOf` build on it; a test calls it directly when it needs a header field or
    // must look at a refusal itself.
    Json Send(const std::string& action, JsonObject data = {})
    {
        return game.Answer(Api::User, device, {{action, std::move(data)}});
    }

    // For actions that must succeed. A refusal is reported with the whole answer but does not stop
    // the test, and as it may carry no response, the result is then an empty object. Otherwise it
    // is the data of the first response, which is the only one since one action was sent.
    JsonObject Do(const std::string& action, JsonObject data = {})
    {
        const Json answer = Send(action, std::move(data));
        EXPECT_EQ(Row(answer)["header"].Text("status"), "200") << action << " " << WriteJson(answer);
        const auto results = Row(answer).List("response");
        return results.empty() ? JsonObject() : results[0]["data"].Object();
    }

    // For tests of refusals: gives the status as text and expects nothing of it, so "200" and
    // error codes are compared the same way.
    std::string StatusOf(const std::string& action, JsonObject data = {})
    {
        const Json answer = Send(action, std::move(data));
        return Row(answer)["header"].Text("status");
    }

    // Reads one ticket as the client does, validating with the way of paying and then completing.
    // The result is the answer to the completion, which tells what was paid and what the reading
    // opened.
    JsonObject Read(const std::string& ticketCd, const char* payType = "ticket")
    {
        Do("story/validmain", {{"ticket_cd", ticketCd}, {"pay_type", payType}});
        return Do("story/completeticket", {{"ticket_cd", ticketCd}});
    }

    // Reads from the given ticket to the fifth, paying with gems so that the stock of tickets sets
    // no limit. Only the last ticket's answer is returned, as that is where a chapter tells of its
    // mission. For example, `ReadChapter("1_common", 4)` reads 1_common_4 and 1_common_5.
    JsonObject ReadChapter(const std::string& chapterCd, int from = 1)
    {
        JsonObject result;
        for (int ticketNo = from; ticketNo <= 5; ++ticketNo)
            result = Read(fmt::format("{}_{}", chapterCd, ticketNo), "gem");
        return result;
    }

    // Gives the player by value, so a copy taken before an action still holds the old amounts
    // after it. Asking for a device not seen before makes its player, which some tests rely on.
    Player Me() { return game.PlayerOf(device); }

    // Not constant: a test becomes another player by assigning another identity, and the helpers
    // follow.
    std::string device = "DEVICE-A";
    // A veteran has items, cards and a story under way, which saves most tests a long preparation.
    // The options name no database, unlike those of the tests about saved players.
    Game game{{.preset = Preset::Veteran, .frozenAt = Noon}, "http://here"};
};

TEST_F(SandboxGame, ANewPlayerIsLedThroughThePrologue)
{
    // Replaces the veteran that the fixture's preset would give this device.
    game.MakePlayer(device, Preset::New);
    EXPECT_EQ(Do("user/gamestart")["init_user_flg"], 1);
    EXPECT_EQ(Do("user/gamestart")["init_user_flg"], 0);
    // The second chapter cannot be completed before the first, so the steps below must go in
    // order.
    EXPECT_EQ(StatusOf("story/completeticket", {{"ticket_cd", "prologue_2_1"}}), "0601");

    // Each chapter read counts a step from 1000; the tenth and last ends the prologue.
    for (int chapter = 1; chapter < 10; ++chapter)
    {
        EXPECT_EQ(Do("story/completeticket", {{"ticket_cd", fmt::format("prologue_{}_1", chapter)}})["next_ticket_cd"],
                  fmt::format("prologue_{}_1", chapter + 1).c_str());
        // Chapter 1 gives 1000 and chapter 9 gives 1008, one step for each chapter read.
        EXPECT_EQ(Me().tutorialId, 999 + chapter);
    }
    EXPECT_EQ(Do("story/completeticket", {{"ticket_cd", "prologue_10_1"}})["next_ticket_cd"], "");
    // The last chapter does not count on to 1009 but jumps to 1099. Choosing a partner then moves
    // the player to 1101 and points the story list at that partner's first ticket.
    EXPECT_EQ(Do("user/gamestart")["tutorial_id"], 1099);
    EXPECT_EQ(Do("chara/save", {{"chara_cd", "102"}})["current_tutorial_id"], 1101);
    EXPECT_EQ(Do("story/list")["ticket_cd"], "102_common_1");
}

TEST_F(SandboxGame, ATicketIsPaidOnceAtItsEndCheapestKindFirst)
{
    // Leaves exactly three ways to pay with a ticket: one free ticket, one limited and one
    // ordinary. `since` is set to now, so that no free ticket is already due when the reads begin.
    game.Edit(device, [](Call& call) {
        call.player.freeTickets = {.full = 5, .value = 1, .since = call.now};
        call.player.items = {{ItemCd::LimitedStoryTicket, 1}, {ItemCd::StoryTicket, 1}};
    });
    Do("chara/save", {{"chara_cd", "3"}});
    // Validated here and again within `Read`, yet paid once, because the charge comes with the
    // completion. Were each validation charged, the three tickets would not last for three reads.
    Do("story/validmain", {{"ticket_cd", "3_common_1"}});
    // -1 marks a kind that was not charged. The first read spends the free ticket and so no ticket
    // item; the second spends an item and so no gems. As the ordinary ticket is still there
    // afterwards, that item was the limited one.
    EXPECT_EQ(Read("3_common_1")["use_ticket_item_count"], -1);
    EXPECT_EQ(Read("3_common_2")["use_gem_count"], -1);
    EXPECT_EQ(CountOf(Me(), ItemCd::StoryTicket), 1);
    Read("3_common_3");
    // The third read took the last ticket, so validation already refuses a fourth, before anything
    // is read.
    EXPECT_EQ(StatusOf("story/validmain", {{"ticket_cd", "3_common_4"}}), "0108");

    const auto gems = Me().Gems();
    EXPECT_EQ(Read("3_common_4", "gem")["use_gem_count"], 10);
    EXPECT_EQ(Me().Gems(), gems - 10);
    // No ticket was left, so the next read can only be paid if these four hours have brought back
    // a free one.
    game.AdvanceClock(4 * 3600);
    // The fifth ticket ends the chapter, and its answer brings the letter.
    EXPECT_EQ(Read("3_common_5")["letter_cd"], "letter_3_1");
    EXPECT_EQ(Do("user/status")["init_story_flg"], 1);
}

TEST_F(SandboxGame, BothRoutesAndEpiloguesOpenTheCompleteStory)
{
    // Outlives the loop because the complete story is announced in the answer to the second
    // route's epilogue.
    JsonObject last;
    for (const std::string route : {"a", "b"})
    {
        // The reset flag takes the same partner from the beginning again, so that the second round
        // can read the common chapter anew and choose the other route.
        Do("chara/save", {{"chara_cd", "1"}, {"reset_flg", 1}});
        ReadChapter("1_common");
        EXPECT_EQ(Do("story/list")["mission_cd"], "route_1");
        const JsonObject choice{{"mission_cd", "route_1"}, {"select_route", route == "a" ? 0 : 1}};
        // Route b is refused until two of the love items are used. The refusal must leave the
        // mission open, for the very same choice is sent again below and then passes.
        if (route == "b")
        {
            EXPECT_NE(StatusOf("story/completemission", choice), "200");
            Do("item/use", {{"item_cd", "nml_love_p_002_001"}, {"item_count", 2}});
        }
        Do("story/completemission", choice);
        // The route's last ticket brings the epilogue's mission, which must be completed before
        // the epilogue chapter can be read.
        EXPECT_EQ(ReadChapter("1_" + route)["mission_list"].at(0).at("mission_cd"), "epilogue_1");
        Do("story/completemission", {{"mission_cd", "epilogue_1"}, {"select_epilog", 1}});
        last = ReadChapter("1_ep_" + route);
        // The name for the other route's appeal comes only after route a, the first one finished;
        // after b there is no route left to point to.
        EXPECT_EQ(last.contains("route_appeal_name"), route == "a");
    }
    EXPECT_EQ(last["mission_list"].at(0).at("mission_cd"), "complete_1");
    EXPECT_EQ(Do("story/completemission", {{"mission_cd", "complete_1"}})["comp_story_ticket_cd"], "1_comp_1");
    Do("story/validspecial", {{"ticket_cd", "1_comp_1"}});
}

TEST_F(SandboxGame, AnAnswerCountsOnceHoweverOftenItIsSent)
{
    // Index 3 is the fourth ticket, the 1_common_4 that is read below, and index 1 is the second
    // of its options.
    const Row choice = game.Tables().Chapter("1_common").List("tickets")[3].List("choices")[1];
    // The same answer goes out twice, as when a client repeats a request whose answer it lost.
    // Both must succeed.
    for (int i = 0; i < 2; ++i)
        Do("story/answerscene", {{"scene_cd", choice.Text("scene_cd")}, {"selection", choice.Int("answer_no")}});
    EXPECT_EQ(Do("story/list")["selection_id"], choice.Int("answer_no"));
    // The love is added when the ticket is completed, from the answer kept for it. Had the repeat
    // counted as well, this would be twice the option's `love_b`.
    EXPECT_EQ(Read("1_common_4")["add_love_p_b"], choice.Int("love_b"));
}

TEST_F(SandboxGame, ARereadGetsTheAnswersOfTheChapterItNames)
{
    // Finds the scene and the answer number in the tables by ticket, so the test need not know
    // scene codes. `option` is an index from 0 while the numbers count from 1: option 1 is sent as
    // answer 2, the value expected below. An option that is not there throws from `at`.
    const auto answer = [&](const std::string& ticketCd, int option) {
        const Row choice =
            game.Tables().ChapterOfTicket(ticketCd).Find("tickets", "ticket_cd", ticketCd).List("choices").at(option);
        Do("story/answerscene", {{"scene_cd", choice.Text("scene_cd")}, {"selection", choice.Int("answer_no")}});
    };
    // Turns the list of reread answers into a map from ticket to answer number, so that chapters
    // can be compared whole, whatever the order of the list.
    const auto answersOf = [&](const std::string& chapterCd) {
        const Json list = Do("story/list", {{"reread_chapter_cd", chapterCd}});
        std::map<std::string, std::int64_t> answers;
        for (const Row entry : Row(list).List("reread_answer_list"))
            answers[entry.Text("ticket_cd")] = entry.Int("answer_no");
        return answers;
    };
    answer("1_common_4", 1);
    // The veteran has the first three tickets behind him, so reading goes on at the fourth.
    ReadChapter("1_common", 4);
    Do("story/completemission", {{"mission_cd", "route_1"}, {"select_route", 0}});
    Read("1_a_1", "gem");
    Read("1_a_2", "gem");
    // Answered but not completed, and its answer still belongs to what the chapter gives back.
    answer("1_a_3", 1);
    using Answers = std::map<std::string, std::int64_t>;
    // The answers to the first and third tickets come with the veteran preset; only that to the
    // fourth was sent here. The route's answer must not appear among them, nor these among the
    // route's.
    EXPECT_EQ(answersOf("1_common"), (Answers{{"1_common_1", 1}, {"1_common_3", 1}, {"1_common_4", 2}}));
    EXPECT_EQ(answersOf("1_a"), (Answers{{"1_a_3", 2}}));
    // A chapter in which nothing was answered gives an empty list rather than that of the current
    // chapter.
    EXPECT_THAT(answersOf("2_common"), testing::IsEmpty());
}

TEST_F(SandboxGame, APovStoryIsBoughtOnce)
{
    // The same data serves both actions: a special story is first unlocked, which takes the key,
    // and only then validated.
    const JsonObject pov{{"ticket_cd", "1_pov_1"}, {"pay_type", "key"}};
    EXPECT_NE(StatusOf("story/validspecial", pov), "200");
    Do("story/unlockspecial", pov);
    Do("story/validspecial", pov);
    EXPECT_NE(StatusOf("story/unlockspecial", pov), "200");
    // A second unlock is refused, and it must not take a key either: one is left after the single
    // purchase.
    EXPECT_EQ(CountOf(Me(), ItemCd::Key), 1);
}

TEST_F(SandboxGame, ACollectEventsEntryGivesItsFirstPresentAndSpendingReachesItsBonuses)
{
    game.MakePlayer(device, Preset::New);
    const JsonObject event{{"event_cd", "event_2"}};
    // An `entry_at` of 0 marks a player who has not entered. The status can be asked before the
    // entry.
    EXPECT_EQ(Do("collect/user/status", event)["entry_at"], 0);
    Do("collect/user/entry", event);
    // Entering again succeeds, but the entry's gift of 30 items is not paid a second time; 60
    // would show that it was.
    Do("collect/user/entry", event);
    JsonObject status = Do("collect/user/status", event);
    EXPECT_EQ(status["total_get_collect_count"], 30) << "The first present comes once.";
    EXPECT_EQ(status["collect_bonus_cd"], "collect_1");
    // With nothing spent, ten items are wanting for the first bonus.
    EXPECT_EQ(status["next_collect_count"], 10);

    const Json earlyList = Do("collect/bonus/earlylist", event);
    const auto early = Row(earlyList).List("early_bonus_list");
    ASSERT_EQ(early.size(), 2u);
    EXPECT_EQ(early[0].Int("status"), 1);
    // One more than the 30 held. The refusal must take nothing, as 20 of them are used next.
    EXPECT_EQ(StatusOf("collect/item/use", {{"event_cd", "event_2"}, {"item_count", 31}}), "3114");
    const Json used = Do("collect/item/use", {{"event_cd", "event_2"}, {"item_count", 20}});
    const Row modal = Row(used)["collect_modal"];
    // Twenty items pass the first collection bonus and stop short of the second, so just one is
    // paid. An early bonus comes with the same use and is listed apart.
    EXPECT_EQ(modal.List("collection_bonus_list").size(), 1u);
    EXPECT_EQ(modal.List("bonus_list").at(0).Text("bonus_cd"), "normal_early_silver");
    status = Do("collect/user/status", event);
    EXPECT_EQ(status["collect_bonus_cd"], "collect_2");
    // Twenty are spent and ten are wanting again, now for `collect_2`, which therefore lies at 30.
    EXPECT_EQ(status["next_collect_count"], 10);
    const Json earlyAfter = Do("collect/bonus/earlylist", event);
    // The early bonus goes from status 1 to 3 once the use above has paid it.
    EXPECT_EQ(Row(earlyAfter).List("early_bonus_list")[0].Int("status"), 3);
    // The home's rank is the player's place on the event's ranking.
    const Json ranking = Do("collect/ranking/list", {{"event_cd", "event_2"}, {"limit", 500}});
    const auto rows = Row(ranking).List("ranking_list");
    // The limit of 500 makes the list long enough to hold the player's own row, which is found by
    // the search code, since names need not be unique.
    const auto own =
        std::ranges::find_if(rows, [&](Row row) { return row.Text("friend_search_code") == Me().SearchCode(); });
    ASSERT_NE(own, rows.end());
    EXPECT_EQ(status["ranking"], own->Int("rank"));
    EXPECT_EQ(status["rankin_flg"], 1);

    // Moves the event to the head of the table, where the row's type proves that it is the one
    // asked for. An unknown code gives false.
    EXPECT_TRUE(game.PutCollectEventFirst("event_4"));
    EXPECT_EQ(game.Tables().Table("collect").List("collect_mst_list")[0].Text("event_type"), "vote");
    EXPECT_FALSE(game.PutCollectEventFirst("event_9"));
}

TEST_F(SandboxGame, EachCollectEventTellsOfItsOwnItemsGainedEvenWhenAnotherRunsFirst)
{
    // In the touch event alone, which the shells' event runs before.
    game.Edit(device, [](Call& call) {
        // The veteran has already entered collect events. Their states are kept under keys that
        // start with "collect/", so erasing those leaves the states of the other kinds of event
        // alone.
        std::erase_if(call.player.events, [](const auto& entry) { return entry.first.starts_with("collect/"); });
    });
    const JsonObject touch{{"event_cd", "event_3"}};
    Do("collect/user/entry", touch);
    const Json gained = Do("collect/item/info", {{"type", "get"}});
    const auto told = Row(gained).List("acquisition_list");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Text("title"), "燈下私語");
    // The 30 items are the gift for entering, told under the touch event's own title and item
    // name.
    EXPECT_EQ(told[0].Text("acquisition_text"), "獲得了 30 張燈下紙籤");
    // Telling uses the news up: the same question asked again finds nothing.
    EXPECT_TRUE(Row(Do("collect/item/info", {{"type", "get"}})).List("acquisition_list").empty());

    // The mini-game brings the touch event its items too, and tells of them as its.
    const JsonObject before = Do("collect/user/status", touch);
    Do("minigame/exec", {{"deck_no", 1}, {"summary_flg", 0}});
    // One play brings the event one item.
    EXPECT_EQ(Do("collect/user/status", touch)["total_get_collect_count"],
              before.at("total_get_collect_count").as_int64() + 1);
    const Json afterPlay = Do("collect/item/info", {{"type", "minigame"}});
    const auto minigame = Row(afterPlay).List("acquisition_list");
    ASSERT_EQ(minigame.size(), 1u);
    EXPECT_EQ(minigame[0].Text("title"), "燈下私語");
    EXPECT_EQ(Row(afterPlay).Text("event_cd"), "event_3");

    // Of two events that gained, each is told in an answer of its own, beside its own item.
    Do("collect/user/entry", {{"event_cd", "event_1"}});
    // Takes the news of the gift for entering `event_1` out of the way before the next play.
    Do("collect/item/info", {{"type", "get"}});
    Do("minigame/exec", {{"deck_no", 1}, {"summary_flg", 0}});
    // Sets, because the order in which the two events are told does not matter. Two questions with
    // one line each must give two different titles and two different items; had one event been
    // told twice, a set would hold only one. The third question finds nothing left.
    std::set<std::string> items, titles;
    for (int ask = 0; ask < 2; ++ask)
    {
        const Json answer = Do("collect/item/info", {{"type", "minigame"}});
        const auto lines = Row(answer).List("acquisition_list");
        ASSERT_EQ(lines.size(), 1u) << ask;
        titles.insert(lines[0].Text("title"));
        items.insert(Row(answer).Text("item_cd"));
    }
    EXPECT_EQ(titles.size(), 2u);
    EXPECT_EQ(items.size(), 2u);
    EXPECT_TRUE(Row(Do("collect/item/info", {{"type", "minigame"}})).List("acquisition_list").empty());
}

TEST_F(SandboxGame, ARefusalRollsBackTheWholeBatch)
{
    // The first action is valid and would change the name by itself. The second has no handler,
    // and its refusal must undo the first as well, so the preset's name stands.
    const Json answer = game.Answer(Api::User, device, {{"user/savename", {{"name", "阿海"}}}, {"no/such", {}}});
    EXPECT_EQ(Row(answer)["header"].Text("status"), Status::UnknownAction);
    EXPECT_EQ(Me().nickname, "小晴");
}

TEST_F(SandboxGame, OnlyAChangeRaisesTheCacheTime)
{
    const auto cacheTime = [&](const char* action, JsonObject data = {}) {
        const Json answer = Send(action, std::move(data));
        return Row(answer)["header"].Int("user_cache_at_per_user");
    };
    // Makes the player while the clock is at Noon, so that its cache time is Noon. Left to the
    // first action, the player would be made five seconds later and the comparison below would
    // fail.
    Me();
    game.AdvanceClock(5);
    // These actions only read. Each is sent at Noon + 5 and must still report Noon, for a raised
    // time would tell the client that its copy of the player is out of date.
    for (const char* action :
         {"user/status", "user/badge", "user/eventstatus", "story/list", "story/status", "commu/chara/list",
          "card/list", "news/list", "adnetwork/list", "user/collectionbadge", "title/info", "panelmission/info"})
        EXPECT_EQ(cacheTime(action), Noon) << action;
    // The clock goes back to before Noon, and then something changes. The cache time still rises,
    // to Noon + 5, the latest time that the clock had shown: it must not fall below what the
    // client was already told.
    game.SetClock(Noon - 100);
    EXPECT_EQ(cacheTime("news/read", {{"id", 1}}), Noon + 5);
}

TEST_F(SandboxGame, PurchasesAreCheckedAndPaid)
{
    // Type 1 pays with gems and type 2 with gold.
    const auto buy = [&](const char* code, int count, int type) {
        return StatusOf("shop/buyitem", {{"shop_item_cd", code}, {"buy_count", count}, {"buy_type", type}});
    };
    const Player before = Me();
    // Two of the gold tickets are sold in a day, so the third is refused with 1403; the same code
    // answers a negative count, which would otherwise pay the player. An item that has no gold
    // price refuses gold with 1401, and one recovery item beyond the ninth is refused with 1419.
    EXPECT_EQ(buy("SIC_STORY_TICKET_GOLD", 2, 2), "200");
    EXPECT_EQ(buy("SIC_STORY_TICKET_GOLD", 1, 2), "1403");
    EXPECT_EQ(buy("SIC_STORY_TICKET", -1, 1), "1403");
    EXPECT_EQ(buy("SIC_STORY_TICKET", 1, 2), "1401");
    EXPECT_EQ(buy("SIC_RECOVER_HP100", 9, 1), "200");
    EXPECT_EQ(buy("SIC_RECOVER_HP100", 1, 1), "1419");
    // Only what was sold is paid: two tickets at 2000 gold each make 4000, and nine recovery items
    // at 10 gems each make 90. The refused purchases leave no trace in either sum.
    EXPECT_EQ(Me().gold, before.gold - 4000);
    EXPECT_EQ(Me().Gems(), before.Gems() - 90);

    const int owned = static_cast<int>(Me().avatars.size());
    // Sets the closet's size to just what is in it, so that the next dress finds no room and is
    // refused with 1020.
    game.Edit(device, [owned](Call& call) { call.player.closetSize = owned; });
    EXPECT_EQ(buy("SIC_DRESS", 1, 1), "1020");
    // With the closet flag, the same purchase enlarges the closet by five places first and then
    // succeeds.
    EXPECT_EQ(
        Do("shop/buyitem", {{"shop_item_cd", "SIC_DRESS"}, {"buy_type", 1}, {"buy_closet_flg", 1}})["room_avatar_max"],
        owned + 5);
    game.AdvanceClock(Day);
    // The gold ticket's limit belongs to the day, so a day later it is sold again.
    EXPECT_EQ(buy("SIC_STORY_TICKET_GOLD", 1, 2), "200");
}

TEST_F(SandboxGame, EachTenDrawCostsWhatTheGachasPriceListGivesItAndTheListTellsItAhead)
{
    // A known sum, all in free gems, that covers every draw below: three at 450 and two at 500
    // make 2350, five at 300 make 1500, together 3850 of 5000.
    game.Edit(device, [](Call& call) {
        call.player.freeGems = 5000;
        call.player.paidGems = 0;
    });
    // The first card gacha lists 450 for its first three ten-draws and 500 from the fourth on; the avatar one no list.
    const struct
    {
        const char* gachaCd;
        std::int64_t charges[5];
    } gachas[] = {{"gacha_1", {450, 450, 450, 500, 500}}, {"gacha_avatar", {300, 300, 300, 300, 300}}};
    const auto draw = [&](const char* gachaCd) {
        return StatusOf("gacha/exec", {{"gacha_cd", gachaCd}, {"draw_type", "ten"}, {"price_type", "point"}});
    };
    for (const auto& [gachaCd, charges] : gachas)
        for (int n = 0; n < 5; ++n)
        {
            // The list is asked afresh before each draw, since its price and its count are those
            // of the draw to come. With n = 3 it must say draw 4 at 500, and the draw right after
            // it must take exactly 500.
            const Json list = Do("gacha/list");
            const Row listed = Row(list).Find("gacha_list", "gacha_cd", gachaCd);
            EXPECT_EQ(listed.Int("draw_count"), n + 1) << gachaCd;
            EXPECT_EQ(listed["price"].Int("ten"), charges[n]) << gachaCd << " draw " << n + 1;
            const std::int64_t gems = Me().Gems();
            EXPECT_EQ(draw(gachaCd), "200") << gachaCd << " draw " << n + 1;
            EXPECT_EQ(Me().Gems(), gems - charges[n]) << gachaCd << " draw " << n + 1;
        }

    // The price that the list gives is the one asked: enough for a discounted draw is too little now.
    game.Edit(device, [](Call& call) { call.player.freeGems = 499; });
    EXPECT_EQ(draw("gacha_1"), "1412");
    EXPECT_EQ(Me().Gems(), 499);
}

TEST_F(SandboxGame, AGrownLineUpListsEachCopyUnderANewPresentThatGrantsWhatItsOriginalDoes)
{
    const std::size_t presents = game.Tables().Table("present").List("present_mst_list").size();
    // Grows the line-up to 294 entries in all, not by 294.
    ASSERT_TRUE(game.GrowLineup("gacha_1", 294));

    const Json list = Do("gacha/list");
    const std::vector<Row> lineup = Row(list).Find("gacha_list", "gacha_cd", "gacha_1").List("present_list");
    ASSERT_EQ(lineup.size(), 294u);
    std::set<std::string> codes;
    for (const Row entry : lineup)
    {
        const std::string code = entry.Text("present_cd");
        // A code listed twice would fail here: each copy needs one of its own.
        EXPECT_TRUE(codes.insert(code).second) << code;
        const Row present = game.Tables().Table("present").Find("present_mst_list", "present_cd", code);
        ASSERT_TRUE(present) << code;
        // A copy's code is that of its original, a '~' and something more. For an original there
        // is no '~', `find` gives `npos` and `substr` the whole code, so it is compared with
        // itself.
        const std::string original = code.substr(0, code.find('~'));
        EXPECT_EQ(present.Text("item_cd"),
                  game.Tables().Table("present").Find("present_mst_list", "present_cd", original).Text("item_cd"))
            << code;
    }
    // The line-up had 34 entries, so 260 copies were made, and the present table grew by just as
    // many.
    EXPECT_EQ(game.Tables().Table("present").List("present_mst_list").size(), presents + 294 - 34);

    // A line-up never shrinks, and a draw that is not there or lines up nothing grows nothing.
    ASSERT_TRUE(game.GrowLineup("gacha_1", 100));
    const Json again = Do("gacha/list");
    EXPECT_EQ(Row(again).Find("gacha_list", "gacha_cd", "gacha_1").List("present_list").size(), 294u);
    EXPECT_FALSE(game.GrowLineup("gacha_none", 100));
}

TEST_F(SandboxGame, ADrawAndTheBoxTellOfEachDuplicateCardOnceFromItsLevelBeforeToItsLevelAfter)
{
    // No cards, so that each one drawn is new at first, and gems for all draws: 40 at no more than
    // 500 each come to 20,000 at the most.
    game.Edit(device, [](Call& call) {
        call.player.freeGems = 100'000;
        call.player.cards.clear();
    });
    // Compares each merge that an answer tells of with the player before and after it, and gives
    // the largest number of levels that one card rose. `before` must be taken right before the
    // action, and nothing may change the cards between the answer and this check.
    const auto checkMerges = [&](const Json& answer, const Player& before) {
        int mostMerged = 0;
        std::set<std::string> told;
        for (const Row entry : Row(answer).List("synthesis_card_list"))
        {
            const std::string cardCd = entry.Text("card_cd");
            EXPECT_TRUE(told.insert(cardCd).second) << cardCd << " is told of twice";
            const auto owned = before.cards.find(cardCd);
            // A card not owned before counts from level 0, the level at which a first copy stands.
            EXPECT_EQ(entry.Int("before_count"), owned == before.cards.end() ? 0 : owned->second.level) << cardCd;
            EXPECT_EQ(entry.Int("after_count"), Me().cards.at(cardCd).level) << cardCd;
            mostMerged = std::max(mostMerged, static_cast<int>(entry.Int("after_count") - entry.Int("before_count")));
        }
        return mostMerged;
    };

    int mostMerged = 0;
    // Draws until one answer raises a card by two levels at once, since that is the case where a
    // telling for each copy would name the card twice. It gives up after 40 draws, and the
    // expectation after the loop then fails.
    for (int draw = 0; draw < 40 && mostMerged < 2; ++draw)
    {
        const Player before = Me();
        mostMerged = std::max(
            mostMerged,
            checkMerges(Do("gacha/exec", {{"gacha_cd", "gacha_1"}, {"draw_type", "ten"}, {"price_type", "point"}}),
                        before));
    }
    EXPECT_GE(mostMerged, 2) << "No ten-draw merged a card twice";

    game.Edit(device, [](Call& call) {
        // The card is removed and four copies are put in the box. Received together, the first is
        // the card itself at level 0 and the other three raise it to 3, so one entry must tell of
        // 0 to 3.
        call.player.cards.erase("card_4_4");
        for (int copy = 0; copy < 4; ++copy)
            SendPresent(call, "card_4_4");
    });
    JsonArray received;
    // Collects the ids of just those copies that still wait, for `receivedAt` is 0 until a present
    // is received.
    for (const Present& present : Me().presents)
        if (present.receivedAt == 0 && present.code == "card_4_4")
            received.push_back(JsonObject{{"user_present_id", present.id}});
    const Player before = Me();
    EXPECT_EQ(checkMerges(Do("present/receive", {{"present_list", received}, {"present_type", "card"}}), before), 3);
}

/// Relays of store purchases as the client makes them, each paid with a token of the pre-buy.
class SandboxStore : public SandboxGame
{
protected:
    // Takes out a new payment token for the product. Each call gives one to be relayed later, and
    // a product that can no longer be bought is refused here already.
    std::string Token(const char* billingProductCd)
    {
        return Row(Json(Do("shop/prebuypoint", {{"billing_product_cd", billingProductCd}}))).Text("payment_token");
    }

    // Builds the purchase as a store would hand it to the client: the product, the token as its
    // payload and the receipt. The text is written once and used twice, because the signature is
    // the hash of exactly the bytes sent as `purchase_data`; writing it anew for either could
    // break the match.
    Json Relay(const std::string& token, const char* inapp, const std::string& receipt)
    {
        const std::string purchase =
            WriteJson(JsonObject{{"productId", inapp}, {"developerPayload", token}, {"purchaseToken", receipt}});
        return Send("shop/buypoint", {{"paymet_token", token},
                                      {"purchase_data", purchase},
                                      {"signature", Crypto::Sha256Hex(purchase)},
                                      {"receipt", receipt},
                                      {"result", 0},
                                      {"is_recovery", 0}});
    }

    /// "result", or the status of a refusal.
    std::string Outcome(const Json& answer)
    {
        // A refused action has no response, so the header's status is given in its place. The
        // tests below meet "1" for a purchase granted, "2" for one granted before and "-1" for one
        // not accepted as genuine.
        const auto results = Row(answer).List("response");
        return results.empty() ? Row(answer)["header"].Text("status")
                               : std::to_string(results[0]["data"].Int("result"));
    }
};

TEST_F(SandboxStore, AOncePerPlayerProductIsGrantedOnceHoweverManyTokensWereTakenOutForIt)
{
    const std::int64_t gems = Me().paidGems;
    const struct
    {
        const char* billingProductCd;
        const char* inapp;
    } products[] = {{"gem_first", "com.harbourlight.gem.first"}, {"offer_150", "com.harbourlight.offer.nightwatch"}};
    for (const auto& [billingProductCd, inapp] : products)
    {
        // All three are taken out before any is used. Once the product is bought the pre-buy
        // refuses with 1406, so the limit has to be checked at the relay too, for tokens that are
        // already out.
        const std::string tokens[] = {Token(billingProductCd), Token(billingProductCd), Token(billingProductCd)};
        EXPECT_EQ(Outcome(Relay(tokens[0], inapp, tokens[0] + "-receipt")), "1") << billingProductCd;
        // Each of these has a receipt of its own, so the refusal comes from the product having
        // been bought and not from a receipt seen before.
        for (const std::string& token : {tokens[1], tokens[2]})
            EXPECT_EQ(Outcome(Relay(token, inapp, token + "-receipt")), "1403") << billingProductCd;
        EXPECT_EQ(StatusOf("shop/prebuypoint", {{"billing_product_cd", billingProductCd}}), "1406");
    }
    // What the two single grants give together; any second grant would raise it.
    EXPECT_EQ(Me().paidGems, gems + 300);
}

TEST_F(SandboxStore, AReceiptLongerThanAnyStoresTokenIsNotGenuineRatherThanKeptForGood)
{
    const char* small = "com.harbourlight.gem.60";
    const std::int64_t gems = Me().paidGems;
    // The bound is 4096 bytes: 4097 is turned down and pays nothing, while 4096 passes below. Each
    // relay uses a new token, so only the length differs.
    EXPECT_EQ(Outcome(Relay(Token("gem_60"), small, std::string(4097, 'r'))), "-1");
    EXPECT_EQ(Me().paidGems, gems);
    EXPECT_EQ(Outcome(Relay(Token("gem_60"), small, std::string(4096, 'r'))), "1");
}

TEST_F(SandboxStore, AReceiptIsGrantedOnceToThePlayerWhoPaidAndATokenPaysOnlyForItsProduct)
{
    const char* small = "com.harbourlight.gem.60";
    const std::string paid = Token("gem_60");
    EXPECT_EQ(Outcome(Relay(paid, small, "receipt-A")), "1");
    // The same relay again, as after a lost answer, is told apart from a new purchase and from a
    // false one. The gems are noted only after it, and must be the same at the end.
    EXPECT_EQ(Outcome(Relay(paid, small, "receipt-A")), "2");
    const std::int64_t gems = Me().paidGems;

    device = "DEVICE-B";
    const std::int64_t othersGems = Me().paidGems;
    // The second player has a valid token of his own but brings the first player's receipt.
    EXPECT_EQ(Outcome(Relay(Token("gem_60"), small, "receipt-A")), "-1");
    // Here the receipt is new, but the token was taken out for the small product and is used for a
    // larger one.
    EXPECT_EQ(Outcome(Relay(Token("gem_60"), "com.harbourlight.gem.980", "receipt-B")), "-1");
    EXPECT_EQ(Me().paidGems, othersGems);

    device = "DEVICE-A";
    // The other player's attempts must not have taken the receipt from the one who paid: it still
    // counts as granted to him.
    EXPECT_EQ(Outcome(Relay(paid, small, "receipt-A")), "2");
    EXPECT_EQ(Me().paidGems, gems);
}

TEST_F(SandboxGame, EveryItemWithAnEffectCanBeUsedAndEveryPresentGranted)
{
    // Limited to items with an effect of which the veteran holds some, since others could not be
    // used. `Do` names the action and answer of each that fails and goes on to the next.
    for (const Row item : game.Tables().Table("item").List("item_mst_list"))
        if (item.Int("item_effect") != 0 && item.Int("veteran_count") > 0)
            Do("item/use", {{"item_cd", item.Text("item_cd")}, {"item_count", 1}});
    // Grants each present of the table in one edit. Nothing is compared: a present that cannot be
    // granted fails the test by its exception.
    game.Edit(device, [](Call& call) {
        for (const Row present : call.masters.Table("present").List("present_mst_list"))
            Grant(call, present.Text("present_cd"));
    });
}

TEST_F(SandboxGame, TheLikesThatTheRoomTellsOfAreCountedOnTheProfileAndTheLikeList)
{
    // Asks both places that show the total, so each comparison checks them against each other as
    // well.
    const auto likes = [&] {
        return std::pair{Do("user/status")["total_received_like_count"].to_number<int>(),
                         Do("friend/like/list")["total_received_like_count"].to_number<int>()};
    };
    EXPECT_EQ(likes(), std::pair(3, 3));
    // Three likes pay 10 gold each. Receiving them pays the gold but does not lower the totals,
    // which count the likes ever received.
    EXPECT_EQ(Do("friend/like/receive")["message"].as_string(), "有 3 人按了讚，獲得 30 金幣。");
    EXPECT_EQ(likes(), std::pair(3, 3));
}

TEST_F(SandboxGame, TheRookieEventsBannerEndsWhenThePlayersOwnTimeInItDoesWhicheverIsAskedFirst)
{
    // Searches every category of the event banners. If there is no such banner it gives 0, which
    // cannot equal a real end and so fails the comparison.
    const auto bannerLimit = [&] {
        const Json banners = Do("banner/list");
        for (const Row category : Row(banners).List("event_top"))
            if (const Row banner = category.Find("banner_list", "banner_cd", "rookie_event"))
                return banner.Int("limit");
        return Time{0};
    };
    const auto statusEnd = [&] {
        return Do("rookie/user/status", {{"event_cd", "event_5"}})["ended_at"].to_number<Time>();
    };
    // Made at Noon, the moment from which this player's 14 days are counted.
    game.MakePlayer(device, Preset::New);
    const Time before = bannerLimit();
    EXPECT_EQ(before, statusEnd());
    // Entering later leaves the end where it was, so that a banner read before the entry still tells it.
    game.AdvanceClock(Day + 3600);
    Do("rookie/user/entry", {{"event_cd", "event_5"}});
    EXPECT_EQ(bannerLimit(), before);
    EXPECT_EQ(statusEnd(), before);
    // The entry came 25 hours after the player was made. Counted from the entry, the end would lie
    // that much later.
    EXPECT_EQ(before, Noon + 14 * Day);
}

TEST_F(SandboxGame, EventBonusesArriveOnceWhileTheEventIsOpen)
{
    const JsonObject event{{"event_cd", "event_1"}};
    // Three point items, enough to reach two bonuses of the event at once.
    Do("item/use", {{"item_cd", "nml_event_minigame_p_001_001"}, {"item_count", 3}});
    EXPECT_EQ(Do("event/bonus/receive", event)["bonus_list"].as_array().size(), 2u);
    EXPECT_TRUE(Do("event/bonus/receive", event)["bonus_list"].as_array().empty());
    // The card lies in the box a single time, so the second request, which listed nothing, added
    // nothing either.
    EXPECT_EQ(std::ranges::count(Me().presents, "card_7_4", &Present::code), 1);
    // The same event code is known to four kinds of event, each with a status action of its own.
    for (const char* kind : {"event", "archive", "collect", "party"})
        Do(fmt::format("{}/user/status", kind), event);
    Do("rookie/user/status", {{"event_cd", "event_5"}});
    game.AdvanceClock(30 * Day);
    // The status still answers, so that the client can tell which end has passed; the event's pages are closed.
    EXPECT_EQ(StatusOf("event/user/status", event), "200");
    EXPECT_EQ(StatusOf("event/bonus/receive", event), "3001");
    EXPECT_EQ(StatusOf("event/story/list", event), "3001");
    EXPECT_EQ(StatusOf("collect/user/status", event), "200");
    EXPECT_EQ(StatusOf("collect/bonus/earlylist", event), "3101");
}

// Every popup that tells of an event's bonus says that its presents wait in the box: what the player holds changes
// only once they are received there, so that no screen shows coins or cards that the box still offers.
TEST_F(SandboxGame, AnEventsBonusesWaitInTheBoxAsTheirPopupsSay)
{
    struct Earning
    {
        const char* name;
        // The collect event needs a new player, whose entry brings the items that are then used;
        // the other two cases start from what a veteran holds.
        Preset preset;
        std::function<std::size_t()> earn; ///< Gives the number of bonuses paid.
    };
    const Earning earnings[] = {
        {"a story event's points", Preset::Veteran,
         [&] {
             Do("item/use", {{"item_cd", "nml_event_minigame_p_001_001"}, {"item_count", 3}});
             return Do("event/bonus/receive", {{"event_cd", "event_1"}})["bonus_list"].as_array().size();
         }},
        {"a collect event's items", Preset::New,
         [&] {
             const JsonObject event{{"event_cd", "event_2"}};
             Do("collect/user/entry", event);
             const Json used = Do("collect/item/use", {{"event_cd", "event_2"}, {"item_count", 20}});
             const Row modal = Row(used)["collect_modal"];
             return modal.List("collection_bonus_list").size() + modal.List("bonus_list").size();
         }},
        {"a party's level", Preset::Veteran,
         [&] {
             Do("item/use", {{"item_cd", "nml_party_point_001_001"}, {"item_count", 1}});
             const JsonObject bonuses =
                 Do("party/bonus/receive", {{"event_cd", "event_1"}, {"action_type", "item_use"}});
             return bonuses.at("party_bonus_cds").as_array().size();
         }},
    };
    for (const Earning& earning : earnings)
    {
        SCOPED_TRACE(earning.name);
        game.MakePlayer(device, earning.preset);
        const Player before = Me();
        // At least one bonus must be paid, or the comparisons below would hold without testing
        // anything.
        ASSERT_GT(earning.earn(), 0u);
        const Player after = Me();
        EXPECT_EQ(after.gold, before.gold);
        EXPECT_EQ(after.freeGems, before.freeGems);
        EXPECT_EQ(after.cards.size(), before.cards.size());
        EXPECT_EQ(after.avatars.size(), before.avatars.size());
        // The one thing that grows is the box. Gold, gems, cards and avatars stay as they were
        // until the presents are received.
        EXPECT_GT(after.presents.size(), before.presents.size());
    }
    // The party's gifts for joining and for the day's visit are handed over by the dialog that shows them.
    game.MakePlayer(device, Preset::New);
    const std::size_t waiting = Me().presents.size();
    // Here nothing is added to the box, yet the party's point item is already held: these gifts go
    // straight to the player.
    ASSERT_FALSE(Do("party/user/mypage", {{"event_cd", "event_1"}})["party_bonus_cds"].as_array().empty());
    EXPECT_EQ(Me().presents.size(), waiting);
    EXPECT_GT(Peek(Me().items, "nml_party_point_001_001"), 0);
}

TEST_F(SandboxGame, AScheduledFeverRunsWhileTheClockIsWithinItsWindowAndMultipliesWhatAPlayEarns)
{
    // Gives the fields of the fever from wherever the status has them: in a `fever_info` of their
    // own if there is one, otherwise among the status's other fields.
    const auto fever = [this](const char* action, const char* eventCd) {
        const Json status = Do(action, {{"event_cd", eventCd}});
        const Row row(status);
        return row["fever_info"] ? row["fever_info"].Object() : row.Object();
    };
    // The collect event's story fever runs today; it doubles the story's items, not the game's.
    const JsonObject story = fever("collect/user/status", "event_2");
    EXPECT_EQ(story.at("fever_cd"), "fever_story");
    EXPECT_EQ(story.at("story_active_flg"), 1);
    EXPECT_EQ(story.at("minigame_active_flg"), 0);

    // The same play is sent on both days, so that the fever is the only thing that can change its
    // points.
    const JsonObject play{{"event_cd", "event_1"}, {"deck_no", 1}, {"summary_flg", 0}};
    const Json plain = Do("party/minigame/exec", play);
    EXPECT_EQ(Row(plain)["fever_info"].Int("is_active_fever_flg"), 0);
    // -1 stands for no fever; while one runs, the field holds the multiplier.
    EXPECT_EQ(Row(plain)["fever_info"].Int("coefficient_party_point"), -1);
    // Tomorrow the party's evening fever runs, and the collect event's is over.
    game.AdvanceClock(Day);
    // A day later the two events have changed places: the party has a fever and the collect event
    // reports an empty code.
    EXPECT_EQ(fever("party/user/status", "event_1").at("fever_cd"), "fever_evening");
    EXPECT_EQ(fever("collect/user/status", "event_2").at("fever_cd"), "");
    const Json doubled = Do("party/minigame/exec", play);
    EXPECT_EQ(Row(doubled)["fever_info"].Int("is_active_fever_flg"), 1);
    EXPECT_EQ(Row(doubled)["fever_info"].Int("coefficient_party_point"), 2);
    // Compared with the plain play rather than with a fixed number, so the test holds whatever the
    // deck earns.
    EXPECT_EQ(Row(doubled).Int("add_party_point"), 2 * Row(plain).Int("add_party_point"));
}

TEST_F(SandboxGame, AnEventStoryWaitsForItsMissionsAndBranchesIntoItsEndings)
{
    const JsonObject event{{"event_cd", "event_1"}};
    // Asks the server which ticket comes next and reads that one, so the same helper follows the
    // story through its chapters and endings. The ticket must be reported as readable before it is
    // completed. It cannot be used while a mission holds the story up.
    const auto read = [&] {
        const std::string ticket(Do("event/story/nextticket", event).at("ticket_cd").as_string());
        EXPECT_EQ(Do("event/story/valid", {{"event_cd", "event_1"}, {"ticket_cd", ticket}})["readable_flg"], 1);
        return Do("event/story/completeticket", {{"event_cd", "event_1"}, {"ticket_cd", ticket}});
    };
    for (int ticket = 0; ticket < 7; ++ticket)
        read();
    // The eighth ticket ends the chapter, and its answer names the group of missions at which the
    // story now waits.
    JsonObject completed = read();
    EXPECT_EQ(completed["chapter_order_no"], 2);
    EXPECT_EQ(completed["mission_group_cd"], "119");
    EXPECT_EQ(Do("event/user/status", event)["user_status"], 2);
    const JsonObject mission{{"event_cd", "event_1"}, {"mission_cd", "pm_event_1_7"}};
    // The mission is refused until the player has enough event points. The edit sets them to 150
    // under the event's key, and the same request then passes.
    EXPECT_EQ(StatusOf("event/story/completemission", mission), "0101");
    game.Edit(device, [](Call& call) { call.player.events["event/event_1"].points = 150; });
    Do("event/story/completemission", mission);
    EXPECT_EQ(Do("event/user/status", event)["first_mission_clear_flg"], 1);

    for (int ticket = 0; ticket < 2; ++ticket)
        read();
    // After two more tickets the story has no next one but a choice of endings, with what ending b
    // asks for.
    const JsonObject next = Do("event/story/nextticket", event);
    EXPECT_EQ(next.at("mission_group_cd"), "117");
    EXPECT_EQ(next.at("required_b_parameter"), 200);
    const auto choose = [&](const char* route) {
        return StatusOf("event/story/completemission",
                        {{"event_cd", "event_1"}, {"mission_cd", "rm_event_1_7"}, {"route_type", route}});
    };
    // 300 points are more than the 200 that b requires, so its refusal below can only come from
    // the order of the endings.
    game.Edit(device, [](Call& call) { call.player.events["event/event_1"].points = 300; });
    EXPECT_EQ(choose("b"), "0101"); // The special ending waits for the sweet one.
    EXPECT_EQ(choose("c"), "0101");
    EXPECT_EQ(choose("a"), "200");
    EXPECT_EQ(Do("event/user/status", event)["route_type"], "a");
    // The ending has five tickets: four report no end, and the fifth reports it with the clear
    // bonus.
    for (int ticket = 0; ticket < 4; ++ticket)
        EXPECT_EQ(read()["route_end"], 0);
    completed = read();
    EXPECT_EQ(completed["route_end"], 1);
    EXPECT_EQ(completed["first_chara_clear_flg"], 1);
    EXPECT_EQ(completed["route_clear_bonus"], Json(JsonArray{"sweet_end_1"}));
    EXPECT_EQ(Do("event/user/status", event)["user_status"], 4);
    EXPECT_EQ(Do("event/epilogue/get", event)["chara_list"].as_array()[0].at("purchase_status"), 1);

    // Choosing the partner again takes the story up at its branch, for the other endings.
    Do("event/chara/change", {{"event_cd", "event_1"}, {"event_route_cd", "route_1"}});
    // The story resumes at its branch and not at its first ticket. Ending b, refused before, can
    // now be chosen, because a has been read.
    EXPECT_EQ(Do("event/story/nextticket", event).at("mission_group_cd"), "117");
    EXPECT_EQ(choose("b"), "200");
    // The partner whose first ending was read still counts as cleared while the second is under
    // way.
    EXPECT_EQ(Do("event/story/list", event)["clear_chara_list"].as_array().size(), 1u);
}

TEST_F(SandboxGame, AdvertsRunOutForTheDay)
{
    // The day allows three. After them the server offers no advert, and one reported all the same
    // is refused.
    for (int i = 0; i < 3; ++i)
        Do("adnetwork/save", {{"adnetwork_cd", "advert_minigame"}});
    EXPECT_EQ(Me().stamina.value, 150);
    EXPECT_EQ(Do("adnetwork/get", {{"type", "minigame"}})["adnetwork_cd"], "");
    EXPECT_EQ(StatusOf("adnetwork/save", {{"adnetwork_cd", "advert_minigame"}}), "3203");
}

TEST_F(SandboxGame, ASubscriberGetsOneBonusADayOfLoginToBeShownAtHome)
{
    // The flag is -1 without a subscription, 1 while the day's bonus waits to be shown and 0 once
    // it has been.
    const auto dailyFlag = [&] { return Row(Do("user/status"))["subscription"].Int("daily_enable_show_flg"); };
    Do("totallogin/bonus");
    EXPECT_EQ(dailyFlag(), -1);
    // Starts a subscription with seven bonuses already counted, so that the next one is told apart
    // from the first.
    game.Edit(device, [](Call& call) {
        call.player.counts["subscription/active"] = 1;
        call.player.counts["subscription/bonus_count"] = 7;
    });
    Do("totallogin/bonus");
    // The second login of the day adds nothing: the count goes from 7 to 8, not to 9.
    Do("totallogin/bonus");
    EXPECT_EQ(Peek(Me().counts, "subscription/bonus_count"), 8);
    EXPECT_EQ(dailyFlag(), 1);
    // Asking for the subscription's status counts as showing the bonus, which lowers the flag.
    Do("subscription/status");
    EXPECT_EQ(dailyFlag(), 0);

    game.AdvanceClock(Day);
    Do("totallogin/bonus");
    EXPECT_EQ(Peek(Me().counts, "subscription/bonus_count"), 9);
    EXPECT_EQ(dailyFlag(), 1);
}

TEST_F(SandboxGame, CommuRewardsAndLimitBreaksNeedTheirLevel)
{
    // Claims a single bonus by its code. The tests on it compare only with "200", so they do not
    // fix which refusal comes.
    const auto receive = [&](const char* code) {
        return StatusOf("commu/bonus/receive",
                        {{"bonus_list", JsonArray(1, JsonObject{{"commu_chara_bonus_cd", code}})}});
    };
    EXPECT_EQ(receive("commu_1_4"), "200");
    EXPECT_NE(receive("commu_1_4"), "200");
    // The claims differ in level alone: the fourth is reached and can be claimed once, the sixth
    // is not reached yet.
    EXPECT_NE(receive("commu_1_6"), "200");
    EXPECT_NE(StatusOf("commu/chara/limitbreak", {{"chara_cd", "1"}}), "200");
    // The third partner stands at a limit and the first does not. Breaking it opens a story, and
    // the next limit is again out of reach.
    EXPECT_EQ(Do("commu/chara/limitbreak", {{"chara_cd", "3"}})["story_ticket_cd"], "3_commu_1");
    EXPECT_NE(StatusOf("commu/chara/limitbreak", {{"chara_cd", "3"}}), "200");
}

TEST_F(SandboxGame, ATakeOverMovesTheAccountAndItsSignIn)
{
    const Json id = Do("takeover/reserve")["take_over_id"];
    EXPECT_EQ(
        Do("takeover/save", {{"take_over_id", id}, {"password", "tide1234"}, {"password_confirm", "tide1234"}})["flg"],
        1);
    // Binds a sign-in to the account before it moves, to see below that the sign-in moves with it.
    Do("oauth/google/login", {{"googleid", "g1"}});
    const std::int64_t account = Me().id;

    device = "DEVICE-B";
    // A wrong or empty password is no refusal of the batch: the action succeeds with `flg` 0,
    // which is why `Do` can be used.
    EXPECT_EQ(Do("takeover/confirm", {{"take_over_id", id}, {"password", "wrong"}})["flg"], 0);
    EXPECT_EQ(Do("takeover/exec", {{"take_over_id", id}, {"password", ""}})["flg"], 0);
    Do("takeover/exec", {{"take_over_id", id}, {"password", "tide1234"}});
    EXPECT_EQ(Me().id, account);

    device = "DEVICE-A";
    // The old device no longer reaches the account and is given another player.
    EXPECT_NE(Me().id, account);
    // Signing in from the old device names the device on which the account now lives.
    EXPECT_EQ(Do("oauth/google/login", {{"googleid", "g1"}})["uuid"], "DEVICE-B");
}

TEST_F(SandboxGame, TextsThatAPlayerGivesAreRefusedBeyondTheClientsOwnLimits)
{
    // Repeats a whole string, since the constructor of `std::string` repeats one byte only and
    // most characters here take several.
    const auto repeated = [](std::string_view text, int times) {
        std::string result;
        for (int time = 0; time < times; ++time)
            result += text;
        return result;
    };
    const JsonObject toNeighbour{{"friend_search_code", "H0000101"}};
    // A combining mark: it adds two bytes but no character of its own to what the reader sees.
    const std::string accent = "\u0301";
    // Followed first, so that messages may be sent to this neighbour. The status does not matter
    // here.
    StatusOf("friend/follow", {{"friend_list", JsonArray{toNeighbour}}});
    // The cases run in order on one player. 0201 answers a text with nothing to see in it, 0202
    // one too long, 0203 one with characters not allowed and 0101 a malformed birthday. Texts with
    // a zero byte state their length, as a literal would end there: three bytes, the zero and
    // three more make 7. In a message, 30 marks on a letter still pass and 31 do not, though both
    // are 50 characters as the client counts them.
    const struct
    {
        const char* action;
        const char* key;
        std::string text;
        const char* status;
        JsonObject also = {};
    } cases[] = {
        {"user/saveintroduction", "introduction", repeated("海", 40), "200"},
        {"user/saveintroduction", "introduction", "早安\u00A0港口\n晚安", "200"},
        {"user/saveintroduction", "introduction", "\u00A0 ", "0201"},
        {"user/saveintroduction", "introduction", repeated("海", 41), "0202"},
        {"user/saveintroduction", "introduction", std::string(81, 'a'), "0202"},
        {"user/saveintroduction", "introduction", "a" + std::string(200, '\n'), "0202"},
        {"user/saveintroduction", "introduction", std::string(5'000'000, 'a'), "0202"},
        {"user/savebirthday", "birthday", "0229", "200"},
        {"user/savebirthday", "birthday", "1231", "200"},
        {"user/savebirthday", "birthday", "0230", "0101"},
        {"user/savebirthday", "birthday", "1301", "0101"},
        {"user/savebirthday", "birthday", "0700", "0101"},
        {"user/savebirthday", "birthday", "715", "0101"},
        {"user/savebirthday", "birthday", "07/5", "0101"},
        {"user/savebirthday", "birthday", std::string(5'000, '1'), "0101"},
        {"user/savename", "name", "阿海", "200"},
        {"user/savename", "name", "\u3000 ", "0201"},
        {"user/savename", "name", "阿海\U0001F30A", "0203"},
        // Nothing that is not shown as it stands, nor what turns the direction of the text after it.
        {"user/savename", "name", std::string("阿\0海", 7), "0203"},
        {"user/savename", "name", "阿\t海", "0203"},
        {"user/savename", "name", "阿\n海", "0203"},
        {"user/savename", "name", "阿\u0085海", "0203"},
        {"user/savename", "name", "\u202E海阿", "0203"},
        {"user/savename", "name", "\u202D海阿", "0203"},
        {"user/savename", "name", "阿\u2067海", "0203"},
        {"user/saveintroduction", "introduction", std::string("早安\0港口", 13), "0203"},
        {"user/saveintroduction", "introduction", "早安\x1B[2J", "0203"},
        {"user/saveintroduction", "introduction", "早安\r\n港口", "0203"},
        {"user/saveintroduction", "introduction", "早安\u202E口港", "0203"},
        {"user/saveintroduction", "introduction", "早安\u202A港口\u202C", "0203"},
        {"deck/savename", "name", "\u202E組牌", "0203", {{"deck_no", 1}}},
        {"avatar/favorite/savename", "name", "海邊\u0007", "0203", {{"favorite_no", 1}}},
        // However many marks the client folds into one character, the bytes are bounded.
        {"user/savename", "name", "阿" + repeated(accent, 100'000), "0202"},
        {"deck/savename", "name", repeated("海", 10), "200", {{"deck_no", 1}}},
        {"deck/savename", "name", repeated("海", 11), "0202", {{"deck_no", 1}}},
        {"deck/savename", "name", "海" + repeated(accent, 1'000'000), "0202", {{"deck_no", 1}}},
        {"avatar/favorite/savename", "name", repeated("海", 10), "200", {{"favorite_no", 1}}},
        {"avatar/favorite/savename", "name", repeated("海", 11), "0202", {{"favorite_no", 1}}},
        {"avatar/favorite/savename", "name", std::string(1'000'000, 'a'), "0202", {{"favorite_no", 1}}},
        {"friendmessage/send", "message", repeated("海", 50), "200", toNeighbour},
        {"friendmessage/send", "message", "早安\u00A0港口\n晚安", "200", toNeighbour},
        // Marks as people write them count with their letter, as the client counts them.
        {"friendmessage/send", "message", repeated("e\u0301\u0302", 50), "200", toNeighbour},
        {"friendmessage/send", "message", "a" + repeated(accent, 30) + std::string(49, 'b'), "200", toNeighbour},
        {"friendmessage/send", "message", "", "0201", toNeighbour},
        {"friendmessage/send", "message", repeated("海", 51), "0202", toNeighbour},
        {"friendmessage/send", "message", "a" + repeated(accent, 31) + std::string(49, 'b'), "0202", toNeighbour},
        {"friendmessage/send", "message", "a" + repeated(accent, 950'000) + std::string(49, 'b'), "0202", toNeighbour},
        {"friendmessage/send", "message", std::string("早安\0港口", 13), "0203", toNeighbour},
        {"friendmessage/send", "message", "早安\x1B[2J", "0203", toNeighbour},
        {"friendmessage/send", "message", "早安\r\n港口", "0203", toNeighbour},
        {"friendmessage/send", "message", "早安\u202E口港", "0203", toNeighbour},
        {"friendmessage/send", "message", "早安\u2066港口\u2069", "0203", toNeighbour},
    };
    for (const auto& [action, key, text, status, also] : cases)
    {
        // Starts from the fields that the action needs besides the text, such as the deck's number
        // or the receiver.
        JsonObject data = also;
        data[key] = text;
        // Only the first 20 bytes are printed, as some of the texts are megabytes long.
        EXPECT_EQ(StatusOf(action, data), status) << action << " " << text.substr(0, 20);
    }
    // From here on the stored texts must be those of the last accepted case of each kind, so no
    // refused one has got through or cut a text short.
    EXPECT_EQ(Me().nickname, "阿海");
    // Compared whole, so that a failure does not print megabytes.
    EXPECT_TRUE(Me().birthday == "1231");
    EXPECT_TRUE(Me().introduction == "早安\u00A0港口\n晚安");
    EXPECT_TRUE(Me().decks.front().name == repeated("海", 10));
    std::vector<std::string> sent;
    // Newest first. Four messages were accepted, and the fifth is one from before them, whatever
    // its text. The longest of the four takes 250 bytes, so cutting at 400 changes none of them
    // but keeps a failure readable.
    for (const Message& message : Me().social.messages | std::views::reverse | std::views::take(5))
        sent.push_back(message.text.substr(0, 400));
    EXPECT_THAT(sent,
                testing::ElementsAre("a" + repeated(accent, 30) + std::string(49, 'b'), repeated("e\u0301\u0302", 50),
                                     "早安\u00A0港口\n晚安", repeated("海", 50), testing::_));
}

// The deck editor shows the clothes' charm that opens each locked position: clothes of that charm open it, and
// clothes sold below it close it again, emptied.
TEST_F(SandboxGame, ClothesOfTheCharmThatALockedDeckPositionNamesOpenIt)
{
    const auto openPositions = [&] { return Do("user/status")["deck_card_max"].to_number<int>(); };
    // A deck whose first two cards stay the same and whose fourth position is empty, so that only
    // the third decides whether it can be saved. Positions count from 1.
    const auto deckWith = [](const char* third) {
        JsonArray cards{"card_1_5", "card_8_4", third, ""};
        JsonArray positions;
        for (std::size_t index = 0; index < cards.size(); ++index)
            positions.push_back(JsonObject{{"position", index + 1}, {"card_cd", cards[index]}});
        return JsonObject{{"deck_list", JsonArray{JsonObject{{"deck_no", 1}, {"card_list", positions}}}}};
    };
    const JsonObject decks = Do("deck/get");
    // The charm that each position asks for: the first two are open to everyone, the third opens
    // at 500 and the fourth at 1000.
    EXPECT_EQ(WriteJson(decks.at("card_num_open_limit_list")), "[0,0,500,1000]");
    EXPECT_EQ(openPositions(), 2) << "The veteran's clothes are of less charm than 500.";
    EXPECT_EQ(StatusOf("deck/fullsave", deckWith("card_2_5")), Status::BadParameter);

    std::int64_t charm = 0;
    // Adds clothes until the charm reaches 500, measuring before each one, so it adds no more than
    // are needed. Their ids start above 90,000, by which they are found and removed again below.
    game.Edit(device, [&](Call& call) {
        std::int64_t id = 90'000;
        for (const Row avatar : call.masters.Table("avatar").List("avatar_mst_list"))
            if (AvatarPoints(call) < 500)
                call.player.avatars.push_back({.id = ++id, .code = avatar.Text("avatar_item_cd")});
        charm = AvatarPoints(call);
    });
    // If the last piece carried the charm to 1000, the fourth position would open as well and
    // three would be the wrong count.
    ASSERT_LT(charm, 1000) << "One position at a time.";
    EXPECT_EQ(openPositions(), 3);
    Do("deck/fullsave", deckWith("card_2_5"));
    EXPECT_EQ(Row(Do("deck/get")).List("deck_list")[0].List("card_list")[2].Text("card_cd"), "card_2_5");

    // Removes just the added clothes, as if they were sold.
    game.Edit(device, [](Call& call) {
        std::erase_if(call.player.avatars, [](const Avatar& avatar) { return avatar.id > 90'000; });
    });
    EXPECT_EQ(openPositions(), 2);
    // The card that had been saved in the third position is gone from the deck, and not merely
    // hidden.
    EXPECT_EQ(Row(Do("deck/get")).List("deck_list")[0].List("card_list")[2].Text("card_cd"), "");
}

TEST_F(SandboxGame, WhatElseAPlayerGivesTheServerToKeepIsBoundedByWhatTheClientSends)
{
    // The two lengths are given apart, so that each bound can be passed while the other is kept.
    const auto signIn = [](std::size_t idBytes, std::size_t emailBytes) {
        return JsonObject{{"googleid", std::string(idBytes, 'g')}, {"email", std::string(emailBytes, 'm')}};
    };
    // A list with one card and empty places after it. `positions` must be at least 1, as the first
    // place is written to.
    const auto homeCards = [](int positions) {
        JsonArray cards(static_cast<std::size_t>(positions), "");
        cards[0] = "card_1_5";
        return JsonObject{{"card_list", cards}};
    };
    // Most pairs stand on either side of a bound: 1,048,576 bytes for the large picture, 262,144
    // for the small one, 255 for the sign-in's id, 254 for its address and five home cards. A
    // partner's code must be one that the tables have, or "0" for none.
    const struct
    {
        const char* action;
        JsonObject data;
        const char* status;
    } cases[] = {
        {"avatar/save", {{"thumbnail_image", std::string(1 << 20, 'A')}}, "200"},
        {"avatar/save", {{"thumbnail_image", std::string((1 << 20) + 1, 'A')}}, "9004"},
        {"avatar/save", {{"thumbnail_image_s", std::string(256 << 10, 'A')}}, "200"},
        {"avatar/save", {{"thumbnail_image_s", std::string((256 << 10) + 1, 'A')}}, "9004"},
        {"avatar/save", {{"chara_cd", "1"}}, "200"},
        {"avatar/save", {{"chara_cd", "0"}}, "200"},
        {"avatar/save", {{"chara_cd", "no_such_chara"}}, "0101"},
        {"avatar/save", {{"chara_cd", std::string(1'000'000, '1')}}, "0101"},
        {"oauth/google/login", signIn(256, 10), "9004"},
        {"oauth/google/login", signIn(10, 255), "9004"},
        {"oauth/google/login", signIn(255, 254), "200"},
        {"card/save", homeCards(6), "0101"},
        {"card/save", homeCards(5), "200"},
    };
    for (const auto& [action, data, status] : cases)
        EXPECT_EQ(StatusOf(action, data), status) << action << " " << WriteJson(data).substr(0, 80);
    // What is stored has the size of the accepted case each time, so a refused value neither
    // replaced it nor was cut to fit.
    const Player me = Me();
    EXPECT_EQ(me.avatarThumbnail.size(), 1 << 20);
    EXPECT_EQ(me.avatarThumbnailSmall.size(), 256 << 10);
    EXPECT_EQ(me.avatarCharaCd, "0");
    EXPECT_EQ(me.account.signInId.size(), 255);
    EXPECT_EQ(me.homeCards.size(), 5);
}

TEST_F(SandboxGame, AHistoryKeepsItsLatestHundredEntriesOfEachKind)
{
    Do("friend/follow", {{"friend_list", JsonArray{JsonObject{{"friend_search_code", "H0000101"}}}}});
    // Eight batches of 20 messages, numbered from 0 to 159.
    for (int batch = 0; batch < 8; ++batch)
    {
        std::vector<Action> messages;
        for (int message = 0; message < 20; ++message)
            messages.push_back(
                {"friendmessage/send",
                 {{"friend_search_code", "H0000101"}, {"message", std::to_string(batch * 20 + message)}}});
        EXPECT_EQ(Row(game.Answer(Api::User, device, messages))["header"].Text("status"), "200");
    }
    const Json messages = Do("friendmessage/list", {{"message_key", 1}});
    const auto listed = Row(messages).List("message_list");
    ASSERT_EQ(listed.size(), MostHistory);
    // Newest first: of 160 messages the latest hundred are those from 159 down to 60.
    EXPECT_EQ(listed.front().Text("message_text"), "159");
    EXPECT_EQ(listed.back().Text("message_text"), "60");

    // The key under which the player's state in this event is kept, built by the game's own
    // function so that the edit reaches the state that the action reads.
    const std::string eventKey =
        KeyOf(CollectEvent, game.Tables().Table("collect").Find("collect_mst_list", "event_cd", "event_2"));
    // Fills each history beyond the limit directly: 150 gains of one item, 120 exchanges and 120
    // received presents, the latter two a second apart. A record of another exchange and two
    // presents still waiting are added to see that these are not counted in.
    game.Edit(device, [&](Call& call) {
        for (int gain = 0; gain < 150; ++gain)
            RecordCollectGain(call, call.player.events[eventKey], "login", 1);
        for (int exchanged = 0; exchanged < 120; ++exchanged)
            call.player.exchanges.push_back({.exchangeCd = "exchange_1", .at = call.now - 1000 + exchanged});
        call.player.exchanges.push_back({.exchangeCd = "exchange_other"});
        call.player.items["nml_exchange_coupon_001_001"] = 1;
        for (int received = 0; received < 120; ++received)
        {
            SendPresent(call, "gems_50");
            call.player.presents.back().receivedAt = call.now - 1000 + received;
        }
        SendPresent(call, "gold_500");
        SendPresent(call, "gold_500");
    });
    const Json gains = Do("collect/item/history", {{"event_cd", "event_2"}});
    const auto gained = Row(gains).List("history");
    ASSERT_EQ(gained.size(), MostHistory);
    // Each kept gain is of one item, so the hundred of them span exactly 100 in the running total.
    // A gap or a wrong end would change the difference.
    EXPECT_EQ(gained.front().Int("total_count_after"), gained.back().Int("total_count_before") + 100);

    // The new exchange is the one that brings the list down to its limit: it takes one place, and
    // 99 of the 120 earlier ones stay. Numbers 0 to 20 go, so the oldest left is the one at 21
    // seconds.
    Do("exchange/exec", {{"exchange_item_cd", "exchange_gems"}, {"exchange_count", 1}});
    const Json exchanges = Do("exchange/history", {{"exchange_cd", "exchange_1"}});
    const auto exchanged = Row(exchanges).List("exchange_history_list");
    ASSERT_EQ(exchanged.size(), MostHistory);
    EXPECT_EQ(exchanged.front().Text("exchange_item_cd"), "exchange_gems");
    EXPECT_EQ(exchanged.back().Int("history_date"), Noon - 1000 + 21);
    // The limit holds for each exchange by itself, so the other's single record survives although
    // it has the oldest time.
    EXPECT_EQ(std::ranges::count(Me().exchanges, "exchange_other", &ExchangeRecord::exchangeCd), 1);

    const Json box = Do("present/list");
    const auto waiting = Row(box).List("present_list");
    const std::int64_t newest = waiting.back().Int("user_present_id");
    // Receiving one of the two waiting presents adds to the history and so makes it drop its
    // oldest entries.
    Do("present/receive",
       {{"present_list", JsonArray{JsonObject{{"user_present_id", newest}}}}, {"present_type", "item"}});
    const Json history = Do("present/history", {{"present_type", "item"}});
    const auto received = Row(history).List("present_history_list");
    EXPECT_EQ(received.size(), MostHistory);
    // Just the one received has left the box; presents that wait are never dropped for the limit.
    EXPECT_EQ(std::ranges::count(Me().presents, 0, &Present::receivedAt), std::ssize(waiting) - 1)
        << "What waits in the box stays.";
}

TEST_F(SandboxGame, ATimeOfTheTablesIsCountedFromTheDayTheServerStarts)
{
    const Row announcement = game.Tables().Table("announce").List("announcements").front();
    // The start lies within the day that ends at Noon, whatever hour Noon is, so the times in the
    // tables follow the clock and not a fixed date. The end keeps its distance of 14 days from it.
    const std::int64_t today = announcement.Int("started_at");
    EXPECT_LE(today, Noon);
    EXPECT_GT(today, Noon - Day);
    EXPECT_EQ(announcement.Int("ended_at"), today + 14 * Day);
}

TEST_F(SandboxGame, CountsForgetTheDaysGoneAndMarksAreKeptOnlyOfWhatTheCatalogueHas)
{
    // Counts the player's counters whose key begins with the stem, which tells how many days of
    // one counter are still kept.
    const auto keysStarting = [&](std::string_view stem) {
        return std::ranges::count_if(Me().counts, [&](const auto& count) { return count.first.starts_with(stem); });
    };
    game.Edit(device, [](Call& call) { call.player.items["nml_exchange_coupon_001_001"] = 10; });
    for (int day = 0; day < 3; ++day)
    {
        Do("adnetwork/save", {{"adnetwork_cd", "advert_minigame"}});
        Do("exchange/exec", {{"exchange_item_cd", "exchange_bread_daily"}, {"exchange_count", 1}});
        game.AdvanceClock(Day);
    }
    // Three days each wrote a key of their own, and only the last is left. The clock has moved one
    // day beyond it, so a day's key may stay until something new is counted.
    EXPECT_EQ(keysStarting("advert/"), 1);
    EXPECT_EQ(keysStarting("exchange/exchange_bread_daily/"), 1);

    // Emptied so that the mark expected at the end can only come from the action that sets it.
    game.Edit(device, [](Call& call) { call.player.firstUses.clear(); });
    const Player before = Me();
    // These codes are not in the catalogue. The actions still succeed, as `Do` requires, but
    // nothing may be kept, or a client could fill the player's record with names that it makes up.
    Do("news/read", {{"id", 987654}});
    Do("privatenews/read", {{"private_news_cd", "made_up"}});
    Do("chara/announce/save", {{"announce_cd", "made_up"}, {"announce_panel_cd", "made_up"}});
    Do("tutorial/savefirstuse", {{"key_name", "madeUpFlg"}});
    EXPECT_EQ(Me().counts, before.counts);
    EXPECT_EQ(Me().firstUses, before.firstUses);
    Do("tutorial/savefirstuse", {{"key_name", "likeListFlg"}});
    // A known key is kept, so the comparison above does not hold merely because nothing is ever
    // stored.
    EXPECT_TRUE(Has(Me().firstUses, "likeListFlg"));
}

TEST_F(SandboxGame, APlayersWaitingBatchesTakeTheGameInTurnWithAnotherPlayersRatherThanAllAheadOfIt)
{
    const std::string other = "DEVICE-B";
    // Both players are made before the first round, so that no round also pays for making one.
    Do("user/status");
    game.Answer(Api::User, other, {{"user/status", {}}});
    // An action that no handler has: its refusal is small, so that one player's next batch comes the moment that its
    // last has let go of the game.
    const auto send = [&](const std::string& identity) {
        return Row(game.Answer(Api::User, identity, {{"made/up", {}}}))["header"].Text("status");
    };

    // Each round, the first two batches to have the game are refused thus, which tells within the game whether the
    // other player's was among them, however late its thread runs once answered. A plain mutex lets the other's in
    // first now and then, but hardly ever in three rounds.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        // The next two calls of this action answer 0108, and any later one the ordinary refusal of
        // an unknown action. That is how a batch's place in the order shows in its own answer.
        game.Fail("made/up", "0108", 2);
        // Holds the game as the first player, until the batches below have all lined up.
        GameHolder holder(game, device);
        // While the game is held, one player's batches come on four connections, each sending its next as soon as
        // the last is answered, and then one of another player's. Each of the first player's that waits for that
        // player's lock, and each that comes the moment the last let go of the game, would otherwise take it ahead of
        // the other's.
        constexpr int Connections = 4, BatchesEach = 4;
        std::vector<std::thread> batches;
        for (int connection = 0; connection < Connections; ++connection)
            batches.emplace_back([&] {
                for (int batch = 0; batch < BatchesEach; ++batch)
                    send(device);
            });
        // The holder's own edit is not counted, so the number is that of the batches alone.
        // Waiting for it makes sure that the first player's are in line before the other's comes.
        EXPECT_TRUE(UntilUnderWay(game, Connections));
        std::string others;
        // Comes last of the five, and must still be among the first two to get the game once it is
        // free.
        std::thread another([&] { others = send(other); });
        EXPECT_TRUE(UntilUnderWay(game, Connections + 1));
        holder.Release();
        for (std::thread& thread : batches)
            thread.join();
        // Joined before `others` is read, since the thread writes it.
        another.join();
        EXPECT_EQ(others, "0108");
    }
}

TEST_F(SandboxGame, APlayerMayHaveOnlySoManyBatchesUnderWayAndTheNextIsRefusedAtOnceWithoutEffect)
{
    const std::string other = "DEVICE-B";
    const std::string name = Me().nickname;
    // Before the holder, which lets them go first should the test end early.
    std::vector<std::future<std::string>> waiting;
    // Held as another player, so that the batches of this one fill up. A future from `std::async`
    // waits in its destructor, so if the test ends early the game has to be released before the
    // futures go, which the order of the two declarations sees to.
    GameHolder holder(game, other);
    // Takes every place that one player may have. None can finish while the holder has the game.
    for (int batch = 0; batch < PlayerLocks::MostHolders; ++batch)
        waiting.push_back(std::async(std::launch::async, [&] { return StatusOf("user/status"); }));
    EXPECT_TRUE(UntilUnderWay(game, PlayerLocks::MostHolders));

    // Master batches count too, though they wait for no lock of the player.
    for (const Api api : {Api::User, Api::Master})
    {
        // Run on another thread with a time limit, because a batch that waited rather than being
        // refused would otherwise hang the whole test.
        auto refused = std::async(std::launch::async, [&] {
            return api == Api::User ? game.Answer(api, device, {{"user/savename", {{"name", "一"}}}})
                                    : game.Answer(api, device, {{"card/mst", {}}});
        });
        const bool isAnswered = refused.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
        // Released before the assertion leaves the test: the future's destructor waits for its
        // batch, which could not end while the game is held.
        if (!isAnswered)
            holder.Release();
        ASSERT_TRUE(isAnswered) << "The batch waited with the others";
        // The refusal is an exception and not an answer with a status; `get` throws it on this
        // thread.
        EXPECT_THROW(refused.get(), Crowded);
    }
    // Another player's batch is let in.
    auto others = std::async(std::launch::async, [&] { return game.Answer(Api::User, other, {{"user/status", {}}}); });
    // One more than a single player may have, which shows that the limit is each player's and not
    // the game's.
    EXPECT_TRUE(UntilUnderWay(game, PlayerLocks::MostHolders + 1));

    holder.Release();
    for (auto& batch : waiting)
        EXPECT_EQ(batch.get(), "200");
    EXPECT_EQ(Row(others.get())["header"].Text("status"), "200");
    // The refused batch would have changed the name.
    EXPECT_EQ(Me().nickname, name);
    // With the waiting batches done, their places are free again.
    EXPECT_EQ(StatusOf("user/status"), "200");
}

TEST_F(SandboxGame, OnlyAnIdentityOfTheClientsFormNamesADevice)
{
    const auto statusFor = [&](const std::string& identity) {
        const Json answer = game.Answer(Api::User, identity, {{"user/status", {}}});
        return Row(answer)["header"].Text("status");
    };
    // Two identities that are not valid UTF-8, one that is a single byte longer than the 36 of the
    // identity accepted below, and one of five million bytes. Failures print the size only, as the
    // bytes may not be printable.
    for (const std::string& identity :
         {std::string("\xC3\x28"), std::string("AB\xFF\xFE"), std::string(37, 'A'), std::string(5'000'000, 'A')})
        EXPECT_EQ(statusFor(identity), Status::NoIdentity) << identity.size();
    EXPECT_EQ(statusFor("0F8FAD5B-D9CB-469F-A165-70867728950E"), "200");
}

TEST_F(SandboxGame, TakeOverGuessesRunOutForAWhileAndABatchChecksOnePassword)
{
    const Json id = Do("takeover/reserve")["take_over_id"];
    Do("takeover/save", {{"take_over_id", id}, {"password", "tide1234"}, {"password_confirm", "tide1234"}});
    const JsonObject wrong{{"take_over_id", id}, {"password", "wrong"}},
        right{{"take_over_id", id}, {"password", "tide1234"}};
    // The guesses come from the device that wants the account, not from the one that gives it
    // away.
    device = "DEVICE-B";
    const auto batch = [&](std::vector<Action> actions) {
        return Row(game.Answer(Api::User, device, actions))["header"].Text("status");
    };
    // The right password in second place does not help: a batch with two checks is refused as a
    // whole, so guesses cannot be sent by the hundred in one request.
    EXPECT_EQ(batch({{"takeover/confirm", wrong}, {"takeover/confirm", right}}), Status::BadParameter);
    // Each of these is still answered as an ordinary wrong guess.
    for (int guess = 1; guess < 5; ++guess)
        EXPECT_EQ(Do("takeover/confirm", wrong)["message"], "繼承代碼或密碼不正確。");
    // A refused batch undoes its changes, but not the guess.
    EXPECT_EQ(batch({{"takeover/confirm", wrong}, {"no/such", {}}}), Status::UnknownAction);

    // By now the right password is turned away as well, with another message, so the answer does
    // not tell whether it was right.
    const JsonObject refused = Do("takeover/exec", right);
    EXPECT_EQ(refused.at("flg"), 0);
    EXPECT_EQ(refused.at("message"), "輸入錯誤的次數太多，請稍後再試。");
    // After fifteen minutes the same password is accepted.
    game.AdvanceClock(15 * 60);
    EXPECT_EQ(Do("takeover/confirm", right)["flg"], 1);
}

TEST_F(SandboxGame, PlayersOutliveTheServer)
{
    const TemporaryFolder folder;
    const Options options{.database = folder.Path() / "players.db"};
    // The game is a temporary, gone at the end of the statement. The second one on the next line
    // therefore knows the name only from the file.
    Game(options, "").Answer(Api::User, device, {{"user/savename", {{"name", "阿海"}}}});
    EXPECT_EQ(Game(options, "").PlayerOf(device).nickname, "阿海");
}

class SandboxStoreFile : public EngineTest
{
protected:
    /// The first column of each row.
    std::vector<std::string> Select(const char* sql)
    {
        // Opens a connection of its own for each statement and closes it again, so that the test
        // sees what is in the file and holds nothing open while a game uses it.
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        std::vector<std::string> rows;
        // The callback is a plain function pointer, so its lambda cannot capture; the list goes in
        // through the `void*` argument. A NULL column is taken as an empty string, and returning 0
        // asks for the next row.
        sqlite3_exec(
            database, sql,
            [](void* rows, int, char** columns, char**) {
                static_cast<std::vector<std::string>*>(rows)->emplace_back(columns[0] ? columns[0] : "");
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(database);
        return rows;
    }

    // Declared before `options`, whose initializer reads it: members are initialized in the order
    // of their declaration.
    std::filesystem::path file = folder.Path() / "players.db";
    Options options{.database = file};
};

TEST_F(SandboxStoreFile, AStateThatNoLongerReadsIsSetAsideAndLoggedRatherThanLost)
{
    Game(options, "").Answer(Api::User, "DEVICE-A", {{"user/savename", {{"name", "阿海"}}}});
    // Keeps only the beginning of the state, which breaks off in the middle of the record.
    Select("UPDATE players SET state = substr(state, 1, 40)");
    const std::vector<std::string> damaged = Select("SELECT state FROM players");
    ASSERT_EQ(damaged.size(), 1u);

    // Announced before the game opens the file, so that the error it logs is expected.
    ExpectError("no longer reads");
    Game game(options, "");
    // The device gets a new player, without the name that the damaged state held.
    EXPECT_EQ(game.PlayerOf("DEVICE-A").nickname, "");
    // The damaged state is kept apart just as it was, byte for byte, and the table of players
    // holds only the new one.
    EXPECT_EQ(Select("SELECT state FROM unreadable_players"), damaged);
    EXPECT_EQ(Select("SELECT count(*) FROM players"), std::vector<std::string>{"1"});
    // A second game on the same file finds the same player, so the replacement was saved and is
    // not made anew at each start.
    EXPECT_EQ(game.PlayerOf("DEVICE-A").id, Game(options, "").PlayerOf("DEVICE-A").id);
}

}
}

namespace Sandbox
{
namespace
{

// Adds nothing to the fixture; it gives the avatar tests a suite name of their own.
class SandboxAvatar : public SandboxGame
{
};

TEST_F(SandboxAvatar, ANewPlayerWearsTheInitialOutfitsAndASavedOutfitStaysWithItsPictures)
{
    game.MakePlayer(device, Preset::New);
    Do("user/gamestart");
    Do("avatar/list");
    // Granted but not put on, so there is one piece of which it is known that it is not worn.
    game.Edit(device, [](Call& call) { GrantAvatar(call, "avatar_hat"); });
    const Json list = Do("avatar/list");
    const auto owned = Row(list).List("have_avatar_list");
    // The hat, nine figures and nine heads of hair make the 19 that are owned but not worn.
    const auto worn = std::ranges::count_if(owned, [](const Row item) { return item.Int("equip_flg") == 1; });
    // All but the hat bought as a veteran, and the nine other partners' own figures and hair.
    EXPECT_EQ(worn, std::ssize(owned) - 19);
    const auto body =
        std::ranges::find_if(owned, [](const Row item) { return item.Text("avatar_item_cd") == "mav_body_01"; });
    ASSERT_NE(body, owned.end());
    EXPECT_EQ((*body)["coordinate"].Int("x"), 85);
    const Json status = Do("user/status");
    EXPECT_EQ(Row(status).Text("avatar_chara_cd"), "0");

    // Places one item only, the body, by its id and with a new position.
    const JsonObject placed{{"user_item_id", body->Int("user_item_id")},
                            {"coordinate", JsonObject{{"x", 10}, {"y", 20}, {"z", 50}, {"angle", -345}}}};
    // Saves the partner, the outfit and both pictures at once. `equip_avatars` is the whole outfit
    // and not a change to it.
    Do("avatar/save", {{"chara_cd", "3"},
                       {"change_avatar_type", "rav"},
                       {"equip_avatars", JsonArray{placed}},
                       {"thumbnail_image", "bGFyZ2U="},
                       {"thumbnail_image_s", "c21hbGw="}});
    const Player me = Me();
    // Everything that the saved list leaves out is taken off, so only the body is still worn.
    EXPECT_EQ(std::ranges::count_if(me.initialOutfits, &Avatar::equipped), 1);
    EXPECT_FALSE(me.avatars.front().equipped);
    EXPECT_EQ(me.avatarCharaCd, "3");
    // The pictures are sent as Base64, and the small one comes back decoded.
    EXPECT_EQ(game.AvatarThumbnail(me.SearchCode()), "small");
    // An id that the player does not own is refused.
    EXPECT_EQ(StatusOf("avatar/save", {{"equip_avatars", JsonArray{JsonObject{{"user_item_id", 999999}}}}}), "1002");
}

/// The avatar of a player saved while all partners shared one body, "pav_body_01", which the catalogue no longer
/// has, and had no bodies of their own: the partner moved and turned in the room, a coat and a table bought, and an
/// outfit saved with the first partner.
auto Fields(const Avatar& avatar)
{
    // Ties the fields for a comparison of all of them at once; a new field of `Avatar` has to be
    // added here to be compared. The tuple holds references, so the avatar must live until the
    // comparison is done, as a temporary does within one expectation.
    return std::tie(avatar.id, avatar.code, avatar.at, avatar.equipped, avatar.read, avatar.x, avatar.y, avatar.z,
                    avatar.angle, avatar.reversed, avatar.hidden);
}

// The ids are single across the player: 1 to 20 are the initial outfits, 21 and 22 what was
// bought, 23 the saved outfit, and `lastSerial` lies above them all. The saved outfit repeats
// items by their ids, with positions of its own: the shared body stands at -190 in the room but at
// -85 in the outfit. The expectations below rely on that difference.
constexpr std::string_view OneBodyForAllPartners = R"({"lastSerial": 30, "gold": 700, "avatarCharaCd": "3",
  "initialOutfits": [
    {"id": 1, "code": "mav_body_01", "equipped": true, "x": 85, "y": 600},
    {"id": 2, "code": "mav_hair_01", "equipped": true}, {"id": 3, "code": "mav_top_01", "equipped": true},
    {"id": 4, "code": "mav_bottom_01", "equipped": true}, {"id": 5, "code": "mav_shoes_01", "equipped": true},
    {"id": 6, "code": "pav_body_01", "equipped": true, "x": -190, "y": 640, "z": 150, "angle": 15, "reversed": true},
    {"id": 7, "code": "pav_top_01", "equipped": true}, {"id": 8, "code": "pav_bottom_01", "equipped": true},
    {"id": 9, "code": "pav_shoes_01", "equipped": true},
    {"id": 10, "code": "pav_hair_1"}, {"id": 11, "code": "pav_hair_2"},
    {"id": 12, "code": "pav_hair_3", "equipped": true}, {"id": 13, "code": "pav_hair_4"},
    {"id": 14, "code": "pav_hair_5"}, {"id": 15, "code": "pav_hair_6"}, {"id": 16, "code": "pav_hair_7"},
    {"id": 17, "code": "pav_hair_8"}, {"id": 18, "code": "pav_hair_9"}, {"id": 19, "code": "pav_hair_10"},
    {"id": 20, "code": "rav_bg_01", "equipped": true}],
  "avatars": [
    {"id": 21, "code": "pav_coat_01", "equipped": true},
    {"id": 22, "code": "rav_table_01", "equipped": true, "x": 200, "y": 560, "z": 100}],
  "outfits": [{"id": 23, "no": 1, "name": "海邊的午後", "charaCd": "1", "items": [
    {"id": 1, "code": "mav_body_01", "equipped": true, "x": 85, "y": 600},
    {"id": 2, "code": "mav_hair_01", "equipped": true}, {"id": 3, "code": "mav_top_01", "equipped": true},
    {"id": 4, "code": "mav_bottom_01", "equipped": true}, {"id": 5, "code": "mav_shoes_01", "equipped": true},
    {"id": 6, "code": "pav_body_01", "equipped": true, "x": -85, "y": 600, "z": 50},
    {"id": 7, "code": "pav_top_01", "equipped": true}, {"id": 8, "code": "pav_bottom_01", "equipped": true},
    {"id": 9, "code": "pav_shoes_01", "equipped": true}, {"id": 10, "code": "pav_hair_1", "equipped": true},
    {"id": 20, "code": "rav_bg_01", "equipped": true}, {"id": 21, "code": "pav_coat_01", "equipped": true}]}]})";

// Looks for an item first among the initial outfits and then among what was bought, and gives null
// if it is in neither. The pointer leads into the player, so it is good only while that object
// lives unchanged.
const Avatar* Owned(const Player& player, std::string_view code)
{
    for (const auto* list : {&player.initialOutfits, &player.avatars})
        if (const auto item = std::ranges::find(*list, code, &Avatar::code); item != list->end())
            return &*item;
    return nullptr;
}

TEST_F(SandboxAvatar, APlayerSavedBeforeEachPartnerHadHisOwnFigureWearsHisAndKeepsTheRest)
{
    const struct
    {
        const char* charaCd;
        const char* body;
    } cases[] = {{"3", "pav_body_3"}, {"0", "pav_body_2"}}; // before a partner is chosen, the stand-in's
    for (const auto& [charaCd, body] : cases)
    {
        SCOPED_TRACE(charaCd);
        const TemporaryFolder folder;
        const Options options{.database = folder.Path() / "players.db", .frozenAt = Noon};
        // Parsed anew for each case, because the partner and the id are then changed.
        Player old = *ParseRecord<Player>(OneBodyForAllPartners);
        old.avatarCharaCd = charaCd;
        {
            // Writes the old state as a server would have left it: the id comes from the store
            // before saving, and the device is linked so that the game finds this player by it.
            // The block closes the store before the game opens the same file.
            Store store(options.database);
            old.id = store.NewPlayerId();
            store.Save(old);
            store.Link(Store::DeviceKey(device), old);
        }
        Game updated(options, "");
        const Player me = updated.PlayerOf(device);

        EXPECT_EQ(Owned(me, "pav_body_01"), nullptr) << "gone from the catalogue";
        for (int chara = 1; chara <= 10; ++chara)
            EXPECT_EQ(std::ranges::count(me.initialOutfits, fmt::format("pav_body_{}", chara), &Avatar::code), 1);
        // Of 20 initial items the shared body goes and ten bodies come, which makes 29.
        EXPECT_EQ(me.initialOutfits.size(), old.initialOutfits.size() - 1 + 10);
        const Avatar* figure = Owned(me, body);
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(figure->equipped);
        // The values that the shared body had in the room, all five of them, passed on to the
        // partner's own body.
        EXPECT_EQ(std::tie(figure->x, figure->y, figure->z, figure->angle, figure->reversed),
                  std::tuple(-190, 640, 150, 15, true))
            << "where the partner stood";
        // All that was worn still is, where it was; of the new bodies only the partner's.
        for (const auto* list : {&old.initialOutfits, &old.avatars})
            for (const Avatar& was : *list)
                if (const Avatar* now = Owned(me, was.code); was.code != "pav_body_01")
                    EXPECT_EQ(Fields(now ? *now : Avatar()), Fields(was));
        // The shared body was worn and is gone, and one new body is worn in its place, so the
        // number stays the same. A second body put on would raise it.
        EXPECT_EQ(std::ranges::count_if(me.initialOutfits, &Avatar::equipped),
                  std::ranges::count_if(old.initialOutfits, &Avatar::equipped));
        EXPECT_EQ(me.gold, 700);

        ASSERT_EQ(me.outfits.size(), 1u);
        const Outfit& outfit = me.outfits.front();
        const Outfit& saved = old.outfits.front();
        EXPECT_EQ(std::tie(outfit.no, outfit.name, outfit.charaCd), std::tie(saved.no, saved.name, saved.charaCd));
        EXPECT_NE(outfit.id, saved.id) << "its picture is taken afresh";
        // In the saved outfit too the body is exchanged and not dropped, so the size does not
        // change.
        ASSERT_EQ(outfit.items.size(), saved.items.size());
        for (const Avatar& was : saved.items)
        {
            // Found by id, since the outfit's items are the owned ones: the coat is 21 in both.
            // Only the shared body may be missing.
            const auto kept = std::ranges::find(outfit.items, was.id, &Avatar::id);
            if (was.code == "pav_body_01")
                EXPECT_EQ(kept, outfit.items.end());
            else
                EXPECT_EQ(Fields(kept == outfit.items.end() ? Avatar() : *kept), Fields(was));
        }
        const auto his = std::ranges::find(outfit.items, "pav_body_1", &Avatar::code);
        ASSERT_NE(his, outfit.items.end()) << "the first partner's own body";
        // The new body must carry the id of the item in the player's list, or the outfit would
        // name something that the player does not own.
        EXPECT_EQ(his->id, Owned(me, "pav_body_1")->id) << "which the player has";
        // The place comes from the outfit as it was saved and not from the room, where the partner
        // stood at -190.
        EXPECT_EQ(std::tie(his->x, his->y, his->z), std::tuple(-85, 600, 50));

        // Reading the player again must change nothing. Both records are compared whole, so a body
        // added twice or an id given anew would show.
        EXPECT_EQ(WriteRecord(updated.PlayerOf(device)), WriteRecord(me)) << "once brought up to date, left alone";
    }
}

TEST(SandboxRow, ANumberInTextIsDigitsAloneWithAMinusForANegative)
{
    // No number means that the text is refused. The two largest values are the ends of the 64-bit
    // range, and one beyond the upper end is refused rather than wrapped or capped. Zeros in front
    // are allowed, while spaces, a plus, separators, full-width digits and a decimal point are
    // not.
    const struct
    {
        const char* text;
        std::optional<std::int64_t> number;
    } cases[] = {
        {"1", 1},
        {"-1", -1},
        {"007", 7},
        {"-0", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", {}},
        {"+1", {}},
        {" 1", {}},
        {"1 ", {}},
        {"\t1", {}},
        {"1\n", {}},
        {"--1", {}},
        {"-", {}},
        {"", {}},
        {"abc", {}},
        {"1,000", {}},
        {"1_000", {}},
        {"\uFF11", {}},
        {"1.0", {}},
    };
    for (const auto& [text, number] : cases)
    {
        const Json json = JsonObject{{"n", text}};
        if (number)
            EXPECT_EQ(Row(json).Int("n"), *number) << text;
        else
            EXPECT_THROW(Row(json).Int("n"), Refusal) << text;
    }
    // Absent and empty differ: a missing field gives 0, while an empty text was refused above.
    EXPECT_EQ(Row(Json(JsonObject{})).Int("n"), 0) << "what is absent reads as 0";
}

TEST_F(SandboxAvatar, AnOutfitSlotBeyondWhatTheClientCanNameIsRefusedRatherThanWrappedRound)
{
    // 4294967297, which cut down to 32 bits would be 1 and so name the first slot.
    const std::int64_t wrapsToOne = (std::int64_t(1) << 32) + 1;
    // Each value is one that a careless conversion could turn into a slot: too large as a number
    // or as text, with a fraction, or text that only begins with a digit. Renaming and deleting
    // read the slot as well, the latter from a list, so they are tried with the number that wraps.
    const struct
    {
        const char* action;
        JsonObject data;
    } cases[] = {
        {"avatar/favorite/save", {{"favorite_no", wrapsToOne}}},
        {"avatar/favorite/save", {{"favorite_no", std::to_string(wrapsToOne)}}},
        {"avatar/favorite/save", {{"favorite_no", std::numeric_limits<std::uint64_t>::max()}}},
        {"avatar/favorite/save", {{"favorite_no", "99999999999999999999"}}},
        {"avatar/favorite/save", {{"favorite_no", 1.5}}},
        {"avatar/favorite/save", {{"favorite_no", 18446744073709551616.0}}},
        {"avatar/favorite/save", {{"favorite_no", -1e300}}},
        {"avatar/favorite/save", {{"favorite_no", "1.5"}}},
        {"avatar/favorite/save", {{"favorite_no", "2.0"}}},
        {"avatar/favorite/save", {{"favorite_no", "0x10"}}},
        {"avatar/favorite/save", {{"favorite_no", "1e3"}}},
        {"avatar/favorite/save", {{"favorite_no", "-.5"}}},
        {"avatar/favorite/save", {{"favorite_no", "3 號"}}},
        {"avatar/favorite/save", {{"favorite_no", "+1"}}},
        {"avatar/favorite/save", {{"favorite_no", " 1"}}},
        {"avatar/favorite/save", {{"favorite_no", "1 "}}},
        {"avatar/favorite/savename", {{"favorite_no", wrapsToOne}, {"name", "海邊"}}},
        {"avatar/favorite/delete", {{"favorite_no_list", JsonArray{JsonObject{{"favorite_no", wrapsToOne}}}}}},
    };
    // The whole record is kept, so that a refused action that still wrote some part of the player
    // shows below.
    const Json before = WriteRecord(Me());
    for (const auto& [action, data] : cases)
        EXPECT_EQ(StatusOf(action, data), Status::BadParameter) << action << " " << WriteJson(data);
    EXPECT_EQ(WriteRecord(Me()), before);
    // A slot may come as text in digits or as a number without a fraction: 2.0 passes as a number,
    // although "2.0" as text is refused above.
    EXPECT_EQ(StatusOf("avatar/favorite/save", {{"favorite_no", "1"}}), "200");
    EXPECT_EQ(StatusOf("avatar/favorite/save", {{"favorite_no", 2.0}}), "200");
}

TEST_F(SandboxGame, EveryAvatarOnSaleIsSoldForEachPriceThatItsBuyDialogOffers)
{
    // The buy dialog offers gems for every item, and gold beside them for one with a price in gold.
    constexpr int WithGems = 1;
    constexpr int WithGold = 2;
    // Enough room and money for all purchases, so that a refusal can only mean that the price or
    // the item is not accepted.
    game.Edit(device, [](Call& call) {
        call.player.closetSize = 1000;
        call.player.gold = 1'000'000;
        call.player.freeGems = 1'000'000;
    });
    int onSale = 0;
    for (const Row avatar : game.Tables().Table("avatar").List("avatar_mst_list"))
    {
        const std::string code = avatar.Text("shop_item_cd");
        // An item without a shop code is not on sale.
        if (code.empty())
            continue;
        ++onSale;
        EXPECT_GE(avatar.Int("point_price"), 1) << code << " shows a gem price of nothing";
        std::vector<int> offered{WithGems};
        if (avatar.Int("gold_price") >= 1)
            offered.push_back(WithGold);
        // An item with both prices is bought twice, once for each, so owning one must not prevent
        // buying another.
        for (const int type : offered)
            EXPECT_EQ(StatusOf("shop/buyitem", {{"shop_item_cd", code}, {"buy_count", 1}, {"buy_type", type}}), "200")
                << code << " bought with " << (type == WithGold ? "gold" : "gems");
    }
    // Guards against a table in which nothing is on sale, with which the loop would pass without
    // testing anything.
    EXPECT_GT(onSale, 10);
}

TEST_F(SandboxGame, ACollectEventsRankFollowsTheUsesAndItsRowCountsThem)
{
    for (const Row event : game.Tables().Table("collect").List("collect_mst_list"))
    {
        const std::string code = event.Text("event_cd");
        // At least 1, so that an event without a unit still gets amounts that differ from one use
        // count to the next.
        const std::int64_t unit = std::max<std::int64_t>(1, event.Int("use_unit_count"));
        std::vector<int> ranks;
        for (const int uses : {2, 3, 15})
        {
            // Sets what was spent directly, as that many uses would have left it: with a unit of
            // 10, the three rounds stand at 20, 30 and 150.
            game.Edit(device,
                      [&](Call& call) { call.player.events["collect/" + code].spent = static_cast<int>(uses * unit); });
            ranks.push_back(Do("collect/user/status", {{"event_cd", code}})["ranking"].to_number<int>());
            const Json rows = Do("collect/ranking/list", {{"event_cd", code}, {"limit", 500}})["ranking_list"];
            const auto own = std::ranges::find_if(rows.as_array(), [&](const Json& row) {
                return Row(row).Text("friend_search_code") == Me().SearchCode();
            });
            ASSERT_NE(own, rows.as_array().end()) << code;
            EXPECT_EQ(Row(*own).Int("total_collect_count"), uses * unit) << code;
            // The rank in the player's row must be the one that the status gives, since the client
            // shows both.
            EXPECT_EQ(Row(*own).Int("rank"), ranks.back()) << code;
        }
        // More uses, a better place: a board whose last rival outscores every player gives them all one rank.
        EXPECT_GT(ranks[0], ranks[1]) << code;
        EXPECT_GT(ranks[1], ranks[2]) << code;
    }
}

}
}

/*
 * Tests the story rules on small JSON records and plain structs: what a story costs, how long the
 * wait for free tickets is, and the state of each chapter with its point-of-view story and its
 * letter or card. ChapterWith and ContextOf build the two main inputs, a chapter and the player's
 * reading, and Summary folds a list of states into one line so that it can be compared whole. Some
 * tests go through CreateUserChapterStatusListService, others call the single rules directly.
 */
#include "App/StoryScene/Chapters/ChapterStatusLists.h"
#include "App/StoryScene/StoryList/StoryListSceneController.h"

#include <gtest/gtest.h>

using namespace App;
using namespace App::StoryScene;

namespace
{

template <class T>
T Read(std::string_view json)
{
    return ParseRecord<T>(json).value();
}

/// Two common chapters, two of each route, their epilogues and the completion epilogue.
const Chapters& Story()
{
    // Parsed once on first use and then shared by the tests, which is why it is handed out as
    // const.
    static const Chapters chapters = Read<Api::StoryListMst>(R"({"story_list_list": [
        {"main_chapter_cd": "c1", "story_num": 1, "route_type": "0"},
        {"main_chapter_cd": "c2", "story_num": 2, "route_type": "0"},
        {"main_chapter_cd": "a3", "story_num": 3, "route_type": "a"},
        {"main_chapter_cd": "a4", "story_num": 4, "route_type": "a"},
        {"main_chapter_cd": "b3", "story_num": 3, "route_type": "b"},
        {"main_chapter_cd": "b4", "story_num": 4, "route_type": "b"},
        {"main_chapter_cd": "ea", "story_num": 5, "route_type": "a", "epilog_flg": 1},
        {"main_chapter_cd": "eb", "story_num": 5, "route_type": "b", "epilog_flg": 1},
        {"main_chapter_cd": "ec", "story_num": 6, "route_type": "c", "epilog_flg": 1, "epilog_comp_flg": 1}]})")
                                         .story_list_list;
    return chapters;
}

Chapter ChapterWith(const std::string& fields)
{
    // The fields are pasted into a list with one record, so they must be valid JSON members
    // without outer braces. The chapter is copied out before the temporary list is destroyed.
    return Read<Api::StoryListMst>(R"({"story_list_list": [{)" + fields + "}]}").story_list_list.at(0);
}

ChapterContext ContextOf(const std::string& listFields, bool isCollectionMode = false)
{
    // The comma is added only when more fields follow, because JSON allows none before the closing
    // brace. The two missions can be named in those fields through mission_cd to put the reading
    // at a pending choice.
    return {.userStoryList = Read<Api::UserStoryList>(R"({"chara_cd": "1", "ticket_no": 3)" +
                                                      (listFields.empty() ? "" : ", " + listFields) + "}"),
            .missionInfoList = {{.mission_cd = "route", .type = MissionGroupCd::Route},
                                {.mission_cd = "epilogue", .type = MissionGroupCd::Choice_Premier_Route}},
            .isCollectionMode = isCollectionMode};
}

/// Each chapter as its code, its progression, and letters for enabled, cleared, new, reread and current (*).
std::string Summary(const ChapterStatuses& statuses)
{
    std::string text;
    // For example, c2:3EN* is chapter c2 at progression 3, enabled, new and current.
    for (const UserChapterStatus& s : statuses)
        text += fmt::format("{}{}:{}{}{}{}{}{}", text.empty() ? "" : " ", s.ChapterCode(), s.progression,
                            s.isEnabled ? "E" : "", s.isCleared ? "C" : "", s.isNew ? "N" : "", s.isReread ? "R" : "",
                            s.isCurrent ? "*" : "");
    return text;
}

}

TEST(StoryCost, TicketsAreTriedOneKindAtATimeBeforeGems)
{
    using enum CostResult;
    const Chapter chapter = ChapterWith(R"("need": {"ticket": {"count": 2, "point": 10}})");
    // The story costs 2 tickets or 10 gems. Kinds are not added up: one ticket of each makes
    // three, yet the gems are used. Keys do not help here, so 9 gems and 9 keys are not enough.
    const std::pair<StoryHoldings, CostResult> cases[]{
        {{.freeTicket = 2, .limitedTicket = 2, .ticket = 2, .point = 99}, FreeTicket},
        {{.freeTicket = 1, .limitedTicket = 2, .ticket = 3}, LimitedTicket},
        {{.freeTicket = 1, .limitedTicket = 1, .ticket = 2, .point = 99}, Ticket},
        {{.freeTicket = 1, .limitedTicket = 1, .ticket = 1, .point = 10}, Point},
        {{.freeTicket = 1, .limitedTicket = 1, .ticket = 1, .point = 9, .key = 9}, NotEnough},
    };
    for (const auto& [holdings, expected] : cases)
        EXPECT_EQ(VerifyStoryCostService::VerifyForNormalStory(chapter.need, holdings), expected);
    // An empty need is already met by empty holdings, and the answer is the first kind tried.
    EXPECT_EQ(VerifyStoryCostService::VerifyForNormalStory({}, {}), FreeTicket);
}

TEST(StoryCost, APointOfViewStoryTakesKeysThenGemsAndIsFreeOnceBought)
{
    using enum CostResult;
    // The story costs 3 keys, or 10 gems for each. The gems replace the whole price and not just
    // the missing key: with 2 keys it still takes 3 * 10 = 30 gems, and 29 fail. An invisible
    // story cannot be bought even with enough keys, but one already bought can be replayed.
    const std::tuple<int, const char*, CostResult> cases[]{
        {1, R"("key": 3)", Key},
        {1, R"("key": 2, "point": 30)", PointSubstitutionForKey},
        {1, R"("key": 2, "point": 29)", NotEnoughPointForPov},
        {0, R"("key": 3)", NotEnoughPointForPov},
        {0, R"("buy_chapter_cd_list": ["pov"])", ReplayPov},
    };
    for (const auto& [visible, list, expected] : cases)
    {
        // Doubled braces are literal ones for fmt; the single pair at the end takes the visible
        // flag.
        const Chapter chapter = ChapterWith(fmt::format(
            R"("need": {{"key": {{"count": 3, "point": 10}}}}, "sub": {{"chapter_cd": "pov"}}, "pov": {{"visible": {}}})",
            visible));
        EXPECT_EQ(VerifyStoryCostService::VerifyForPovStory(chapter, ContextOf(list).userStoryList), expected) << list;
    }
}

TEST(FreeTickets, TheWaitForTheNextStopsAtTheEndsOfItsRange)
{
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min(),
                           Max = std::numeric_limits<std::int64_t>::max();
    constexpr int Least = std::numeric_limits<int>::min(), Most = std::numeric_limits<int>::max();
    // The wait is at + range - now, as in 1000 + 600 - 1300 = 300. The other rows go beyond int,
    // or even beyond 64 bits as with 600 - Min, and must stop at the nearest end of int instead of
    // wrapping. The 64-bit type is spelled out where needed so that the rows deduce the same tuple
    // type.
    for (const auto& [at, range, now, wait] : {std::tuple{1000, 600, std::int64_t{1300}, 300},
                                               {0, 600, Min, Most},
                                               {Most, Most, std::int64_t{0}, Most},
                                               {0, 0, Max, Least},
                                               {Least, Least, std::int64_t{Most}, Least}})
    {
        const Api::UserStatus status{.reset_tickets_range = range, .reset_tickets_at = at};
        EXPECT_EQ(StoryScene::FreeTicketCoolDown(status, now), wait) << at << " " << range << " " << now;
    }
}

TEST(ChapterStates, TheMainListFollowsTheReadingAndItsPendingChoice)
{
    // Both routes are listed until one is chosen; after that the other route and the completion
    // epilogue disappear. A pending route choice opens a3 and b3 together, and a pending epilogue
    // choice opens ea. Reread marks the chapter before the current one, or the current one itself
    // while a choice is pending. An unknown chapter leaves the list without a current entry and
    // with nothing enabled.
    const std::pair<const char*, const char*> cases[]{
        {R"("chapter_cd": "c2", "route": "0")", "c1:6ECR c2:3EN* a3:0 a4:0 b3:0 b4:0 ea:0 eb:0 ec:0"},
        {R"("chapter_cd": "c2", "mission_cd": "route")", "c1:6EC c2:3ENR* a3:1E a4:0 b3:1E b4:0 ea:0 eb:0 ec:0"},
        {R"("chapter_cd": "b4", "route": "b")", "c1:6EC c2:6EC b3:6ECR b4:3EN* eb:0"},
        {R"("chapter_cd": "a4", "route": "a", "mission_cd": "epilogue")", "c1:6EC c2:6EC a3:6EC a4:3ECR* ea:1EN"},
        {R"("chapter_cd": "unknown", "route": "a")", "c1:0 c2:0 a3:0 a4:0 ea:0"},
    };
    for (const auto& [list, expected] : cases)
        EXPECT_EQ(Summary(CreateUserChapterStatusListService::CreateList(Story(), ContextOf(list))), expected) << list;
}

TEST(ChapterStates, TheCollectionShowsEveryReadingSoFar)
{
    // The context reads as character 1, so the clear of route b by character 2 must not open b3
    // and b4.
    const std::string clearedA =
        R"("clear_chara_list": [{"chara_cd": "1", "route": "a"}, {"chara_cd": "2", "route": "b"}])";
    // Unlike the main list, this one keeps both routes and the epilogues in view and marks nothing
    // for rereading. A route cleared earlier shows as read even while c1 is current. The flag for
    // route a opens ea alone; in the row with both flags eb and ec are open too. The current c1
    // counts as cleared at a clear count of 2 but not at 1.
    const std::tuple<std::string, Api::StoryStatus::CharaInfo, const char*> cases[]{
        {"", {}, "c1:3N* c2:0 a3:0 a4:0 b3:0 b4:0 ea:1 eb:1 ec:1"},
        {R"("chapter_cd": "b4", "route": "b")", {}, "c1:6EC c2:6EC a3:0 a4:0 b3:6EC b4:3EN* ea:1 eb:1 ec:1"},
        {R"("chapter_cd": "c1", "clear_count": 1, )" + clearedA,
         {.clear_a_max_flg = 1},
         "c1:6E* c2:6E a3:6EC a4:6EC b3:0 b4:0 ea:1EC eb:1 ec:1"},
        {R"("chapter_cd": "c1", "clear_count": 2, )" + clearedA,
         {.clear_a_max_flg = 1, .clear_b_max_flg = 1},
         "c1:6EC* c2:6EC a3:6EC a4:6EC b3:0 b4:0 ea:1EC eb:1EC ec:1EC"},
    };
    for (const auto& [list, info, expected] : cases)
        EXPECT_EQ(Summary(CreateUserChapterStatusListService::CreateList(Story(), ContextOf(list, true), &info)),
                  expected)
            << list;
}

TEST(ChapterStates, PointOfView)
{
    using enum PovStatus;
    // The defaults describe a story that can be bought, so each row names just what differs from
    // that.
    struct Case
    {
        PovStatus expected;
        const char* list = "";
        int needCount = 0, openTicket = 2;
        const char* route = "0";
        bool isEnabled = true, isCleared = false, isCollection = false, waitsInCommu = false;
    };
    // The context holds ticket_no 3: an opening number of 2 has been passed, 3 has not, and a
    // cleared chapter no longer asks. Clearing adds one to the earlier clears, so a need of 2 is
    // Locked with none before and met with one. A purchase outranks both the unreceived ticket and
    // a disabled chapter. In the collection, route a without a clear is Inactive, while a common
    // chapter can be bought though not enabled.
    const Case cases[]{
        {.expected = CanBuy},
        {.expected = Inactive, .openTicket = 3},
        {.expected = Inactive, .isEnabled = false},
        {.expected = Inactive, .needCount = 1},
        {.expected = CanBuy, .needCount = 1, .openTicket = 5, .isCleared = true},
        {.expected = Locked, .needCount = 2, .isCleared = true},
        {.expected = CanBuy, .list = R"("clear_count": 1)", .needCount = 2, .isCleared = true},
        {.expected = CanBuy, .route = "a"},
        {.expected = Inactive, .route = "a", .isCollection = true},
        {.expected = CanBuy, .isEnabled = false, .isCollection = true},
        {.expected = CommuNotRecieved, .waitsInCommu = true},
        {.expected = Readable, .list = R"("buy_chapter_cd_list": ["pov"])", .waitsInCommu = true},
        {.expected = ReadableByPastPurchasement, .list = R"("buy_chapter_cd_list": ["pov"])", .isEnabled = false},
    };
    for (const Case& c : cases)
    {
        const Chapter chapter =
            ChapterWith(fmt::format(R"("route_type": "{}", "sub": {{"chapter_cd": "pov", "ticket_cd": "t"}},
            "pov": {{"visible": 1, "need_count": {}, "open_ticket_num": {}}})",
                                    c.route, c.needCount, c.openTicket));
        ChapterContext context = ContextOf(c.list, c.isCollection);
        // Only the chapter's own ticket t may hold up the purchase; another one that is waiting
        // must not.
        context.notReceivedCommuTickets = {c.waitsInCommu ? "t" : "other"};
        // The rows have no names, so a failure prints the row's index. This works because c is a
        // reference into the array.
        EXPECT_EQ(GetPovStatus(chapter, context, c.isEnabled, c.isCleared), c.expected) << &c - cases;
    }
    // A chapter without a point-of-view story gives None, even when enabled and cleared.
    EXPECT_EQ(GetPovStatus({}, {}, true, true), None);
}

TEST(ChapterStates, AReadingThatTheServerHasCountedAlreadyDoesNotUnlockEarly)
{
    using Stage = Api::UserStatus::StoryStatusType;
    const Chapters chapters{
        ChapterWith(R"("main_chapter_cd": "c1", "story_num": 1, "pov": {"visible": 1, "need_count": 2})")};
    // The chapter needs 2 readings and clear_count is 2. That is enough at Nml, but at Ned and Nss
    // the count already includes the reading in progress, so the story stays Locked. The
    // collection takes the count as it is.
    const std::tuple<Stage, bool, PovStatus> cases[]{{Stage::Nml, false, PovStatus::CanBuy},
                                                     {Stage::Ned, false, PovStatus::Locked},
                                                     {Stage::Ned, true, PovStatus::CanBuy},
                                                     {Stage::Nss, false, PovStatus::Locked}};
    for (const auto& [stage, isCollection, expected] : cases)
    {
        const Api::UserStatus status{.chara_cd = "1", .story_status = stage};
        const ChapterContext context = ContextOf(R"("chapter_cd": "c1", "clear_count": 2)", isCollection);
        EXPECT_EQ(CreateUserChapterStatusListService::CreateList(chapters, context, nullptr, &status).at(0).pov,
                  expected);
    }
}

TEST(ChapterStates, LetterAndCard)
{
    using enum ItemStatus;
    struct Case
    {
        ItemStatus expected;
        const char* chapter;
        bool isEnabled = true, isCleared = false, isCollection = false;
    };
    const char* unsent = R"("letter": {"visible": 1, "letter_cd": "unsent"})";
    const char* received = R"("letter": {"visible": 1, "letter_cd": "mine"})";
    // The player holds the letter and the card called mine. The card is judged before the letter,
    // so a missing card gives CardLocked although the letter is there. A held letter stays
    // readable when the chapter is disabled. A letter not yet received is Inactive until the
    // chapter is cleared and Locked from then on; the collection shows it as Locked at once for a
    // common chapter, but not for route a, which has no clear here.
    const Case cases[]{
        {None, R"("letter": {"visible": 0, "letter_cd": "mine"})"},
        {CardActive, R"("card": {"visible": 1, "card_cd": "mine"})"},
        {CardLocked, R"("card": {"visible": 1, "card_cd": "other"}, "letter": {"visible": 1, "letter_cd": "mine"})"},
        {LetterReadable, received},
        {LetterReadableByPastReceived, received, false},
        {LetterInactive, unsent},
        {LetterLocked, unsent, true, true},
        {LetterLocked, unsent, true, false, true},
        {LetterInactive, R"("route_type": "a", "letter": {"visible": 1, "letter_cd": "unsent"})", true, false, true},
    };
    for (const Case& c : cases)
    {
        ChapterContext context = ContextOf("", c.isCollection);
        // The context starts without letters or cards, so both are added here for each row.
        context.letters.emplace_back().LetterCd = "mine";
        context.cardList.cards.push_back({.card_cd = "mine"});
        EXPECT_EQ(GetItemStatus(ChapterWith(c.chapter), context, c.isEnabled, c.isCleared), c.expected) << &c - cases;
    }
}

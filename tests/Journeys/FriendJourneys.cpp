/*
 * Drives the friend screens as a player would, by control names and on-screen text through
 * `player`, and then checks `server` for the requests it counted and the state it saved. Where a
 * test needs another starting state, server.Edit sets it before the scene opens, so the lists load
 * with it. The first tests work on a few rows; the later ones fill a list with about a thousand
 * players and check that few row objects exist and that each shows its own player.
 * FriendListJourney gives those later fixtures their row lookups: CrowdedFriendList runs one test
 * over a table of lists, and FollowedByTheTown holds the rows in view against the saved player
 * after each move.
 */
#include "App/Common/Const/Const.h"
#include "App/Common/Const/SceneConst.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/Friend/FriendHistorySceneController.h"
#include "App/Friend/FriendSearchSceneController.h"
#include "App/Navigation/Friend.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Journey.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "sandbox/Call.h"
#include "sandbox/Handlers/Rankings.h"
#include "sandbox/Row.h"
#include "tools/playtest/View.h"

using namespace App;

namespace
{

namespace Name = App::Common::Const::SceneConst::Name;

/// Taps that very button, wherever it stands among its like.
void TapOn(Playtest::Player& player, const Ref<CommonButton>& button)
{
    // Matches on the control's object and not on its path, because rows of one list share names
    // such as Player/Follow. The button must be among the controls on screen at the moment of the
    // call.
    for (const Playtest::Control& control : Playtest::View::Controls())
        if (control.object == button->Owner())
            return player.Tap(control.point);
    // FAIL returns from this helper alone: the calling test is marked as failed but goes on with
    // its next line.
    FAIL() << "no control of " << button->Owner()->Name() << " takes a tap\n" << player.Describe();
}

TEST_F(Journey, TheFriendTopLeadsToTheLists)
{
    player.Open(Name::FriendTopScene);
    player.Tap("FollowerList");
    player.Until(Name::FriendFollowerListScene);
    player.Tap("HeaderBack");
    // The blacklist button stands on the top scene, so the way back must be finished before the
    // next tap.
    player.Until(Name::FriendTopScene);
    player.Tap("Blacklist");
    player.Until(Name::FriendBlackListScene);
}

TEST_F(Journey, AFollowerIsFollowedBackAndRemoved)
{
    player.Open(Name::FriendFollowerListScene);
    player.UntilText("阿海");
    // A path without an index means the first match, here the row of 阿海; a later test writes
    // Player/Follow[1] for the second.
    player.Tap("Player/Follow");
    player.Settle();
    EXPECT_EQ(server.Count("friend/follow"), 1);
    EXPECT_TRUE(player.Sees("互相追蹤"));

    player.Tap("Player/RemoveFollower");
    player.UntilText("要把這位玩家從追蹤者中移除嗎");
    player.Tap("Right/Positive");
    player.Settle();
    // Removing a follower goes out as friend/delete; ending one's own follow is friend/cancel,
    // which the next test counts.
    EXPECT_EQ(server.Count("friend/delete"), 1);
}

TEST_F(Journey, TheFollowListSortsAndFiltersAndStopsFollowing)
{
    server.Edit([](Sandbox::Call& call) { call.player.follows = {"H0000101", "H0000102", "H0000103"}; });
    player.Open(Name::FriendFollowListScene);
    player.UntilText("阿海");
    player.Tap("Filter");
    player.Settle();
    EXPECT_TRUE(player.Sees("互相追蹤"));
    // The filter is a toggle: this second tap takes it off again, so the unfollow below works on
    // the whole list.
    player.Tap("Filter");
    player.Settle();
    player.Tap("Player/Unfollow");
    player.Settle();
    EXPECT_EQ(server.Count("friend/cancel"), 1);
    // Three codes were put in above and one was cancelled, which leaves two.
    EXPECT_EQ(server.Saved().follows.size(), 2u);
}

TEST_F(Journey, AnEmptyFollowListSaysSoOnce)
{
    server.Edit([](Sandbox::Call& call) { call.player.follows.clear(); });
    player.Open(Name::FriendFollowListScene);
    player.UntilText("還沒有追蹤任何人");
    EXPECT_FALSE(player.CanTap("Sort"));
}

TEST_F(Journey, ABlockIsLiftedFromTheBlacklist)
{
    player.Open(Name::FriendBlackListScene);
    player.UntilText("老周");
    player.Tap("Unblock");
    player.UntilText("要解除對這位玩家的封鎖嗎");
    player.Tap("Right/Positive");
    player.UntilText("已將這位玩家移出封鎖名單");
    player.Tap("Close");
    // 老周 was the one blocked player, so lifting that block brings up the text of the empty list.
    player.UntilText("沒有封鎖中的玩家");
    EXPECT_TRUE(server.Saved().social.blacklist.empty());
}

TEST_F(Journey, ASearchFindsAPlayerByCodeAndRefusesOwnAndMalformedCodes)
{
    player.Open(Name::FriendSearchScene);
    player.UntilText("阿海");
    player.Tap("FRIEND_SEARCH_TAB_SEARCH");
    // The code is read from the saved player, so the test holds whatever code the sandbox gives
    // out.
    player.Fill("SearchId", server.Saved().SearchCode());
    player.Tap("SearchButton");
    player.UntilText("這是妳自己的 ID");
    player.Fill("SearchId", "H-0104");
    player.Tap("SearchButton");
    player.UntilText("找不到這個 ID 的玩家");
    // Neither the own code nor the malformed one led to a friend/status request. The count has to
    // be read here, before the search for a well-formed code.
    EXPECT_EQ(server.Count("friend/status"), 0);
    player.Fill("SearchId", "H0000104");
    player.Tap("SearchButton");
    player.UntilText("芷晴");
    player.Tap("Player/Follow");
    player.Settle();
    // ElementsAre accepts this one code and nothing beside it, so the test also rests on a player
    // who starts without follows.
    EXPECT_THAT(server.Saved().follows, testing::ElementsAre("H0000104"));
}

TEST_F(Journey, AFollowFromTheSearchShowsOnTheRecommendedRowAndTheOtherWayRound)
{
    player.Open(Name::FriendSearchScene);
    player.UntilText("阿海");
    player.Tap("FRIEND_SEARCH_TAB_SEARCH");
    player.Fill("SearchId", "H0000101");
    player.Tap("SearchButton");
    player.UntilControl("Player/Follow");
    // Kept across the change of tabs: the same cell is read again at the end, after the follow was
    // ended from the other tab.
    const auto result = player.Find<Friend::FriendSearchSceneController>()->searchCellItem;
    TapOn(player, result->requestButton);
    player.Settle();
    EXPECT_THAT(server.Saved().follows, testing::ElementsAre("H0000101"));

    player.Tap("FRIEND_SEARCH_TAB_RECOMMEND");
    player.Settle();
    // Looked up by code, since the test does not fix the player's place among the recommended
    // rows.
    const auto recommended = player.Find<Friend::FriendSearchSceneController>()->recommendRows->RowOf("H0000101");
    ASSERT_TRUE(recommended);
    EXPECT_TRUE(recommended->cancelButton->Owner()->IsActive());
    TapOn(player, recommended->cancelButton);
    player.Settle();
    EXPECT_TRUE(server.Saved().follows.empty());
    // The cancel was tapped on the recommended row, yet the search result of the same player must
    // offer the follow again too.
    EXPECT_TRUE(result->requestButton->Owner()->IsActive());
    EXPECT_TRUE(recommended->requestButton->Owner()->IsActive());
}

TEST_F(Journey, TheMessageHistorysTabsSwitchOnlyOnceItIsReady)
{
    using History = Friend::FriendHistorySceneController;
    player.LogIn();
    Navigation::FriendHistory::ChangeScene();
    // Waits for the short time in which the first tab is already selected but the screen still
    // counts as initializing. Find may give nothing at first, so the controller is tested before
    // it is read.
    player.Until("the tabs, while the history fades in", [&] {
        const auto history = player.Find<History>();
        return history && history->CurrentStatus() == History::Status::Initalize &&
               history->tabButtonGroup->GetSelectIndex() == 0;
    });
    const auto history = player.Find<History>();
    // Raises the click event itself instead of tapping, so the handler runs even if the screen
    // takes no input yet. The click must be dropped: the tab at index 0, the player's own
    // messages, stays selected.
    history->tabAllButton->onClick.Raise();
    player.Settle();
    EXPECT_TRUE(history->tabMyButton->IsSelected());
    EXPECT_TRUE(history->myListView->IsActive());
    EXPECT_FALSE(history->allListView->IsActive());

    // The same switch by a tap on the settled screen. It shows that the button does work, so the
    // click above was ignored for its timing.
    player.Tap("全部");
    player.Settle();
    EXPECT_TRUE(history->tabAllButton->IsSelected());
    EXPECT_TRUE(history->allListView->IsActive());
    EXPECT_FALSE(history->myListView->IsActive());
}

// What a name may not hold, a message may not either: the player is told so and has the text back to mend.
TEST_F(Journey, AMessageThatTheServerRefusesIsToldAndGivenBackToMend)
{
    // A message can go to a mutual follower alone, as the profile journeys show, so the reply
    // needs this follow in place.
    server.Edit([](Sandbox::Call& call) { call.player.follows = {"H0000103"}; });
    player.Open(Name::FriendHistoryScene);
    player.UntilText("今天的燈塔好漂亮");
    const std::size_t before = server.Saved().social.messages.size();
    // Has to come before the send that brings the error on.
    player.AllowError("API Call Error: 0203");
    player.Tap("Received/Reply");
    // Between the two words stands U+202E, the invisible right-to-left override. With a plain
    // space in its place the next test's message is accepted.
    player.Fill("Message", "明天\u202E見");
    player.Tap("Right/Positive");
    player.UntilText("留言裡有無法使用的詞");
    player.Tap("Close");
    // Compares the whole text, hidden character included, so a field that was emptied or quietly
    // altered would fail.
    EXPECT_EQ(player.UntilControl("Message").text, "明天\u202E見");
    EXPECT_EQ(server.Saved().social.messages.size(), before);
}

TEST_F(Journey, MessagesAreRepliedToAndDeleted)
{
    server.Edit([](Sandbox::Call& call) { call.player.follows = {"H0000103"}; });
    player.Open(Name::FriendHistoryScene);
    player.UntilText("今天的燈塔好漂亮");
    player.Tap("Received/Reply");
    player.Fill("Message", "明天 見");
    player.Tap("Right/Positive");
    player.UntilText("留言已送出");
    // The plain space typed above goes out as U+00A0, the no-break space.
    EXPECT_EQ(server.Last("friendmessage/send")["message"], "明天\u00A0見");
    player.Tap("Close");
    player.Settle();

    player.Tap("DeleteMode");
    player.Tap("Received/Check");
    player.Tap("DeleteOk");
    player.UntilText("要刪除選取的留言嗎");
    player.Tap("Right/Positive");
    player.UntilText("留言已刪除");
    player.Tap("Close");
    player.Settle();
    EXPECT_EQ(server.Count("friendmessage/delete"), 1);
    // Three messages at the start, four after the reply, three after the deletion. A reply that
    // was not stored would leave two, a deletion that did nothing four.
    EXPECT_EQ(server.Saved().social.messages.size(), 3u) << "one deleted, one sent";
}

// A veteran of years: a thousand players in each list.

Sandbox::Codes TownPlayers(int count)
{
    // One code for each index from 0 to count - 1, in that order; a count of zero gives an empty
    // list.
    Sandbox::Codes codes;
    for (int index = 0; index < count; ++index)
        codes.push_back(Sandbox::RivalCode(index));
    return codes;
}

struct CrowdedList
{
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores, as gtest demands.
    const char* name;
    const char* scene;
    /// The server's list, and whether the screen first sorts it by last login, newest first.
    const char* action;
    // The field under `data` in the server's answer that holds the players.
    const char* key;
    bool isSorted;
    // A plain function pointer, so the lambdas of the table can capture nothing. It runs on the
    // sandbox's player before the scene opens.
    void (*crowd)(Sandbox::Call& call);
};

// The 997 other followers come on top of three that the sandbox player already has, which makes
// the 1,000 of the test's message. The other two lists are replaced as a whole.
const CrowdedList CrowdedLists[] = {
    {"Followers", Name::FriendFollowerListScene, "friend/follower/list", "friend_list", true,
     [](Sandbox::Call& call) { call.player.social.otherFollowers = 997; }},
    {"Follows", Name::FriendFollowListScene, "friend/follow/list", "friend_list", true,
     [](Sandbox::Call& call) { call.player.follows = TownPlayers(1000); }},
    {"Blacklist", Name::FriendBlackListScene, "blacklist/list", "black_list", false,
     [](Sandbox::Call& call) { call.player.social.blacklist = TownPlayers(1000); }},
};

class FriendListJourney : public Journey
{
protected:
    // Counts row objects in view, not players in the list.
    std::size_t RowsMade() { return player.FindShown<FriendListCellItem>().size(); }

    // An empty result means that no row in view shows this player now; the player may still be in
    // the list, further up or down.
    Ref<FriendListCellItem> RowOf(const std::string& code)
    {
        for (const Ref<FriendListCellItem>& row : player.FindShown<FriendListCellItem>())
            if (row->FriendSearchCode() == code)
                return row;
        return {};
    }
};

// gtest finds this overload by the argument's type and prints the name in its reports instead of
// the bytes of the struct.
void PrintTo(const CrowdedList& list, std::ostream* out)
{
    *out << list.name;
}

class CrowdedFriendList : public FriendListJourney, public testing::WithParamInterface<CrowdedList>
{
protected:
    /// The player whom the screen shows last, by the server's list.
    std::string LastPlayer()
    {
        const CrowdedList& list = GetParam();
        // Asks the sandbox directly, under the identity it met last, so the client must have
        // talked to the server before: the test calls this after Open.
        const Json answer =
            server.World().Answer(Sandbox::Api::User, server.World().LastIdentity(), {{list.action, {}}});
        std::vector<std::pair<std::int64_t, std::string>> players;
        for (const Sandbox::Row row : Sandbox::Row(answer).List("response")[0]["data"].List(list.key))
            players.emplace_back(row.Int("last_login"), row.Text("friend_search_code"));
        // Compares the login time alone, and the stable sort keeps the server's order among
        // equals. Logins of 5, 9 and 5 for A, B and C give B, A, C, so C is last; comparing whole
        // pairs would order A and C by their codes.
        if (list.isSorted)
            std::ranges::stable_sort(players, std::greater{}, &std::pair<std::int64_t, std::string>::first);
        // Needs at least one player in the list, which the `crowd` function has seen to.
        return players.back().second;
    }
};

TEST_P(CrowdedFriendList, MakesOnlyTheRowsInViewAndReachesItsLastPlayer)
{
    server.Edit(GetParam().crowd);
    player.Open(GetParam().scene);
    EXPECT_LE(RowsMade(), 8u) << "of 1,000";
    const std::string lastPlayer = LastPlayer();
    // Each drag moves the finger 800 up. The loop ends once the last player's row is in view, and
    // the limit of 1,000 turns a list that sticks into a failed assertion instead of an endless
    // run.
    for (int fling = 0; fling < 1000 && !RowOf(lastPlayer); ++fling)
        player.Drag({375, 1100}, {375, 300});
    player.Settle();
    EXPECT_LE(RowsMade(), 8u);
    const Ref<FriendListCellItem> last = RowOf(lastPlayer);
    ASSERT_TRUE(last) << player.Describe();
    EXPECT_TRUE(player.Sees(last->FriendInfo()->nickname));
}

INSTANTIATE_TEST_SUITE_P(Lists, CrowdedFriendList, testing::ValuesIn(CrowdedLists),
                         [](const testing::TestParamInfo<CrowdedList>& info) { return info.param.name; });

class FollowedByTheTown : public FriendListJourney
{
protected:
    /// Every row in view offers the follow or its end as the server has the player, and tells the status so too.
    void ExpectRowsAsTheServerHasThem(std::string_view when)
    {
        using Status = App::Common::Api::BaseUserStatus::FollowStatus;
        // Read once, so that all rows are held against the same state.
        const Sandbox::Player saved = server.Saved();
        for (const Ref<FriendListCellItem>& row : player.FindShown<FriendListCellItem>())
        {
            const std::string code = row->FriendSearchCode();
            const bool isFollowed = Sandbox::Has(saved.follows, code);
            EXPECT_EQ(row->cancelButton->Owner()->IsActive(), isFollowed) << when << ", " << code;
            EXPECT_EQ(row->requestButton->Owner()->IsActive(), !isFollowed) << when << ", " << code;
            // Everyone in this list follows the player, so a followed one is mutual and the others
            // are followers. The icon's index is the number of the status in the enum.
            EXPECT_EQ(row->friendStatusIcon->switchToggle->Index(),
                      static_cast<int>(isFollowed ? Status::Mutual : Status::Follower))
                << when << ", " << code;
        }
    }

    /// Then waits for the list to come to rest, unless it is to go on at once.
    void Fling(int times, bool isDown, bool waits = true)
    {
        // Going down the list means that the finger moves up, from 1100 to 300; going back up
        // swaps the two.
        for (int fling = 0; fling < times; ++fling)
            player.Drag({375, isDown ? 1100.0f : 300.0f}, {375, isDown ? 300.0f : 1100.0f});
        if (waits)
            player.Settle();
    }
};

TEST_F(FollowedByTheTown, AFollowStaysWithItsPlayerThroughScrollSortAndFilter)
{
    server.Edit([](Sandbox::Call& call) {
        call.player.follows.clear();
        call.player.social.otherFollowers = 997;
    });
    player.Open(Name::FriendFollowerListScene);
    // Takes the second follow button and then finds the row that owns it, to learn the player's
    // code before the tap changes the row.
    const Playtest::Control follow = player.UntilControl("Player/Follow[1]");
    const auto rows = player.FindShown<FriendListCellItem>();
    const auto chosen =
        std::ranges::find(rows, follow.object, [](const auto& row) { return row->requestButton->Owner(); });
    ASSERT_NE(chosen, rows.end());
    const std::string code = (*chosen)->FriendSearchCode();
    player.Tap(follow.point);
    player.Settle();
    ASSERT_THAT(server.Saved().follows, testing::ElementsAre(code));
    ExpectRowsAsTheServerHasThem("followed");

    Fling(30, true);
    ExpectRowsAsTheServerHasThem("far below");
    // Ten flings more than went down, so the list ends at its top with the chosen row in view.
    Fling(40, false);
    ExpectRowsAsTheServerHasThem("back at the top");
    ASSERT_TRUE(RowOf(code));

    player.Tap("Sort");
    player.Tap("Picker/5");
    player.Tap("ListPicker/Close");
    player.Settle();
    Fling(5, true);
    ExpectRowsAsTheServerHasThem("sorted by charm");

    player.Tap("Filter");
    player.Settle();
    // The list stood five flings down when the filter cut it to a single entry, so it must also
    // have scrolled back to show that one.
    ASSERT_EQ(RowsMade(), 1u) << "the one player followed back";
    const Ref<FriendListCellItem> mutual = RowOf(code);
    ASSERT_TRUE(mutual);
    ExpectRowsAsTheServerHasThem("filtered");
    // Stopped under the filter, the follow leaves its row in place until the filter is chosen again.
    TapOn(player, mutual->cancelButton);
    player.Settle();
    EXPECT_TRUE(server.Saved().follows.empty());
    EXPECT_TRUE(RowOf(code));
    ExpectRowsAsTheServerHasThem("stopped");

    player.Tap("Filter");
    player.Settle();
    // The follow is gone, so several rows can mean only that the filter is off.
    EXPECT_GT(RowsMade(), 1u);
    Fling(5, true);
    ExpectRowsAsTheServerHasThem("all again");
}

TEST_F(FollowedByTheTown, EachRowShowsItsOwnPlayersPictureHoweverLateItCame)
{
    server.Edit([](Sandbox::Call& call) { call.player.social.otherFollowers = 997; });
    player.Open(Name::FriendFollowerListScene);
    // The first rows' pictures are had; those further down hang until the rows that asked for them show others.
    server.Inject(Sandbox::Fault::Stall, "avatar/thumbnail", 1000);
    Fling(6, true, false);
    // A fixed step instead of Settle, so the test moves on while the requests of these rows still
    // hang.
    player.Step(30);
    Fling(10, false, false);
    player.Step(30);
    // The late answers now reach rows that have gone over to other players. A row that took a
    // picture without checking whose it is would show the wrong one.
    server.ReleaseStalls();
    player.Settle();

    const auto loader = player.Find<Vestra::Avatar::Util::ThumbnailLoader>();
    for (const Ref<FriendListCellItem>& row : player.FindShown<FriendListCellItem>())
    {
        // Filled by the callback and read right after the call, so the check needs a picture that
        // the loader already holds and hands over at once. Textures are compared by pointer.
        TexturePtr own;
        loader->LoadTexture2DSimple(App::Common::Const::ThumbnailSmallUrlPath, row->FriendSearchCode(),
                                    [&](TexturePtr texture) { own = std::move(texture); });
        EXPECT_EQ(row->avatarImage->GetTexture(), own) << row->FriendSearchCode();
        EXPECT_EQ(row->avatarImage->GetColor(), FriendListCellItem::ActiveColor) << row->FriendSearchCode();
    }
}

}

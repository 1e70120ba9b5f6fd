// One fact, one figure: what two screens both show of the player, a neighbour or an event must read alike on each.

#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Api/Response/ActionParameter.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Utility/AppUnixTime.h"
#include "App/CommonScene/MenuModalController.h"
#include "App/CommonUI/EventTop/EventBannerCells.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/DeckEdit/DeckOrganizeEditSceneController.h"
#include "App/Minigame/DeckListView.h"
#include "App/MyPage/MyPageSceneController.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/Friend.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/Navigation/Shop.h"
#include "App/Profile/MyProfileSceneController.h"
#include "App/Ranking/CollectEventRankingSceneController.h"
#include "App/Shop/MonthlySpecialShop/MonthlySpecialShopRootController.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/SceneManager/DeepLinkManager.h"
#include "Vestra/Utilities/UnixTime.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Friends.h"
#include "sandbox/Handlers/Rankings.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/Road.h"
#include "tools/playtest/View.h"

namespace
{

using namespace App;
namespace Name = SceneConst::Name;

// A null label reads as "(none)", so comparing it with a real figure fails with a readable value
// instead of dereferencing null.
std::string TextOf(const Ref<CommonText>& text)
{
    return text ? text->GetText() : std::string("(none)");
}

/// A number as the screens write it, its thousands apart.
std::string Grouped(std::int64_t number)
{
    std::string digits = std::to_string(number);
    // Works from the right, so a comma already placed does not shift the positions still to come:
    // 1234567 starts with at = 4, giving 1234,567, then at = 1, giving 1,234,567. The signed type
    // lets a number of one or two digits start below zero and skip the loop, and three digits
    // start at 0, so no comma leads.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

/// The profile, opened from the home page's menu as a player opens it.
void OpenTheProfile(Playtest::Player& player)
{
    player.Tap("HeaderMenu");
    player.Tap("MyProfile");
    player.Until(Name::MyProfileScene);
    // The scene's name comes up before its figures need be there; a text of the page and a settled
    // screen are awaited too, so callers can read labels at once.
    player.UntilText("帳號綁定");
    player.Settle();
}

TEST_F(Journey, TheLoginBonusWaitsInTheBoxSoThatTheHomeAndTheProfileTellOneFigureOfCoins)
{
    // Counts the coin presents in the box by code alone, whether or not they have been received.
    const auto coinPresents = [this] {
        return std::ranges::count(server.Saved().presents, "gold_500", &Sandbox::Present::code);
    };
    // Taken before the home page opens, since the stamp is given there; the test then holds
    // however many such presents the save begins with.
    const auto waiting = coinPresents();
    player.Open(Name::MyPageScene);
    // The day's stamp card gives coins; the page that shows it has read the coins before it was saved.
    Playtest::PassTheHomeQueue(player);
    // Copied out as text while the home page is still up, because the profile is opened before the
    // two are compared.
    const std::string home = TextOf(player.Find<MyPage::MyPageSceneController>()->goldText);
    OpenTheProfile(player);
    EXPECT_EQ(TextOf(player.Find<Profile::MyProfile::MyProfileSceneController>()->goldText), home);
    // Two screens could agree on the same stale figure, so the shared text is also held against
    // the saved coins: 12500 must read "12,500".
    EXPECT_EQ(home, Grouped(server.Saved().gold));
    EXPECT_EQ(coinPresents(), waiting + 1) << "The stamp's coins wait in the box.";
}

TEST_F(Journey, TheHomesPresentBoxCountsTheStampsPresentAsTheMenuDoes)
{
    player.Open(Name::MyPageScene);
    Playtest::PassTheHomeQueue(player);
    // A present with receivedAt 0 has not been taken out yet. The count is read after the home
    // queue, so it includes the stamp's present.
    const auto waiting = std::ranges::count(server.Saved().presents, 0, &Sandbox::Present::receivedAt);
    const int home = player.Find<MyPage::MyPageSceneController>()->presentBadge->BadgeNum();
    EXPECT_EQ(home, waiting) << "The home page was loaded before the day's stamp sent its present to the box.";
    player.Tap("HeaderMenu");
    player.UntilText("個人檔案");
    EXPECT_EQ(player.Find<CommonScene::MenuModalController>()->presentBoxBadge->BadgeNum(), home);
}

TEST_F(NewPlayerJourney, TheDeckEditorCountsTheCharmOfTheNewCardAsTheMinigameThatFollowsDoes)
{
    std::string editor, minigame;
    // The walk does not stop at these two screens, so a hook picks the figures up in passing. Each
    // string keeps the last value read while its screen's sentence was in view, which leaves out
    // figures from other moments of the same screen.
    player.afterFrame = [&] {
        if (const auto deck = player.Find<DeckEdit::DeckOrganizeEditSceneController>();
            deck && player.Sees("牌組準備好了"))
            editor = TextOf(deck->totalCharmParameterText);
        if (const auto decks = player.Find<Minigame::DeckListView>(); decks && player.Sees("鎮上的大家都在等信"))
            minigame = TextOf(decks->totalCardParameterText);
    };
    Playtest::WalkTheTutorial(player, [&](Playtest::RoadStop stop) {
        // The walk reports other stops as well; by this one both screens have gone by.
        if (stop != Playtest::RoadStop::MinigamePlayed)
            return;
        // Clearing the hook keeps later screens of the walk from overwriting the two figures.
        player.afterFrame = {};
        // Two strings that were never filled would be equal, so the comparison below means
        // something only once this holds.
        EXPECT_FALSE(minigame.empty());
        EXPECT_EQ(editor, minigame) << "The deck editor's charm with the drawn card in its second position.";
    });
}

/// The charm and the last login of the row of a player list or dialog that names the neighbour.
std::pair<std::string, std::string> RowFigures(Playtest::Player& player, std::string_view searchCode)
{
    for (const auto& row : player.FindShown<CommonUI::FriendList::FriendListCellItem>())
    {
        // A row is filled from friend info or from a friend status, and both carry the search
        // code. A row with neither gets an empty code and matches no neighbour.
        const std::string code = row->FriendInfo()     ? row->FriendInfo()->friend_search_code
                                 : row->FriendStatus() ? row->FriendStatus()->friend_search_code
                                                       : std::string();
        if (code == searchCode)
            return {TextOf(row->charmText), TextOf(row->lastLoginText)};
    }
    // No such row gives two empty strings, which a caller must rule out before comparing.
    return {};
}

TEST_F(Journey, AFollowedNeighbourShowsOneCharmAndOneLastLoginOnTheFollowPromptAndTheFollowList)
{
    const char* guest = "H0000101";
    player.Open(Name::MinigameTopScene);
    player.Tap("OnePlay");
    Playtest::PlayMinigameThrough(player, "BoxLeft");
    player.UntilText("要追蹤這位玩家嗎？");
    player.Settle();
    const auto prompt = RowFigures(player, guest);
    // If the neighbour were missing from both the prompt and the list, the final comparison would
    // pass on two empty pairs.
    ASSERT_FALSE(prompt.first.empty());
    player.Tap("Dialog/Follow");
    // The follow has to reach the server before the test moves on, or the list opened later might
    // lack the neighbour.
    player.Until("the follow", [this] { return server.Count("friend/follow") == 1; });
    player.Tap("Dialog/Center/Positive");
    Playtest::UntilMinigameResultEnds(player);
    // A minute with the results, then the friends.
    server.World().AdvanceClock(60);
    Navigation::FriendFollowList::ChangeScene();
    player.Until(Name::FriendFollowListScene);
    player.UntilText("阿海");
    player.Settle();
    // Compares charm and last login together, the second reading taken at least a minute after the
    // first.
    EXPECT_EQ(RowFigures(player, guest), prompt);
}

TEST_F(Journey, EveryOtherPlayersLastLoginReadsAsOneSpanForAMinute)
{
    player.LogIn();
    const std::int64_t now = Vestra::Utilities::UnixTime::Now();
    const auto readAlike = [&](const Sandbox::Neighbour& neighbour) {
        using Common::Utility::AppUnixTime::GetLastLoginTime;
        const std::int64_t lastLogin = now - neighbour.lastLoginAgo;
        // Putting the login 60 seconds further back has the same effect as reading it a minute
        // later: for a neighbour last seen 7200 seconds ago, the ages 7200 and 7260 must give the
        // same words.
        EXPECT_EQ(GetLastLoginTime(lastLogin), GetLastLoginTime(lastLogin - 60)) << neighbour.searchCode;
    };
    for (const Sandbox::Neighbour& neighbour : Sandbox::Neighbours())
        readAlike(neighbour);
    // Rival codes are padded to seven digits, R0000001 to R0000500. A number without a neighbour
    // gives null and is skipped.
    for (int rival = 1; rival <= 500; ++rival)
        if (const Sandbox::Neighbour* neighbour = Sandbox::RivalNeighbour(fmt::format("R{:07}", rival)))
            readAlike(*neighbour);
}

TEST_F(Journey, TheFlowerEventsRankingCountsTheGivesAsItsHomeDoes)
{
    constexpr char Flowers[] = "event_5";
    ASSERT_TRUE(server.World().PutCollectEventFirst(Flowers));
    // Fifteen bouquets given in three gives of five, as the give dialog sends them.
    server.Edit([&](Sandbox::Call& call) {
        Sandbox::EventEntry& entry = call.player.events[fmt::format("collect/{}", Flowers)];
        // The total and the count of the one gift rise by the same 15, so both describe the same
        // three gives. The edit comes before the login, so the pages load with it in place.
        entry.spent += 15;
        entry.votes["gift_1"] += 15;
    });
    player.LogIn();
    Navigation::CollectEventMypage::ChangeScene(Flowers);
    player.Until(Name::CollectEventMyPageScene);
    player.UntilText("累計交出");
    EXPECT_TRUE(player.Sees("3 次"));
    Navigation::CollectEventRanking::ChangeScene();
    player.Until(Name::CollectEventRankingScene);
    player.UntilText("使用次數");
    EXPECT_FALSE(player.Sees("使用的數量")) << "Three gives, not three bouquets.";
    const auto ranking = player.Find<Ranking::CollectEventRankingSceneController>();
    // The label holds the bare number, 15 / 5 = 3, where the event's home adds the unit.
    EXPECT_EQ(TextOf(ranking->view.myLovePoint), "3");
}

TEST_F(Journey, TheProfileAndThePassPageTellAlikeWhetherThePassRuns)
{
    const struct
    {
        const char* what;
        int daysLeft;
        const char* profile;
    } cases[] = {{"never bought", 0, "未購買"}, {"running", 12, "已購買"}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.what);
        server.Edit([&](Sandbox::Call& call) {
            // Today counts as one of the days left: with 12 left, the last day is today + 11. The
            // state without a pass is a missing entry, not a zero.
            if (each.daysLeft > 0)
                call.player.counts["pass/last_day/cash180_30day"] = Sandbox::DayOf(call.now) + each.daysLeft - 1;
            else
                call.player.counts.erase("pass/last_day/cash180_30day");
        });
        // A fresh start keeps the second case from being shown with what the first one had loaded.
        player.Restart();
        player.Open(Name::MyPageScene);
        Playtest::PassTheHomeQueue(player);
        OpenTheProfile(player);
        EXPECT_EQ(TextOf(player.Find<Profile::MyProfile::MyProfileSceneController>()->subscriptionText), each.profile);
        player.Tap("FooterShop");
        player.Until(Name::ShopScene);
        Navigation::MonthlySpecialShop::ChangeScene();
        player.Until(Name::MonthlySpecialShopScene);
        player.Settle();
        const auto page = player.Find<Shop::MonthlySpecialShop::MonthlySpecialShopRootController>();
        // Both buttons are checked, so a page showing the two together, or neither, fails in each
        // case.
        EXPECT_EQ(page->purchasedButton->Owner()->IsActive(), each.daysLeft > 0);
        EXPECT_EQ(page->purchaseButton->Owner()->IsActive(), each.daysLeft == 0);
    }
}

TEST_F(Journey, TheTicketTutorialWithFourTicketsLeftTellsHowTheyComeBackNotThatTheyRunOut)
{
    server.Edit([](Sandbox::Call& call) {
        // With the flag gone the ticket tutorial is due again, though this player has been through
        // it.
        std::erase(call.player.firstUses, "ticketSpeedUpFlg");
        call.player.freeTickets.value = 5;
        // Spending one of five leaves 4 and records when it was spent, which setting the value to
        // 4 would not do.
        call.player.freeTickets.Spend(1, call.now);
    });
    player.Open(Name::MyPageScene);
    Playtest::PassTheHomeQueueUntil(player, "看影片或使用道具");
    EXPECT_EQ(TextOf(player.Find<MyPage::MyPageSceneController>()->ticketCountText), "4");
    EXPECT_FALSE(player.Sees("快用完")) << "Four of five are left.";
}

/// Each dated banner of the event list, by its text: the date that it gives and what it opens.
struct DatedBanner
{
    // Serves as the key: it ties a cell to its row in the banner table, and one reading of the
    // list to the next.
    std::string description;
    std::string date;
    Json action;
};

std::vector<DatedBanner> EventListBanners(Playtest::Player& player)
{
    player.Tap("FooterEvent");
    player.UntilText("活動一覽");
    player.Settle();
    const Sandbox::Masters& masters = player.server.World().Tables();
    std::vector<DatedBanner> banners;
    for (const auto& cell : player.FindShown<CommonUI::EventTop::EventBannerCell>())
    {
        const std::string description = TextOf(cell->description);
        const std::string date = TextOf(cell->text);
        // Cells whose text does not end in "為止" ("until") give no end date to compare.
        if (!date.ends_with("為止"))
            continue;
        // The action is taken from the banner table by way of the description. A description found
        // in several categories adds an entry for each of them.
        for (const Sandbox::Row category : masters.Table("banner").List("event_top"))
            if (const Sandbox::Row banner = category.Find("banner_list", "description", description))
                banners.push_back({description, date, banner["action_runner_info"].Object()});
    }
    // Closing the list hands the home page back, so the list can be opened again or a banner's
    // action run from there.
    player.Tap("CloseEventTop");
    player.Settle();
    return banners;
}

/// The home of the banner's event, reached by the banner's own action; the archive's banner leads to its list, whose
/// open event's home tells its end.
void OpenTheBannersHome(Playtest::Player& player, const DatedBanner& banner)
{
    // The completion callback does nothing, so the caller has to wait for the scene itself.
    ActionRunner::Run(ReadRecord<Common::Api::ActionParameter>(banner.action),
                      &Resolve<Vestra::SceneManager::DeepLinkManager>(), [] {});
    if (Sandbox::Row(banner.action)["scene_params"].Text("name") == Name::ArchiveEventTopScene)
    {
        player.Until(Name::ArchiveEventTopScene);
        // This is the archive event that the test has entered beforehand.
        Navigation::ScenarioEventMypage::ChangeScene("event_1", EventKind::ArchiveEvent);
        player.Until(Name::ScenarioEventMyPageScene);
    }
}

TEST_F(Journey, EveryEventEndsOnItsHomeWhenTheEventListSaysEvenForARookieWhoEnteredLater)
{
    // A newer player, into the rookie event an hour after the start, and with the first archive event open.
    server.Edit([](Sandbox::Call& call) {
        call.player.createdAt = call.now - 3600;
        // Zero means not entered yet, so the first reading of the list shows the rookie event
        // before its entry.
        call.player.events["rookie/event_5"].enteredAt = 0;
        call.player.events["archive/event_1"].enteredAt = call.now - 2 * Sandbox::Day;
    });
    player.Open(Name::MyPageScene);
    Playtest::PassTheHomeQueue(player);
    const std::vector<DatedBanner> before = EventListBanners(player);
    server.World().AdvanceClock(3600);
    // If T is the time of the first edit, the account dates from T - 3600 and the entry from about
    // T + 3600. An end counted from the entry would thus fall some two hours after one counted
    // from the account's creation.
    server.Edit([](Sandbox::Call& call) { call.player.events["rookie/event_5"].enteredAt = call.now; });

    int homes = 0;
    for (const DatedBanner& banner : EventListBanners(player))
    {
        SCOPED_TRACE(banner.description);
        const auto earlier = std::ranges::find(before, banner.description, &DatedBanner::description);
        ASSERT_NE(earlier, before.end());
        EXPECT_EQ(earlier->date, banner.date) << "The list told another end before the entry.";
        OpenTheBannersHome(player, banner);
        // Banners lead to different scenes, so the wait is for whichever scene replaces the home
        // page and has finished loading.
        player.Until("the banner's event",
                     [] { return Playtest::View::Scene() != Name::MyPageScene && !Playtest::View::IsLoading(); });
        player.Settle();
        // The event's home must show the very text of the list; this wait is the check.
        player.UntilText(banner.date);
        ++homes;
        Navigation::MyPage::ChangeScene();
        player.Until(Name::MyPageScene);
        Playtest::PassTheHomeQueue(player);
    }
    // Keeps the test from passing on an empty or shortened list, where the loop would check little
    // or nothing.
    EXPECT_GE(homes, 12);
}

}

/*
 * Plays the archive of past events against the local server: entering with gold or an album, the
 * detail and its failures, the character filter, the duet's story up to its endings, and what
 * happens once an event's time is up. Tests first shape the saved player, the masters or the
 * clock, then act through the screens or a direct scene change, and last compare what is shown
 * with the requests sent and the save. The starting player already has event_1 open, so a test
 * about entering it has to remove that entry first. Server faults are set just before the request
 * they are meant to hit.
 */
#include "App/ArchiveEvent/ArchiveEventEntrySelectModalController.h"
#include "App/ArchiveEvent/ArchiveEventTopSceneController.h"
#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Api/Response/ActionParameter.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/User/UserConfig.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "App/ScenarioEvent/ScenarioEventMypageController.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/SceneManager/DeepLinkManager.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Events.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

namespace
{

namespace Name = App::SceneConst::Name;

constexpr char Top[] = "ArchiveEventTopScene";
// Key into the saved player's events. It carries the kind as a prefix, while requests, masters and
// scene changes name the same event as "event_1".
constexpr char Archive[] = "archive/event_1";
/// The duet: two characters on one route, each with an ending of its own.
constexpr char Duet[] = "archive/event_2";

/// The veteran has no archive event open.
void CloseTheArchive(Playtest::LocalServer& server)
{
    server.Edit([](Sandbox::Call& call) { call.player.events.erase(Archive); });
}

/// The veteran is in the duet instead, at that place of its story, with the points to clear its mission.
void PlaceInTheDuet(Playtest::LocalServer& server, Sandbox::EventStoryProgress progress)
{
    server.Edit([=](Sandbox::Call& call) {
        call.player.events.erase(Archive);
        Sandbox::EventEntry& entry = call.player.events[Duet];
        // This replaces the whole entry, so the story has to be written after it or it would be
        // lost. Entering at the server's present time starts a full week.
        entry = {.enteredAt = call.now, .routeCd = "route_1", .points = 150};
        entry.stories["route_1"] = progress;
    });
}

// Goes straight to the chapter list without passing the archive's top, so the save must already
// hold an open duet: callers run PlaceInTheDuet first.
void OpenTheDuetsChapters(Playtest::Player& player)
{
    player.LogIn();
    App::Navigation::ScenarioEventStoryList::ChangeScene("event_2", App::EventKind::ArchiveEvent);
    player.Until(Name::ScenarioEventStoryListScene);
    player.Settle();
}

/// The list's cells by event, in the list's order.
std::vector<App::Ref<App::ArchiveEvent::ArchiveEventListItemCell>> Cells(Playtest::Player& player)
{
    // Looks the controller up anew on each call, so the archive's top has to be the open scene.
    // The cells belong to that scene and must be fetched again after it is reopened.
    return player.Find<App::ArchiveEvent::ArchiveEventTopSceneController>()
        ->archiveEventListItemCellParent->GetComponentsInChildren<App::ArchiveEvent::ArchiveEventListItemCell>(false);
}

/// Swipes the list on to the second event; the first then peeks in at the edge.
void SwipeToTheNextEvent(Playtest::Player& player)
{
    player.Drag({600, 436}, {150, 436});
    player.Settle();
}

// Opens the detail of the first event in the list; the second would be "ArchiveEvent[1]". The
// entry button is there for an open event as well as a closed one, so waiting for it does not tell
// the two apart.
void OpenDetail(Playtest::Player& player)
{
    player.Open(Top);
    player.UntilControl("ArchiveEvent");
    player.Tap("ArchiveEvent");
    player.UntilControl("Entry");
    player.Settle();
}

TEST_F(Journey, AnArchiveEventIsEnteredWithGoldAndItsHomeOpensAfterThePrologueOffer)
{
    CloseTheArchive(server);
    // Taken before the entry, so that the price is checked as a difference: the 5,000 shown on the
    // detail must be what leaves the save.
    const int gold = server.Saved().gold;
    OpenDetail(player);
    EXPECT_EQ(server.Last("archive/story/list")["event_cd"], "event_1");
    EXPECT_TRUE(player.Sees("參加後可以重溫 7 天"));
    EXPECT_TRUE(player.Sees("5,000"));

    player.Tap("Entry");
    player.UntilControl("GoldCard/Use");
    player.Tap("GoldCard/Use");
    player.UntilText("要使用「金幣」參加嗎？");
    player.Tap("Right/Positive");
    // The offer of the prologue comes after the entry has been made, so the request and the
    // payment can be checked here, before it is answered.
    player.UntilText("要先看序章嗎？");
    EXPECT_EQ(server.Last("archive/user/entry")["entry_type"], "gold");
    EXPECT_EQ(server.Saved().gold, gold - 5000);
    player.Tap("Left/Negative");
    // The event has one character: its home opens, without a partner to choose.
    player.Until("ScenarioEventMypageScene");
}

TEST_F(Journey, AnArchiveEventIsEnteredWithAnAlbumAndItsPrologueReadBeforeItsHome)
{
    CloseTheArchive(server);
    const auto albums = Sandbox::CountOf(server.Saved(), Sandbox::ItemCd::ArchiveEntry);
    OpenDetail(player);
    player.Tap("Entry");
    player.UntilControl("ItemCard/Use");
    player.Tap("ItemCard/Use");
    player.UntilText("要使用「回憶相簿」參加嗎？");
    // "CLOSE" goes back to the choice, with its cards made again.
    player.Tap("Left/Negative");
    // The remade cards have to be waited for, since a tap straight after the dialog closes could
    // come before they exist.
    player.UntilControl("ItemCard/Use");
    player.Tap("ItemCard/Use");
    player.UntilText("要使用「回憶相簿」參加嗎？");
    player.Tap("Right/Positive");
    player.UntilText("要先看序章嗎？");
    EXPECT_EQ(server.Last("archive/user/entry")["entry_type"], "item");
    EXPECT_EQ(Sandbox::CountOf(server.Saved(), Sandbox::ItemCd::ArchiveEntry), albums - 1);
    player.Tap("Right/Positive");
    // Wait until the story is being read before leaving it. Leaving early must still lead on to
    // the event's home.
    Playtest::UntilReading(player);
    Playtest::LeaveStory(player);
    player.Until("ScenarioEventMypageScene");
}

TEST_F(Journey, AnArchiveEventWithoutAPrologueIsEnteredWithAWordOfWelcome)
{
    // Changed before the detail is opened, so that the screen loads the altered event. The
    // assertion ends the test if the change fails, as the rest would then run on an event that
    // still has its prologue.
    ASSERT_TRUE(server.World().SetMasterText("archive", "event_mst_list", "event_cd", "event_1",
                                             "event_prologue_ticket_cd", ""));
    CloseTheArchive(server);
    OpenDetail(player);
    EXPECT_FALSE(player.CanTap("Prologue"));
    player.Tap("Entry");
    player.UntilControl("GoldCard/Use");
    player.Tap("GoldCard/Use");
    player.UntilText("要使用「金幣」參加嗎？");
    player.Tap("Right/Positive");
    player.UntilText("已經參加「去年的花火」。");
    EXPECT_FALSE(player.Sees("要先看序章嗎？"));
    player.Tap("Center/Positive");
    player.Until("ScenarioEventMypageScene");
}

TEST_F(Journey, AnOpenArchiveEventsDetailLeadsStraightToItsHome)
{
    // The archive is not closed first: this test needs the entry that the player starts with. The
    // same button that opens the pay choice for a closed event goes to the home here.
    OpenDetail(player);
    EXPECT_TRUE(player.Sees("剩餘 6 天")) << "A week less the hours since the veteran entered.";
    EXPECT_TRUE(player.Sees("前往活動"));
    EXPECT_FALSE(player.CanTap("Prologue"));
    player.Tap("Entry");
    player.Until("ScenarioEventMypageScene");
}

TEST_F(Journey, AnEntryRefusedAsAlreadyMadeLeavesTheDetailAsItWas)
{
    CloseTheArchive(server);
    // The request is answered with this code in place of an entry, which is why the save holds no
    // event at the end.
    server.World().Fail("archive/user/entry", "4003");
    player.AllowError("API Call Error: 4003");
    OpenDetail(player);
    player.Tap("Entry");
    player.UntilControl("GoldCard/Use");
    player.Tap("GoldCard/Use");
    player.Tap("Right/Positive");
    player.Settle();
    // This refusal shows no message and also takes the pay choice away, leaving the detail ready
    // for another try.
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());
    EXPECT_TRUE(player.CanTap("Entry"));
    EXPECT_EQ(server.Saved().events.count(Archive), 0U);
}

TEST_F(Journey, TheArchivesEntryWaitsForTheTappedEventsDetailBeforeItEnters)
{
    CloseTheArchive(server);
    // The event viewed last must not be the one entered while the next detail loads.
    OpenDetail(player);
    player.Tap("HeaderBack");
    player.UntilControl("ArchiveEvent");
    player.Settle();
    const auto top = player.Find<App::ArchiveEvent::ArchiveEventTopSceneController>();
    // Set after the first detail has loaded, so that the second load is the one held. Set earlier,
    // it would stop OpenDetail itself.
    server.Inject(Sandbox::Fault::Stall, "archive/story/list");
    player.Tap("ArchiveEvent");
    player.Wait(1);
    // A tap on the entry while the detail is held, as one that slips past the blocked input, sends nothing.
    EXPECT_FALSE(player.CanTap("Entry"));
    // Called on the controller because the button cannot be tapped at this point; this tests the
    // handler's own guard and not just the button's state.
    top->OnClickEntry();
    player.Wait(1);
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());
    EXPECT_EQ(server.Count("archive/user/entry"), 0);

    // The held answer now arrives, and the same button must work without the detail being opened
    // again.
    server.ReleaseStalls();
    player.UntilControl("Entry");
    player.Settle();
    player.Tap("Entry");
    player.UntilControl("GoldCard/Use");
    player.Tap("GoldCard/Use");
    player.Tap("Right/Positive");
    player.UntilText("要先看序章嗎？");
    EXPECT_EQ(server.Last("archive/user/entry")["event_cd"], "event_1");
}

TEST_F(Journey, AFailedDetailLeavesTheEntryInertAndTheInputFree)
{
    CloseTheArchive(server);
    // A detail seen before is not the one that the entry takes.
    OpenDetail(player);
    player.Tap("HeaderBack");
    player.UntilControl("ArchiveEvent");
    player.Settle();
    // The first detail has already loaded by now, so the screen has an event it could wrongly
    // remember when this second load fails.
    server.World().Fail("archive/story/list", "1002");
    for (const char* line : {"1002", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    player.Tap("ArchiveEvent");
    player.UntilControl("ForcedNotice/Center/Positive");
    player.Settle();
    // The input is blocked while a detail loads. If a failure did not lift the block, the notice
    // could not be answered and the player would be stuck.
    EXPECT_TRUE(App::Resolve<App::ICommonUIManager>().IsInput());

    // The entry, pressed however late, knows no event to enter.
    const auto top = player.Find<App::ArchiveEvent::ArchiveEventTopSceneController>();
    EXPECT_FALSE(top->entryButton->IsInteractable());
    player.Wait(3);
    // Bypasses the disabled button, as in the stalled case above. Neither a request nor the pay
    // choice may follow, and the notice must stay on top where it can still be answered.
    top->OnClickEntry();
    player.Settle();
    EXPECT_EQ(server.Count("archive/user/entry"), 0);
    EXPECT_FALSE(player.Sees("選擇支付方式"));
    EXPECT_TRUE(player.CanTap("ForcedNotice/Center/Positive"));

    player.Tap("ForcedNotice/Center/Positive");
    player.Until("TitleScene");
    player.Settle();
    EXPECT_TRUE(App::Resolve<App::ICommonUIManager>().IsInput());
}

TEST_F(Journey, TheArchiveIsFilteredByCharacterAndNewMarksStayCleared)
{
    player.Open(Top);
    player.UntilControl("ArchiveEvent");
    const auto top = player.Find<App::ArchiveEvent::ArchiveEventTopSceneController>();
    // Reads the cells afresh at each call, since filtering changes which are there. The messages
    // identify the events and keep the list's order.
    const auto shown = [&] {
        std::vector<std::string> appeals;
        for (const auto& cell : Cells(player))
            appeals.push_back(cell->appealMessage);
        return appeals;
    };
    const std::string ferry = "重溫那一夜的渡輪";
    const std::string duet = "醫生與鋼琴家，誰會陪妳走到最後？";
    EXPECT_THAT(shown(), testing::ElementsAre(ferry, duet));

    // The pianist is in the duet only.
    player.Tap("Filter");
    player.UntilText("篩選角色");
    player.Tap("Chara8");
    player.Tap("Right/Positive");
    player.Settle();
    EXPECT_THAT(shown(), testing::ElementsAre(duet));
    EXPECT_TRUE(player.Sees(duet));
    EXPECT_TRUE(player.CanTap("依角色篩選 1")) << "The badge counts the characters chosen.";

    // An event is shown when at least one chosen character is in it: "1" alone matches nothing,
    // but "1" with "5" gives the duet through "5". "4" with "5" gives both events, and "0" lifts
    // the filter.
    const struct
    {
        std::vector<std::string> charas;
        std::vector<std::string> events;
    } cases[] = {
        {{"1"}, {}},           {{"4"}, {ferry}}, {{"8"}, {duet}}, {{"1", "5"}, {duet}}, {{"4", "5"}, {ferry, duet}},
        {{"0"}, {ferry, duet}}};
    for (const auto& each : cases)
    {
        // Hands the codes to the scene without the dialog. A new choice replaces the one before
        // it: {"4"} finds the ferry although {"1"} had just emptied the list. The last case
        // restores both events, which the marks below rely on.
        top->CharacterFilterIn(each.charas);
        player.Settle();
        EXPECT_THAT(shown(), testing::ElementsAreArray(each.events)) << each.charas.front();
        EXPECT_EQ(player.Sees("沒有符合條件的回憶活動。"), each.events.empty()) << each.charas.front();
    }

    // Seeing one event's detail clears its mark, for good, and leaves the other's.
    player.Tap("ArchiveEvent");
    player.UntilControl("Entry");
    // Opening the scene again makes new cells, so a cleared mark has to come from what was
    // remembered and not from the old cell.
    player.Open(Top);
    player.UntilControl("ArchiveEvent");
    player.Settle();
    const auto cells = Cells(player);
    // Stops here if a cell is missing, because the next lines index both.
    ASSERT_EQ(cells.size(), 2U);
    EXPECT_FALSE(cells[0]->newIconObject->IsActive());
    EXPECT_TRUE(cells[1]->newIconObject->IsActive());
}

TEST_F(Journey, ADuetIsEnteredWhileAnotherEventIsOpenAndItsTwoCharactersShareItsHome)
{
    // The first event is deliberately left open, so that entering the duet has something to close.
    player.Open(Top);
    player.UntilControl("ArchiveEvent");
    SwipeToTheNextEvent(player);
    EXPECT_TRUE(player.Sees("醫生與鋼琴家，誰會陪妳走到最後？"));
    player.Tap("ArchiveEvent[1]");
    player.UntilControl("Entry");
    player.Settle();
    EXPECT_EQ(server.Last("archive/story/list")["event_cd"], "event_2");
    // One route, with an ending for each of its two characters.
    EXPECT_TRUE(player.Sees("景初與夜舟"));
    EXPECT_TRUE(player.Sees("景初的結局"));
    EXPECT_TRUE(player.Sees("夜舟的結局"));
    EXPECT_TRUE(player.CanTap("Prologue")) << "The duet's own prologue, before it is entered.";

    player.Tap("Entry");
    player.UntilControl("GoldCard/Use");
    player.Tap("GoldCard/Use");
    // With another event open, the confirmation warns that it will end. With none open, the gold
    // confirmation asks the plain question seen in the first test.
    player.UntilText("正在重溫的回憶活動會就此結束。");
    player.Tap("Right/Positive");
    // The entry offers the duet's prologue; the event open before has closed.
    player.UntilText("已經參加「山丘二重奏」。\n要先看序章嗎？");
    EXPECT_EQ(server.Last("archive/user/entry")["event_cd"], "event_2");
    EXPECT_GT(server.Saved().events.at(Duet).enteredAt, 0);
    // The closed event keeps its entry in the save; its time of entry is moved back so that the
    // seven days have already run out. Checking for a missing key would therefore fail.
    EXPECT_LT(server.Saved().events.at(Archive).enteredAt + 7 * Sandbox::Day, server.World().Now());
    player.Tap("Left/Negative");

    // Two characters: the partner change comes first, with the event's guide.
    player.Until(Name::ScenarioEventChangePartnerScene);
    player.UntilText("山丘二重奏的玩法");
    // The guide may have several pages, so it is tapped through until no dialog is left; the route
    // cannot be chosen beneath it.
    while (!Playtest::View::Dialogs().empty())
    {
        player.Tap("Center/Positive");
        player.Settle();
    }
    EXPECT_TRUE(player.Sees("景初與夜舟路線"));
    player.Tap("VsSelect");
    player.UntilText("要走這條路線嗎？");
    player.Tap("Right/Positive");
    player.Until(Name::ScenarioEventMyPageScene);
    EXPECT_EQ(server.Last("archive/chara/change")["event_route_cd"], "route_1");
    const auto home = player.Find<App::ScenarioEvent::ScenarioEventMypageController>();
    // The home has one layout for a pair and another for a single character, and exactly one of
    // the two may be active.
    EXPECT_TRUE(home->versusCharacterObject->IsActive());
    EXPECT_FALSE(home->singleCharacterObject->IsActive());
    EXPECT_TRUE(player.Sees("看完所有結局，就能拿到獎勵！"));

    // Back at the archive the list stands on the open event, with its own message.
    player.Open(Top);
    player.UntilControl("ArchiveEvent");
    player.Settle();
    EXPECT_TRUE(player.Sees("醫生與鋼琴家，誰會陪妳走到最後？"));
    EXPECT_FALSE(player.Sees("重溫那一夜的渡輪"));
}

TEST_F(Journey, ADuetsMissionNeedsNoGuideAndItsStoryWaitsForTheNextEntryAfterItsWindowCloses)
{
    // The position names the next ticket to read: chapter 2, ticket 3 is completed below as
    // "archive_2_route_1_2_3". The 150 points set by PlaceInTheDuet are there for the mission that
    // follows.
    PlaceInTheDuet(server, {.chapterNo = 2, .ticketNo = 3});
    OpenTheDuetsChapters(player);
    player.Tap("Chapter[1]");
    Playtest::ReadToEnd(player);
    player.Until(Name::ScenarioEventMissionScene);
    player.Settle();
    EXPECT_EQ(server.Last("archive/story/completeticket")["ticket_cd"], "archive_2_route_1_2_3");
    player.Tap("Next");
    player.UntilText("需要的活動點數");
    EXPECT_TRUE(Playtest::View::Dialogs().empty()) << "An archive event's mission shows no guide.";
    player.Tap("Challenge");
    player.UntilText("任務達成");
    EXPECT_EQ(server.Last("archive/story/completemission")["mission_cd"], "pm_archive_2_1");
    player.Tap("Next");
    player.Until(Name::ScenarioEventStoryCompleteScene);

    // The week is up: the story's requests are refused as over, and the archive's top takes the player back.
    player.AllowError("API Call Error: 4001");
    // Eight days take the clock past the seven that an entry lasts. The duet was entered at the
    // start of the test, so it is closed from here on.
    server.World().AdvanceClock(8 * Sandbox::Day);
    App::Navigation::ScenarioEventStoryList::ChangeScene("event_2", App::EventKind::ArchiveEvent);
    player.UntilText("這場回憶活動的開放時間已結束");
    player.Tap("Close");
    player.Until(Top);

    // Entered again, the duet goes on where it was left.
    player.UntilControl("ArchiveEvent");
    SwipeToTheNextEvent(player);
    player.Tap("ArchiveEvent[1]");
    player.UntilControl("Entry");
    player.Settle();
    player.Tap("Entry");
    player.UntilControl("GoldCard/Use");
    player.Tap("GoldCard/Use");
    player.Tap("Right/Positive");
    player.UntilText("已經參加「山丘二重奏」。\n要先看序章嗎？");
    player.Tap("Left/Negative");
    player.Until(Name::ScenarioEventChangePartnerScene);
    player.Settle();
    // Entering again must renew the time without resetting the story: the route and the cleared
    // mission are those from before the week ran out.
    const Sandbox::EventEntry entry = server.Saved().events.at(Duet);
    EXPECT_EQ(entry.routeCd, "route_1");
    EXPECT_THAT(entry.stories.at("route_1").clearedMissions, testing::ElementsAre("pm_archive_2_1"));
}

TEST_F(Journey, ADuetsBranchIsTheChoiceOfWhoStaysToTheEnd)
{
    // The mission is already cleared and no side is set, which is the state in which the choice of
    // an ending is offered.
    PlaceInTheDuet(server, {.chapterNo = 2, .ticketNo = 1, .clearedMissions = {"pm_archive_2_1"}});
    OpenTheDuetsChapters(player);
    player.UntilText("選擇結局");
    player.Tap("Routeb");
    player.Tap("選擇這個結局");
    player.UntilText("夜舟的結局");
    player.Tap("好");
    Playtest::ReadToEnd(player);
    player.Until(Name::ScenarioEventStoryCompleteScene);
    // The choice is sent as the completion of a mission of its own, with the side as its route
    // type. Reading then goes on in chapter 3 of that side, so the first ticket is "3b_1" and the
    // next number is 2.
    EXPECT_EQ(server.Last("archive/story/completemission")["mission_cd"], "rm_archive_2_1");
    EXPECT_EQ(server.Last("archive/story/completemission")["route_type"], "b");
    EXPECT_EQ(server.Last("archive/story/completeticket")["ticket_cd"], "archive_2_route_1_3b_1");
    EXPECT_EQ(App::Common::User::UserConfig::GetArchiveEventNextTicketNo(), 2);
    EXPECT_EQ(server.Saved().events.at(Duet).stories.at("route_1").routeType, "b");
}

TEST_F(Journey, ADuetsEndingIsWonByTheSideChosenWithItsBonusAndEpilogue)
{
    // Side "b" is already chosen and both missions are cleared, so reading ticket 5 of chapter 3
    // is what completes the ending.
    PlaceInTheDuet(
        server,
        {.chapterNo = 3, .ticketNo = 5, .routeType = "b", .clearedMissions = {"pm_archive_2_1", "rm_archive_2_1"}});
    OpenTheDuetsChapters(player);
    player.Tap("Chapter"); // The pianist's third, which the list stands on.
    Playtest::ReadToEnd(player);
    player.Until(Name::ScenarioEventStoryCompleteScene);
    EXPECT_EQ(server.Last("archive/story/completeticket")["ticket_cd"], "archive_2_route_1_3b_5");
    player.UntilText("獲得「夜舟的結局」達成獎勵！");
    // At most six taps, so a bonus dialog that fails to close ends in a failed check and not in an
    // endless loop.
    for (int tap = 0; tap < 6 && !Playtest::View::Dialogs().empty(); ++tap)
    {
        player.Tap("NextBonus");
        player.Settle();
    }
    const Sandbox::EventEntry entry = server.Saved().events.at(Duet);
    EXPECT_THAT(entry.receivedBonuses, testing::Contains("premier_end_1"));
    EXPECT_THAT(entry.receivedBonuses, testing::Not(testing::Contains("sweet_end_1")));
    // The pianist's epilogue is on sale, and the doctor's not yet.
    server.Edit([](Sandbox::Call& call) {
        // Edit is used here to read and not to change: HasReachedEnd needs the server's call, with
        // the masters and the player in it.
        const Sandbox::Row event =
            call.masters.Table(Sandbox::ArchiveEvent.name).Find(Sandbox::ArchiveEvent.list, "event_cd", "event_2");
        EXPECT_TRUE(Sandbox::HasReachedEnd(call, Sandbox::ArchiveEvent, event, "chara_2"));
        EXPECT_FALSE(Sandbox::HasReachedEnd(call, Sandbox::ArchiveEvent, event, "chara_1"));
    });
}

TEST_F(Journey, AnArchiveEventWhoseStayHasEndedLeadsBackToTheArchive)
{
    // Moved before the login, so the player arrives with the week already over and is turned away
    // on the way into the home.
    server.World().AdvanceClock(8 * Sandbox::Day);
    player.LogIn();
    App::Navigation::ScenarioEventMypage::ChangeScene("event_1", App::EventKind::ArchiveEvent);
    player.UntilText("即將返回回憶活動一覽");
    player.Tap("Close");
    player.Until(Top);
}

TEST_F(Journey, AnArchiveEpilogueShopOfAnEventNoLongerRunningLeadsBackToTheArchive)
{
    server.World().AdvanceClock(18 * Sandbox::Day);
    player.AllowError("API Call Error: 4001");
    player.LogIn();
    // Builds the action from JSON and runs it through the deep links, so the scene name and the
    // event's code are read as they would be from data.
    const auto action = App::ReadRecord<App::Common::Api::ActionParameter>(App::JsonObject{
        {"scene_name", "archiveevent_epilogue"}, {"scene_params", App::JsonObject{{"code", "event_1"}}}});
    App::ActionRunner::Run(action, &App::Resolve<Vestra::SceneManager::DeepLinkManager>(), [] {});
    player.UntilText("即將返回回憶活動一覽");
    player.Tap("Close");
    player.Until(Top);
}

}

namespace
{

/// What each card of the pay choice shows: the way, what is held of it, what one entry takes, and whether it is usable.
std::vector<std::tuple<std::string, std::string, std::string, bool>> PayCards(Playtest::Player& player)
{
    std::vector<std::tuple<std::string, std::string, std::string, bool>> cards;
    // Collects shown cards only, so an empty result also tells that the dialog has closed. The
    // texts are compared as displayed, with their thousands separators.
    for (const auto& card : player.FindShown<App::ArchiveEvent::ArchiveEventPayCard>())
        cards.emplace_back(card->itemNameText->GetText(), card->itemCountText->GetText(), card->costText->GetText(),
                           card->itemUseButton->IsInteractable());
    return cards;
}

}

TEST_F(Journey, ThePayChoiceShowsEachWayWithWhatIsHeldAndWhatOneEntryTakes)
{
    using std::tuple;
    // The sample brings up the pay choice directly. The second half reaches it again without
    // CloseTheArchive, so it relies on the sample leaving the event unentered.
    Playtest::AllSamples().at("ArchiveEventPayChoice").Show(player);
    EXPECT_TRUE(player.Sees("要用哪一種方式參加「去年的花火」？"));
    EXPECT_THAT(PayCards(player),
                testing::ElementsAre(tuple("金幣", "25,000", "5,000", true), tuple("回憶相簿", "1", "1", true)));

    // The back key closes it. Short of gold, its card stays, with what it takes, and only the album can be used.
    player.Back();
    player.Settle();
    EXPECT_TRUE(PayCards(player).empty());
    // One below the price of 5,000, the highest amount that must still disable the gold card.
    server.Edit([](Sandbox::Call& call) { call.player.gold = 4999; });
    OpenDetail(player);
    player.Tap("Entry");
    // Waits on the album's card, because the button of the gold card cannot be used in this state.
    player.UntilControl("ItemCard/Use");
    EXPECT_THAT(PayCards(player),
                testing::ElementsAre(tuple("金幣", "4,999", "5,000", false), tuple("回憶相簿", "1", "1", true)));
}

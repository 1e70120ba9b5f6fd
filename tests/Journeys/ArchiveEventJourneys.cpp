#include "App/ArchiveEvent/ArchiveEventTopSceneController.h"
#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Api/Response/ActionParameter.h"
#include "App/Navigation/ScenarioEvent.h"
#include "Journeys/Journey.h"
#include "Vestra/SceneManager/DeepLinkManager.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Events.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/View.h"

namespace
{

constexpr char Top[] = "ArchiveEventTopScene";
constexpr char Archive[] = "archive/event_1";

/// The veteran has no archive event open.
void CloseTheArchive(Playtest::LocalServer& server)
{
    server.Edit([](Sandbox::Call& call) { call.player.events.erase(Archive); });
}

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
    player.UntilControl("ItemCard/Use");
    player.Tap("ItemCard/Use");
    player.UntilText("要使用「回憶相簿」參加嗎？");
    player.Tap("Right/Positive");
    player.UntilText("要先看序章嗎？");
    EXPECT_EQ(server.Last("archive/user/entry")["entry_type"], "item");
    EXPECT_EQ(Sandbox::CountOf(server.Saved(), Sandbox::ItemCd::ArchiveEntry), albums - 1);
    player.Tap("Right/Positive");
    Playtest::UntilReading(player);
    Playtest::LeaveStory(player);
    player.Until("ScenarioEventMypageScene");
}

TEST_F(Journey, AnOpenArchiveEventsDetailLeadsStraightToItsHome)
{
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
    server.World().Fail("archive/user/entry", "4003");
    player.AllowError("API Call Error: 4003");
    OpenDetail(player);
    player.Tap("Entry");
    player.UntilControl("GoldCard/Use");
    player.Tap("GoldCard/Use");
    player.Tap("Right/Positive");
    player.Settle();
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
    server.Inject(Sandbox::Fault::Stall, "archive/story/list");
    player.Tap("ArchiveEvent");
    player.Wait(1);
    // A tap on the entry while the detail is held, as one that slips past the blocked input, sends nothing.
    EXPECT_FALSE(player.CanTap("Entry"));
    top->OnClickEntry();
    player.Wait(1);
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty());
    EXPECT_EQ(server.Count("archive/user/entry"), 0);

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

TEST_F(Journey, TheArchiveIsFilteredByCharacterAndNewMarksStayCleared)
{
    player.Open(Top);
    player.UntilControl("ArchiveEvent");
    const auto top = player.Find<App::ArchiveEvent::ArchiveEventTopSceneController>();
    top->CharacterFilterIn({"1"});
    player.Settle();
    EXPECT_TRUE(player.Sees("沒有符合條件的回憶活動。"));
    top->CharacterFilterIn({"4"});
    player.Settle();
    EXPECT_TRUE(player.CanTap("ArchiveEvent"));
    EXPECT_FALSE(player.Sees("沒有符合條件的回憶活動。"));

    player.Tap("ArchiveEvent");
    player.UntilControl("Entry");
    player.Open(Top);
    player.UntilControl("ArchiveEvent");
    player.Settle();
    EXPECT_FALSE(player.Sees("NEW"));
}

TEST_F(Journey, AnArchiveEventWhoseStayHasEndedLeadsBackToTheArchive)
{
    server.World().AdvanceClock(8 * Sandbox::Day);
    player.LogIn();
    App::Navigation::ScenarioEventMypage::ChangeScene("event_1", App::EventKind::ArchiveEvent);
    player.UntilText("即將返回復刻活動一覽");
    player.Tap("Close");
    player.Until(Top);
}

TEST_F(Journey, AnArchiveEpilogueShopOfAnEventNoLongerRunningLeadsBackToTheArchive)
{
    server.World().AdvanceClock(18 * Sandbox::Day);
    player.AllowError("API Call Error: 4001");
    player.LogIn();
    const auto action = App::ReadRecord<App::Common::Api::ActionParameter>(App::JsonObject{
        {"scene_name", "archiveevent_epilogue"}, {"scene_params", App::JsonObject{{"code", "event_1"}}}});
    App::ActionRunner::Run(action, &App::Resolve<Vestra::SceneManager::DeepLinkManager>(), [] {});
    player.UntilText("即將返回復刻活動一覽");
    player.Tap("Close");
    player.Until(Top);
}

}

/*
 * Drives the debug screen's panels as a tester would: promotion pages, stories from a local file
 * or from the server, the character viewer, and the account and version panels. Each journey
 * enters through one helper that opens the debug scene and picks a mode, then fills fields and
 * taps. Results are read from the screen, from live controllers found through the player, and from
 * the requests the local server has logged.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/Debug/CharacterViewerModeController.h"
#include "App/Debug/DebugModeSceneController.h"
#include "App/Debug/DebugPlayStoryLocal.h"
#include "App/Debug/ModePanels.h"
#include "Journeys/Journey.h"
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"
#include "tools/playtest/Reading.h"

using namespace App;
using namespace Playtest;
using App::Debug::DebugModeSceneController;
using App::Debug::DebugPlayStoryLocalController;

namespace
{

class DebugJourney : public Journey
{
protected:
    // Opens the scene by name each time, so a journey can call it repeatedly and from another
    // scene. It settles at the end so that callers can use the panel's controls at once.
    void OpenPanel(const char* mode)
    {
        player.Open(DebugModeSceneController::SceneName);
        player.Tap(mode);
        player.Settle();
    }
};

TEST_F(DebugJourney, EveryCrossPromotionPageIsThere)
{
    // The pages come from the panel's own list, so an item added there is tested here with no
    // change.
    for (const auto& item : Debug::RoundPlayPageListModeController::ItemList())
    {
        // Tapping an item leaves for the web view, so the panel has to be opened again for each
        // one.
        OpenPanel("RoundPlayPageList");
        player.Tap(item.contentName);
        player.Until("BasicWebviewScene");
        player.UntilText("這是一則示範用的遊戲介紹");
        EXPECT_THAT(player.Errors(), testing::IsEmpty()) << item.contentCode;
    }
}

TEST_F(DebugJourney, ARecordedTicketPlaysFromTheSceneOfItsNumberAndTheScreenComesBack)
{
    OpenPanel("PlayStoryLocal");
    player.Tap("1_a_1");
    player.Fill("SceneNumber", "3");
    player.Tap("PlayLocal");
    UntilReading(player);
    const auto story = player.Find<DebugPlayStoryLocalController>();
    // Stops the test here, since the next line dereferences the controller.
    ASSERT_TRUE(story);
    // The scene code is the ticket's name and the number padded to three digits: 1_a_1 and 3 give
    // 1_a_1_003.
    EXPECT_EQ(story->CurrentSceneCode(), "1_a_1_003");
    EXPECT_TRUE(player.Sees("1_a_1_003")) << "the bar at the bottom";
    EXPECT_EQ(server.Count("story/ticket"), 0) << "the ticket came from the file";
    LeaveStory(player);
    player.UntilControl("PlayLocal");
    EXPECT_FALSE(player.Find<DebugPlayStoryLocalController>());
}

TEST_F(DebugJourney, ANameThatLeavesTheFolderIsNotPlayedAndAMissingFileGivesTheScreenBack)
{
    OpenPanel("PlayStoryLocal");
    // The name climbs out of the folder, so no story controller may appear and the button must
    // stay usable. No error is allowed for beforehand, unlike for the missing file below.
    player.Fill("FileName", "../stories/1_a_1");
    player.Tap("PlayLocal");
    player.Settle();
    EXPECT_FALSE(player.Find<DebugPlayStoryLocalController>());
    EXPECT_TRUE(player.CanTap("PlayLocal"));

    player.AllowError("TicketMst");
    // A plain name passes the folder rule, so this attempt gets as far as looking for the ticket
    // and fails there.
    player.Fill("FileName", "nosuchticket");
    player.Tap("PlayLocal");
    player.UntilControl("PlayLocal");
    player.Settle();
    EXPECT_FALSE(player.Find<DebugPlayStoryLocalController>());
    EXPECT_TRUE(player.CanTap("TopMenu")) << "faded in, with input";
}

TEST_F(DebugJourney, ATicketIsPlayedByItsCodeThroughTheServer)
{
    OpenPanel("PlayStoryRequest");
    player.Fill("TicketCode", "1_common_1");
    player.Tap("PlayRequest");
    UntilReading(player);
    // The code typed in the field must reach the server unchanged.
    EXPECT_EQ(server.Last("story/ticket")["ticket_cd"], "1_common_1");
    LeaveStory(player);
    player.UntilControl("PlayRequest");
}

TEST_F(DebugJourney, TheCharacterViewerShowsTheImageChosenAndAgainAfterAClose)
{
    using Vestra::Story::Driver::CharacterImage2D;
    OpenPanel("CharacterViewer");
    const auto viewer = player.Find<Debug::CharacterViewerModeController>();
    ASSERT_TRUE(viewer);
    // Character, costume and picture make up the image's name, 2_1_2. The expression is not part
    // of it.
    player.Fill("Chara", "2");
    player.Fill("Costume", "1");
    player.Fill("Picture", "2");
    player.Fill("Expression", "sm");
    // The second round repeats the choice after a close. An image left over from the first would
    // make two and fail the count.
    for (const char* round : {"first", "after a close"})
    {
        player.Tap("SelectChara");
        player.Until("the image", [&] { return viewer->characterView->IsReady(); });
        player.Step();
        const auto images = viewer->characterView->Owner()->GetComponentsInChildren<CharacterImage2D>();
        // An assertion, because the next line reads the first element.
        ASSERT_EQ(images.size(), 1u) << round;
        EXPECT_EQ(images[0]->Name(), "2_1_2") << round;
        EXPECT_TRUE(viewer->viewer->IsActive()) << round;
        EXPECT_THAT(player.Errors(), testing::IsEmpty()) << round;
        player.Tap("CloseChara");
        player.Settle();
    }
}

TEST_F(DebugJourney, ThePanelsShowTheUuidAndTheVersionAndTheTopMenuComesBack)
{
    OpenPanel("Account");
    EXPECT_FALSE(player.Sees("Change version"));
    player.Tap("TopMenu");
    player.Settle();
    // The mode's button can be tapped only if TopMenu has brought the list of modes back.
    player.Tap("ChangeVersion");
    player.UntilText("目前的版本: 正式服");
}

TEST_F(DebugJourney, AUuidThatTheServerTakesForNoDeviceGetsItsNoticeAtTheStart)
{
    OpenPanel("Account");
    // Parentheses matter: they make forty letters, while braces would make a string of two
    // characters.
    const std::string typed(40, 'u');
    player.Fill("Uuid", typed);
    player.Tap("ChangeUuid");
    player.Settle();
    // These lines are allowed before the restart because the failing request is sent during the
    // new start.
    for (const char* line : {"API Call Error: 9001", "not error recovery", "想定外のエラー発生"})
        player.AllowError(line);

    player.Restart();
    player.UntilText("請閱讀以下條款"); // agreed to afresh, with the rest of the local data
    player.Tap("Center/Positive");
    player.UntilText("（錯誤代碼：9001）");
    player.Tap("返回標題");
    player.Until(SceneConst::Name::TitleScene);
    const auto requests = server.Requests();
    // Searches from the newest request backwards, so it finds the start made after the restart and
    // not one from before the id was changed.
    const auto start =
        std::ranges::find(requests | std::views::reverse, "user/gamestart", &Sandbox::LoggedRequest::action);
    ASSERT_NE(start, requests.rend());
    EXPECT_EQ(start->identity, typed);
}

}

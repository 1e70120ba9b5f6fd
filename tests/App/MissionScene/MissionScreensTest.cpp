/*
 * Covers the mission scene's two controllers: how a cleared mission is merged into the story
 * ticket, and how the start screen holds and releases input, the next button and the back key. The
 * fixture puts a fake common UI and a counting back key handler in place, and Open then shows the
 * screen over a chosen mission group. Stepping time lets the card play and the closing fade
 * finish.
 */
#include "App/MissionScene/MissionController.h"
#include "App/MissionScene/MissionStartController.h"

#include "Platform/Desktop/Desktop.h"
#include "Support/FakeCommonUI.h"
#include "Support/ThemeTest.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace App::MissionScene
{
namespace
{

using Api::StoryCompleteMission;
using Api::StoryCompleteTicket;
using Vestra::Missions::MissionGroupCd;

TEST(MissionResultUpdate, TakesInTheClearAndDropsEveryEntryOfTheClearedMission)
{
    StoryCompleteTicket ticket;
    // The cleared "m_1" is listed twice, so removing just its first entry would leave two missions
    // instead of "m_2" alone.
    ticket.mission_list = {{"m_1", "19"}, {"m_2", "18"}, {"m_1", "19"}};
    ticket.chapter_order_no = 3;
    ticket.card_cd = "card_1";
    const StoryCompleteMission mission{.mission_cd = "m_1",
                                       .type = "PARAMETER",
                                       .present_list = {"p_1", "p_2"},
                                       .chapter_order_no = 9,
                                       .ticket_order_no = 4,
                                       .last_ticket_order_no = 6,
                                       .complete_message = "done",
                                       .ticket_cd = "1_5",
                                       .chapter_cd = "1",
                                       .commu_add_point_list = {{}}};

    const StoryCompleteTicket& updated = MissionController::ResultUpdate(ticket, mission);

    // The ticket is changed in place and returned by reference, not copied.
    EXPECT_EQ(&updated, &ticket);
    ASSERT_EQ(ticket.mission_list.size(), 1u);
    EXPECT_EQ(ticket.mission_list[0].mission_cd, "m_2");
    EXPECT_EQ(ticket.complete_message, "done");
    // The mission's own ticket and chapter codes become the ticket's next ones.
    EXPECT_EQ(ticket.next_ticket_cd, "1_5");
    EXPECT_EQ(ticket.next_ticket_chapter_cd, "1");
    EXPECT_EQ(ticket.ticket_order_no, 4);
    EXPECT_EQ(ticket.last_ticket_order_no, 6);
    EXPECT_EQ(ticket.CompletedMissionType, MissionGroupCd::Parameter);
    EXPECT_EQ(ticket.MissionCompleteRewards, mission.present_list);
    EXPECT_EQ(ticket.commu_add_point_list.size(), 1u);
    // What the mission does not speak of stays.
    EXPECT_EQ(ticket.chapter_order_no, 3);
    EXPECT_EQ(ticket.card_cd, "card_1");
}

struct MissionStartTest : ThemeTest
{
    MissionStartTest()
    {
        // Stands for the handler of the story below. The screen has to put it back when it closes,
        // which the tests see as this counter rising.
        app.SetBackKeyEvent([this] { ++storyBackPresses; });
    }

    static VestraAppManager& StartApp()
    {
        Platform::Desktop::Install();
        return VestraAppManager::InstallBindings();
    }

    /// Opens the start screen over a mission of that group, with input blocked as the scene leaves it.
    Ref<MissionStartController> Open(MissionGroupCd group)
    {
        context = Show(Node())->AddComponent<MissionSceneContext>();
        context->MissionGroupCd = group;
        // Input starts out blocked, so a test that later finds it allowed knows that the screen
        // released it.
        ui.InputNG();
        const Node node = Build(MissionStartLayout);
        const auto screen = node->GetComponent<MissionStartController>();
        // Context and callbacks are set between Build and Show, so the screen has them once it is
        // shown.
        screen->SetContext(context);
        screen->SetStartCloseCallback([this] { ++startCloses; });
        screen->SetCloseCallback([this] { ++closes; });
        Show(node);
        return screen;
    }

    // Looks the handler up at each press, so it follows whichever one is installed at that moment.
    void Back() { Invoke(app.GetBackKeyEvent()); }

    // Members are initialised in this order, so the fake is in the container before StartApp
    // installs the app's bindings.
    FakeCommonUI& ui = runtime->container.Emplace<ICommonUIManager, FakeCommonUI>();
    VestraAppManager& app = StartApp();
    Ref<MissionSceneContext> context;
    int storyBackPresses = 0;
    int startCloses = 0;
    int closes = 0;
};

TEST_F(MissionStartTest, ShowsTheCardOfTheGroupAndHoldsNextUntilItHasPlayed)
{
    const auto screen = Open(MissionGroupCd::Avatar);
    ASSERT_TRUE(screen->IsReady());
    for (const MissionFrontispieceInfo& card : screen->frontispieceList)
        EXPECT_EQ(card.ScreenObject->Owner()->IsActive(), card.Type == MissionGroupCd::Avatar);
    EXPECT_FALSE(screen->nextButton->IsInteractable());
    EXPECT_FALSE(ui.IsInput());

    ASSERT_TRUE(StepUntil([&] { return screen->nextButton->IsInteractable(); }, 3));
    EXPECT_TRUE(ui.IsInput());
}

TEST_F(MissionStartTest, ClosesOnceAndGivesTheBackKeyBack)
{
    const auto screen = Open(MissionGroupCd::Parameter);
    ASSERT_TRUE(StepUntil([&] { return screen->nextButton->IsInteractable(); }, 3));

    // The first press starts the close and hands the key back, so the second one already reaches
    // the story's handler. The click that follows must not start another close.
    Back();
    Back();
    screen->OnClickClose();
    EXPECT_EQ(startCloses, 1);
    EXPECT_EQ(storyBackPresses, 1);
    EXPECT_EQ(closes, 0);

    // The close callback waits for the fade, after which the screen is destroyed and its reference
    // tests false.
    StepSeconds(MissionStartController::FadeSeconds + 0.1f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen);
    Back();
    EXPECT_EQ(storyBackPresses, 2);
}

TEST_F(MissionStartTest, WithoutACardOfTheGroupReleasesInputAtOnce)
{
    // Route has no card in the list, so there is nothing to wait for and no step is needed before
    // the button and input are free.
    const auto screen = Open(MissionGroupCd::Route);
    for (const MissionFrontispieceInfo& card : screen->frontispieceList)
        EXPECT_FALSE(card.ScreenObject->Owner()->IsActive());
    EXPECT_TRUE(screen->nextButton->IsInteractable());
    EXPECT_TRUE(ui.IsInput());
}

}
}

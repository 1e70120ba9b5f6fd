/*
 * Plays an event story to its end for three kinds of event and checks what the completion scene
 * receives and which ticket comes next. The first test loads the event's status, plays, and reads
 * the scene's argument; the second checks the ticket rule alone.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/User/UserConfig.h"
#include "App/EventStoryPlayer/ScenarioEventStoryPlayerController.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"
#include "Journeys/Journey.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Reading.h"

using namespace App;
using namespace App::EventStoryPlayer;
using namespace Playtest;

namespace
{

struct EventStory : Journey, testing::WithParamInterface<EventKind>
{
};

TEST_P(EventStory, IsReadAndCompletedWithTheActionsOfItsKind)
{
    namespace UserConfig = Common::User::UserConfig;
    constexpr auto& NextScene = SceneConst::Name::ScenarioEventStoryCompleteScene;

    player.LogIn();
    // The factory returns an empty Node, as the test needs only the scene's loading and its
    // argument.
    Service<Scenes>().Register(NextScene, [] { return Node(); });
    auto& events = Resolve<CommonEventManager>();
    // The status has to be in before Play, so the routine is waited out first.
    const RoutineHandle status = events.StartRoutine(events.Request(EventBonuses::EventCdOf(GetParam()), GetParam()));
    player.Until("the event's status", [&] { return !status.IsRunning(); });

    player.Place<ScenarioEventStoryPlayerController>(ScenarioEventStoryPlayerController::Make())->Play();
    ReadToEnd(player);
    player.Until("the completion screen", [&] { return Service<Scenes>().IsLoaded(NextScene); });
    player.Step();

    const auto param =
        Resolve<AppSceneManager>().GetArgumentOrDefault<Navigation::ScenarioEventStoryComplete::SceneParam>();
    EXPECT_EQ(param.eventRouteCode, "route_1");
    EXPECT_EQ(param.completeTicket.ticket_order_no, 1);
    // Archive events keep their next ticket apart from the other two kinds; with ticket 1 read,
    // either must say 2.
    EXPECT_EQ(GetParam() == EventKind::ArchiveEvent ? UserConfig::GetArchiveEventNextTicketNo()
                                                    : UserConfig::GetScenarioEventNextTicketNo(),
              2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EventStory,
                         testing::Values(EventKind::ScenarioEvent, EventKind::RookieEvent, EventKind::ArchiveEvent));

TEST(EventStoryProgress, NumbersTheNextTicket)
{
    // Ticket 2 of 5 gives 3, and the last, 5 of 5, goes back to 1. A last number of 0 sets no
    // limit, so 3 gives 4, and a route's end gives -1 whatever the numbers.
    for (const auto [read, last, routeEnd, next] : {std::array{2, 5, 0, 3}, {5, 5, 0, 1}, {3, 0, 0, 4}, {2, 5, 1, -1}})
        EXPECT_EQ(NextTicketNo({.ticket_order_no = read, .last_ticket_order_no = last, .route_end = routeEnd}), next);
}

}

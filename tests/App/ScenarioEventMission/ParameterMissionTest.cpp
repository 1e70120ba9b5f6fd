/*
 * Checks two small static rules of the event controllers: the ticket number that follows a saved
 * mission result, and the emblem index for a story route.
 */
#include "App/ScenarioEventMission/ScenarioEventParameterMissionController.h"
#include "App/ScenarioEventStory/ScenarioEventStoryCompleteController.h"
#include "Support/EngineTest.h"

namespace App::ScenarioEventMission
{
namespace
{

TEST(EventParameterMission, StoresTheTicketAfterTheSavedResult)
{
    // A chapter's last ticket leads to the first of the next; a result without a last counts on.
    for (const auto [read, last, next] : {std::array{5, 5, 1}, {3, 5, 4}, {1, 5, 2}, {3, 0, 4}})
        EXPECT_EQ(ScenarioEventParameterMissionController::NextTicketNoAfter(
                      {.ticket_order_no = read, .last_ticket_order_no = last}),
                  next)
            << read << " of " << last;
}

TEST(EventStoryComplete, NamesTheEmblemOfEachRoute)
{
    using Complete = ScenarioEventStory::ScenarioEventStoryCompleteController;
    // The indexes don't follow the alphabet, as "b" is 7 and "c" is 6. An empty or unknown route
    // falls back to 4, like "0".
    for (const auto& [route, index] : {std::pair{"a", 5}, {"b", 7}, {"c", 6}, {"0", 4}, {"", 4}, {"d", 4}})
        EXPECT_EQ(Complete::TitleToggleIndex(route), index) << route;
}

}
}

/*
 * Checks which ending name the completion controller gives for an event type and a route. Normal
 * events have keys for routes a, b and c and Group events have their own for a and b, while the
 * other pairs tested, route 0 included, give an empty string.
 */
#include "App/ScenarioEventStory/ScenarioEventStoryCompleteController.h"
#include "Support/ThemeTest.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::ScenarioEventStory
{
namespace
{

using EventType = Api::EventMst::ScenarioEvent::EventType;
using EventStoryEnding = ThemeTest;

TEST_F(EventStoryEnding, NamesTheEndingOfTheRouteByTheEventsType)
{
    LanguageManager& language = LanguageManager::Instance();
    struct Case
    {
        EventType type;
        const char* route;
        const char* endingKey; // None: no ending is named.
    };
    const Case cases[] = {
        {EventType::Normal, "a", "SCENARIO_EVENT_ROUTE_A_END"},
        {EventType::Normal, "b", "SCENARIO_EVENT_ROUTE_B_END"},
        {EventType::Normal, "c", "SCENARIO_EVENT_ROUTE_C_END"},
        {EventType::Normal, "0", nullptr},
        {EventType::Group, "a", "SCENARIO_EVENT_GROUP_ROUTE_A_END"},
        {EventType::Group, "b", "SCENARIO_EVENT_GROUP_ROUTE_B_END"},
        {EventType::Versus, "a", nullptr},
        {EventType::Birthday, "a", nullptr},
    };
    // The expected text is looked up through the same LanguageManager, so these cases test the
    // choice of key and not the wording.
    for (const Case& test : cases)
        EXPECT_EQ(ScenarioEventStoryCompleteController::EndingName(test.type, test.route),
                  test.endingKey ? language.LocalizeText(test.endingKey) : "")
            << static_cast<int>(test.type) << " " << test.route;
}

}
}

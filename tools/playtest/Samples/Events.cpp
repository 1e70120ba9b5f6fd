/*
 * Lists shots of single bonus pages of events, and one of the dialog for an ended event. A page's
 * shot has a builder make its whole set of pages, then shows just the one asked for.
 */
#include "App/Common/Events/CommonEventManager.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using namespace Playtest::EventBonuses;

namespace
{

Sample Page(const std::string& name, Pages (*build)(Player&), std::size_t index)
{
    // The builder runs when the shot is taken, not when the list is made. Pages are picked by
    // position, so the indices below depend on the order in which each builder lists them.
    return Shot("EventBonus" + name, [=](Player& player) { Show(player, {build(player).at(index)}); });
}

Pages Scenario(Player& player)
{
    return ReceiveScenario(player, 300);
}

Pages Party(Player& player)
{
    return ReceiveParty(player, 300);
}

const SampleList samples{
    Page("ScenarioItem", Scenario, 0),
    Page("ScenarioCard", Scenario, 1),
    Page("ScenarioAvatar", Scenario, 2),
    Page("ScenarioStory", Scenario, 3),
    Page("ScenarioLetter", Scenario, 4),
    Page("ScenarioStill", Scenario, 5),
    Page("ScenarioTitle", Scenario, 6),
    Page("ScenarioEnding", StoryCard, 0),
    Page("CollectUntitled", AllOfCollect, 0),
    Page("CollectCount", AllOfCollect, 2),
    Page("PartyLevel", Party, 1),
    Shot("EventOverDialog",
         [](Player& player) {
             player.LogIn();
             Resolve<CommonEventManager>().OnEventEndedError();
             player.Settle();
         }),
};

}

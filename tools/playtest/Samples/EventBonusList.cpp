/*
 * Lists the playtest shots of the bonus lists of story, collect and party events. The story shots
 * log in, navigate with an event code and kind, wait for the scene and then tap to the tab or page
 * they want. The collect and party scenes take no code, so theirs is written to a manager
 * beforehand.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/PartyEvent.h"
#include "App/Navigation/ScenarioEvent.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

/// The completion tab of a story event's bonuses, moved down to its endings' bonuses.
std::function<void(Player&)> ShowEndingBonuses(std::string eventCd, int drags)
{
    // Captures by copy, since the returned function runs after eventCd and drags have gone out of
    // scope.
    return [=](Player& player) {
        player.LogIn();
        Navigation::ScenarioEventBonusList::ChangeScene(eventCd, EventKind::ScenarioEvent);
        player.Until(SceneConst::Name::ScenarioEventBonusListScene);
        player.Tap("TabMiddle");
        player.Settle();
        // Each drag covers 500 units, from y 1000 to y 500, so 3 drags ask for 1500 and 1 drag for
        // 500. With 0 the tab stays as it opened.
        for (int drag = 0; drag < drags; ++drag)
            player.Drag({375, 1000}, {375, 500});
        player.Wait(1);
        player.Settle();
    };
}

const SampleList samples{
    SceneSample(
        SceneConst::Name::ScenarioEventBonusListScene,
        [] { Navigation::ScenarioEventBonusList::ChangeScene(EventBonuses::EventCd, EventKind::ScenarioEvent); }),
    // Each ending's bonus under its ending's emblem, with what to read for it.
    Shot("EventBonusListEndings", ShowEndingBonuses(EventBonuses::EventCd, 3)),
    Shot("EventGroupBonusListEndings", ShowEndingBonuses("event_4", 1)),
    // The first place's medal, and the crown for a range below the first three.
    Shot("EventBonusListRankings",
         [](Player& player) {
             player.LogIn();
             Navigation::ScenarioEventBonusList::ChangeScene(EventBonuses::EventCd, EventKind::ScenarioEvent);
             player.Until(SceneConst::Name::ScenarioEventBonusListScene);
             player.Tap("TabRight");
             player.Settle();
         }),
    Shot("EventBonusListPartner",
         [](Player& player) {
             player.LogIn();
             Navigation::ScenarioEventBonusList::ChangeScene("event_2", EventKind::ScenarioEvent);
             player.Until(SceneConst::Name::ScenarioEventBonusListScene);
             player.Settle();
         }),
    Shot("EventBonusListPartnerPage",
         [](Player& player) {
             player.LogIn();
             Navigation::ScenarioEventBonusList::ChangeScene("event_2", EventKind::ScenarioEvent);
             player.Until(SceneConst::Name::ScenarioEventBonusListScene);
             player.Tap("TabRight");
             player.Tap("CategoryPartner");
             player.Tap("BonusPartner");
             // The way back to the partners exists one level below the list, so it shows that the
             // tap on BonusPartner has opened the page.
             player.UntilControl("BackToPartners");
             player.Settle();
         }),
    // The collect and party lists show the event that the player last visited.
    SceneSample(SceneConst::Name::CollectEventBonusListScene,
                [] {
                    // Has to come before ChangeScene, which is given no event; in the other order
                    // the scene could open on whichever code the manager held.
                    Resolve<CollectEventManager>().eventCd = EventBonuses::EventCd;
                    Navigation::CollectEventBonusList::ChangeScene();
                }),
    SceneSample(SceneConst::Name::PartyEventBonusListScene,
                [] {
                    Resolve<PartyEventManager>().eventCd = EventBonuses::EventCd;
                    Navigation::PartyEventBonusList::ChangeScene();
                }),
};

}

/*
 * Shows the party level gauge alone in the centre of an empty screen, filled from a made-up event.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/PartyEvent/PartyLevelGauge.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using App::PartyEvent::PartyLevelGauge;

namespace
{

const SampleList samples{
    Shot("PartyLevelGauge",
         [](Player& player) {
             player.LogIn(); // Ends on an empty screen.
             const Node gauge = PartyLevelGauge::Make().Width(600);
             const auto placed = player.Place<PartyLevelGauge>(Theme::Layer().Add(gauge.Anchor(Corner::Center)));
             Api::PartyMst::PartyEvent event;
             event.level_list = {{.party_level = 2, .required_party_point = 100},
                                 {.party_level = 3, .required_party_point = 300}};
             // The two calls go in this order to cross a threshold: 40 points lie below level 2's
             // 100, while 160 lie between it and level 3's 300.
             placed->SetGauge(event, 40, false);
             placed->SetGauge(event, 160, true);
             player.Settle();
         }),
};

}

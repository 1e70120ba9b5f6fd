/*
 * Lays out the level gauge as a cell with the level and the required points above a bar, and fills
 * the refs that the gauge's drawing code writes to.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/PartyEvent/PartyLevelGauge.h"

namespace App::PartyEvent
{

using namespace Theme;

namespace
{

Node GaugeLayout(PartyLevelGauge& c)
{
    const Node bar = Gauge(c.pointBarImage).Grow();
    const Node top = Caption("PARTY_LEVEL_MAX").Hidden().Into(c.pointBarMax);
    // The words shrink rather than break where the gauge stands beside other things.
    const Node level = Row({.spacing = Space::XS}, Caption("PARTY_LEVEL", {.singleLine = true}),
                           Value().Into(c.levelText), Tag("PARTY_LEVEL_UP").Hidden().Into(c.levelUp));
    const Node required = Row({.spacing = Space::XS}, Caption("PARTY_LEVEL_REQUIRED", {.singleLine = true}),
                              Value().Into(c.requiredText));
    // The bar and the top-level caption share one fixed-height place, so swapping them at the top
    // level does not move the rest.
    return Backed(Column({.spacing = Space::S, .padding = Space::M}, Row({.spacing = Space::M}, level.Grow(), required),
                         Stack(bar, top).Height(28)),
                  PanelKind::Cell);
}

}

Node PartyLevelGauge::Make()
{
    return Build(GaugeLayout);
}

}

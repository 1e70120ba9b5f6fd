/*
 * Builds the node trees for the route cell, the love-point gauge and the progress modal, and
 * stores the views in the components' fields for the setup code to fill later. A cell's `Look`
 * decides which views its template has; fields for parts left out stay empty, and SetupCell tests
 * for these before use. The modal places one hidden template for each kind of row beside the list,
 * from which the controller later makes its copies.
 */
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "App/CommonUI/StoryWidgets/EndingLooks.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::CommonUI
{

using namespace Theme;

namespace
{

using CellLook = ScenarioEventStoryProgressCell::Look;

// Lays out one ending: the switchable badge with the lock and the clear mark in one stack, and the
// name beneath. All the badge pictures are built at once, so that showing another ending state is
// only a change of index.
Node EndingIconLayout(ScenarioEventEndingIcon& c)
{
    std::vector<Node> looks;
    // The order of this list sets the switch indices: the three endings take 0 to 2, versus 3 and
    // not cleared 4. SetupIcon casts its enum straight to that index, so a picture added or moved
    // here must be matched there.
    for (const Ending ending : {Ending::Sweet, Ending::Special, Ending::Secret})
        looks.push_back(AtlasPicture("event_story", LookOf(ending).badge).Size(72));
    for (const char* name : {"event_story_ending_vs", "event_story_ending_not_clear"})
        looks.push_back(AtlasPicture("event_story", name).Size(72));
    return Column({.spacing = Space::XS},
                  Stack(Switch(c.iconToggle, looks), Glyph("glyph_lock", 32, Palette::Ink).Into(c.lockObject),
                        Picture("common_stamp_clear").Size(64, 32).Anchor(Corner::Bottom).Into(c.clearObject))
                      .Size(72),
                  Caption({}, {.singleLine = true}).Width(120).Into(c.endNameText));
}

// Every look has the first thumbnail, the route name and the selected mark, which is why the setup
// routines use the name and the mark without a check. The rest depends on `look`.
Node CellLayout(ScenarioEventStoryProgressCell& c, CellLook look)
{
    const Node thumbnails = Row({.spacing = Space::XS}, Thumbnail(96).Into(c.thumbnailA));
    if (look.twoCharacters)
        thumbnails.Add(Thumbnail(96).Into(c.thumbnailB));
    const Node heading = Row({.spacing = Space::S}, Label({}, {.bold = true}).Grow().Into(c.routeNameText),
                             Tag("SCENARIO_EVENT_PROGRESS_MODAL_SELECTED").Into(c.selectIcon));
    const Node details = Column({.spacing = Space::S}, heading);
    // A partner cell has points, ranking and a stamp in place of the gauge and the endings. The
    // `lovePoint` flag has no effect on it.
    if (look.partner)
    {
        // The ranking's title and value share one parent, so SetupPartnerCell can hide both by
        // switching off `rankingObject`.
        details.Add(Row({.spacing = Space::S}, Caption("MINIGAME_POINT_SCENARIO_PARTNER"), Value().Into(c.pointText)),
                    Column({.spacing = Space::XS}, Caption().Into(c.rankingTitleText), Value().Into(c.rankingText))
                        .Into(c.rankingObject),
                    Picture("common_stamp_clear").Size(96, 48).Into(c.clearIcon));
    }
    else
    {
        details.Add(StoryProgressGauge::Make().Into(c.storyProgressGauge));
        // All three endings are built even for a route that has two; SetupCell hides the third
        // when it has no name.
        const Node endings =
            Row({.spacing = Space::S, .justify = Justify::Center}, Build(EndingIconLayout).Into(c.endingIconA),
                Build(EndingIconLayout).Into(c.endingIconB), Build(EndingIconLayout).Into(c.endingIconC));
        details.Add(endings);
        if (look.lovePoint)
        {
            details.Add(ScenarioEventLovePointGauge::Make().Into(c.lovePointGaugeA));
            // The second gauge needs both flags. With `lovePoint` alone only gauge A is made, and
            // B stays empty and is skipped when points are shown.
            if (look.twoCharacters)
                details.Add(ScenarioEventLovePointGauge::Make().Into(c.lovePointGaugeB));
        }
    }
    return Backed(Row({.spacing = Space::M, .padding = Space::M}, thumbnails, details.Grow()), PanelKind::Cell);
}

// The clear count and the rate form one row stored as `partnerObject`, so FillSummary can show or
// hide them together. The column for the cells starts empty, and AddCell puts its copies there.
Node BodyLayout(ScenarioEventStoryProgressModalContent& c)
{
    const Node summary = Backed(
        Column({.spacing = Space::XS, .padding = Space::M},
               Row({.spacing = Space::S}, Caption().Into(c.pointLabelText), Spacer().Grow(), Value().Into(c.pointText)),
               Row({.spacing = Space::S}, Caption("SCENARIO_EVENT_PROGRESS_MODAL_RANK_TEXT"), Spacer().Grow(),
                   Value().Into(c.rankingText)),
               Row({.spacing = Space::S}, Caption("SCENARIO_EVENT_PROGRESS_MODAL_CLEAR_COUNT_TEXT"),
                   Value().Into(c.clearCountText), Spacer().Grow(), Caption("SCENARIO_EVENT_PROGRESS_MODAL_RATE_TEXT"),
                   Value().Into(c.rateText))
                   .Into(c.partnerObject),
               Caption().Into(c.lovePtLabelText)),
        PanelKind::Inset);
    return DialogContent(summary, Column({.spacing = Space::S}).Into(c.cellParent));
}

}

// The gauge widget fills in `barImage`, the picture whose fill amount ShowLovePoint sets.
Node ScenarioEventLovePointGauge::Make()
{
    return Build<ScenarioEventLovePointGauge>([](ScenarioEventLovePointGauge& c) {
        return Row({.spacing = Space::XS}, Glyph("glyph_heart", 28, Palette::Rose), Gauge(c.barImage).Grow(),
                   Value().Into(c.pointText));
    });
}

Node ScenarioEventStoryProgressCell::Make(Look look)
{
    // The look is captured by value, so the builder does not depend on the parameter of this call.
    return Build<ScenarioEventStoryProgressCell>(
        [look](ScenarioEventStoryProgressCell& cell) { return CellLayout(cell, look); });
}

// The normal and group templates have the same look but separate fields, so BuildCells can choose
// by kind of event and either can change without the other. All six fields must be filled, as
// FillSummary hides each of them without a check.
Node ScenarioEventStoryProgressModalController::Make()
{
    return Build<ScenarioEventStoryProgressModalController>([](ScenarioEventStoryProgressModalController& c) {
        const auto cell = [](CellLook look) { return ScenarioEventStoryProgressCell::Make(look); };
        const Node body = Build(BodyLayout);
        // The cells wait in the body, so that the list is made where it is shown.
        body.Add(cell({}).Hidden().Into(c.cellBaseNormal),
                 cell({.lovePoint = true}).Hidden().Into(c.cellBaseNormalLovePoint),
                 cell({.twoCharacters = true}).Hidden().Into(c.cellBaseVs),
                 cell({.twoCharacters = true, .lovePoint = true}).Hidden().Into(c.cellBaseVsLovePoint),
                 cell({}).Hidden().Into(c.cellBaseGroup), cell({.partner = true}).Hidden().Into(c.cellBasePartner));
        return Node().Template(c.modalContent, body);
    });
}

}

#include "App/CommonUI/Theme/Theme.h"
#include "App/ScenarioEvent/ScenarioEventFeverScheduleModalController.h"

namespace App::ScenarioEvent
{

using namespace Theme;

namespace
{

Node FeverCellLayout(ScenarioEventFeverScheduleCell& c)
{
    return Backed(Row({.spacing = Space::M, .padding = Space::S},
                      AtlasPicture("event_story").Size(140, 40).Into(c.feverIcon), Body().Grow().Into(c.scheduleText)),
                  PanelKind::Cell);
}

Node FeverBodyLayout(ScenarioEventFeverScheduleModalContent& c)
{
    return DialogContent(Paragraph().Into(c.informationText), Column({.spacing = Space::S}).Into(c.cellParent),
                         Column({.spacing = Space::S}, SectionTitle("SCENARIO_EVENT_FEVER_SCEDULE_MODAL_TIMING_TITLE"),
                                Column({.spacing = Space::S}).Into(c.timingCellParent), Caption().Into(c.attentionText))
                             .Into(c.feverTiming));
}

}

Node ScenarioEventFeverScheduleModalController::Make()
{
    return Build<ScenarioEventFeverScheduleModalController>([](ScenarioEventFeverScheduleModalController& c) {
        return Node().Template(c.cellBase, Build(FeverCellLayout)).Template(c.modalContent, Build(FeverBodyLayout));
    });
}

}

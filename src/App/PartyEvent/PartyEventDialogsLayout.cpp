#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/PartyEvent/PartyEventFeverScheduleModalController.h"
#include "App/PartyEvent/PartyEventFirstPresentModalController.h"

namespace App::PartyEvent
{

using namespace Theme;

namespace
{

constexpr float ItemPictureSize = 180;

Node FeverCellLayout(PartyEventFeverScheduleCell& c)
{
    return Backed(Row({.spacing = Space::M, .padding = Space::S},
                      AtlasPicture("event_story").Size(140, 40).Into(c.feverIcon), Body().Grow().Into(c.scheduleText)),
                  PanelKind::Cell)
        .Name("Fever");
}

Node FeverBodyLayout(PartyEventFeverScheduleModalContent& c)
{
    return DialogContent(Column({.spacing = Space::S}).Into(c.cellParent),
                         Column({.spacing = Space::S}, SectionTitle("PARTY_EVENT_FEVER_SCEDULE_MODAL_TIMING_TITLE"),
                                Column({.spacing = Space::S}).Into(c.timingCellParent), Caption().Into(c.attentionText))
                             .Into(c.feverTiming),
                         // The list reads from the top, whatever room is left below it.
                         Spacer().Grow());
}

Node FirstPresentLayout(PartyEventFirstPresentModalContent& c)
{
    return DialogContent(Paragraph({}, {.align = TextAnchor::MiddleCenter}).Into(c.topInfoText),
                         Thumbnail(ItemPictureSize).Into(c.itemThumbnailImage), Heading().Into(c.itemName),
                         Body({}, {.color = Palette::Muted}).Into(c.itemText));
}

}

Node PartyEventFeverScheduleModalController::Make()
{
    return Build<PartyEventFeverScheduleModalController>([](PartyEventFeverScheduleModalController& c) {
        // The rows are made into the body, which keeps them from one showing to the next.
        return Node()
            .Name("PartyEventFeverSchedule")
            .Add(Build(FeverBodyLayout).Hidden().Into(c.modalContent),
                 Build(FeverCellLayout).Hidden().Into(c.cellBase));
    });
}

Node PartyEventFirstPresentModalController::Make()
{
    return Build<PartyEventFirstPresentModalController>([](PartyEventFirstPresentModalController& c) {
        // The body is filled before the frame copies it.
        return Node().Name("PartyEventFirstPresent").Add(Build(FirstPresentLayout).Hidden().Into(c.modalContent));
    });
}

}

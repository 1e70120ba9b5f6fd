/*
 * Builds the node trees of the three collect event dialogs and binds their texts, pictures and
 * buttons to the content components' references. Each layout function receives a content component
 * and fills its slots through Into, so the controllers can later set texts and handlers without
 * searching the tree. The Make functions wrap these layouts in a controller node and keep the
 * bodies as templates for the shared dialog frame.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CollectEvent/CollectEventFeverScheduleModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventFirstPresentModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventNotEntryModalController.h"

namespace App::CommonUI::CollectEvent
{

namespace
{

using namespace Theme;

constexpr float ItemPictureSize = 180;

// The texts bound here are made empty, since the item's name, description and count are known only
// when SetupToShow runs.
Node FirstPresentLayout(CollectEventFirstPresentModalContent& c)
{
    const Node picture = Thumbnail(ItemPictureSize);
    picture.Into(c.itemThumbnailImage);
    return DialogContent(Paragraph({}, {.align = TextAnchor::MiddleCenter}).Into(c.topInfoText), picture,
                         Heading().Into(c.itemName), Body({}, {.color = Palette::Muted}).Into(c.itemText),
                         Caption({}, {.align = TextAnchor::MiddleCenter}).Into(c.bottomInfoText));
}

// The slot is taken by reference, so the caller's own content member is bound. The value stays
// empty until the controller writes the number and its unit.
Node CountRow(std::string_view key, Ref<CommonText>& slot)
{
    return ValueRow(key, Value().Into(slot));
}

// The buttons get only names and slots here. Their click handlers are added in SetupToShow, on the
// body that the frame hands back.
Node NotEntryLayout(CollectEventNotEntryModalContent& c)
{
    const Node buttons =
        Row({.spacing = Space::M, .justify = Justify::Center},
            Button("COLLECT_EVENT_NOT_ENTRY_MODAL_LATER", ButtonKind::Negative).Name("Later").Into(c.negativeButton),
            Button("COLLECT_EVENT_NOT_ENTRY_MODAL_GO", ButtonKind::Positive).Name("GoToEvent").Into(c.positiveButton));
    return DialogContent(Paragraph("COLLECT_EVENT_NOT_ENTRY_MODAL_MESSAGE", {.align = TextAnchor::MiddleCenter}),
                         Panel(PanelKind::Inset, CountRow("COLLECT_EVENT_NOT_ENTRY_MODAL_NOW_COUNT", c.nowCountText),
                               CountRow("COLLECT_EVENT_NOT_ENTRY_MODAL_TOTAL_COUNT", c.totalCountText)),
                         // The toggle keeps its own width, rather than stretching into a button across the dialog.
                         Row({.justify = Justify::Center},
                             Chip("COLLECT_EVENT_NOT_ENTRY_MODAL_NO_DISPLAY").Name("NotToday").Into(c.noDisplayButton)),
                         buttons);
}

// One period's row, copied for each fever. SetUp picks the sprite; for a type without an icon it
// sets none, and the picture stays as it is made here.
Node FeverCellLayout(CollectEventFeverScheduleCell& c)
{
    return Backed(Row({.spacing = Space::M, .padding = Space::M},
                      AtlasPicture("collect").Size(150, 80).Into(c.feverIcon), Body().Grow().Into(c.scheduleText)),
                  PanelKind::Cell)
        .Name("Fever");
}

Node FeverContentLayout(CollectEventFeverScheduleModalContent& c)
{
    // A short schedule spreads its lead, rows and note over the large area rather than bunching in its middle.
    LineOptions spread = DialogColumn;
    // Infinity lifts the limit on the spread. It is set on a copy, so DialogColumn keeps its own
    // value for other dialogs.
    spread.maxSpread = std::numeric_limits<float>::infinity();
    // The inner column starts without children; the controller puts the cells into it through
    // cellParent.
    return Column(spread, Paragraph({}, {.align = TextAnchor::MiddleCenter}).Into(c.topText),
                  Column({.spacing = Space::S}).Into(c.cellParent),
                  Caption({}, {.color = Palette::Muted}).Into(c.bottomText))
        .Grow();
}

}

Node CollectEventFirstPresentModalController::Make()
{
    return Build<CollectEventFirstPresentModalController>([](CollectEventFirstPresentModalController& c) {
        // The body is filled before the frame copies it.
        return Node().Name("CollectEventFirstPresent").Add(Build(FirstPresentLayout).Hidden().Into(c.modalContent));
    });
}

Node CollectEventNotEntryModalController::Make()
{
    // The controller works on the copy that SetupViewContent returns, so this body remains a
    // template.
    return Build<CollectEventNotEntryModalController>([](CollectEventNotEntryModalController& c) {
        return Node().Name("CollectEventNotEntry").Template(c.modalContent, Build(NotEntryLayout));
    });
}

Node CollectEventFeverScheduleModalController::Make()
{
    // The cell template sits beside the body rather than inside it, so it is not itself a row of
    // the list.
    return Build<CollectEventFeverScheduleModalController>([](CollectEventFeverScheduleModalController& c) {
        // The cells are made into the body, which keeps them from one showing to the next.
        return Node()
            .Name("CollectEventFeverSchedule")
            .Add(Build(FeverContentLayout).Hidden().Into(c.modalContent),
                 Build(FeverCellLayout).Hidden().Into(c.cellBase));
    });
}

}

/*
 * Builds the node tree of the history screen and binds its parts to the controller's Refs. The
 * screen starts with an empty column and a cell template; no row exists until one is made from
 * that template.
 */
#include "App/CollectItemHistory/CollectEventCollectItemHistoryController.h"
#include "App/Common/UI/UI.h"

namespace App::CollectItemHistory
{

using namespace Theme;

namespace
{

Node CellLayout(CollectEventItemHistoryCell& c)
{
    // Has no text of its own yet; the Ref is what lets the cell write the title later. In the row
    // below it grows, so it takes the width that the single-line date leaves.
    const Node title = Heading({}, {.size = TypeSize::Body, .align = TextAnchor::MiddleLeft}).Into(c.titleText);
    return Backed(Column({.spacing = Space::XS, .padding = Space::M},
                         Row({.spacing = Space::S}, title.Grow(),
                             Caption({}, {.color = Palette::Muted, .singleLine = true}).Into(c.dateText)),
                         Row({.justify = Justify::End}, Value().Into(c.countText))),
                  PanelKind::Cell)
        .Name("HistoryRow");
}

}

Node CollectEventCollectItemHistoryLayout(CollectEventCollectItemHistoryController& c)
{
    // The column becomes the parent for the rows, and the cell built by CellLayout is handed over
    // as a template and not as a first row, so an empty history shows no stray cell.
    const Node rows = Column({.spacing = Space::S}).Into(c.content).Template(c.cellTemplate, Build(CellLayout));
    // In a panel, as the other histories have it: bare rows would sit on the paper's lace.
    return Theme::Screen(Backdrop::Paper, Panel(ScrollArea(rows).Grow()).Grow());
}

}

#include "App/CollectItemHistory/CollectEventCollectItemHistoryController.h"
#include "App/Common/UI/UI.h"

namespace App::CollectItemHistory
{

using namespace Theme;

namespace
{

Node CellLayout(CollectEventItemHistoryCell& c)
{
    return Backed(Column({.spacing = Space::XS, .padding = Space::M},
                         Row({.spacing = Space::S}, Heading({}, {.size = TypeSize::Body}).Grow().Into(c.titleText),
                             Caption({}, {.color = Palette::Muted, .singleLine = true}).Into(c.dateText)),
                         Row({.justify = Justify::End}, Value().Into(c.countText))),
                  PanelKind::Cell)
        .Name("HistoryRow");
}

}

Node CollectEventCollectItemHistoryLayout(CollectEventCollectItemHistoryController& c)
{
    const Node rows = Column({.spacing = Space::S}).Into(c.content).Template(c.cellTemplate, Build(CellLayout));
    return Theme::Screen(Backdrop::Paper, ScrollArea(rows).Grow());
}

}

/*
 * Builds the item box screen as one tree of nodes and hands the controller references to the parts
 * it drives. The filter button sits above a stack in which the list and the empty notice share one
 * place. The picker, the use-item modal and the bonus popup are added to the screen itself,
 * outside the panel.
 */
#include "App/Common/UI/Frames.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/ItemBox/ItemBoxSceneController.h"

namespace App::ItemBox
{

using namespace Theme;

Node ItemBoxLayout(ItemBoxSceneController& c)
{
    const Node filter = Row({.justify = Justify::End},
                            Button({}, {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_filter"})
                                .Name("Filter")
                                .Into(c.filterButton)
                                .OnClick(Bind(&c, &ItemBoxSceneController::OnFilterButton)));
    // Hidden at first, so the screen does not claim to be empty before a load; `RedrawListView`
    // sets it on each redraw.
    const Node empty =
        Column({.justify = Justify::Center}, Icon("icon_item", 120).Alpha(0.5f), Caption("ITEM_BOX_EMPTY"))
            .Hidden()
            .Into(c.emptyObject);
    const Node list = CommonUI::OwnedItem::ItemBoxListViewController::Make().Into(c.listView);
    return Screen(Backdrop::Paper, Panel(filter, Stack(list, empty).Grow()).Grow())
        .Add(ListPicker().Into(c.listPicker), UseItemModalController::Make().Into(c.useItemModal),
             EventBonusPopupController::Make().Into(c.bonusPopup));
}

}

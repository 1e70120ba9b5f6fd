/*
 * Builds the node tree of the card rental screen and fills the controller's refs as it goes, so
 * the controller can drive the parts later without searching for them. Tabs and a tool row stand
 * above one scroll area, in which the follow and guest lists share the same place. A caution text
 * lies over that area, and the select button closes the column. The row template and the dialogs
 * hang on the screen beside this content.
 */
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/Minigame/MinigameCardRentalController.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

namespace App::Minigame
{

using namespace Theme;

Node MinigameCardRentalLayout(MinigameCardRentalController& c)
{
    const Node tabs = Row({.spacing = Space::S},
                          Tab("MINIGAME_CARD_RENTAL_TAB_FOLLOW").Name("FollowTab").Grow().Into(c.followTabButton),
                          Tab("MINIGAME_CARD_RENTAL_TAB_GUEST").Name("GuestTab").Grow().Into(c.guestTabButton));
    // The follow count's label and number sit in a row of their own, so followCountObject can hide
    // both at once. Filter and Sort get no label key here, so their text has to be set from
    // outside this layout.
    const Node tools =
        Row({.spacing = Space::S},
            Row({.spacing = Space::XS}, Label("MINIGAME_CARD_RENTAL_FOLLOW_COUNT", {.color = Palette::Muted}),
                Value().Into(c.followCountText))
                .Into(c.followCountObject),
            Spacer().Grow(), SmallButton().Name("Filter").Into(c.filterButton),
            // The sort's names are the longest; wider, they keep the size of the other labels.
            SmallButton().Name("Sort").Width(240).Into(c.sortButton),
            SmallButton("MINIGAME_CARD_RENTAL_RELOAD").Name("Reload").Into(c.reloadButton));
    // Both lists are stacked in one place and the guests start hidden. Whoever switches tabs has
    // to show one and hide the other, or they overlap.
    const Node lists = Stack(Column({.spacing = Space::S}).Name("Follows").Into(c.followParent),
                             Column({.spacing = Space::S}).Name("Guests").Hidden().Into(c.guestParent));
    // The two lists share this one ScrollRect, and with it one scroll position.
    const Node scroll = ScrollArea(lists).Grow().With<ScrollRect>([&c](ScrollRect& rect) { c.scrollRect = &rect; });
    const Node caution = Body({}, {.color = Palette::Muted}).Into(c.cautionText);
    // The caution is wrapped in a Stack of its own, so cautionObject switches the whole overlay
    // while cautionText only carries the words.
    const Node content =
        Column({.spacing = Space::M}, tabs, tools, Stack(scroll, Stack(caution).Into(c.cautionObject)).Grow(),
               Button("MINIGAME_CARD_RENTAL_SELECT").Name("Select").Into(c.selectButton));
    return Theme::Screen(Backdrop::Harbour, content)
        .Template(c.rowTemplate, FriendListCellItem::Make(FriendListCellItem::Type::CardRentalList))
        .Add(Node().With<Vestra::Avatar::Util::ThumbnailLoader>(),
             CardSimpleDetailModalController::Make().Into(c.cardDetailModal), ListPicker().Into(c.sortPicker),
             CharaPickerModalController::Make().Into(c.charaPicker));
}

}

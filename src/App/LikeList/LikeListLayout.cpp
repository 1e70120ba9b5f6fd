/*
 * Lays out the like list screen and its rows: tab buttons, counters, the stacked lists and the
 * button that likes everyone. Each `Tab` of the controller receives the references to its own
 * button, panel, scroll area and row parts. The panels and the empty notice start hidden, so the
 * stack shows nothing until one of them is switched on.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/LikeList/LikeListSceneController.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

namespace App::LikeList
{

namespace
{

using namespace Theme;
using Tab = LikeListSceneController::Tab;

// The date and the button are made first and handed to the friend row, which places them. The date
// has no text and the button a provisional label until `Setup` fills both.
Node CellLayout(LikeListCellItem& c)
{
    const Node date = Caption({}, {.color = Palette::Rose, .singleLine = true}).Into(c.likeDateText);
    const Node like =
        Button("LIKE_LIST_LIKE_BUTTON", {.kind = ButtonKind::Positive, .size = ButtonSize::Small, .icon = "icon_like"})
            .Name("Like")
            .Into(c.likeSendButton);
    return FriendListCellItem::MakeCustom(date, like).Into(c.playerRow);
}

// `slot` has to be the controller's own field, as the reference to the value text is written
// through it.
Node Count(std::string_view key, Ref<CommonText>& slot)
{
    return Backed(Column({.padding = {Space::S, Space::XS}}, Caption(key, {.color = Palette::Muted}),
                         Value({}, {.size = TypeSize::Caption, .align = TextAnchor::MiddleCenter}).Into(slot)),
                  PanelKind::Inset);
}

// The row base lies beside the scroll area and not under `rowParent`, so it takes no place among
// the rows.
Node TabPanel(Tab& tab, const char* name)
{
    const Node rows = Column({.spacing = Space::S, .padding = {0, Space::XS}}).Into(tab.rowParent);
    return Stack(ScrollArea(rows).Into(tab.scrollRect), LikeListCellItem::Make().Hidden().Into(tab.rowBase))
        .Name(name)
        .Hidden()
        .Into(tab.panel);
}

}

Node LikeListCellItem::Make()
{
    return Build(CellLayout);
}

Node LikeListLayout(LikeListSceneController& c)
{
    // Bound by reference, so that `Into` writes to the controller's tabs. The names follow the
    // order in `c.tabs`, which must hold exactly three.
    auto& [received, sent, mutual] = c.tabs;
    const Node tabs = Row({.spacing = Space::XS}, Theme::Tab("LIKE_LIST_TAB_RECEIVED").Grow().Into(received.button),
                          Theme::Tab("LIKE_LIST_TAB_SEND").Grow().Into(sent.button),
                          Theme::Tab("LIKE_LIST_TAB_MUTUAL").Grow().Into(mutual.button))
                          .With(c.tabButtonGroup);
    // Three columns keep the counters on one line; a fourth would start a second.
    const Node counts =
        Grid({.columns = 3, .cellSize = {0, 64}, .spacing = Space::XS},
             Count("LIKE_LIST_RECEIVED_TODAY", c.likeReceivedCountText),
             Count("LIKE_LIST_SENT_TODAY", c.likeSendCountText), Count("LIKE_LIST_TOTAL", c.totalLikeCountText));
    const Node caution = Body("LIKE_LIST_EMPTY", {.color = Palette::Ink}).Hidden().Into(c.cautionObject);
    const Node lists =
        Stack(TabPanel(received, "Received"), TabPanel(sent, "Sent"), TabPanel(mutual, "Mutual"), caution);
    const Node allLike = Button("LIKE_LIST_ALL_LIKE_BUTTON", {.kind = ButtonKind::Positive, .icon = "icon_like"})
                             .Name("LikeAll")
                             .Into(c.allLikeButton);
    return Screen(Backdrop::Garden, Column({.spacing = Space::S}, tabs, counts, lists.Grow(), allLike))
        .Add(CardSimpleDetailModalController::Make().Into(c.cardSimpleDetailModal),
             BasicWebViewModalController::Make().Into(c.basicWebViewModal),
             Node().Name("Thumbnails").With<Vestra::Avatar::Util::ThumbnailLoader>());
}

}

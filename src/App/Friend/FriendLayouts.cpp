/*
 * Builds the node trees of the friend screens and hands the parts that the controllers work with
 * to their Ref slots, through Into and With. Small shared pieces and a layout function for each
 * kind of screen sit in the unnamed namespace, and the functions at the end make them reachable
 * from outside. The follow and follower lists share ListLayout, while FriendRowList picks a row
 * layout by cell type. Hidden parts are in the tree from the start, so their slots are filled
 * before a controller shows them.
 */
#include "App/Common/Animation/TweenAnimations.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendBlacklistDeleteModalController.h"
#include "App/CommonUI/FriendList/FriendMessageModalController.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/Friend/FriendBlacklistSceneController.h"
#include "App/Friend/FriendHistorySceneController.h"
#include "App/Friend/FriendListSceneController.h"
#include "App/Friend/FriendRows.h"
#include "App/Friend/FriendSearchSceneController.h"
#include "App/Friend/FriendTopSceneController.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

namespace App::Friend
{

namespace
{

using namespace Theme;
using Common::Animation::AlphaAnimation;

/// The other players' avatars of the screen's rows.
Node Thumbnails()
{
    // Added to the list, blacklist, search and history screens; the top screen has no rows and
    // does without it.
    return Node().Name("Thumbnails").With<Vestra::Avatar::Util::ThumbnailLoader>();
}

/// A hub button that fades in as the screen opens.
Node HubButton(std::string_view icon, std::string_view key, const char* name, Ref<CommonButton>& button,
               Ref<AlphaAnimation>& animation)
{
    const Node face = Row({.spacing = Space::M, .padding = {Space::L, Space::M}}, Icon(icon, 72),
                          Heading(key, {.align = TextAnchor::MiddleLeft}).Grow(), Glyph("glyph_next", 32));
    // Into and With fill `button` and `animation` during this chain, so the lines below can
    // already use `animation`. Alpha 0 keeps the button out of sight until the fade.
    const Node node = Badged(CellButton(face)).Name(name).Into(button).Alpha(0).With(animation);
    // The fade doesn't start by itself, so the button stays invisible until something plays it. It
    // then goes from 0 to 1 in a single run.
    animation->playAutomatically = false;
    animation->to = 1;
    animation->duration = 0.3f;
    animation->loops = 1;
    return node;
}

Node TopLayout(FriendTopSceneController& c)
{
    const Node buttons = Column(
        {.spacing = Space::M, .justify = Justify::Center},
        HubButton("icon_friend", "FRIEND_TOP_FOLLOW_LIST", "FollowList", c.followListButton,
                  c.followListButtonAnimation),
        HubButton("icon_friend", "FRIEND_TOP_FOLLOWER_LIST", "FollowerList", c.followerListButton,
                  c.followerListButtonAnimation),
        HubButton("icon_profile", "FRIEND_TOP_SEARCH", "Search", c.searchButton, c.searchButtonAnimation),
        HubButton("icon_letter", "FRIEND_TOP_MESSAGE_HISTORY", "MessageHistory", c.messageHistoryButton,
                  c.messageHistoryButtonAnimation),
        HubButton("icon_config", "FRIEND_TOP_BLACKLIST", "Blacklist", c.blacklistButton, c.blacklistButtonAnimation));
    // The modals are added to the screen and not to the column, so they take no part in the
    // buttons' spacing.
    return Screen(Backdrop::Harbour, buttons)
        .Add(BasicWebViewModalController::Make().Into(c.basicWebViewModal),
             TutorialInfoModalController::Make().Into(c.tutorialInfoModal));
}

/// As wide as its label, so that the order's two lines keep their size beside the counts; never narrower than a touch.
Node BarButton(const char* name, std::string_view glyph, Ref<CommonButton>& button, Ref<CommonText>& label,
               float textSize = TypeSize::Caption)
{
    // Starts empty; the text is written later through `label`.
    const Node text = Label({}, {.size = textSize, .singleLine = true, .preset = "Default"}).Into(label);
    const Node plate =
        ButtonPlate(Row({.spacing = Space::S}, Glyph(glyph, 28), text), ButtonKind::Sub, ButtonSize::Small)
            .Name(name)
            .Into(button);
    // Passing nullopt lifts the plate's fixed width, so the label decides it. MinWidth then sets
    // the floor: an empty or very short label still leaves a plate of Metrics::Touch.
    plate.Get<LayoutElement>()->SetFixedSize(Axis::Horizontal, std::nullopt);
    return plate.MinWidth(Metrics::Touch);
}

/// The order's label stands on two lines, the sort's subject above its direction.
Node SortButton(Ref<CommonButton>& button, Ref<CommonText>& label)
{
    return BarButton("Sort", "glyph_sort", button, label, TypeSize::Tiny);
}

// A caption with an empty value beside it. The controller writes the value through `slot`, as the
// blacklist does with its count and maximum.
Node Count(std::string_view key, Ref<CommonText>& slot)
{
    return Row({.spacing = Space::XS}, Caption(key, {.color = Palette::Ink}), Value().Into(slot));
}

Node ListLayout(FriendListSceneController& c, FriendListCellItem::Type type)
{
    // The follower list's two counts stand one above the other, which keeps both at their size at their caps.
    const Node counts = Column({.align = Align::Start}, Count("FRIEND_LIST_FOLLOW_COUNT", c.followCountText));
    // followerCountText stays unset for the other list, so code shared by both scenes has to allow
    // for an empty slot. Node acts as a handle: Add changes the tree although `counts` is const.
    if (type == FriendListCellItem::Type::FollowerList)
        counts.Add(Count("FRIEND_LIST_FOLLOWER_COUNT", c.followerCountText));
    // The spacer takes the free width, which puts the counts at the left and the two buttons at
    // the right.
    const Node bar = Row({.spacing = Space::S}, counts, Spacer(),
                         BarButton("Filter", "glyph_filter", c.filterButton, c.filterButtonText),
                         SortButton(c.sortButton, c.sortButtonText));
    // One node fills two slots: the row list takes the entries, and the scroll rect gives access
    // to the scrolling of the same list.
    const Node rows = FriendRowList::Make(type).Into(c.rows).Into(c.scrollRect);
    const Node caution = Body("FRIEND_LIST_EMPTY", {.color = Palette::Ink}).Hidden().Into(c.cautionObject);
    return Screen(Backdrop::Garden, Column({.spacing = Space::S}, bar, Stack(rows, caution).Grow()))
        .Add(ListPicker().Into(c.sortModalController),
             CardSimpleDetailModalController::Make().Into(c.cardSimpleDetailModal), Thumbnails());
}

Node BlacklistLayout(FriendBlacklistSceneController& c)
{
    const Node bar = Row({.spacing = Space::S}, Spacer(), Count("BLACKLIST_COUNT", c.blacklistCountText));
    const Node rows = FriendRowList::Make(FriendListCellItem::Type::Blacklist).Into(c.rows);
    // Stacked with the rows, so it takes no height of its own; UpdateCaution shows it when the
    // list is empty.
    const Node caution = Body("BLACKLIST_EMPTY", {.color = Palette::Ink}).Hidden().Into(c.cautionObject);
    // The delete modal is put as a component on a bare node, whereas the card modal brings its own
    // layout from Make.
    return Screen(Backdrop::Garden, Column({.spacing = Space::S}, bar, Stack(rows, caution).Grow()))
        .Add(CardSimpleDetailModalController::Make().Into(c.cardSimpleDetailModal),
             Node().Name("BlacklistDelete").With(c.blacklistDeleteModal), Thumbnails());
}

Node SearchLayout(FriendSearchSceneController& c)
{
    // Both tabs grow, so they share the width of the row between them.
    const Node recommendTab = Tab("FRIEND_SEARCH_TAB_RECOMMEND").Grow().Into(c.tabRecommendButton);
    const Node searchTab = Tab("FRIEND_SEARCH_TAB_SEARCH").Grow().Into(c.tabSearchButton);
    // The group component sits on the row that holds the two tabs.
    const Node tabs = Row({.spacing = Space::XS}, recommendTab, searchTab).With(c.tabButtonGroup);
    // The inner row has a slot of its own, so refresh and sort can be hidden together while the
    // follow count stays in place.
    const Node bar = Row({.spacing = Space::S}, Count("FRIEND_LIST_FOLLOW_COUNT", c.followCountText), Spacer(),
                         Row({.spacing = Space::S}, IconButton("glyph_refresh").Name("Refresh").Into(c.updateButton),
                             SortButton(c.sortButton, c.sortButtonText))
                             .Into(c.recommendSubContentObject));
    const Node recommendRows =
        FriendRowList::Make(FriendListCellItem::Type::List).Into(c.recommendRows).Into(c.recommendScrollRect);
    // The rows and their empty notice share one parent, so a single switch hides the whole tab.
    const Node recommend =
        Stack(recommendRows,
              Body("FRIEND_SEARCH_RECOMMEND_EMPTY", {.color = Palette::Ink}).Hidden().Into(c.recommendCautionObject))
            .Into(c.recommendParent);
    // The spacer keeps the copy button at the right end, however long the id is.
    const Node ownId =
        Panel(PanelKind::Inset, Row({.spacing = Space::S}, Caption("FRIEND_SEARCH_OWN_ID", {.color = Palette::Muted}),
                                    Value().Into(c.userIdText), Spacer(),
                                    SmallButton("FRIEND_SEARCH_ID_COPY").Name("CopyOwnId").Into(c.userIdCopyButton)));
    // The text field grows into the width that the button leaves.
    const Node query =
        Row({.spacing = Space::S},
            TextField("FRIEND_SEARCH_ID_PLACEHOLDER").Name("SearchId").Grow().Into(c.searchIdInputField),
            SmallButton("FRIEND_SEARCH_ID_BUTTON", ButtonKind::Positive).Name("SearchButton").Into(c.searchIdButton));
    // A search result is one cell built in place, not a row list. The cell and the error text
    // start hidden until a search has something to show. The whole area is hidden as well, so the
    // recommended players are on view first. The same node fills both the scroll rect and the
    // parent slot.
    const Node search =
        ScrollArea(Column({.spacing = Space::M, .padding = {0, Space::S}}, ownId, query,
                          Body({}, {.color = Palette::Warning}).Hidden().Into(c.searchErrorText),
                          FriendListCellItem::Make(FriendListCellItem::Type::List).Hidden().Into(c.searchCellItem)))
            .Into(c.searchScrollRect)
            .Hidden()
            .Into(c.searchParent);
    return Screen(Backdrop::Garden, Column({.spacing = Space::S}, tabs, bar, Stack(recommend, search).Grow()))
        .Add(ListPicker().Into(c.sortModalController),
             CardSimpleDetailModalController::Make().Into(c.cardSimpleDetailModal), Thumbnails());
}

// Makes both looks of a message row. The sent look gets the recipient's name and the balloon
// panel, the received look the reply button and the cell panel. Each leaves the other's slot null,
// and the code that uses these two slots tests for that.
Node MessageRowLayout(FriendMessageHistoryCellItem& c, bool isSent)
{
    // Comes after the glyph in the stack, so the picture covers it once it is opaque.
    const Node picture = RawPicture().Fill(4).Into(c.avatarImage);
    const Node avatar =
        Tappable(Backed(Stack(Glyph("glyph_person", 44, Palette::Faint), picture), PanelKind::Inset).Size(96))
            .Name("Avatar")
            .Into(c.avatarImageButton);
    const Node names = Row({.spacing = Space::S}, Label({}, {.bold = true, .singleLine = true}).Into(c.nickNameText));
    if (isSent)
        names.Add(Caption({}, {.color = Palette::Rose, .singleLine = true}).Into(c.toNickNameText));
    // Added after the optional recipient, so that the spacer pushes the date to the right end in
    // both looks.
    names.Add(Spacer(), Caption({}, {.color = Palette::Muted}).Into(c.sendDateText));
    const Node text =
        Column({.spacing = Space::XS}, names, Body({}, {.align = TextAnchor::UpperLeft}).Into(c.messageText));
    // Other players' words are shown as typed.
    for (const Ref<CommonText>& typed : {c.nickNameText, c.toNickNameText, c.messageText})
        if (typed)
            typed->SetRichText(false);
    // The tick is part of each row but hidden, and delete mode shows it. The text column grows, so
    // it gives up width when the tick appears.
    const Node row = Row({.spacing = Space::M, .padding = Space::M},
                         Tappable(Glyph("glyph_check", 40, Palette::Rose).Size(Metrics::Touch))
                             .Name("Check")
                             .Hidden()
                             .Into(c.checkButton),
                         avatar, text.Grow());
    // Added last, which places the button to the right of the text.
    if (!isSent)
        row.Add(SmallButton("FRIEND_HISTORY_REPLY").Name("Reply").Into(c.replyButton));
    return Backed(row, isSent ? PanelKind::Balloon : PanelKind::Cell).Name(isSent ? "Sent" : "Received");
}

Node HistoryLayout(FriendHistorySceneController& c)
{
    const Node tabs = Row({.spacing = Space::XS}, Tab("FRIEND_HISTORY_TAB_MY").Grow().Into(c.tabMyButton),
                          Tab("FRIEND_HISTORY_TAB_ALL").Grow().Into(c.tabAllButton))
                          .With(c.tabButtonGroup);
    // The switch shows one of the two buttons at a time, so delete mode is entered and left from
    // the same spot.
    const Node modes = Switch(c.deleteModeButtonSwitch,
                              {SmallButton("FRIEND_HISTORY_DELETE_MODE").Name("DeleteMode").Into(c.deleteModeButton),
                               SmallButton("CANCEL").Name("DeleteModeCancel").Into(c.deleteCancelButton)});
    // Two slots at different depths: the column inside takes the rows, and the scroll area around
    // it is what the tab group shows and hides.
    const Node my = ScrollArea(Column({.spacing = Space::S, .padding = {0, Space::XS}}).Into(c.myCellItemParent))
                        .Into(c.myListView);
    const Node all = ScrollArea(Column({.spacing = Space::S, .padding = {0, Space::XS}}).Into(c.allCellItemParent))
                         .Into(c.allListView);
    const Node bar = Row({.spacing = Space::S, .justify = Justify::End}, modes);
    // The slot is the row around the button, so hiding it removes the whole bar and not just the
    // button.
    const Node deleteBar =
        Row({.justify = Justify::Center},
            Button("FRIEND_HISTORY_DELETE_OK", ButtonKind::Negative).Name("DeleteOk").Into(c.deleteOkButton))
            .Hidden()
            .Into(c.deleteModeObject);
    const Node caution = Body("FRIEND_HISTORY_EMPTY", {.color = Palette::Ink}).Hidden().Into(c.cautionObject);
    // The second list starts hidden, in line with the first tab being selected on opening. The two
    // message rows at the end are the templates for Fill: `true` builds the sent look and `false`
    // the received one.
    return Screen(Backdrop::Garden, Column({.spacing = Space::S}, tabs, bar, Stack(my, all.Hidden(), caution).Grow(),
                                           deleteBar, Build(MessageRowLayout, true).Hidden().Into(c.sendCellItemBase),
                                           Build(MessageRowLayout, false).Hidden().Into(c.getCellItemBase)))
        .Add(FriendMessageModalController::Make().Into(c.messageModal), Thumbnails());
}

// The type is a template argument because a plain function pointer can't carry a value along. Each
// instance has the same signature, so they all fit RowLayout.
template <FriendListCellItem::Type type>
Node RowCellLayout(FriendRowCell& c)
{
    // The cell keeps a reference to the item inside it, through which the row can be filled.
    return FriendListCellItem::Make(type).Into(c.row);
}

using RowLayout = Node (*)(FriendRowCell&);

// Turns a type known at run time into the matching template instance. Blacklist, for example,
// gives RowCellLayout<Blacklist>, which then builds items of that type. A new enumerator needs its
// own case here.
RowLayout RowLayoutOf(FriendListCellItem::Type type)
{
    using enum FriendListCellItem::Type;
    switch (type)
    {
    case List: return RowCellLayout<List>;
    case FollowerList: return RowCellLayout<FollowerList>;
    case Blacklist: return RowCellLayout<Blacklist>;
    case CardRentalList: return RowCellLayout<CardRentalList>;
    }
    // Reached by a value outside the cases above, which then gets the plain list's row. Without a
    // default label, compilers can warn about an enumerator that has no case.
    return RowCellLayout<List>;
}

}

// The layout of the cells and the type stored in the list both come from the same argument, so the
// two can't disagree.
Node FriendRowList::Make(FriendListCellItem::Type type)
{
    const Node list = List<FriendRowList>(RowLayoutOf(type), {.spacing = Space::S, .padding = {0, Space::XS}});
    list.Get<FriendRowList>()->type = type;
    return list;
}

// This and the functions below forward to the unnamed namespace, whose functions can't be linked
// from another source file.
Node FriendHistoryLayout(FriendHistorySceneController& c)
{
    return HistoryLayout(c);
}

Node FriendSearchLayout(FriendSearchSceneController& c)
{
    return SearchLayout(c);
}

Node FriendBlacklistLayout(FriendBlacklistSceneController& c)
{
    return BlacklistLayout(c);
}

Node FriendTopLayout(FriendTopSceneController& c)
{
    return TopLayout(c);
}

// The follow and follower scenes are both passed to ListLayout as their common
// FriendListSceneController, and the type given here is what sets the two screens apart.
Node FriendFollowListLayout(FriendFollowListSceneController& c)
{
    return ListLayout(c, FriendListCellItem::Type::List);
}

Node FriendFollowerListLayout(FriendFollowerListSceneController& c)
{
    // This type adds the second count to the bar and selects the follower row layout.
    return ListLayout(c, FriendListCellItem::Type::FollowerList);
}

}

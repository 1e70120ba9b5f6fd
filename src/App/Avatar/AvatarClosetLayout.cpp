/*
 * Builds the closet's node tree and fills the controller's references while doing so. ClosetScreen
 * makes the shared modals first, then a button and a view for each tab, and finally stacks the
 * screen, picker, overlays and remaining modals under one root. Because later steps read
 * references set by earlier ones, the order of building matters. The cell comes in as a function,
 * so another scene can reuse the whole screen with cells of its own.
 */
#include "App/Avatar/AvatarClosetSceneController.h"
#include "App/Avatar/AvatarDetailModalController.h"
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/ClosetGridViewInPagingViewCell.h"
#include "App/Avatar/ClosetPagingGridViewController.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/CommonUI/Theme/Lists.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Engine/UI/ScrollRect.h"

namespace App::Avatar
{

using namespace Theme;

namespace
{

using Scene = AvatarClosetSceneController;
constexpr float CellSize = 150;
// The position in this array is the tab number, and its length decides how many tabs are built.
// The order has to match the controller's TabTypes, which is indexed by the same number.
constexpr std::array TabKeys{"AVATAR_CLOSET_TAB_MY", "AVATAR_CLOSET_TAB_PARTNER", "AVATAR_CLOSET_TAB_ROOM"};
// Indexed by tab number like TabKeys, so it needs an entry for each tab.
constexpr std::array NoItemKeys{"AVATAR_CLOSET_NO_MY_AVATAR", "AVATAR_CLOSET_NO_PARTNER_AVATAR",
                                "AVATAR_CLOSET_NO_ROOM_AVATAR"};

// Starts hidden; a cell gets a reference to its mark so that it can be shown for the item in
// question.
Node Mark(std::string_view key, Color color)
{
    return Tag(key, color).Anchor(Corner::Bottom, {0, 6}).Hidden();
}

/// One page's grid, with its cells from the scene's layout.
Node PageGrid(Scene& c, ClosetCellLayout cellLayout, ClosetPageScrollViewController& pages)
{
    // Ties three objects together: the cell learns its grid, the pager learns the same grid, and
    // the grid is laid out around the cell. The layout function must return a node that carries a
    // grid cell for avatar items, since the result of Get is used without a check.
    return Build<ClosetGridViewInPagingViewController>([&](ClosetGridViewInPagingViewController& grid) {
        const Node cell = cellLayout(c);
        cell.Get<Vestra::CommonUI::GridViewCell<UserAvatarItemPtr>>()->viewController = &grid;
        pages.closetGridViweInPagingViewController = &grid;
        // Four columns of 150 take 600 units before any spacing. The grid doesn't scroll itself
        // because TabView puts it inside a scroll area.
        return GridAround(grid, cell, {.columns = 4, .cellSize = Vec2(CellSize), .scrolls = false});
    });
}

// Builds one tab: filter and sort buttons, the page arrows, and the paged grid with an empty-list
// message over it.
Node TabView(Scene& c, ClosetCellLayout cellLayout, int tab)
{
    return Build<ClosetPagingGridViewController>([&](ClosetPagingGridViewController& view) {
        view.noAvatarMessageKey = NoItemKeys[static_cast<std::size_t>(tab)];
        const Node filter = Button("AVATAR_CLOSET_FILTER_ALL",
                                   {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_filter"})
                                .Name("Filter")
                                .Grow()
                                .Into(view.filterButtonText)
                                .OnClick(Bind(&c, &Scene::OnClickFilterButton));
        // The caption is left blank here; the controller writes it through sortButtonTextList,
        // which gathers the sort captions of all tabs.
        const Node sort = Button({}, {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_sort"})
                              .Name("Sort")
                              .Grow()
                              .Into(c.sortButtonTextList)
                              .OnClick(Bind(&c, &Scene::OnClickSortButton));
        // The pager has to exist before the grid and the arrows are built, because PageGrid writes
        // into it and both arrow callbacks point at it. Its node joins the column at the end.
        const Node pagesNode = Node().With(view.closetPageScrollView);
        ClosetPageScrollViewController& pages = *view.closetPageScrollView;
        const Node scroll = ScrollArea(PageGrid(c, cellLayout, pages)).Grow();
        // The pager gets the scroll rect of the area around the grid, found by searching the
        // finished subtree.
        pages.scroll = scroll->GetComponentInChildren<ScrollRect>();
        const Node empty = Backed(Row({.padding = Space::L}, Body().Into(view.noAvatarText)), PanelKind::Inset)
                               .Anchor(Corner::Center)
                               .Hidden()
                               .Into(view.noAvatarObject);
        // The arrows call the pager directly, so turning a page doesn't depend on the controller's
        // status as the filter and sort buttons do.
        const Node pageRow = Row({.spacing = Space::M, .justify = Justify::Center},
                                 Unthrottled(ArrowButton(Edge::Left))
                                     .Name("PrevPage")
                                     .Into(pages.prevPageButton)
                                     .OnClick(Bind(&pages, &ClosetPageScrollViewController::OnClickPrevPage)),
                                 Label({}, {.align = TextAnchor::MiddleCenter}).Width(160).Into(pages.pageText),
                                 Unthrottled(ArrowButton(Edge::Right))
                                     .Name("NextPage")
                                     .Into(pages.nextPageButton)
                                     .OnClick(Bind(&pages, &ClosetPageScrollViewController::OnClickNextPage)));
        // Filter and sort share one picker. The reference is read now, so ClosetScreen has to
        // create the picker before it builds the tabs.
        view.pickerModal = c.sortModalController;
        return Column({.spacing = Space::S}, Row({.spacing = Space::S}, filter, sort), pageRow,
                      Stack(scroll, empty).Grow(), pagesNode)
            .Grow()
            .Name(std::string(TabKeys[static_cast<std::size_t>(tab)]));
    });
}

// The count stays blank until the controller writes the number of avatars and the maximum into it.
Node Capacity(Scene& c)
{
    return Backed(
        Row({.spacing = Space::S, .padding = {Space::M, Space::S}}, Icon("icon_item", 44),
            Label("AVATAR_STORAGE_COUNT"), Value().Into(c.roomAvatarCountText), Spacer().Grow(),
            Button("AVATAR_CLOSET_EXPAND", {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_plus"})
                .Name("Expand")
                .OnClick(Bind(&c, &Scene::OnClickShowBuyModal))),
        PanelKind::Glass);
}

}

Node ClosetCellFace(ClosetGridViewInPagingViewCell& c)
{
    // The Into call fills iconImage, which the next statement uses, so the picture can't be
    // created later inside the stack. It also goes first in the stack, beneath the marks.
    const Node picture = RawPicture().Fill(6).Into(c.iconImage);
    c.iconImage->SetFit(RawImage::Fit::Contain);
    const Node face =
        Backed(Stack(picture, Picture("common_tag_new").Width(64).Anchor(Corner::TopLeft).Hidden().Into(c.newObject),
                     Glyph("glyph_heart", 30, Palette::Rose)
                         .Anchor(Corner::TopRight, {-6, -6})
                         .Hidden()
                         .Into(c.favoriteObject),
                     Mark("AVATAR_CLOSET_WEARING", Palette::Rose).Into(c.wearingObject),
                     Mark("AVATAR_CLOSET_PLACED", Palette::Sea).Into(c.layoutObject)),
               PanelKind::Cell)
            .Size(CellSize);
    return Tappable(face).Name("ClosetCell").Into(c.cellButton);
}

namespace
{

// Adds to the shared face the detail modal that a closet cell opens. The modal must already be
// made, or the cell would take an empty reference.
Node ClosetCell(Scene& c)
{
    const Node cell = Build(ClosetCellFace);
    cell.Get<ClosetGridViewInPagingViewCell>()->avatarDetailModal = c.avatarDetailModal;
    return cell;
}

}

Node ClosetScreen(AvatarClosetSceneController& c, ClosetCellLayout cell, const std::vector<Node>& overlays)
{
    const Node root = Node().Fill().With<AvatarDataManager>().With<AvatarResourceLoadManager>();
    // Created early because the tab views read it, but added to the root after the screen so that
    // it lies above the closet.
    const Node picker = ListPicker().Into(c.sortModalController);
    root.Add(AvatarDetailModalController::Make().Into(c.avatarDetailModal));
    const Node tabs = Row({.spacing = Space::XS}).With(c.closetTabButtonGroup);
    const Node views = Stack().Grow();
    std::vector<CommonUI::ToggleButtonGroup::GroupButtonItem> items;
    // One index drives the caption, the view and its place in closetPagingList, so list position
    // and tab number stay equal. The controller relies on this when it indexes that list by tab.
    for (int tab = 0; tab < static_cast<int>(TabKeys.size()); ++tab)
    {
        const Node button = Tab(TabKeys[static_cast<std::size_t>(tab)]).Grow();
        const Node view = TabView(c, cell, tab).Into(c.closetPagingList);
        tabs.Add(button);
        views.Add(view);
        // Pairs the button with the view it shows; the group is set up after the loop, once all
        // pairs are known.
        items.push_back({button.Get<CommonButton>(), {view.Get<SceneObject>()}});
    }
    c.closetTabButtonGroup->Setup(std::move(items));
    const Node screen = Screen(Backdrop::Boutique, Column({.spacing = Space::S}, Capacity(c), tabs, views));
    root.Add(screen, picker);
    // Overlays follow the screen and the picker, in the order given, and the web and purchase
    // modals come after them.
    for (const Node& overlay : overlays)
        root.Add(overlay);
    return root.Add(
        CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.basicWebViewModal),
        CommonUI::BuyItemModal::ConfirmShopBuyItemModalController::Make().Into(c.confirmShopBuyItemModalController));
}

Node AvatarClosetLayout(AvatarClosetSceneController& c)
{
    return ClosetScreen(c, ClosetCell);
}

}

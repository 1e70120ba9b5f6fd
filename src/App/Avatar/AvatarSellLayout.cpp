/*
 * Builds the scene objects of the sell screen: a closet whose cells can be marked for sale, a
 * bottom panel with the charm and gold before and after, and the confirmation and result dialogs.
 * `Into` stores the built parts in the fields of the controllers, which later fill, show and hide
 * them. The layout must therefore be built before `AvatarSellSceneController` or a dialog's `Show`
 * uses those fields.
 */
#include "App/Avatar/AvatarSellSceneController.h"
#include "App/Common/UI/UI.h"

namespace App::Avatar
{

using namespace Theme;

namespace
{

using Scene = AvatarSellSceneController;

// The mark starts hidden; `UpdateContent` and `OnClickCell` of the cell switch it from then on.
Node SellCellLayout(SellGridViewInPagingViewCell& c)
{
    const Node cell = ClosetCellFace(c);
    const Node mark =
        Stack(Picture("shape_circle").Tint(Palette::Rose).Size(44), Glyph("glyph_check", 28, Color::White()))
            .Size(44)
            .Anchor(Corner::TopRight, {-4, -4})
            .Hidden()
            .Into(c.selectMark);
    return cell.Add(mark);
}

// The parameter is the base controller, though the cell needs the sell scene's own. The cast holds
// because `AvatarSellLayout` alone hands this function on, together with an
// `AvatarSellSceneController`.
Node SellCell(AvatarClosetSceneController& c)
{
    const Node cell = Build(SellCellLayout);
    const auto sell = cell.Get<SellGridViewInPagingViewCell>();
    sell->avatarDetailModal = c.avatarDetailModal;
    sell->avatarSellSceneController = &static_cast<Scene&>(c);
    return cell;
}

// Two rows alone would float in the middle-sized area: a picture heads them, what is sold before the sale and a
// check after it.
Node ModalContentLayout(AvatarSellModalContentItem& c, const Node& picture)
{
    return DialogContent(picture, Divider(), ChangeRow().Into(c.charmValue), ChangeRow().Into(c.gold));
}

Node ConfirmContentLayout(AvatarSellModalContentItem& c)
{
    constexpr int Pictures = 4;
    const Node items = Row({.spacing = Space::S, .align = Align::Center, .justify = Justify::Center});
    // Each pass adds one thumbnail to both lists, so the same index means the same thumbnail in
    // `itemPictures` and `itemFrames`. `ShowItemPictures` relies on that pairing and takes the
    // number of pictures from the list's size.
    for (int i = 0; i < Pictures; ++i)
    {
        items.Add(Thumbnail(120).Into(c.itemPictures).Into(c.itemFrames));
    }
    items.Add(Value({}, {.color = Palette::Muted, .singleLine = true}).Into(c.moreItemsText));
    return ModalContentLayout(c, items);
}

Node CompleteContentLayout(AvatarSellModalContentItem& c)
{
    // The picture and `moreItemsText` fields stay unset in this variant; only the confirmation's
    // `ShowItemPictures` reads them.
    return ModalContentLayout(c, Glyph("glyph_check", 120, Palette::Rose));
}

Node SellPanel(Scene& c)
{
    // The texts come in by reference because `Into` writes to the controller's own fields; a copy
    // would leave those empty.
    const auto change = [](std::string_view key, Ref<CommonText>& before, Ref<CommonText>& after) {
        return Row({.spacing = Space::S}, Label(key).Width(120), Value().Grow().Into(before),
                   Glyph("glyph_next", 24, Palette::Rose), Value().Grow().Into(after));
    };
    const Node panel =
        Panel(PanelKind::Ornate, change("PARAMETER_CHARM", c.beforeSellCharm, c.afterSellCharm),
              change("GOLD", c.beforeSellGold, c.afterSellGold),
              Row({.spacing = Space::S},
                  Button("CANCEL", ButtonKind::Negative)
                      .Name("CancelSell")
                      .Grow()
                      .OnClick(Bind(&c, &Scene::OnClickCancelButton)),
                  Button("AVATAR_SELL_BUTTON").Name("Sell").Grow().OnClick(Bind(&c, &Scene::OnClickToConfirmButton))))
            .Dock(Edge::Bottom, {Metrics::ScreenMargin, 150});
    // Hidden until `OnClickCell` finds at least one chosen item.
    return Layer(SortOrder::ScreenOverlay).Add(panel).Name("SellPanel").Hidden().Into(c.sellInfoPanel);
}

}

Node AvatarSellConfirmModalController::Make()
{
    // The content is registered as a template in `baseContentObject`. `Show` hands it to
    // `SetupViewContent` and fills the content it gets back, not the template.
    return Build<AvatarSellConfirmModalController>([](AvatarSellConfirmModalController& c) {
        return Node()
            .Fill()
            .Add(ModalFrame().Into(c.commonModalController))
            .Template(c.baseContentObject, Build(ConfirmContentLayout));
    });
}

Node AvatarSellCompleteModalController::Make()
{
    return Build<AvatarSellCompleteModalController>([](AvatarSellCompleteModalController& c) {
        return Node()
            .Fill()
            .Add(ModalFrame().Into(c.commonModalController))
            .Template(c.baseContentObject, Build(CompleteContentLayout));
    });
}

Node AvatarSellLayout(AvatarSellSceneController& c)
{
    return ClosetScreen(c, SellCell,
                        {SellPanel(c), AvatarSellConfirmModalController::Make().Into(c.sellConfirmModal),
                         AvatarSellCompleteModalController::Make().Into(c.sellCompleteModal)});
}

}

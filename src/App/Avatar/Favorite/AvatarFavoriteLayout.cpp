/*
 * Builds the screen of saved outfits: the stage, a camera for previews, a scrolling grid of outfit
 * cells with page buttons, and the dialogs opened from it. `AvatarFavoriteLayout` puts it all
 * together and fills the controller's fields on the way, while `CellLayout` becomes the template
 * for the cells. Two switches follow the delete mode, one for the button at the top and one for
 * the row below it. The order of the statements matters in places, because some fields are read
 * again right after they are filled.
 */
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/Favorite/AvatarFavoriteModals.h"
#include "App/Avatar/Favorite/AvatarFavoriteSceneController.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Render/RenderLayers.h"
#include "Engine/UI/ScrollRect.h"

namespace App::Avatar
{

using namespace Theme;

namespace
{

using Scene = AvatarFavoriteSceneController;
namespace AvatarConst = Common::Avatar::AvatarConst;
constexpr float PreviewWidth = 150;
// Keeps the proportions of the captured picture. If a capture were 300 wide and 400 high, this
// would be 150 × 400 / 300 = 200. The width is a float and comes first, so no integer division can
// cut the result.
constexpr float PreviewHeight =
    PreviewWidth * AvatarCaptureController::FavoriteHeight / AvatarCaptureController::FavoriteWidth;

// The states are listed with unticked first and ticked second. The mark is built hidden, so a cell
// shows no tick until the controller asks for it.
Node CheckMark(Ref<CommonUI::SwitchToggle>& slot)
{
    const Node unticked = Stack(Picture("shape_circle").Tint(Palette::Ivory).Size(48),
                                Picture("shape_ring").Tint(Palette::Rose).Size(48));
    const Node ticked =
        Stack(Picture("shape_circle").Tint(Palette::Rose).Size(48), Glyph("glyph_check", 30, Color::White()));
    return CommonUI::Switch(slot, {unticked, ticked}).Size(48).Anchor(Corner::TopRight, {-6, -6}).Hidden();
}

// Fills the fields of one cell. The empty-slot picture and the preview have the same size and lie
// in one stack, so a cell keeps its size whether its slot is used or not.
Node CellLayout(AvatarFavoriteItemCell& c)
{
    const Node picture = RawPicture().Size(PreviewWidth, PreviewHeight).Into(c.favoriteImage);
    c.favoriteImage->SetFit(RawImage::Fit::Contain);
    const Node empty = Stack(Box(Palette::Ivory), Glyph("glyph_plus", 48, Palette::Faint))
                           .Size(PreviewWidth, PreviewHeight)
                           .Into(c.emptyFavoriteImage);
    // The stack runs from back to front: empty slot, preview, check mark. The name has the
    // preview's width and a single line, so a long name can't stretch the cell and upset the three
    // columns.
    const Node face =
        Backed(Column({.spacing = Space::XS, .padding = Space::S}, Stack(empty, picture, CheckMark(c.checkMarkToggle)),
                      Label({}, {.size = TypeSize::Caption, .align = TextAnchor::MiddleCenter, .singleLine = true})
                          .Width(PreviewWidth)
                          .Into(c.favoriteNameText)),
               PanelKind::Cell);
    return Tappable(face).Into(c.cellButton);
}

// Uses the preview size of the outfit cells so that it lines up with them in the grid. It is
// hidden at first, and the controller shows it through `buyButton`.
Node BuyCell(Scene& c)
{
    const Node face = Backed(
        Column({.spacing = Space::S, .padding = Space::S, .justify = Justify::Center},
               Stack(Box(Palette::Blush), Glyph("glyph_plus", 56, Palette::Rose)).Size(PreviewWidth, PreviewHeight),
               Label("AVATAR_FAVORITE_BUY_SLOT", {.size = TypeSize::Caption, .align = TextAnchor::MiddleCenter})
                   .Width(PreviewWidth)),
        PanelKind::Cell);
    return Tappable(face).Name("BuySlot").Into(c.buyButton).OnClick(Bind(&c, &Scene::OnClickFavoritePlus)).Hidden();
}

/// Photographs the room for the previews: the world alone, none of the screen's interface.
Node PreviewCamera(Scene& c)
{
    const SceneObjectPtr object = SceneObject::Make("PreviewCamera");
    // The camera sits at half the panel's height and its view is one panel high, so it sees from
    // the floor to the top. With a height of 1000 it stands at 500 and covers 0 to 1000.
    object->SetLocalPosition({0, AvatarConst::DrawPanelHeight / 2, 0});
    const auto camera = object->AddComponent<Camera>();
    // Objects on the preview layer are the ones this camera draws, so whatever should appear in a
    // preview has to be put on that layer first.
    camera->SetCullingMask(RenderLayers::MaskOf(RenderLayers::Named(AvatarFavoriteSceneController::PreviewLayerName)));
    camera->SetTargetViewHeight(AvatarConst::DrawPanelHeight);
    camera->SetClearColor(Color::White());
    // Kept off so that it does not draw along with the normal frame; the capture controller holds
    // it for taking previews.
    camera->SetEnabled(false);
    // The camera joins the room and not the returned node, so `itemsParent` must be set before
    // this function is called.
    c.itemsParent->AddChild(object);
    // `With` fills `favoriteCaptureController`, and the camera can be handed over only after that.
    const Node previews = Node().Name("Previews").With(c.favoriteCaptureController);
    c.favoriteCaptureController->SetCamera(camera);
    return previews;
}

}

Node AvatarFavoriteLayout(AvatarFavoriteSceneController& c)
{
    const Node root =
        Node().Fill().With<AvatarDataManager>().With<AvatarResourceLoadManager>().With(c.avatarCaptureController);
    // Built in a statement of its own, ahead of the tree below, where `PreviewCamera` reaches into
    // the room. Inside one argument list the order of the two calls would not be fixed.
    const Node stage = AvatarSceneBaseController::Stage(c);
    // Each state shows the button that leads to the other: the first turns delete mode on, the
    // second ends it.
    const Node modes =
        CommonUI::Switch(c.deleteModeChangeButtonToggle,
                         {Button("AVATAR_FAVORITE_DELETE_MODE",
                                 {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_trash"})
                              .Name("DeleteModeOn")
                              .OnClick(Bind(&c, &Scene::OnClickDeleteModeOnButton)),
                          Button("AVATAR_FAVORITE_DELETE_MODE_END",
                                 {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_close"})
                              .Name("DeleteModeOff")
                              .OnClick(Bind(&c, &Scene::OnClickDeleteModeOffButton))});
    const Node top =
        Backed(Row({.spacing = Space::S, .padding = {Space::M, Space::S}}, Icon("icon_collection", 44),
                   Label("AVATAR_FAVORITE_COUNT"), Value().Into(c.favoriteCountText), Spacer().Grow(), modes),
               PanelKind::Glass);
    const Node grid = Grid({.columns = 3, .spacing = Space::M}).Into(c.avatarFavoriteItemParent);
    // The buy cell shares its parent with the outfit cells and is a fixed child of it. Code that
    // empties this grid has to spare it.
    grid.Add(BuyCell(c));
    const Node list = ScrollArea(grid).Grow();
    c.scrollRect = list->GetComponentInChildren<ScrollRect>();
    // Taps are not bound here; the two buttons and the page text are handed to the controller
    // through its fields.
    const Node pages = Row({.spacing = Space::M, .justify = Justify::Center},
                           Unthrottled(ArrowButton(Edge::Left)).Name("PrevPage").Into(c.prevButton),
                           Label({}, {.align = TextAnchor::MiddleCenter}).Width(160).Into(c.pageText),
                           Unthrottled(ArrowButton(Edge::Right)).Name("NextPage").Into(c.nextButton));
    // Same order of states as the switch above: the hint in normal mode, the delete button in
    // delete mode. Both switches have to be changed together.
    const Node bottom = CommonUI::Switch(
        c.bottomUiToggle, {Caption("AVATAR_FAVORITE_HINT"), Button("AVATAR_FAVORITE_DELETE", ButtonKind::Negative)
                                                                .Name("Delete")
                                                                .Into(c.deleteButton)
                                                                .OnClick(Bind(&c, &Scene::OnClickDeleteButton))});
    const Node menu = AvatarFavoriteMenuModalController::Make().Into(c.favoriteMenuModalController);
    const Node confirm = AvatarFavoriteMenuConfirmModalController::Make();
    const Node complete = AvatarFavoriteMenuCompleteModalController::Make();
    // The dialogs form a chain from menu to confirmation to completion. The confirmation must be
    // linked first, because the next statement reaches it through the menu's field.
    c.favoriteMenuModalController->confirmModal = confirm.Get<AvatarFavoriteMenuConfirmModalController>();
    c.favoriteMenuModalController->confirmModal->completeModal =
        complete.Get<AvatarFavoriteMenuCompleteModalController>();
    // The dialogs are added after the screen so that they lie over it, and the later steps of the
    // chain come after the earlier ones.
    return root
        .Add(
            stage, PreviewCamera(c),
            Screen(Backdrop::Boutique, Column({.spacing = Space::S}, top, bottom, pages, list)), menu, confirm,
            complete, AvatarFavoriteNameEditModalController::Make().Into(c.favoriteNameEditModal),
            CommonUI::BuyItemModal::ConfirmShopBuyItemModalController::Make().Into(c.confirmShopBuyItemModalController),
            CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.basicWebViewModal))
        .Template(c.avatarFavoriteItemCellBase, Build(CellLayout));
}

}

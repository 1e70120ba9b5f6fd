/*
 * Builds the screen for arranging the room and hands its parts to the controller. The shared
 * dress-up screen supplies the lists and the room, and this code adds a touch area inside the room
 * and three overlay layers above it. Buttons call controller methods through Bind, while Into and
 * the lookups at the end fill the controller fields that those methods switch on and off. The
 * touch area must be made before the placement panel, which writes to the move controller created
 * with it.
 */
#include "App/Avatar/DressUpLayout.h"
#include "App/Avatar/RoomAvatarClothesSceneController.h"
#include "App/Avatar/RoomPlacementControls.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/UI/UI.h"
#include "Engine/Render/BoxCollider2D.h"

namespace App::Avatar
{

using namespace Theme;

namespace
{

using Scene = RoomAvatarClothesSceneController;
namespace AvatarConst = Common::Avatar::AvatarConst;

/// The whole room takes taps that move the chosen item, behind every item and before the background.
SceneObjectPtr TouchArea(Scene& c)
{
    const SceneObjectPtr area = SceneObject::Make("RoomTouchArea");
    area->SetLocalPosition({0, AvatarConst::DrawPanelHeight / 2, 2.5f * AvatarConst::MaxZ});
    const auto collider = area->AddComponent<BoxCollider2D>();
    collider->SetSize({AvatarConst::DrawPanelWidth, AvatarConst::DrawPanelHeight});
    c.avatarMoveController = area->AddComponent<MoveByTouchController>();
    c.avatarMoveController->collider = collider;
    return area;
}

// The key does double duty as label and object name, so a search by name uses the same text as the
// localisation.
Node PlacementButton(std::string_view key, std::string_view glyph, Action onClick)
{
    return Button(key, {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = glyph})
        .Name(std::string(key))
        .Grow()
        .OnClick(std::move(onClick));
}

Node PlacementPanel(Scene& c)
{
    const Node mirrorOn = Glyph("glyph_swap", 30, Palette::Rose);
    const Node mirrorOff = Glyph("glyph_lock", 30, Palette::Faint).Hidden();
    // Put together from a plate instead of Button because it stacks two icons, of which
    // ShowMirrorButton shows one at a time. The hidden lock icon matches the state in which
    // mirroring is allowed.
    const Node mirror =
        ButtonPlate(Row({.spacing = Space::XS, .justify = Justify::Center},
                        Stack(mirrorOn.Into(c.reverseButtonOnIcon), mirrorOff.Into(c.reverseButtonOffIcon)),
                        ButtonLabel("AVATAR_ROOM_REVERSE", ButtonKind::Sub)),
                    ButtonKind::Sub, ButtonSize::Small)
            .Name("AVATAR_ROOM_REVERSE")
            .Grow()
            .Into(c.reverseButton)
            .OnClick(Bind(&c, &Scene::OnClickReverse));
    const Node panel =
        Panel(PanelKind::Glass,
              Row({.spacing = Space::S},
                  PlacementButton("AVATAR_ROOM_TO_FRONT", "glyph_up", Bind(&c, &Scene::OnClickToFront)),
                  PlacementButton("AVATAR_ROOM_TO_BACK", "glyph_down", Bind(&c, &Scene::OnClickToBack)),
                  PlacementButton("AVATAR_ROOM_ROTATE", "glyph_refresh", Bind(&c, &Scene::OnClickRotate))),
              Row({.spacing = Space::S}, mirror,
                  PlacementButton("AVATAR_ROOM_INITIALIZE", "glyph_back", Bind(&c, &Scene::OnClickInitialize)),
                  PlacementButton("AVATAR_ROOM_REMOVE", "glyph_trash", Bind(&c, &Scene::OnClickRemove))
                      .Into(c.removeButton)),
              Button("AVATAR_ROOM_FIX").Name("Fix").OnClick(Bind(&c, &Scene::OnClickFix)))
            .Dock(Edge::Bottom, {Metrics::ScreenMargin, Space::L});
    // Needs avatarMoveController, so TouchArea must have run. The panel is registered as the area
    // that touches must not act through, and SetObjectForMoving passes the rectangle on to the
    // chosen view's own transController.
    c.avatarMoveController->untouchableRect = panel.Get<SceneObject>();
    // Hidden until SwitchDispTransPanel(true). Its active state also tells SetButtonVisible that
    // an item is being placed.
    return Layer(SortOrder::ScreenOverlay).Add(panel).Name("PlacementPanel").Hidden().Into(c.transPanel);
}

// Shown and hidden together with the placement panel by SwitchDispTransPanel.
Node MovingFilter(Scene& c)
{
    const Node hint =
        Backed(Row({.padding = Space::M}, Caption("AVATAR_ROOM_MOVING_HINT", {.onPicture = true})), PanelKind::Dark)
            .Anchor(Corner::Top, {0, -Space::XL});
    return Layer(SortOrder::ScreenOverlay).Add(hint).Name("MovingFilter").Hidden().Into(c.movingFilter);
}

Node ShowButtonsSwitch(Scene& c)
{
    // Sits on a layer of its own, outside the "Lists" object. UpdateUIPanelVisible switches that
    // object off, and this button has to stay on screen to bring it back.
    return Layer(SortOrder::ScreenOverlay)
        .Add(Button("AVATAR_ROOM_SHOW_UI", {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_eye"})
                 .Name("ShowButtons")
                 .Anchor(Corner::BottomRight, {-Metrics::ScreenMargin, Space::XL})
                 .Into(c.switchUIScreenButtonA)
                 .OnClick(Bind(&c, &Scene::SetButtonVisible)));
}

}

Node RoomAvatarClothesLayout(RoomAvatarClothesSceneController& c)
{
    using Category = Api::AvatarMst::Category;
    const Node counts =
        Row({.spacing = Space::S}, Glyph("glyph_heart", 28, Palette::Rose), Label("AVATAR_ROOM_PLACEMENT"),
            Value().Into(c.placementNum), Spacer().Grow(),
            Button("AVATAR_ROOM_HIDE_UI", {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_eye"})
                .Name("HideButtons")
                .Into(c.switchUIScreenButtonB)
                .OnClick(Bind(&c, &Scene::SetButtonVisible)));
    const Node buttons = Column({.spacing = Space::S}, counts,
                                DressUpLayout::Buttons(c, {.onReset = Bind(&c, &Scene::OnClickRestButton),
                                                           .onDefault = Bind(&c, &Scene::OnClickDefaultButton),
                                                           .onFinish = Bind(&c, &Scene::OnClickFinishButton)}));
    const Node my =
        DressUpLayout::PanelButton("AVATAR_ROOM_MY_AVATAR", "icon_avatar", Bind(&c, &Scene::OnSelectMyAvatar));
    // The last argument stores the button in the controller, which disables it when no partner
    // body is equipped.
    const Node partner = DressUpLayout::PanelButton("AVATAR_ROOM_PARTNER_AVATAR", "icon_partner",
                                                    Bind(&c, &Scene::OnSelectPartnerAvatar), &c.partnerAvatarButton);
    const Node screen =
        DressUpLayout::Screen(c,
                              {.categories = {Category::rav_01, Category::rav_02, Category::rav_03, Category::rav_04,
                                              Category::rav_05, Category::rav_06, Category::rav_07},
                               .extraCategoryButtons = {my, partner},
                               .onItemListBack = Bind(&c, &Scene::OnClickBackButton),
                               .buttons = buttons,
                               .finishTitleKey = "AVATAR_ROOM_AVATAR_FINISH_TITLE",
                               .isFinishOverRoom = true},
                              c.basicWebViewModal);
    // itemsParent must be set by now, so this follows Screen. As a child of itemsParent the area
    // turns up when the controller walks the room's views, and is passed over because it has no
    // AvatarViewController.
    c.itemsParent->AddChild(TouchArea(c));
    // Both lookups go by object name, so renaming either object in the shared layout breaks them.
    // The first is hidden while an item is being placed, the second while the player looks at the
    // room without its lists.
    c.mainCanvasObject = screen->FindDescendant("DressUpScreen");
    c.uiPanel = screen->FindDescendant("Lists");
    return screen.Add(PlacementPanel(c), MovingFilter(c), ShowButtonsSwitch(c));
}

}

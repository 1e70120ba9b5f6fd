/*
 * Builds the node tree of the dress-up screens and wires it to the scene controller. The functions
 * make nodes, store the parts the controller needs later in its fields with `Into`, and bind taps
 * to its methods or to actions from the caller. `Screen` puts the pieces together: the root, the
 * stage, the caller's overlays, the two lists with their buttons, and then the finish panel, the
 * cover and the dialogs. The controller fields are the shared state, so a field has to be filled
 * by `Into` or `With` before a line here reads it. Parts that wait for their moment, such as the
 * item panel, the finish panel and the cover, are built hidden.
 */
#include "App/Avatar/DressUpLayout.h"

#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "Engine/UI/LayoutElement.h"

namespace App::Avatar::DressUpLayout
{

using namespace Theme;

namespace
{

namespace AvatarConst = Common::Avatar::AvatarConst;

// The category grid has five columns, so one row of buttons takes 5 × 124 = 620 across before the
// gaps are added.
constexpr float CategoryButtonWidth = 124;
constexpr float CategoryButtonHeight = 112;
// Side of an item's cell. `ItemPanel` lays out four columns, so a row takes 4 × 148 = 592 before
// the gaps; change the column count and this size together.
constexpr float ItemCellSize = 148;
// Shared by the category panel and the item panel, which lie in one stack. Swapping one for the
// other therefore leaves the buttons below them where they are.
constexpr float ListsHeight = 470;
constexpr char AllCategoryKey[] = "AVATAR_CATEGORY_ALL";

// The player's and the partner's "all" categories have one label between them; the remaining
// categories take their key from the avatar constants. So mav_00 and pav_00 both give
// AVATAR_CATEGORY_ALL.
std::string CategoryKey(Category category)
{
    if (category == Category::mav_00 || category == Category::pav_00)
        return AllCategoryKey;
    return AvatarConst::GetCategoryCsvKey(category);
}

// One row of the icon table. The lookup takes the first row that matches, so a second row for the
// same category would have no effect.
struct CategoryLook
{
    Category category;
    std::string_view icon;
};

/// The player's and the partner's categories of one kind share an icon.
constexpr std::array CategoryLooks{
    CategoryLook{Category::mav_00, "icon_wear_all"},       CategoryLook{Category::pav_00, "icon_wear_all"},
    CategoryLook{Category::mav_01, "icon_wear_body"},      CategoryLook{Category::pav_01, "icon_wear_body"},
    CategoryLook{Category::mav_02, "icon_wear_hair"},      CategoryLook{Category::pav_02, "icon_wear_hair"},
    CategoryLook{Category::mav_03, "icon_wear_hat"},       CategoryLook{Category::pav_03, "icon_wear_hat"},
    CategoryLook{Category::mav_04, "icon_wear_hairpin"},   CategoryLook{Category::mav_05, "icon_wear_dress"},
    CategoryLook{Category::mav_06, "icon_wear_top"},       CategoryLook{Category::pav_04, "icon_wear_top"},
    CategoryLook{Category::mav_07, "icon_wear_bottom"},    CategoryLook{Category::pav_05, "icon_wear_bottom"},
    CategoryLook{Category::mav_08, "icon_wear_shoes"},     CategoryLook{Category::pav_06, "icon_wear_shoes"},
    CategoryLook{Category::mav_09, "icon_wear_coat"},      CategoryLook{Category::pav_07, "icon_wear_coat"},
    CategoryLook{Category::mav_10, "icon_wear_accessory"}, CategoryLook{Category::pav_08, "icon_wear_accessory"},
    CategoryLook{Category::pav_09, "icon_wear_outfit"},    CategoryLook{Category::rav_01, "icon_room_background"},
    CategoryLook{Category::rav_02, "icon_room_furniture"}, CategoryLook{Category::rav_03, "icon_room_ornament"},
    CategoryLook{Category::rav_04, "icon_room_plant"},     CategoryLook{Category::rav_05, "icon_room_wall"},
    CategoryLook{Category::rav_06, "icon_room_rug"},       CategoryLook{Category::rav_07, "icon_room_season"},
};

/// The icon of what a category holds; the button greys it when there is nothing in it.
std::string_view CategoryIcon(Category category)
{
    // A category without a row falls back to the general avatar icon, so a new category still gets
    // a button that can be drawn. For example, pav_04 finds "icon_wear_top", while Category::None
    // has no row and gives "icon_avatar".
    const auto look = std::ranges::find(CategoryLooks, category, &CategoryLook::category);
    return look == CategoryLooks.end() ? "icon_avatar" : look->icon;
}

// Icon above label on a cell panel of fixed size. The lock is added to the backed panel and not to
// the column, so it takes no place in the row of icon and text.
Node ButtonFace(std::string_view key, const Node& icon, const Node& lock)
{
    return Backed(
               Column({.spacing = Space::XS, .padding = Space::XS, .justify = Justify::Center}, icon,
                      Label(key, {.size = TypeSize::Caption, .align = TextAnchor::MiddleCenter, .singleLine = true})),
               PanelKind::Cell)
        .Add(lock)
        .Size(CategoryButtonWidth, CategoryButtonHeight);
}

/// A button that greys its icon with the base's rule for categories.
Node ItemButton(std::string_view key, const Node& icon, Category category, std::string name)
{
    // Starts hidden. The button item receives it as `lockMark` further down, so the mark can be
    // reached after the tree is built.
    const Node lock = Glyph("glyph_lock", 26, Palette::Muted).Anchor(Corner::TopRight, {-8, -8}).Overlay().Hidden();
    const Node face = ButtonFace(key, icon, lock);
    const Node button = Tappable(face).Name(std::move(name));
    const Ref<CommonButton> commonButton = button.Get<CommonButton>();
    // Only the icon greys, so that the name stays legible.
    commonButton->tintDisableColor = false;
    // The button acts on the icon instead of its whole face, which together with the line above
    // keeps the label out of the disabled look.
    commonButton->SetTargetGraphic(icon.Get<Graphic>());
    // `ButtonFace` returns no reference to the label it makes, so the label is looked up in the
    // finished face.
    commonButton->buttonText = face->GetComponentInChildren<CommonText>();
    // The lambda captures the locals by reference, so it has to run before this function returns;
    // don't store it for later.
    return button.With<AvatarCategoryButtonItem>([&](AvatarCategoryButtonItem& item) {
        item.button = commonButton;
        item.iconImage = icon.Get<Graphic>();
        item.category = category;
        // Each button creates its own material, so the brightness set next belongs to this
        // button's icon.
        item.disableMaterial = Material::Create(Shader::GreyOut);
        // Lifted, so that a dark icon fades as its faded label does rather than turning black.
        item.disableMaterial->SetFloat("_Brightness", 1.8f);
        item.lockMark = lock.Get<SceneObject>();
    });
}

// No tap is bound here. `SetUpCategoryButtons` later walks `categoryButtonItemList`, enables the
// buttons by what the player owns and adds their handlers, so a category button left out of that
// list would stay without one.
Node CategoryButton(AvatarSceneBaseController& c, Category category)
{
    return ItemButton(CategoryKey(category), Icon(CategoryIcon(category), 48), category,
                      Api::AvatarMst::CategoryName(category))
        .Into(c.categoryButtonItemList);
}

}

// Without `isCapture` the controller's `avatarCaptureController` is not filled here, so a scene
// that photographs the avatar has to pass true, as `Screen` does.
Node Root(AvatarSceneBaseController& c, bool isCapture)
{
    const Node root = Node().Fill().With<AvatarDataManager>().With<AvatarResourceLoadManager>();
    if (isCapture)
        root.With(c.avatarCaptureController);
    return root;
}

// The extra buttons take the first cells and the categories follow. With two extras and eleven
// categories the thirteen buttons fill rows of five, five and three. Extras are not put into
// `categoryButtonItemList` here, so the set-up of the category buttons passes them by.
Node CategoryPanel(AvatarSceneBaseController& c, const std::vector<Category>& categories,
                   const std::vector<Node>& extra)
{
    const Node grid = Grid({.columns = 5, .spacing = Space::S});
    for (const Node& node : extra)
        grid.Add(node);
    for (const Category category : categories)
        grid.Add(CategoryButton(c, category));
    return Column({.spacing = Space::S}, SectionTitle("AVATAR_CATEGORY_CAPTION"), grid)
        .Name("CategoryPanel")
        .Into(c.categoryPanel);
}

// The text key serves as both label and node name. Category::None marks the button as standing for
// no category. `item` may be null; when given, it is filled before this returns, so the caller can
// change the button's state later.
Node PanelButton(std::string_view key, std::string_view icon, Action onClick, Ref<AvatarCategoryButtonItem>* item)
{
    const Node button = ItemButton(key, Icon(icon, 48), Category::None, std::string(key));
    if (item)
        *item = button.Get<AvatarCategoryButtonItem>();
    return button.OnClick(std::move(onClick));
}

/// As wide as its label, which names the order and, in the shop, the filter too; never narrower than a small button.
Node SortButton(AvatarSceneBaseController& c)
{
    const Node sort = Button({}, {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_sort"})
                          .Name("Sort")
                          .Into(c.sortButton)
                          .OnClick(Bind(&c, &AvatarSceneBaseController::OnClickSortButton));
    const Ref<LayoutElement> size = sort.Get<LayoutElement>();
    // The fixed width has to be read before the next line clears it, or the minimum would come out
    // as 0. If the small button were 120 wide, a label needing 90 would leave it at 120 and one
    // needing 180 would widen it to 180.
    const float smallest = size->FixedSize(Axis::Horizontal).value_or(0);
    size->SetFixedSize(Axis::Horizontal, std::nullopt);
    return sort.MinWidth(smallest);
}

// Built hidden, since the category panel shows first in the same stack. Title and page text are
// created empty and handed to the controller, which fills them for the chosen category.
Node ItemPanel(AvatarSceneBaseController& c, Action onBack)
{
    const Node back = IconButton("glyph_back").Name("ItemListBack").Into(c.itemPanelHeaderBackButton).OnClick(onBack);
    const Node sort = SortButton(c);
    const Node title = Heading({}, {.singleLine = true}).Grow().Into(c.itemPanelHeaderText);
    // `avatarListParent` is the grid inside the scroll area, not the scroll area itself.
    // `DestroyObject` removes all children of that parent, so nothing but item cells belongs in
    // it.
    const Node cells = ScrollArea(Grid({.columns = 4, .spacing = Space::S}).Into(c.avatarListParent)).Grow();
    // The page text has a fixed width, so the arrows on both sides stay put when the page numbers
    // get longer.
    const Node pages = Row({.spacing = Space::M, .justify = Justify::Center},
                           Unthrottled(ArrowButton(Edge::Left))
                               .Name("PrevPage")
                               .Into(c.itemListPrevButton)
                               .OnClick(Bind(&c, &AvatarSceneBaseController::OnClickListPrevButton)),
                           Label({}, {.align = TextAnchor::MiddleCenter}).Width(160).Into(c.textPage),
                           Unthrottled(ArrowButton(Edge::Right))
                               .Name("NextPage")
                               .Into(c.itemListNextButton)
                               .OnClick(Bind(&c, &AvatarSceneBaseController::OnClickListNextButton)))
                           .Name("ItemPages");
    return Column({.spacing = Space::S}, Row({.spacing = Space::S}, back, title, sort), cells, pages)
        .Name("ItemPanel")
        .Hidden()
        .Into(c.itemPanel);
}

// Two layers under one hidden root, which `ShowFinishPanel` switches on. `isOverRoom` hides the
// backdrop layer alone; the text, the picture and the button stay.
Node FinishPanel(AvatarSceneBaseController& c, std::string_view titleKey, bool isOverRoom)
{
    // `Into` fills `partnerThumbnail`, which the next line already uses, so these two lines can't
    // be swapped.
    const Node picture = RawPicture().Size(150).Into(c.partnerThumbnail);
    c.partnerThumbnail->SetFit(RawImage::Fit::Contain);
    // An empty point of size 0 to which `ShowFinishPanel` attaches the copy of the avatar at local
    // position 0.
    const Node avatar = Node().Name("FinishAvatar").Size(0).Into(c.dispFinishAvatarPanelCanvas);
    const Node line =
        Backed(Row({.spacing = Space::M, .padding = Space::M}, picture, Paragraph().Grow().Into(c.voiceMessage)),
               PanelKind::Balloon);
    // The footer stays in sight below the panel.
    const Node content =
        Column({.spacing = Space::L,
                .padding = {Metrics::ScreenMargin, Space::XL, Metrics::ScreenMargin, Metrics::Footer + Space::XL}},
               Ribbon(titleKey), Stack(avatar).Grow(), line,
               Button("AVATAR_FINISH_BACK").Name("FinishBack").Into(c.finishChangeAvataButton));
    // The copy of the avatar draws under the interface of its own canvas, so the backdrop has a canvas behind it.
    const Node backdrop =
        Layer(SortOrder::ScreenOverlay)
            .Add(BackdropPicture(Backdrop::Boutique), Picture("shape_glow").Size(620).Tint(Palette::Blush).Overlay())
            .Hidden(isOverRoom);
    // One layer above the backdrop. The whole content is tappable, so a tap beside the button also
    // reaches `OnTapFinishPanel`.
    const Node panel = Layer(SortOrder::ScreenOverlay + 1)
                           .Add(Tappable(Stack(content))
                                    .Name("FinishPanel")
                                    .OnClick(Bind(&c, &AvatarSceneBaseController::OnTapFinishPanel)));
    return Node().Fill().Name("Finish").Add(backdrop, panel).Hidden().Into(c.finishChangeAvatarObject);
}

// The three buttons grow alike to share the row. Finish is the one kept in a field, because the
// controller turns it on and off as the outfit changes.
Node Buttons(AvatarSceneBaseController& c, const FinishButtons& actions)
{
    return Row({.spacing = Space::S},
               Button("AVATAR_RESET", ButtonKind::Sub).Name("Reset").Grow().OnClick(actions.onReset),
               Button("AVATAR_DEFAULT", ButtonKind::Sub).Name("Default").Grow().OnClick(actions.onDefault),
               Button("AVATAR_FINISH").Name("Finish").Grow().Into(c.finishButton).OnClick(actions.onFinish));
}

// Both ways out of a save hide this again: `ShowFinishPanel` after success and `AbandonFinish`
// after a refusal.
Node Cover(AvatarSceneBaseController& c)
{
    return Node().Fill().Blocking().Name("SaveCover").Hidden().Into(c.coverObject);
}

Node ListParts(AvatarSceneBaseController& c)
{
    return Node()
        .Fill()
        .Add(ListPicker().Into(c.sortModalController))
        .Template(c.thumbnailAvatar, AvatarThumbnailController::Make(ItemCellSize));
}

// The order in which children are added matters: the overlays come after the stage and before the
// lists, and the finish panel, cover and dialogs follow the lists. `help` is an output that
// receives the web view dialog.
Node Screen(AvatarSceneBaseController& c, const Parts& parts,
            Ref<CommonUI::WebDialog::BasicWebViewModalController>& help)
{
    const Node root = Root(c, true);
    const Node lists =
        Stack(CategoryPanel(c, parts.categories, parts.extraCategoryButtons), ItemPanel(c, parts.onItemListBack))
            .Height(ListsHeight);
    // The spacer takes the free height and pushes the lists to the bottom. The screen has no
    // backdrop of its own, so the room behind it stays visible.
    const Node screen =
        Theme::Screen({.backdrop = Backdrop::None}, Column({.spacing = Space::S}, Spacer().Grow(),
                                                           Panel(PanelKind::Glass, lists, parts.buttons).Name("Lists")))
            .Name("DressUpScreen");
    root.Add(AvatarSceneBaseController::Stage(c));
    for (const Node& overlay : parts.overlays)
        root.Add(overlay);
    return root.Add(screen, FinishPanel(c, parts.finishTitleKey, parts.isFinishOverRoom), Cover(c), ListParts(c),
                    CommonUI::WebDialog::BasicWebViewModalController::Make().Into(help));
}

}

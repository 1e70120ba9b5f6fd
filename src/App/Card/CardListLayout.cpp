/*
 * Lays out the card list scene and supplies the pieces that other card grids reuse: the position
 * marks, the filter and sort buttons, and the grid with its notice. Each function builds nodes and
 * binds them through Into to slots that the caller passes in, so the caller's controller can reach
 * them later. CardListLayout puts the row of home page cells above the tools and the grid, and
 * adds the popups and modals to the screen itself, outside that column.
 */
#include "App/Card/CardListLayout.h"

#include "App/Card/CardListSceneController.h"
#include "App/Card/SetMyPageCardCell.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/UI/ScrollRect.h"

namespace App::Card
{

using namespace Theme;

namespace
{

// Equals the default number of marks that PositionMarks makes; with more cells than marks, the
// last places would have no number to show.
constexpr int MyPageCells = 5;
// The f matters: 9 / 16 in integers would be 0, while this gives 0.5625.
constexpr float MyPageCellAspect = 9.0f / 16;

Node MyPageCellLayout(SetMyPageCardCell& c)
{
    const Node picture = RawPicture().Fill(4).Into(c.detailImage);
    // Needs the Into above, which binds detailImage.
    c.detailImage->SetFit(RawImage::Fit::Cover);
    const Node empty = Stack(Glyph("glyph_plus", 36, Palette::Faint)).Into(c.detailImageBase);
    // Built hidden, like the play glyph below, and bound to the cell so that it can be shown
    // later.
    const Node frame = Picture("shape_outline").Tint(Palette::Rose).Fill(-6).Overlay().Hidden();
    const Node animated = Glyph("glyph_play", 26, Color::White()).Anchor(Corner::BottomRight, {-8, 8}).Hidden();
    const Node cell = Backed(Stack(empty, picture, animated.Into(c.cardAnimationIconObject),
                                   PositionMarks(c.setNumIconSwitchToggle).Anchor(Corner::TopLeft, {-4, 4}),
                                   frame.Into(c.selectFrame)),
                             PanelKind::Inset)
                          .Aspect(MyPageCellAspect);
    const Node button = Tappable(cell).Into(c.button);
    c.button->isLongPressMode = true;
    return button;
}

Node MyPageRow(CardListSceneController& c)
{
    const Node row = Row({.spacing = Space::S});
    // All cells are bound to the same list, one per pass, so their order in it is their order in
    // the row.
    for (int index = 0; index < MyPageCells; ++index)
        row.Add(Build(MyPageCellLayout).Grow().Into(c.setMyPageCardCellList));
    return Backed(Column({.spacing = Space::S, .padding = Space::M},
                         Label("CARD_LIST_MYPAGE_CAPTION", {.size = TypeSize::Caption, .color = Palette::Muted}), row),
                  PanelKind::Glass);
}

}

// The position in the vector is the switch index, so the marks must be added in order. With a
// count of 5, index 0 reads 1 and index 4 reads 5, and the first mark alone is bronze.
Node PositionMarks(Ref<CommonUI::SwitchToggle>& slot, int count)
{
    std::vector<Node> marks;
    for (int index = 0; index < count; ++index)
    {
        const Node number = Value({}, {.size = 22, .color = Color::White(), .bold = true});
        // The number is written straight to the Text, as the node is made without any text of its
        // own.
        number.Get<Text>()->SetText(std::to_string(index + 1));
        marks.push_back(Backed(Row({.justify = Justify::Center}, number), "shape_circle")
                            .Tint(index == 0 ? Palette::Bronze : Palette::Rose)
                            .Size(40));
    }
    return CommonUI::Switch(slot, marks);
}

Node GridTools(Ref<CommonText>& filterLabel, Ref<CommonText>& sortLabel, Action onFilter, Action onSort,
               Ref<CommonButton>* filterButton, Ref<CommonButton>* sortButton)
{
    // Into is used for the label here and for the button further down; both belong to the same
    // node.
    const Node filter =
        Button("CARD_LIST_FILTER", {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_filter"})
            .Name("Filter")
            .Grow()
            .Into(filterLabel)
            .OnClick(std::move(onFilter));
    const Node sort =
        Button("CARD_LIST_SORT_MODAL_TITLE", {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_sort"})
            .Name("Sort")
            .Grow()
            .Into(sortLabel)
            .OnClick(std::move(onSort));
    // The button slots may be null, as in CardListLayout, which leaves them out and binds the
    // labels only.
    if (filterButton)
        filter.Into(*filterButton);
    if (sortButton)
        sort.Into(*sortButton);
    return Row({.spacing = Space::S}, filter, sort);
}

Node CardGrid(Ref<CardListGridViewController>& grid, Ref<ScrollRect>& scroll, Ref<SceneObject>& attention)
{
    const Node notice = Body("CARD_LIST_ATTENTION", {.color = Palette::Ink, .align = TextAnchor::MiddleCenter});
    // The grid controller and its scroll view are bound from one node. The notice shares the stack
    // with them and starts hidden, so a caller has to show it when the list is empty.
    return Stack(CardListGridViewController::Make().Into(grid).Into(scroll), notice.Hidden().Into(attention));
}

Node CardListLayout(CardListSceneController& c)
{
    const Node content = Column({.spacing = Space::M}, MyPageRow(c),
                                GridTools(c.charaPickerButtonText, c.listSortButtonText,
                                          Bind(&c, &CardListSceneController::OnClickFilter),
                                          Bind(&c, &CardListSceneController::OnClickSort)),
                                CardGrid(c.listGridView, c.scrollRect, c.attentionText).Grow());
    return Theme::Screen(Backdrop::Garden, content)
        .Add(CardDetailPopupController::Make().Into(c.cardDetailPopupController),
             ListPicker().Into(c.listPickerModalController),
             CharaPickerModalController::Make().Into(c.charaPickerModalController),
             BasicWebViewModalController::Make().Into(c.basicWebViewModalController),
             TutorialInfoModalController::Make().Into(c.tutorialInfoModalController));
}

}

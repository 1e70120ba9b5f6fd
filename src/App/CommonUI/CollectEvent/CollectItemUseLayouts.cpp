/*
 * Builds the node trees of the two dialogs in which the player spends the collect event's item.
 * Both Make methods hand their contents over as templates: a confirmation and a completion, and a
 * grid as well for the dialog with characters. Into ties a node to a field of the content or cell
 * under construction, which is how other code reaches the texts, sliders and buttons. Nodes that
 * start Hidden wait for that code to turn them on.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CollectEvent/CollectEventSelectCharaUseItemModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventUseItemModalController.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/Slider.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::CommonUI::CollectEvent
{

using namespace Theme;

namespace
{

using SelectChara = CollectEventSelectCharaUseItemModalController;

/// A cell draws its frame this far inside itself, so that frames stay apart where the flower event's grid draws its
/// cells 10 over one another.
constexpr float CellFrameInset = 10;

/// The minus step, the slider and the plus step.
Node SliderRow(Ref<CommonButton>& minus, Ref<Engine::Slider>& slider, Ref<CommonButton>& plus)
{
    // The slider grows into the width that the two buttons leave. The steps are unthrottled so
    // that quick taps in a row are not held back.
    return Row({.spacing = Space::S}, Unthrottled(IconButton("glyph_minus")).Name("Minus").Into(minus),
               Theme::Slider().Name("Units").Grow().Into(slider),
               Unthrottled(IconButton("glyph_plus")).Name("Plus").Into(plus));
}

// Texts given as {} start empty and are filled later through the field they are tied to; the
// labels with a key are fixed here.
Node ConfirmLayout(CollectEventConfirmItemConsumeModalContent& c)
{
    // The item sits beside its name so that the slider fits the middle-sized area without scrolling.
    const Node item =
        Row({.spacing = Space::M}, Thumbnail(140).Into(c.ThumbnailImage),
            Column({.spacing = Space::XS}, Heading({}, {.align = TextAnchor::MiddleLeft}).Into(c.ItemNameText),
                   Row({.spacing = Space::S},
                       Label("USER_ITEM_COUNT", {.size = TypeSize::Caption, .color = Palette::Muted}),
                       Value({}, {.color = Palette::Bronze}).Into(c.ItemCountText)))
                .Grow());
    return DialogContent(item, Divider(), Paragraph({}, {.size = 24}).Into(c.DescriptionText),
                         SliderRow(c.MinusButton, c.SliderNum, c.PlustButton),
                         Row({.spacing = Space::S, .justify = Justify::Center},
                             Label("COLLECT_EVENT_USE_ITEM_CONFIRM_USE_NUM", {.color = Palette::Muted}),
                             Value().Into(c.NumText)));
}

// The list of changes is the same part that SelectConfirmLayout uses, so a change to ChangeList
// shows in both dialogs.
Node CompleteLayout(ItemDialog::CompleteItemConsumeModalContent& c)
{
    return DialogContent(Glyph("glyph_check", 72, Palette::Rose),
                         Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.message), Divider(),
                         ItemDialog::ChangeList::Make().Into(c.changes));
}

// `size` is the cell's height, and the width follows from it. The layers are stacked from back to
// front: the two backings, the column of portrait, name and count, and then the check mark.
Node CellLayout(CollectEventSelectCharaButtonCell& c, float size)
{
    // Cover fills the portrait's area and crops what runs over, so a picture of another shape
    // leaves no gap.
    const Node picture =
        RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); }).Into(c.thumbnailImage);
    // Chosen, the cell's backing turns rose beneath its portrait, name and count, and a check mark sits on the
    // portrait's corner; nothing covers what the cell tells.
    const Node on = Panel(PanelKind::Selected).Fill().Hidden();
    // Starts shown while `on` starts hidden, so a new cell looks unchosen before its picker has
    // set a state.
    const Node off = Panel(PanelKind::Cell).Fill();
    const Node mark = Picture("common_check_on").Size(44).Anchor(Corner::TopRight, {-12, -12}).Hidden();
    const Node face =
        Stack(off, on,
              Column({.spacing = Space::XS, .padding = Space::XS}, picture.Grow(),
                     Caption({}, {.align = TextAnchor::MiddleCenter, .singleLine = true}).Into(c.descriptionText),
                     Value({}, {.align = TextAnchor::MiddleCenter}).Into(c.countText)),
              mark.Into(c.checkMark));
    // For a size of 200 the cell is 140 by 200 and the frame inside it 120 by 180. The margin
    // still belongs to the button, so a tap just beside the frame counts too.
    const Node cell =
        Tappable(Stack(face.Fill(CellFrameInset))).Size(size * 0.7f, size).Name("Chara").Into(c.checkButton);
    // The picker sits on the same node as the button and gets the two backings as its pair. The
    // check mark is not part of that pair and is reached through its own field.
    cell.With<PickerContainerController>([&](PickerContainerController& picker) {
        on.Into(picker.onObject);
        off.Into(picker.offObject);
    });
    return cell.Into(c.picker);
}

// The two kinds of cell differ in nothing but their height, which comes from the controller's
// constants, so a new cell size is set there and not here.
Node NormalCell(CollectEventSelectCharaButtonCell& c)
{
    return CellLayout(c, SelectChara::NormalCellSize.GridLayoutY);
}

Node LargeCell(CollectEventSelectCharaButtonCell& c)
{
    return CellLayout(c, SelectChara::LargeCellSize.GridLayoutY);
}

Node GridLayout(CollectEventSelectCharaModalContent& c)
{
    // Both sizes of cell are put into the grid hidden, so neither is seen before other code makes
    // use of it.
    const Node grid = Grid({.spacing = Space::S})
                          .Into(c.SelectCharaContentRootObject)
                          .Add(Build(NormalCell).Hidden().Into(c.SelectCharaButtonCell),
                               Build(LargeCell).Hidden().Into(c.SelectCharaButtonLargeCell));
    // The same node is tied a second time because the content keeps it both as an object and as a
    // rect.
    grid.Into(c.SelectCharaContentRootRect);
    // The number stands beside what it counts, above the slider, where no grid of cells can push it out of sight.
    const Node number = Row({.spacing = Space::S, .justify = Justify::Center},
                            Caption({}, {.color = Palette::Muted}).Into(c.NumDescriptionText),
                            Value({}, {.size = TypeSize::Heading}).Name("UnitCount").Into(c.NumText));
    return DialogContent(Paragraph({}, {.align = TextAnchor::MiddleCenter}).Into(c.MessageText), grid, number,
                         SliderRow(c.MinusButton, c.SliderNum, c.PlusButton));
}

// The message starts hidden and has to be turned on as well as filled; until then the list of
// changes stands alone.
Node SelectConfirmLayout(CollectEventSelectCharaConfirmItemModalContent& c)
{
    return DialogContent(Body({}, {.align = TextAnchor::MiddleCenter}).Hidden().Into(c.Message),
                         ItemDialog::ChangeList::Make().Into(c.changes));
}

// The balloon starts hidden beside the face, and the voice mark is hidden on its own inside it.
// Showing the balloon does not show the mark, so a line with a voice needs both turned on.
Node FaceLayout(CollectEventSelectCharaCompleteItemFaceView& c)
{
    const Node balloon = Backed(Column({.spacing = Space::XS, .padding = Space::M},
                                       Row({.spacing = Space::S}, Label({}, {.bold = true}).Grow().Into(c.nameText),
                                           Glyph("glyph_voice", 32, Palette::Rose).Hidden().Into(c.voiceIconObject)),
                                       Paragraph().Into(c.lineText)),
                                PanelKind::Balloon)
                             .Hidden()
                             .Into(c.popupObject);
    return Row({.spacing = Space::M}, Thumbnail(180).Into(c.faceImage), balloon.Grow());
}

// The face is a component with fields of its own, so it gets its own Build, and the content holds
// just the finished view.
Node SelectCompleteLayout(CollectEventSelectCharaCompleteItemModalContent& c)
{
    return DialogContent(Body({}, {.align = TextAnchor::MiddleCenter}).Hidden().Into(c.Message),
                         Build(FaceLayout).Into(c.FaceView));
}

}

// The outer node carries a name and the templates and draws nothing itself; what the player sees
// comes from the contents.
Node CollectEventUseItemModalController::Make()
{
    return Build<CollectEventUseItemModalController>([](CollectEventUseItemModalController& c) {
        return Node()
            .Name("CollectEventUseItem")
            .Template(c.confirmContent, Build(ConfirmLayout))
            .Template(c.completeContent, Build(CompleteLayout));
    });
}

// A further step in this dialog needs a field in the controller and a Template line here that ties
// its layout to that field.
Node CollectEventSelectCharaUseItemModalController::Make()
{
    return Build<CollectEventSelectCharaUseItemModalController>([](CollectEventSelectCharaUseItemModalController& c) {
        return Node()
            .Name("CollectEventSelectCharaUseItem")
            .Template(c.gridContent, Build(GridLayout))
            .Template(c.confirmContent, Build(SelectConfirmLayout))
            .Template(c.completeContent, Build(SelectCompleteLayout));
    });
}

}

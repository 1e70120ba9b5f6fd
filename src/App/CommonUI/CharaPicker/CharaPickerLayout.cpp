/*
 * Builds the character picker: an "All" entry over a scrolling grid of five columns. The entry
 * layout is a template that `CharaPickerModalContentItem::AddEntry` instantiates for each
 * character, and the content is itself a template that the controller hands to the common modal.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalContentItem.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::CommonUI::CharaPicker
{

Node CharaEntryLayout(Common::UI::PickerGroupCharaItem& c)
{
    // The two panels are the entry's selected and plain faces. The selected one starts hidden, and
    // both go to the mark below as its on and off objects.
    const Node on = Theme::Backed(Stack(), PanelKind::Selected).Fill().Hidden();
    const Node off = Theme::Backed(Stack(), PanelKind::Cell).Fill();
    const Node name = Theme::Body({}, {.size = TypeSize::Caption, .singleLine = true, .preset = "Option"});
    on.Add(Picture("common_check_on").Size(36).Anchor(Corner::TopRight, {-6, -6}).Overlay());

    const Node entry = Column({.spacing = Space::S, .padding = {Space::S, Space::M}, .justify = Justify::Center}, off,
                              on, Theme::AtlasPicture("cards").Size(80).Into(c.image), name);
    // `With` must run before the button and the mark are dereferenced below.
    entry.Blocking().With(c.contentItem).With(c.contentItem->button).With(c.contentItem->checkObj);

    CommonButton& button = *c.contentItem->button;
    button.SetTransition(Selectable::Transition::None);
    button.isToggleMode = true;
    // One text node serves two owners: `AddEntry` sets the name through the button, and the mark
    // holds the same node.
    name.Into(button.buttonText);
    PickerContainerController& mark = *c.contentItem->checkObj;
    name.Into(mark.text);
    on.Into(mark.onObject);
    off.Into(mark.offObject);
    return Theme::Unthrottled(entry);
}

namespace
{

Node ContentLayout(CharaPickerModalContentItem& c)
{
    const Node entries = Grid({.columns = 5, .cellSize = {0, 176}, .spacing = 6}).With(c.pickerGroup);
    return Theme::DialogContent(PickerOption("CHARA_PICKER_ALL", true).Name("All").Into(c.allSelectPicker),
                                Theme::ScrollArea(entries).Grow())
        .Height(490)
        .Into(c.rect)
        .Template(c.baseCharaPicker, Build(CharaEntryLayout));
}

}

Node CharaPickerModalController::Make()
{
    return Build<CharaPickerModalController>(
        [](CharaPickerModalController& c) { return Node().Template(c.baseContent, Build(ContentLayout)); });
}

}

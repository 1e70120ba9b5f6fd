/*
 * Builds the node trees of the exchange dialogs: confirmation, completion, filter and history.
 * Each layout function creates its widgets and stores them through Into in the fields of the
 * component it is given, which is how the controllers reach them later. The Make functions wrap
 * these layouts as templates of their controller, for the modal frame to show when a dialog is set
 * up. A field that a layout leaves out stays unset, so layouts and content classes have to change
 * together.
 */
#include "App/Common/UI/Frames.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Picker/PickerGroup.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalContentItem.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/Exchange/ExchangeExecModalController.h"
#include "App/Exchange/ExchangeFilterModalController.h"
#include "App/Exchange/ExchangeHistoryModalController.h"

namespace App::Exchange
{

using namespace Theme;
using CommonUI::ItemDialog::ChangeList;

namespace
{

// Used for items, and also for letters, stories and stills, which the controller shows with the
// same content.
Node ItemConfirmLayout(ConfirmExchangeItemModalContent& c)
{
    // The count row is built in a statement of its own because it fills c.NumButton, and the next
    // line reads the button's text from it. Moved into the DialogContent call, it would run too
    // late for that.
    const Node count = CommonUI::ItemDialog::CountRow("EXCHANGE_SHOP_CONFIRM_COUNT", c.NumButton);
    c.NumButtonText = c.NumButton->buttonText;
    return DialogContent(Thumbnail(180).Into(c.ThumbnailImage), Heading().Into(c.ItemNameText), Divider(),
                         Body({}, {.size = 26}).Into(c.DescriptionText), count,
                         ChangeList::Make().Into(c.ChangeParameterObject));
}

Node CardAvatarConfirmLayout(ConfirmExchangeCardAvatarModalContent& c)
{
    const Node values = Row({.spacing = Space::L, .justify = Justify::Center},
                            ValueRow("EXCHANGE_SHOP_CONFIRM_RARITY", Value().Into(c.RareValueText)),
                            ValueRow("EXCHANGE_SHOP_CONFIRM_CHARM", Value().Into(c.CharmValueText)));
    // As in the item layout, this has to run before NumButtonText is taken from the button.
    const Node count = CommonUI::ItemDialog::CountRow("EXCHANGE_SHOP_CONFIRM_COUNT", c.NumButton);
    c.NumButtonText = c.NumButton->buttonText;
    return DialogContent(Thumbnail(180).Into(c.ThumbnailImage), Heading().Into(c.ItemNameText), values, count,
                         ChangeList::Make().Into(c.ChangeParameterObject));
}

Node CompleteLayout(CompleteExchangeExecModalContent& c)
{
    return DialogContent(Icon("icon_exchange", 120), Body().Into(c.Message), Divider(),
                         ChangeList::Make().Into(c.ChangeParameterObject));
}

// `slot` is the content's own field, passed by reference so that Into can fill it. The names given
// by the callers match the reward words of ExchangeConfig; a changed word has to be changed in
// both places.
Node KindChoice(std::string_view key, std::string_view name, Ref<Common::UI::PickerGroupContentItem>& slot)
{
    return PickerOption(key, true).Name(std::string(name)).Width(180).Into(slot);
}

Node FilterLayout(ExchangeFilterModalContentItem& c)
{
    // The entry base is placed inside the grid itself, so it is a child of charaParent as well as
    // being held in its own field.
    const Node charas = Grid({.columns = 4, .spacing = Space::S}).Into(c.charaParent);
    charas.Add(Build(CommonUI::CharaPicker::CharaEntryLayout).Into(c.charaPickerButtonBase));
    // Six kinds in three columns make two rows; a seventh would start a third.
    const Node kinds =
        Grid({.columns = 3, .spacing = Space::S}, KindChoice("EXCHANGE_SHOP_FILTER_AVATAR", "avatar", c.avatarPicker),
             KindChoice("EXCHANGE_SHOP_FILTER_CARD", "card", c.cardPicker),
             KindChoice("EXCHANGE_SHOP_FILTER_ITEM", "item", c.itemPicker),
             KindChoice("EXCHANGE_SHOP_FILTER_STORY", "story", c.storyPicker),
             KindChoice("EXCHANGE_SHOP_FILTER_STILL", "still", c.stillPicker),
             KindChoice("EXCHANGE_SHOP_FILTER_LETTER", "letter", c.letterPicker));
    return DialogContent(SectionTitle("EXCHANGE_SHOP_FILTER_CHARA"), charas, SectionTitle("EXCHANGE_SHOP_FILTER_KIND"),
                         kinds, SmallButton("EXCHANGE_SHOP_FILTER_RESET").Name("Reset").Into(c.resetButton))
        .With(c.pickerGroup);
}

Node HistoryCellLayout(ExchangeHistoryCell& c)
{
    // Grow lets the texts take the width left beside the thumbnail, which keeps its fixed size of
    // 100.
    const Node text = Column({.spacing = Space::XS, .align = Align::Start}, Label().Into(c.itemNameText),
                             Caption({}, {.color = Palette::Muted}).Into(c.dateText), Caption().Into(c.countText))
                          .Grow();
    return Backed(Row({.spacing = Space::M, .padding = Space::S, .align = Align::Center},
                      Thumbnail(100).Into(c.thumbnailImage), text),
                  PanelKind::Cell);
}

}

Node ExchangeExecModalController::Make()
{
    return Build<ExchangeExecModalController>([](ExchangeExecModalController& c) {
        // The picker is a real child of the dialog's node, while the three contents are templates.
        // ModalInit reads all three template fields without checking them, so each must be filled
        // here before Init runs.
        return Node()
            .Add(ListPicker().Into(c.listPicker))
            .Template(c.itemContentTemplate, Build(ItemConfirmLayout))
            .Template(c.cardAvatarContentTemplate, Build(CardAvatarConfirmLayout))
            .Template(c.completeContentTemplate, Build(CompleteLayout));
    });
}

Node ExchangeFilterModalController::Make()
{
    return Build<ExchangeFilterModalController>(
        [](ExchangeFilterModalController& c) { return Node().Template(c.baseContent, Build(FilterLayout)); });
}

Node ExchangeHistoryModalController::Make()
{
    return Build<ExchangeHistoryModalController>([](ExchangeHistoryModalController& c) {
        const Node cells = Column({.spacing = Space::S}).Into(c.cellParent);
        // The base cell lives in the same column that is stored as cellParent.
        cells.Add(Build(HistoryCellLayout).Into(c.cellBase));
        const Node content =
            // The history reads from the top, whatever room is left below it.
            DialogContent(Caption("EXCHANGE_SHOP_HISTORY_ATTENTION_TEXT").Hidden().Into(c.attentionText), cells,
                          Spacer().Grow());
        // The content is built before it is handed over, so the fields of `c` that it fills are
        // set by the time Make returns.
        return Node().Template(c.modalContent, content);
    });
}

}

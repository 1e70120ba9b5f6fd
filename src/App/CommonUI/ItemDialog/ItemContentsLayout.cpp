/*
 * Builds the widget trees of the item dialogs: summary, detail row, consume confirmation,
 * completion and point shortage. Each Make hands a layout function to Build, and the layout binds
 * the widgets it creates to Ref fields of its component. Texts built empty here are meant to be
 * filled through those fields. The owned count and the change list are pieces shared by more than
 * one layout.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"

namespace App::CommonUI::ItemDialog
{

using namespace Theme;

namespace
{

// Binds the row as well as the number, so the label and its value can be handled together through
// itemCountRow.
Node OwnedCount(ItemSummary& c, Justify justify)
{
    return Row({.spacing = Space::S, .justify = justify},
               Label("USER_ITEM_COUNT", {.size = TypeSize::Caption, .color = Palette::Muted}),
               Value({}, {.color = Palette::Bronze}).Into(c.itemCountText))
        .Into(c.itemCountRow);
}

Node SummaryLayout(ItemSummary& c)
{
    return Column({.spacing = Space::S}, Thumbnail(200).Into(c.thumbnailImage), Heading().Into(c.itemNameText),
                  OwnedCount(c, Justify::Center), Divider(), Body({}, {.size = 26}).Into(c.descriptionText));
}

Node DetailLayout(ItemDetailContent& c, float padding)
{
    // The texts take whatever width the thumbnail and the 132 wide button leave over.
    const Node texts =
        Column({.spacing = Space::XS}, Label({}, {.bold = true}).Into(c.itemNameText), OwnedCount(c, Justify::Start),
               Paragraph({}, {.size = 22, .color = Palette::Muted}).Into(c.descriptionText));
    return Row({.spacing = Space::M, .padding = padding}, Thumbnail().Into(c.thumbnailImage), texts.Grow(),
               SmallButton("ITEM_BOX_USE_CONSUME").Width(132).Name("Use").Into(c.itemUseButton));
}

// Built hidden, so a warning takes no part in the dialog until something shows it. Without a key
// the text is empty too, as for attentionText, which needs both a text and showing.
Node Warning(std::string_view key = {})
{
    return Caption(key, {.color = Palette::Warning}).Hidden();
}

Node ConfirmLayout(ConfirmItemConsumeModalContent& c)
{
    return DialogContent(ItemSummary::Make().Into(c.summary), Warning().Into(c.attentionText),
                         Warning("ITEM_BOX_FEVER_ITEM_CAUTION").Into(c.feverItemCautionText),
                         CountRow("ITEM_DIALOG_USE_COUNT", c.numButton), ChangeList::Make().Into(c.changes));
}

Node CompleteLayout(CompleteItemConsumeModalContent& c)
{
    return DialogContent(Glyph("glyph_check", 72, Palette::Rose), Body().Into(c.message), Divider(),
                         ChangeList::Make().Into(c.changes));
}

// Builds both currency icons under a switch, dia first and point second, and appends that switch
// to iconToggleList. ShortageLayout calls this twice, so the list ends with two switches, and both
// must be set alike for the two sums to show the same currency. The calls are arguments of one
// function, whose order C++ leaves open, so do not rely on which entry belongs to which sum.
Node Sum(PointShortageModalContent& c, std::string_view labelKey, Ref<CommonText>& value)
{
    const Node icon =
        Switch(c.iconToggleList.emplace_back(), {Icon("common_icon_dia", 40), Icon("common_icon_point", 40)});
    return ValueRow(labelKey, Row({.spacing = Space::XS}, icon, Value().Into(value))).Grow();
}

}

// The button starts without a text. CountDialogController::SetupCountButton can give such a button
// its label, state and click.
Node CountRow(std::string_view labelKey, Ref<CommonButton>& numButton)
{
    const Node button = Theme::Button({}, {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_down"});
    return Row({.spacing = Space::M, .justify = Justify::Center}, Label(labelKey),
               button.Width(220).Name("Count").Into(numButton));
}

Node ShortageLayout(PointShortageModalContent& c)
{
    return DialogContent(Body({}, {.size = 26}).Into(c.messageText),
                         Row({.spacing = Space::S}, Sum(c, "ITEM_DIALOG_REQUIRED", c.requiredValueText),
                             Sum(c, "ITEM_DIALOG_POSSESSED", c.possessionValueText)));
}

Node ChangeList::Make()
{
    return Build<ChangeList>([](ChangeList& c) {
        const Node block = Build<ChangeParameterObjectContent>(
            [](ChangeParameterObjectContent& content) { return ChangeRow().Into(content.uIChangeDataController); });
        // The column starts without rows; the block is only registered as the template for them.
        return Column({.spacing = Space::S}).Template(c.changeParameterObject, block);
    });
}

Node ItemSummary::Make()
{
    return Build(SummaryLayout);
}

Node ItemDetailContent::Make(float padding)
{
    return Build(DetailLayout, padding);
}

Node ConfirmItemConsumeModalContent::Make()
{
    return Build(ConfirmLayout);
}

Node CompleteItemConsumeModalContent::Make()
{
    return Build(CompleteLayout);
}

Node PointShortageModalContent::Make()
{
    return Build(ShortageLayout);
}

}

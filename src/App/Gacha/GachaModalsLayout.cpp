/*
 * Builds the node trees of the gacha dialogs and of the guarantee gauge. Each layout function
 * takes the component it belongs to and binds the nodes it creates to that component's members
 * through `Into`, so the code that later sets texts and images finds them there. The `Make`
 * functions at the end wrap these layouts in their controllers. Most labels start empty, and fixed
 * captions are given by their string keys.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/Gacha/GachaGuaranteedInfoContent.h"
#include "App/Gacha/GachaSelectModalController.h"
#include "App/Gacha/GachaSelectTicketModalController.h"

namespace App::Gacha
{

using namespace Theme;

namespace
{

Node Arrow()
{
    return Glyph("glyph_arrow", 28, Palette::Gold);
}

/// `kind` names the gem kind; the paid line of a mixed payment has none.
Node BalanceLine(Ref<RawImage>& icon, Ref<CommonText>* kind, Ref<CommonText>& before, Ref<CommonText>& after)
{
    const Node row = Row({.spacing = Space::S}, RawPicture().Size(48).Into(icon));
    // A pointer, unlike the other parameters, because this label is optional; it must be tested
    // before it is bound.
    if (kind)
        row.Add(Label({}, {.size = TypeSize::Caption, .color = Palette::Muted}).Into(*kind));
    // Added after the optional label so that the order stays icon, kind, spacer, old count, arrow,
    // new count.
    row.Add(Spacer(), Value().Into(before), Arrow(), Value({}, {.color = Palette::Rose}).Into(after));
    return Panel(PanelKind::Inset, row);
}

// The first line serves any single currency, and the second the paid part of a mixed payment. The
// second line and the whole balance block are bound separately, so either can be hidden without
// touching the question above them.
Node SelectLayout(GachaSelectModalContent& c)
{
    // Built ahead of the column because the line itself needs a name and a binding, apart from
    // those of the labels inside it.
    const Node second = BalanceLine(c._subChangeImage, nullptr, c._beforeCountText2, c._afterCountText2)
                            .Name("PaidLine")
                            .Into(c._subChangeContainer);
    const Node balance =
        Column({.spacing = Space::S},
               BalanceLine(c._changeImage, &c._compensationFreeText, c._beforeCountText1, c._afterCountText1), second)
            .Into(c._balance);
    return DialogContent(Body().Into(c._contentText), balance);
}

// `key` captions the row, while the number stays empty until someone writes to `value`.
Node Counter(std::string_view key, Ref<CommonText>& value)
{
    return ValueRow(key, Value().Into(value));
}

Node CautionLayout(GachaSelectCautionModalContent& c)
{
    return DialogContent(Glyph("glyph_alert", 64, Palette::Warning), Body().Into(c.contentText),
                         Counter("GACHA_SEL_CAUTION_NEED", c.needCounterText),
                         Counter("GACHA_SEL_CAUTION_TAKE", c.takeCounterText));
}

// Binds to the same two members on every call, so `NoticeLayout` gets its four rows by repeating
// the call; adding a row there means one more call.
Node RateRow(GachaCautionModalContent& c)
{
    return ValueRow(Label().Into(c._rarityTexts), Value({}, {.color = Palette::Bronze}).Into(c._rateTexts));
}

Node NoticeLayout(GachaCautionModalContent& c)
{
    return DialogContent(Paragraph().Into(c._mainText), SectionTitle("GACHA_ANNOUCE_CONVERT_TITLE"), RateRow(c),
                         RateRow(c), RateRow(c), RateRow(c));
}

// Both detail blocks start hidden and sit beside the dialog content, not inside `_infoContainer`,
// so clearing or refilling that container leaves them in place.
Node TicketSelectLayout(GachaSelectTicketModalContent& c)
{
    return DialogContent(Caption("GACHA_TICKET_SELECT_MODAL_CAUTION", {.color = Palette::Warning}).Into(c._cautionText),
                         Column({.spacing = Space::S}).Into(c._infoContainer))
        .Add(CommonUI::ItemDialog::ItemDetailContent::Make(Space::S).Hidden().Into(c._gemDetailContent),
             CommonUI::ItemDialog::ItemDetailContent::Make(Space::S).Hidden().Into(c._itemDetailContent));
}

// The item block is put together first and placed between the message and the warning. Only the
// count caption has a fixed text; the name, number and description are left to be filled in.
Node TicketUseLayout(GachaUseTicketModalContent& c)
{
    const Node item =
        Column({.spacing = Space::S}, Thumbnail(180).Into(c._thumbnailImage), Heading().Into(c._itemNameText),
               Row({.spacing = Space::S, .justify = Justify::Center},
                   Label("USER_ITEM_COUNT", {.size = TypeSize::Caption, .color = Palette::Muted}),
                   Value({}, {.color = Palette::Bronze}).Into(c._itemCountText)),
               Body({}, {.size = 24, .color = Palette::Muted}).Into(c._descriptionText));
    return DialogContent(Body().Into(c._messageText), item,
                         Caption({}, {.color = Palette::Warning}).Into(c._cautionText));
}

// The bound labels and image are the ones that `SetupGuaranteedInfoContent` writes to. All four
// must be bound here, as that method uses them without a null check.
Node GuaranteedLayout(GachaGuaranteedInfoContent& c)
{
    const Node counts = Row({.spacing = Space::XS}, Value({}, {.color = Palette::Rose}).Into(c._currentCount),
                            Label("GACHA_GUARANTEED_SLASH", {.color = Palette::Muted}), Value().Into(c._goalCount));
    const Node node =
        Backed(Column({.spacing = Space::XS, .padding = Space::S},
                      Row({.spacing = Space::S},
                          Label({}, {.size = TypeSize::Caption, .bold = true}).Grow().Into(c._titleText), counts),
                      Gauge(c._gaugeImage, GaugeKind::Rose)),
               PanelKind::Glass)
            .Name("Guaranteed");
    return node;
}

}

// The type is spelled out for `Build` because the lambda's `auto&` parameter gives nothing to
// deduce it from; the layout functions name their component in their own parameter.
Node GachaSelectModalController::Make()
{
    return Build<GachaSelectModalController>([](auto& c) {
        return Node()
            .Add(TokushohoPopupController::Make().Into(c.tokushohoPopupController))
            .Add(Build(SelectLayout).Hidden().Into(c.gachaSelectModalContent));
    });
}

// The content is built hidden, so making the controller does not put an empty caution on screen.
Node GachaSelectCautionModalController::Make()
{
    return Build<GachaSelectCautionModalController>(
        [](auto& c) { return Node().Add(Build(CautionLayout).Hidden().Into(c.gachaSelectCautionModalContent)); });
}

Node GachaCautionModalController::Make()
{
    return Build<GachaCautionModalController>(
        [](auto& c) { return Node().Template(c.gachaSelectModalContent, Build(NoticeLayout)); });
}

// Two contents hang on one controller: choosing a ticket and confirming its use. Each is bound to
// its own member, so the two layouts must not be swapped.
Node GachaSelectTicketModalController::Make()
{
    return Build<GachaSelectTicketModalController>([](auto& c) {
        return Node()
            .Template(c._instantiatedSelectModalContentObject, Build(TicketSelectLayout))
            .Template(c._instantiatedUseModalContentObject, Build(TicketUseLayout));
    });
}

// No controller is wrapped around this one; the gauge is a component placed directly in a screen.
Node GachaGuaranteedInfoContent::Make()
{
    return Build(GuaranteedLayout);
}

}

/*
 * Builds the node trees of the dialog frames and stores their parts in the controllers' fields.
 * ModalLayout makes the common frame out of a title bar, a scroll area and five button rows; the
 * message box, the forced notice and the list picker each wrap a frame of their own and add their
 * content as a template. Nearly everything that varies starts hidden or empty and is switched on
 * later by the controller's set-up. Several steps read a field that an earlier step has filled, so
 * their order matters.
 */
#include "App/Common/UI/Frames.h"

#include "App/Common/UI/Modal/ForceNoticeModalController.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Masks.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/CommonUI/SizeFitters.h"

namespace App::Common::UI
{

namespace
{

// These heights also reach the controller, which reads them back from the layout elements as base
// heights for sizing the content.
constexpr float TitleHeight = 96;
constexpr float ButtonRowHeight = 104;
constexpr float TextLineHeight = 56;
constexpr float SideMargin = (Metrics::DialogWidth - Metrics::DialogContentWidth) / 2;
/// Of the side margin, the part that scrolls: room for badges and shadows.
constexpr float SheetMargin = 10;

/// How a slot's positive button looks. The topmost row holds the legal notice, which must not compete with the answer
/// below it; the left slot is positive only beside a second positive answer, which keeps the one rose button.
enum class Rank
{
    Main,
    Second,
    Minor
};

Node TitleBar(CommonModalController& c)
{
    // Both backgrounds lie in the same place, and SetupTitle shows one of them. The heading is
    // kept to a single line because the bar has a fixed height.
    return Stack(Picture("common_title").Into(c.titleBackgroundImage),
                 Picture("common_title_special").Into(c.specialTitleBackgroundImage).Hidden(),
                 Theme::Heading({}, {.singleLine = true}).Fill({64, 10, 64, 10}).Into(c.titleText))
        .Height(TitleHeight)
        .Into(c.titleLayout);
}

Node ContentArea(CommonModalController& c)
{
    // This padding and the narrower one of the dialog body add up to SideMargin: were that 40, the
    // body would take 30 and the sheet 10. Centering matters when the content is shorter than the
    // sheet's minimum height.
    const Node sheet = Column({.padding = {SheetMargin, 0}, .justify = Justify::Center})
                           .With(c.sheetLayout)
                           .Into(c.viewContentParentTransform);
    const Node scroll = Theme::ScrollArea(sheet).Into(c.contentScrollRect);
    // Available only after the line above has stored the scroll rectangle.
    const Ref<SceneObject> viewport = c.contentScrollRect->viewport;
    c.contentRectMask2D = viewport->GetComponent<RectMask>();
    // The viewport gets a second way of clipping beside its rectangle mask. SetHorizontal chooses
    // between them each time a dialog is set up.
    c.contentMaskImage = viewport->AddComponent<Image>();
    c.contentMask = viewport->AddComponent<Mask>();
    // The image only gives the mask its shape and must not be painted behind the content.
    c.contentMask->SetShowsMaskGraphic(false);
    return scroll.With(c.contentLayout);
}

Node IconLine(Ref<AtlasImage>& icon, const Node& label)
{
    // The icon starts hidden and appears when ShowIcon is given a sprite.
    return Row({.spacing = 6, .justify = Justify::Center}, Theme::Icon({}, 38).Into(icon).Hidden(), label);
}

// Main gives the positive style at medium size, Second the subdued style at the same size, and
// Minor the subdued style with a small plate and caption text.
Node PositiveButton(ModalButtonItem& item, Rank rank)
{
    const bool isMinor = rank == Rank::Minor;
    const ButtonKind kind = rank == Rank::Main ? ButtonKind::Positive : ButtonKind::Sub;
    // Each line is stored twice, here as an object that ShowLine can hide and below as the text
    // that it fills.
    const Node line1 = Theme::ButtonLabel({}, kind, TypeSize::Tiny).Into(item.positiveButtonLine1);
    const Node line2 = Theme::ButtonLabel({}, kind, isMinor ? TypeSize::Caption : 30).Into(item.positiveButtonLine2);
    // The icon stands before both lines: callers put the price on either line, and the icon belongs to the price.
    const Node button = Theme::ButtonPlate(IconLine(item.positiveButtonIcon, Column({.spacing = -3}, line1, line2)),
                                           kind, isMinor ? ButtonSize::Small : ButtonSize::Medium);
    // Has to come before the next two lines, which store the labels in fields of this button.
    button.Into(item.positiveButton);
    line1.Into(item.positiveButton->buttonText);
    line2.Into(item.positiveButton->buttonText2);
    return button;
}

Node SpeedUpButton(ModalButtonItem& item)
{
    const Node label = Theme::ButtonLabel({}, ButtonKind::Special, 30);
    const Node button = Theme::ButtonPlate(IconLine(item.speedUpButtonIcon, label), ButtonKind::Special);
    // Stored first, because the label goes into a field of the button.
    button.Into(item.speedUpButton);
    label.Into(item.speedUpButton->buttonText);
    return button;
}

// Stacks all five buttons in one place, each hidden until SetupCommonButton picks one. The slot
// has a size of its own, so an empty left slot still takes its 280 and the right button does not
// move to the middle.
Node ButtonSlotLayout(ModalButtonItem& item, Rank rank)
{
    const Node ads = Theme::Button({}, {.kind = ButtonKind::Ads, .icon = "glyph_movie"});
    const Node adsOff = Theme::Button({}, {.kind = ButtonKind::Negative, .icon = "glyph_movie"});
    return Stack(PositiveButton(item, rank).Name("Positive").Hidden(),
                 Theme::Button({}, ButtonKind::Negative).Name("Negative").Into(item.negativeButton).Hidden(),
                 SpeedUpButton(item).Name("SpeedUp").Hidden(), ads.Name("WatchAds").Into(item.watchAdsButton).Hidden(),
                 adsOff.Name("WatchAdsOff").Into(item.watchAdsOffButton).Hidden())
        .Size(280, ButtonRowHeight);
}

// The component that ButtonSlotLayout fills ends up in the given field, through which the
// controller finds the slot by its position.
Node Slot(const char* name, Ref<ModalButtonItem>& slot, Rank rank = Rank::Main)
{
    return Build(ButtonSlotLayout, rank).Name(name).Into(slot);
}

// The layout element stored here is the one that SetupRows switches, so a whole row disappears
// together with its slots.
template <NodeChild... Slots>
Node ButtonRow(Ref<LayoutElement>& layout, const Slots&... slots)
{
    return Row({.spacing = Space::L, .justify = Justify::Center}, slots...).Height(ButtonRowHeight).Into(layout);
}

Node TextLine(Ref<LayoutElement>& layout, Ref<TextModalContentItem>& slot)
{
    // The slot has to be attached in this statement, since the next one writes to its fields. One
    // node serves as row, item, text and transform alike.
    const Node line = Theme::Caption().Height(TextLineHeight).Into(layout).With(slot);
    return line.Into(slot->text).Into(slot->textTransform);
}

Node ModalLayout(CommonModalController& c)
{
    // The order from top to bottom matches the bits of the row table, from TextLine0 down to
    // Line2. Left and Right share the Line1 row, while Center sits alone in Line2.
    const Node buttons =
        Column(TextLine(c.buttonAreaTextLine0Layout, c.line0ButtonAreaTextItem),
               ButtonRow(c.buttonAreaLine0Layout, Slot("Line0Center", c.line0CenterButtonItem, Rank::Minor)),
               ButtonRow(c.buttonAreaLine1Layout, Slot("Left", c.leftButtonItem, Rank::Second),
                         Slot("Right", c.rightButtonItem)),
               TextLine(c.buttonAreaTextLineLayout, c.buttonAreaTextItem),
               ButtonRow(c.buttonAreaLine2Layout, Slot("Center", c.centerButtonItem)));
    // Both panels are built in, and SetupViewContent enables the one that suits the size. The
    // bottom padding is larger than the top one, 28 against 20.
    const Node body = Column({.spacing = 12, .padding = {SideMargin - SheetMargin, 20, SideMargin - SheetMargin, 28}},
                             Picture("common_panel_full").Size(750, 1334).Anchor(Corner::Center).Into(c.fullBaseImage),
                             Picture("common_panel_ornate").Fill().Into(c.baseImage), TitleBar(c), ContentArea(c),
                             buttons, Theme::CloseButton().Anchor(Corner::TopRight, {20, 16}).Into(c.closeButton));
    // The scrim is a sibling of the body and not part of baseTransform, so turning the dialog
    // sideways leaves the scrim as it is. The layer as a whole starts hidden.
    return Theme::Layer(SortOrder::Dialog)
        .Name("Dialog")
        .Into(c.viewCanvas)
        .With(c.viewCanvasGroup)
        .Add(Theme::Scrim(), body.Width(Metrics::DialogWidth).Anchor(Corner::Center).Into(c.baseTransform))
        .Hidden();
}

Node MessageLayout(TextModalContentItem& item)
{
    const Node text = Theme::Body().Name("Message").Into(item.text).Into(item.textTransform);
    // The body text comes with a general fitter. It is removed so that it does not compete with
    // the text fitter added next over the size of the same object.
    DestroyComponent(text.Get<ContentSizeFitter>());
    return text.With(item.textContentSizeFitter);
}

Node MessageBoxLayout(TextModalController& c)
{
    // The message is kept as a template beside the frame, not inside it; it becomes visible only
    // as the content of a dialog.
    return Node()
        .Add(ModalFrame().Name("MessageBox").Into(c.commonModalController))
        .Template(c.contentItem, Build(MessageLayout));
}

Node ForcedNoticeLayout(ForceNoticeModalController& c)
{
    // The frame must exist before its two flags can be set.
    const Node frame = ModalFrame().Name("ForcedNotice").Into(c.commonModalController);
    // The notice has to survive a change of screen.
    c.commonModalController->closesWithScreen = false;
    // The frame leaves input alone on its own account; the notice's controller releases it, and
    // marks that with isReleasingInput.
    c.commonModalController->releasesInput = false;
    return Node().Add(frame).Template(
        c.contentTransform,
        Theme::DialogContent(Theme::Icon("icon_news", 110), Theme::Body().Name("Message").Into(c.contentText)));
}

Node PickerLayout(CommonPicker& picker)
{
    // Starts without entries: the option is only the template for the picker's buttons.
    return Column({.spacing = Space::S, .padding = {0, Space::XS}})
        .Name("Picker")
        .Template(picker.pickerButtonTemplate, Theme::Option());
}

Node ListPickerLayout(ListPickerModalController& c)
{
    // The picker template is the baseContent that Initialize gives its labels and Setup passes to
    // the frame.
    return Node()
        .Add(ModalFrame().Name("ListPicker").Into(c.commonModalController))
        .Template(c.baseContent, Build(PickerLayout));
}

}

Node ModalFrame()
{
    // Each call builds a separate frame. The three dialogs above rely on this, as each sets up the
    // buttons, back key and content of its own frame without disturbing another.
    return Build(ModalLayout);
}

Node MessageBox()
{
    return Build(MessageBoxLayout);
}

Node ForcedNotice()
{
    return Build(ForcedNoticeLayout);
}

Node ListPicker()
{
    return Build(ListPickerLayout);
}

}

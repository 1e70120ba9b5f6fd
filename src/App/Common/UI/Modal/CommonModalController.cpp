/*
 * Fills in and runs a dialog frame that can be set up again for one dialog after another.
 * SetupBegin comes first: it sets the title, the frame's actions and the visible rows, and stores
 * the button layout that the content height and the back key rule read later. SetupViewContent
 * then sizes the area, and the methods that fill a button slot end in SetupCommonButton, which
 * shows one button and decides who owns the back key. Show lays the dialog out and may shrink it
 * to its content; once it is hidden, the slots are made usable again.
 */
#include "App/Common/UI/Modal/CommonModalController.h"

#include "Engine/Render/Masks.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/AtlasImage.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"

namespace App::Common::UI
{

namespace
{

/// By `SpriteIcon`.
constexpr std::array SpriteIconTable{
    "", "common_icon_dia", "story_icon_ticket", "common_icon_key", "common_icon_point", "story_icon_ticket_point"};

/// By `ModalSize`.
constexpr std::array<float, 5> SizeTable{200, 500, 820, 900, 1040};

// Each row is one bit, so an entry of the table below is a sum of them. The entry at index 2 is 4
// + 8 + 16 = 28, which shows Line1, TextLine and Line2 and hides the two rows above them.
enum Rows
{
    TextLine0 = 1,
    Line0 = 2,
    Line1 = 4,
    TextLine = 8,
    Line2 = 16
};

/// By `ButtonLayout`.
constexpr std::array<int, 17> RowTable{
    0,
    Line1 | Line2,
    Line1 | TextLine | Line2,
    Line1,
    Line1,
    TextLine | Line2,
    Line2,
    Line1,
    TextLine0 | Line0 | Line1 | Line2,
    Line0 | Line1,
    TextLine0 | Line0 | Line1,
    Line0 | Line1,
    TextLine0 | Line0 | Line1,
    Line0 | Line1 | TextLine | Line2,
    TextLine0 | Line0 | Line1 | TextLine | Line2,
    TextLine0 | Line0 | Line1 | Line2,
    TextLine0 | Line0,
};

void ShowIcon(AtlasImage& image, CommonModalController::SpriteIcon icon)
{
    const bool hasIcon = icon != CommonModalController::SpriteIcon::None;
    // None keeps the last sprite name and only hides the image. For an icon outside the table,
    // at() throws instead of reading past the end.
    if (hasIcon)
        image.SetSpriteName(SpriteIconTable.at(static_cast<std::size_t>(icon)));
    image.SetActive(hasIcon);
}

// The label is set even when the text is empty, so that a hidden line does not keep the wording of
// an earlier dialog.
void ShowLine(SceneObject& line, CommonText& label, const std::string& text)
{
    line.SetActive(!text.empty());
    label.SetText(text);
}

/// Content that grows fills the area, so it is fitted to the height that it asks for.
float NaturalHeight(const SceneObject& content)
{
    // Content that reports no extent counts with its current height, which means something only
    // after a layout pass; Show therefore rebuilds before it asks.
    const std::optional<Extent> extent = Layout::Measure(content, Axis::Vertical);
    return extent ? extent->preferred : content.Size().y;
}

}

void CommonModalController::OnCreated()
{
    FrameController::OnCreated();
    // Read once, while the rows still have their built heights. AdjustedHeight needs these numbers
    // also when the row itself is hidden.
    titleBaseHeight = titleLayout->PreferredHeight();
    buttonAreaLine1BaseHeight = buttonAreaLine1Layout->PreferredHeight();
    buttonAreaTextLineBaseHeight = buttonAreaTextLineLayout->PreferredHeight();
}

// Must run before the content and the buttons are set up: AdjustedHeight reads the title's
// visibility and buttonLayout, and SetupCommonButton reads buttonLayout and the close button's
// visibility.
void CommonModalController::SetupBegin(ButtonLayout layout, const std::string& title, ModalOptions options)
{
    SetupTitle(title, options.isSpecialTitle);
    closeButton->SetActive(options.showCloseButton);
    closeButton->onClick.Set(OrClose(options.closeAction));
    SetupFrame(options.closeAction, options.openEndAction, options.closeEndAction, options.orderInLayer);
    SetupRows(layout);
    buttonLayout = layout;
    SetHorizontal(options.isHorizontal);
}

void CommonModalController::SetupTitle(const std::string& title, bool isSpecialTitle)
{
    // Without a title the whole bar goes, and its text and backgrounds keep their old state
    // unseen. AdjustedHeight then gives the height of the bar to the content.
    titleLayout->SetActive(!title.empty());
    if (title.empty())
        return;
    titleText->SetText(title);
    specialTitleBackgroundImage->SetActive(isSpecialTitle);
    titleBackgroundImage->SetActive(!isSpecialTitle);
}

void CommonModalController::SetupRows(ButtonLayout layout)
{
    const auto index = static_cast<std::size_t>(layout);
    // A layout beyond the table changes no row, so the rows of the previous set-up stay as they
    // were.
    if (index >= RowTable.size())
        return;
    const int rows = RowTable[index];
    buttonAreaTextLine0Layout->SetActive(rows & TextLine0);
    buttonAreaLine0Layout->SetActive(rows & Line0);
    buttonAreaLine1Layout->SetActive(rows & Line1);
    buttonAreaTextLineLayout->SetActive(rows & TextLine);
    buttonAreaLine2Layout->SetActive(rows & Line2);
}

void CommonModalController::SetHorizontal(bool isHorizontal)
{
    // A turned dialog is clipped by the image mask and an upright one by the rectangle mask. The
    // two kinds are switched together, so that exactly one of them clips the content.
    baseTransform->SetLocalRotation({0, 0, isHorizontal ? HorizontalValueZ : 0});
    contentRectMask2D->SetEnabled(!isHorizontal);
    contentMaskImage->SetEnabled(isHorizontal);
    contentMask->SetEnabled(isHorizontal);
}

Ref<SceneObject> CommonModalController::SetupViewContent(ContentHeight size, Ref<SceneObject> viewContent,
                                                         bool isScrollClamp)
{
    // The height is either a preset, looked up in SizeTable, or a plain number used as given. Only
    // the Full preset swaps the background, and it alone skips the adjustment below.
    const auto* preset = std::get_if<ModalSize>(&size);
    const float height = preset ? SizeTable.at(static_cast<std::size_t>(*preset)) : std::get<float>(size);
    const bool isFull = preset && *preset == ModalSize::Full;
    fullBaseImage->SetEnabled(isFull);
    baseImage->SetEnabled(!isFull);
    SetContentHeight(isFull ? height : AdjustedHeight(height));
    contentScrollRect->movementType =
        isScrollClamp ? ScrollRect::MovementType::Clamped : ScrollRect::MovementType::Elastic;
    return SetupContent(std::move(viewContent));
}

// Trades the height of missing or extra rows against the content, so that the dialog as a whole
// keeps about the same size. With base heights of 96, 104 and 56, a height of 500 becomes 700 with
// neither title nor buttons, and 444 with a title and TextOneP1.
float CommonModalController::AdjustedHeight(float height) const
{
    if (!titleLayout->Owner()->IsActive())
        height += titleBaseHeight;
    if (buttonLayout == ButtonLayout::None)
        height += buttonAreaLine1BaseHeight;
    if (buttonLayout == ButtonLayout::TwoN1P1TextOneP2 || buttonLayout == ButtonLayout::TextOneP1)
        height -= buttonAreaTextLineBaseHeight;
    return height;
}

void CommonModalController::SetContentHeight(float height)
{
    // Kept for Show, which compares it with the content's natural height. Area and sheet get the
    // same minimum; a sheet left taller than a shrunken area would scroll over empty space.
    currentContentHeight = height;
    contentLayout->SetMinHeight(height);
    sheetLayout->SetMinHeight(height);
}

void CommonModalController::SetupPositiveButton(ButtonPos pos, const std::string& pText2, Action clickAction,
                                                bool isPlaySe)
{
    SetupPositiveIconButton(pos, SpriteIcon::None, "", pText2, std::move(clickAction), isPlaySe);
}

void CommonModalController::SetupPositiveIconButton(ButtonPos pos, SpriteIcon pIcon, const std::string& pText1,
                                                    const std::string& pText2, Action clickAction, bool isPlaySe)
{
    const ModalButtonItem& item = GetModalButtonItem(pos);
    ShowIcon(*item.positiveButtonIcon, pIcon);
    ShowLine(*item.positiveButtonLine1, *item.positiveButton->buttonText, pText1);
    ShowLine(*item.positiveButtonLine2, *item.positiveButton->buttonText2, pText2);
    // One line of text is enough to show the button. An icon alone is not: with both texts empty
    // the slot is left without a button.
    const bool hasText = !pText1.empty() || !pText2.empty();
    SetupCommonButton(pos, hasText ? item.positiveButton : nullptr, Answer::Positive, std::move(clickAction), isPlaySe);
}

void CommonModalController::SetupNegativeButton(ButtonPos pos, const std::string& nText, Action clickAction,
                                                bool isPlaySe)
{
    const Ref<CommonButton> button = GetModalButtonItem(pos).negativeButton;
    button->buttonText->SetText(nText);
    // The text is written to the negative button in any case, but an empty one passes null on,
    // which clears the slot and leaves the back key alone.
    SetupCommonButton(pos, nText.empty() ? nullptr : button, Answer::Negative, std::move(clickAction), isPlaySe);
}

void CommonModalController::SetupSpeedUpButton(ButtonPos pos, const std::string& sText, Action clickAction,
                                               bool isPlaySe)
{
    SetupSpeedUpIconButton(pos, SpriteIcon::None, sText, std::move(clickAction), isPlaySe);
}

void CommonModalController::SetupSpeedUpIconButton(ButtonPos pos, SpriteIcon sIcon, const std::string& sText,
                                                   Action clickAction, bool isPlaySe)
{
    const ModalButtonItem& item = GetModalButtonItem(pos);
    ShowIcon(*item.speedUpButtonIcon, sIcon);
    item.speedUpButton->buttonText->SetText(sText);
    // Counts as a positive answer, so with an action of its own it normally leaves the back key to
    // the close button.
    SetupCommonButton(pos, sText.empty() ? nullptr : item.speedUpButton, Answer::Positive, std::move(clickAction),
                      isPlaySe);
}

void CommonModalController::SetupWatchAdsButton(ButtonPos pos, bool isAdsLimited, Action clickAction, bool isPlaySe)
{
    // The slot has two advert buttons, and the limit only picks which one is shown. Both run the
    // given action, and both count as a negative answer, so either one takes the back key.
    const ModalButtonItem& item = GetModalButtonItem(pos);
    const Ref<CommonButton> button = isAdsLimited ? item.watchAdsOffButton : item.watchAdsButton;
    // The plate and its movie icon say what the button does; it carries no words.
    button->buttonText->SetText("");
    SetupCommonButton(pos, button, Answer::Negative, std::move(clickAction), isPlaySe);
}

void CommonModalController::SetupCommonButton(ButtonPos pos, Ref<CommonButton> button, Answer answer,
                                              Action clickAction, bool isPlaySe)
{
    // Enables all the buttons of the slot first, since a caller may have disabled them for an
    // earlier use.
    SetButtonInteractable(pos, true);
    // A null button matches no candidate, so the loop hides everything in the slot.
    for (const Ref<CommonButton>& candidate : GetModalButtonItem(pos).Buttons())
        candidate->SetActive(candidate == button);
    if (!button)
        return;

    using Sound = CommonButton::SePlayType;
    button->playSoundType = !isPlaySe ? Sound::None : answer == Answer::Positive ? Sound::Positive : Sound::Negative;
    // A closing dialog has had its answer. A second one would lock input and wait for a close that is dropped.
    button->onClick.Set(Guard(this, [this, action = OrClose(clickAction)] {
        if (GetStatus() != Status::FadeOut)
            action();
    }));

    // With no other button and no close button, the single positive button is the only exit, so
    // the back key has to do the same as that button.
    const bool isOnlyWayOut = buttonLayout == ButtonLayout::OneP1 && !closeButton->Owner()->IsActive();
    // A positive answer with an action must not be given by the back key. For example, of a
    // negative button and a positive one with an action, the negative one gets the key, whichever
    // is set up first. Among several that qualify, the last one set up wins.
    if (answer == Answer::Positive && clickAction && !isOnlyWayOut)
        return;
    // The action may be empty here, as it is for a button that merely closes. It is moved only
    // now, because the click handler and the test above still needed it.
    SetBackKey(std::move(clickAction));
    if (!IsShowing())
        vestraAppManager->UnavailableBackKey();
}

// Sets the words only. Whether they are seen depends on the layout given to SetupBegin, which must
// include the TextLine row.
void CommonModalController::SetupTextInButtonArea(const std::string& nText)
{
    buttonAreaTextItem->text->SetText(nText);
}

// As above, for the text line at the top of the button area, which needs a layout with the
// TextLine0 row.
void CommonModalController::SetupTextInLine0ButtonArea(const std::string& nText)
{
    line0ButtonAreaTextItem->text->SetText(nText);
}

ModalButtonItem& CommonModalController::GetModalButtonItem(ButtonPos pos) const
{
    switch (pos)
    {
    case ButtonPos::Left: return *leftButtonItem;
    case ButtonPos::Right: return *rightButtonItem;
    case ButtonPos::Line0Center: return *line0CenterButtonItem;
    // Center, and any value without a case of its own, ends up at the center slot, so the result
    // always refers to a slot.
    default: return *centerButtonItem;
    }
}

void CommonModalController::SetButtonInteractable(ButtonPos pos, bool interactable)
{
    // Covers the hidden buttons too, so the caller need not know which one the slot is showing.
    for (const Ref<CommonButton>& button : GetModalButtonItem(pos).Buttons())
        button->SetInteractable(interactable);
}

void CommonModalController::Show(ShowOptions options)
{
    // A show that is not taken skips the layout pass, the fitting and the scroll reset below.
    if (!TakesShow(options.reShow))
        return KeepShowing();
    ShowAction();
    Layout::Rebuild(baseTransform);
    // Fitting only ever shrinks: an area of 820 with content of 300 becomes 300, while content of
    // 1000 leaves it at 820 and scrolls.
    if (options.isFit && Content() && NaturalHeight(*Content()) < currentContentHeight)
    {
        SetContentHeight(NaturalHeight(*Content()));
        // The new minimum heights take effect only with another pass.
        Layout::Rebuild(baseTransform);
    }
    // Comes last, because the passes above change the range that the position refers to.
    contentScrollRect->SetVerticalNormalizedPosition(1);
}

void CommonModalController::Close(Action action)
{
    // With no dialog up there is no closing to wait for, so the action runs at once and the
    // caller's sequence still goes on.
    if (IsShowing())
        CloseAction(std::move(action));
    else
        Invoke(action);
}

void CommonModalController::OnHidden()
{
    // Undoes any SetButtonInteractable call made while the dialog was up, so that a disabled
    // button does not carry over to the next dialog.
    ButtonReset();
}

void CommonModalController::ButtonReset()
{
    for (const ButtonPos pos : {ButtonPos::Left, ButtonPos::Right, ButtonPos::Center, ButtonPos::Line0Center})
        SetButtonInteractable(pos, true);
}

}

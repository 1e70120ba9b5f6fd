/*
 * Adds throttled clicks, long presses, sounds, tab selection and label colours to the engine's
 * button. Pointer events set the press flags in the shared state, OnFrame turns a long enough
 * press into onLongPress, and a tap passes through OnTap and OnClickLocal to onClick. Colours
 * mostly follow by polling: OnLateFrame compares the button's flags with those last shown and
 * repaints on a change. Setup has two steps, awake and start, and each runs once.
 */
#include "Vestra/CommonUI/CommonButton.h"

#include "Vestra/CommonUI/Badge.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/Sounds/ISoundManager.h"

namespace Vestra::CommonUI
{

namespace
{

// An empty last value differs from both true and false, so the first call reports a change and the
// first look gets painted.
bool Changed(std::optional<bool>& last, bool value)
{
    return std::exchange(last, value) != value;
}

/// A selected tab keeps its "on" colour, even when it was selected before its first frame.
void ShowOwnColor(CommonText& label)
{
    label.SetEnabledColor();
    label.SetTextColor(label.ActivatePressedColor());
}

}

void CommonButton::Initialize()
{
    InitializeAwake();
    InitializeStart();
}

void CommonButton::InitializeAwake()
{
    // The flag is raised before the work, so repeated calls do nothing. A second pass would add
    // OnTap again and handle every tap twice.
    if (std::exchange(state->isAwakeInitialized, true))
        return;
    SpriteStateUpdate();
    clicked.Add(Bind(this, &CommonButton::OnTap));
    // Has to come before ButtonImageChange, which may put the selected sprite on the image. In the
    // other order that sprite would be remembered as the normal one.
    SetupTransition();
    ButtonImageChange();
    FollowState();
    CollectChildren();
}

void CommonButton::InitializeStart()
{
    if (std::exchange(state->isStartInitialized, true))
        return;
    // A second chance to pick up a normal sprite that was not there at awake. One that is already
    // stored is kept.
    if (GetTransition() == Transition::SpriteSwap)
        SetupTransition();
    hasBadge = static_cast<bool>(Owner()->Find("Badge"));
    if (hasBadge && badge)
        badge->SetInitialVisibility(initVisibilityBadge);
    if (const auto label = Owner()->Find("CommonText"); label && !buttonText)
        buttonText = label->GetComponent<CommonText>();
    for (const Ref<CommonText>& label : Labels())
        ShowOwnColor(*label);
}

void CommonButton::SetupTransition()
{
    // A copy of a selected button knows its normal sprite already, and is not showing it.
    if (GetTransition() == Transition::SpriteSwap && !defaultSprite && TargetImage())
        defaultSprite = TargetImage()->GetSprite();
    if (GetTransition() != Transition::ColorTint || buttonTransitionColorType == ButtonTransitionColorType::Default)
        return;
    const bool isDark = buttonTransitionColorType == ButtonTransitionColorType::Dark;
    // Starts from the current colours, so only the pressed and disabled ones are replaced.
    ColorBlock block = Colors();
    block.pressed = isDark ? ButtonPressedDark : ButtonPressedLight;
    block.disabled = isDark ? ButtonDisabledDark : ButtonDisabledLight;
    SetColors(block);
}

// Lists the objects with images and labels below the button, for SetInnerObjectColor to recolour.
// The main label and the badge are left out with all that lies under them.
void CommonButton::CollectChildren()
{
    for (const Ref<SceneObject>& child : Owner()->Children())
    {
        if ((buttonText && child == buttonText->Owner()) || (badge && child == badge->Owner()))
            continue;
        for (const Ref<Graphic>& graphic : child->GetComponentsInChildren<Graphic>())
        {
            if (graphic.As<Image>() || graphic.As<CommonText>())
                state->children.push_back(graphic->Owner());
        }
    }
}

void CommonButton::SetText(std::string text)
{
    buttonText->SetText(std::move(text));
}

// The time span is in milliseconds: 300 at second 10 closes the button until 10.3. That time is
// set before the handlers run, so it already holds while they do.
void CommonButton::OnTap()
{
    if (IsThrottled())
        return;
    state->opensAt = Time::Now() + static_cast<int>(buttonTimeSpan) / 1000.0;
    OnClickLocal();
}

void CommonButton::OnClickLocal()
{
    // The selected tab stays silent as well: neither the sound nor the event follows.
    if (isToggleMode && isTab && isSelected)
        return;
    PlaySE();
    // A long press has already raised onLongPress, so the tap that ends it plays the sound but
    // raises no click.
    if (!isLongPressMode || !state->isLongTap)
        onClick.Raise();
}

void CommonButton::PlaySE() const
{
    if (playSoundType != SePlayType::None && soundManager)
        soundManager->PlayButtonSE(playSoundType == SePlayType::Positive);
}

void CommonButton::OnFrame()
{
    // Only a press gives it time to count, and a resting page has many buttons.
    if (!state->isPress)
        return RestFrameHook();
    if (!isLongPressMode)
        return;
    state->passTime += Time::Delta();
    if (state->passTime <= longPressTime)
        return;
    // The flags are settled before the event, so a handler sees a finished press, and holding on
    // does not raise it again.
    state->isLongTap = true;
    state->isPress = false;
    state->passTime = 0;
    onLongPress.Raise();
}

void CommonButton::OnLateFrame()
{
    Button::OnLateFrame();
    FollowState();
}

// Paints only on a change, so a colour set elsewhere stays until one of the flags moves. In toggle
// mode the second comparison is skipped altogether.
void CommonButton::FollowState()
{
    Shown& shown = state->shown;
    const bool isPressed = IsPressed(), isInteractable = IsInteractable();
    if (Changed(shown.isPressed, isPressed))
        ButtonTextColorChange(isPressed);
    if (!isToggleMode && Changed(shown.isInteractable, isInteractable))
        SetInteractibleColor(isInteractable);
    if (Changed(shown.interactable, Interactable()))
    {
        SetInteractiveFontColor(Interactable());
        if (GetTransition() == Transition::ColorTint && !tintDisableColor)
            SetInnerObjectColor(Interactable());
    }
}

void CommonButton::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    state->isLongTap = false;
    state->isPress = true;
    state->passTime = 0;
    // OnFrame puts its own hook to rest when nothing is pressed, so without this call the long
    // press would not be timed.
    WakeFrameHook();
}

void CommonButton::OnPointerUp(const PointerEvent& event)
{
    Button::OnPointerUp(event);
    if (enablePointerExit && state->isPress)
        ButtonTextColorChange(isSelected, true);
    // isLongTap is left alone until the next press, because OnClickLocal reads it to hold back the
    // click.
    state->isPress = false;
}

// Matters only after a long press has fired, or during a press when enablePointerExit is on.
// Otherwise leaving changes nothing beyond the base button.
void CommonButton::OnPointerExit(const PointerEvent& event)
{
    Button::OnPointerExit(event);
    if (!(isLongPressMode && state->isLongTap) && !(enablePointerExit && state->isPress))
        return;
    const bool wasPress = state->isPress;
    // Calls the base release and not this class's own, which would clear isPress. OnPointerEnter
    // needs that flag to resume the press when the pointer comes back.
    Button::OnPointerUp(event);
    if (enablePointerExit && !isSelected)
    {
        ButtonTextColorChange(false, true);
        state->isPress = wasPress;
    }
}

void CommonButton::OnPointerEnter(const PointerEvent& event)
{
    Button::OnPointerEnter(event);
    // Coming back counts as a new press, so the time for a long press starts from zero.
    if (enablePointerExit && !isSelected && state->isPress)
        OnPointerDown(event);
    if (state->isPress)
        ButtonTextColorChange(true, true);
}

// Either label may be missing, and the empty ones are dropped so that callers can use the rest
// unchecked.
std::vector<Ref<CommonText>> CommonButton::Labels() const
{
    std::vector labels{buttonText, buttonText2};
    std::erase(labels, Ref<CommonText>());
    return labels;
}

// In toggle mode the label shows the selection, so a plain release must not reset it. Callers that
// do mean to reset it pass isOutSelected.
void CommonButton::ButtonTextColorChange(bool isPressed, bool isOutSelected)
{
    if (!buttonText || !Interactable() || (isToggleMode && !isPressed && !isOutSelected))
        return;
    for (const Ref<CommonText>& label : Labels())
        label->SetActivatePressedColor(isPressed);
}

void CommonButton::SetInteractibleColor(bool mode)
{
    if (!buttonText)
        return;
    for (const Ref<CommonText>& label : Labels())
    {
        if (!mode)
        {
            label->SetDisabledColor();
            continue;
        }
        // The selection is applied first, because ShowOwnColor then reads the label's resulting
        // colour.
        label->SetActivatePressedColor(isSelected);
        ShowOwnColor(*label);
    }
}

// Unlike SetInteractibleColor, this also sets the label's enabledColorFlag and does not reapply
// the selection.
void CommonButton::SetInteractiveFontColor(bool mode)
{
    if (!buttonText)
        return;
    for (const Ref<CommonText>& label : Labels())
    {
        label->enabledColorFlag = mode;
        if (mode)
            ShowOwnColor(*label);
        else
            label->SetDisabledColor();
    }
}

void CommonButton::SetInnerObjectColor(bool enabled)
{
    for (const Ref<SceneObject>& child : state->children)
    {
        // The list is filled once at awake, so an entry may be gone by now.
        if (!child)
            continue;
        if (const auto image = child->GetComponent<Image>())
            image->SetColor(enabled ? Color::White() : Colors().disabled);
        if (const auto text = child->GetComponent<CommonText>(); text && enabled)
            text->SetEnabledColor();
        else if (text)
            text->SetDisabledColor();
    }
}

void CommonButton::SetIsSelected(bool value)
{
    isSelected = value;
    ButtonImageChange();
}

void CommonButton::ButtonImageChange()
{
    if (!isToggleMode || !CanShowSelection())
        return;
    ShowSelectionSprite(isSelected);
    ButtonTextColorChange(isSelected, true);
}

// Shows a selection without storing it: isSelected stays as it is, and toggle mode is not needed.
// A sprite-swapping button that cannot show a selection keeps its label colours too.
void CommonButton::SelectButton(bool selected)
{
    const Transition kind = GetTransition();
    if (kind == Transition::SpriteSwap && !CanShowSelection())
        return;
    for (const Ref<CommonText>& label : Labels())
        label->SetActivatePressedColor(selected);
    if (kind == Transition::SpriteSwap)
        ShowSelectionSprite(selected);
    else if (kind == Transition::ColorTint && TargetImage())
        TargetImage()->SetColor(selected ? Color::White() : SelectableColor);
}

// An atlas takes precedence over the directly set sprite. Both callers ask CanShowSelection first.
void CommonButton::ShowSelectionSprite(bool selected)
{
    const SpritePtr on = selectedSpriteAtlas ? selectedSpriteAtlas.GetSprite(selectedSpriteName) : selectedSprite;
    TargetImage()->SetSprite(selected ? on : defaultSprite);
}

void CommonButton::SetImage(const Image& background)
{
    const Ref<Image> image = TargetImage();
    image->SetSprite(background.GetSprite());
    image->SetColor(background.GetColor());
    image->SetMaterial(background.GetMaterial());
}

void CommonButton::SetSpriteAtlas(const SpriteAtlas& atlas)
{
    // An empty atlas asks for a reset, which removes the sprites that came from the former one.
    if (std::exchange(spriteAtlas, atlas) != atlas)
        SpriteStateUpdate(!atlas);
}

void CommonButton::SetAtlasSpriteState(SpriteAtlasSpriteState names)
{
    atlasSpriteState = std::move(names);
    SpriteStateUpdate();
}

// Without sprite swapping the atlas is dropped and the state sprites are cleared, and a reset
// clears them too. With an atlas they are looked up by name. With neither a reset nor an atlas,
// sprites that were set by hand stay. The selected sprite survives in every case.
void CommonButton::SpriteStateUpdate(bool reset)
{
    const bool swaps = GetTransition() == Transition::SpriteSwap;
    if (!swaps)
        spriteAtlas = {};
    if (!swaps || reset)
        SetSpriteState({.selected = GetSpriteState().selected});
    else if (spriteAtlas)
    {
        SetSpriteState({.highlighted = spriteAtlas.GetSprite(atlasSpriteState.highlightedSpriteName),
                        .pressed = spriteAtlas.GetSprite(atlasSpriteState.pressedSpriteName),
                        .selected = GetSpriteState().selected,
                        .disabled = spriteAtlas.GetSprite(atlasSpriteState.disabledSpriteName)});
    }
}

}

/*
 * Keeps a record of pointer and selection, derives one state from it, and shows that state as a
 * tint or a sprite. Handlers change the record and call `ShowChange`, which draws only a new state
 * and lets it fade. Setters of the looks call `Redraw`, which draws in any case and at once. The
 * late frame catches changes that come from the canvas groups above.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"

namespace Engine
{

void Selectable::SetInteractable(bool value)
{
    interactable = value;
    // Only the control that holds the selection clears it, so another one's selection is left
    // alone.
    if (!value && touch->isSelected)
        Service<EventSystem>().SetSelected(nullptr);
    ShowChange();
}

bool Selectable::IsInteractable() const
{
    return interactable && GroupsAllowInteraction();
}

// Caches the walk's answer under the structure revision it was found at, and asks again once that
// number differs.
bool Selectable::GroupsAllowInteraction() const
{
    // Every frame asks, and the answer is a walk up the tree. While the control runs, whatever could change it is a
    // change of structure: a group's flag, a group enabled, added or removed, the control moved or an ancestor shown.
    if (!IsActiveAndEnabled())
        return !Owner() || CanvasGroup::AllowsInteraction(*Owner());
    const std::uint64_t structure = Runtime::Current().StructureRevision();
    if (groupsFound->structure != structure)
        groupsFound = {structure, CanvasGroup::AllowsInteraction(*Owner())};
    return groupsFound->allowInteraction;
}

bool Selectable::IsPressed() const
{
    // Leaving the control clears only `isInside`, so a press that slides off still counts until
    // the pointer is released.
    return touch->isDown && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::SetTransition(Transition value)
{
    transition = value;
    Redraw();
}

void Selectable::SetColors(const ColorBlock& value)
{
    colors = value;
    Redraw();
}

void Selectable::SetSpriteState(SpriteState value)
{
    sprites = std::move(value);
    Redraw();
}

Ref<Graphic> Selectable::TargetGraphic() const
{
    if (targetGraphic || !Owner())
        return targetGraphic;
    // An image is preferred to another graphic. The find is not stored, so a graphic added later
    // is picked up by the next call.
    const Ref<Image> image = Owner()->GetComponent<Image>();
    return image ? image : Owner()->GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Ref<Graphic> value)
{
    targetGraphic = std::move(value);
    Redraw();
}

Ref<Image> Selectable::TargetImage() const
{
    return TargetGraphic().As<Image>();
}

void Selectable::Select()
{
    Service<EventSystem>().SetSelected(Owner());
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    touch->isDown = true;
    ShowChange();
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    touch->isDown = false;
    ShowChange();
}

void Selectable::OnPointerEnter(const PointerEvent&)
{
    touch->isInside = true;
    ShowChange();
}

void Selectable::OnPointerExit(const PointerEvent&)
{
    touch->isInside = false;
    ShowChange();
}

void Selectable::OnSelect()
{
    touch->isSelected = true;
    ShowChange();
}

void Selectable::OnDeselect()
{
    touch->isSelected = false;
    ShowChange();
}

void Selectable::OnEnabled()
{
    TakePointer(*Owner());
    Redraw();
}

void Selectable::OnDisabled()
{
    // Noted before the reset wipes it, as the event system must still be told.
    const bool wasSelected = touch->isSelected;
    touch = Touch();
    if (wasSelected)
        Service<EventSystem>().SetSelected(nullptr);
    ShowState(State::Normal, true);
}

void Selectable::OnLateFrame()
{
    // Its state changes through its setters and handlers, which wake it, or with the tree around it; and a resting
    // page has many controls.
    ShowChange();
    RestLateFrameHookUntilRestructured();
}

// The first match wins: a selected control under the pointer shows Selected, turns Pressed while
// held down, and Disabled overrides them all.
Selectable::State Selectable::CurrentState() const
{
    if (!IsInteractable())
        return State::Disabled;
    if (touch->isDown)
        return State::Pressed;
    if (touch->isSelected)
        return State::Selected;
    return touch->isInside ? State::Highlighted : State::Normal;
}

void Selectable::ShowChange()
{
    // A subclass's late hook follows the same state.
    WakeLateFrameHook();
    if (!IsActiveAndEnabled())
        return;
    if (const State state = CurrentState(); state != shown)
        ShowState(state, false);
}

void Selectable::Redraw()
{
    WakeLateFrameHook();
    if (IsActiveAndEnabled())
        ShowState(CurrentState(), true);
}

void Selectable::ShowState(State state, bool atOnce)
{
    // Recorded even when there is no graphic to draw on; `SetTargetGraphic` redraws, so one set
    // later still gets the current state.
    shown = state;
    const Ref<Graphic> graphic = TargetGraphic();
    if (!graphic)
        return;
    // The state is the index into both arrays below, so their order must match that of `State`.
    const auto index = static_cast<std::size_t>(state);

    if (const Ref<Image> image = graphic.As<Image>())
    {
        // The normal state has no override, which brings back the image's own sprite.
        const std::array swaps{SpritePtr(), sprites.highlighted, sprites.pressed, sprites.selected, sprites.disabled};
        image->SetOverrideSprite(transition == Transition::SpriteSwap ? swaps[index] : nullptr);
    }

    const std::array tints{colors.normal, colors.highlighted, colors.pressed, colors.selected, colors.disabled};
    // The other transitions get white, which removes a tint left over from `ColorTint`.
    const Color tint = transition == Transition::ColorTint ? tints[index] * colors.multiplier : Color::White();
    // A fade still running would go on writing its own tint over the new one.
    fade.Kill();
    if (atOnce || colors.fadeDuration <= 0 || tint == graphic->Tint())
        graphic->SetTint(tint);
    else
        fade = Tweens::Value(graphic, graphic->Tint(), tint, colors.fadeDuration,
                             [graphic](Color value) { graphic->SetTint(value); });
}

}

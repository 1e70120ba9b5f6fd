#pragma once

#include "Engine/Core/Tween.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine
{

class Image;

struct ColorBlock
{
    Color normal;
    Color highlighted;
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected;
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float multiplier = 1;
    float fadeDuration = 0.1f;
};

/// A state without a sprite shows the image's own.
struct SpriteState
{
    SpritePtr highlighted, pressed, selected, disabled;
};

/// The base of the controls: it follows the pointer and shows its state on a graphic.
class Selectable : public Component, public IPointerPressHandler, public IPointerHoverHandler, public ISelectHandler
{
public:
    enum class Transition
    {
        None,
        ColorTint,
        SpriteSwap
    };

    /// Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own flag and those of the canvas groups around it.
    bool IsInteractable() const;
    bool IsPressed() const;

    Transition GetTransition() const { return transition; }
    void SetTransition(Transition value);
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);
    const SpriteState& GetSpriteState() const { return sprites; }
    void SetSpriteState(SpriteState value);

    /// The graphic that shows the state; unless set, the one on its own object.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> value);
    /// The target graphic, if it is an image.
    Ref<Image> TargetImage() const;

    /// Makes it the event system's selected object.
    void Select();

    bool IsResponsive() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Follows the canvas groups, and rests until they or its state may have changed.
    void OnLateFrame() override;
    /// Shows the state that it is in, if it differs from the one shown.
    void ShowChange();

private:
    enum class State
    {
        Normal,
        Highlighted,
        Pressed,
        Selected,
        Disabled
    };

    struct Touch
    {
        bool isDown = false, isInside = false, isSelected = false;
    };

    /// What the canvas groups above said, while the tree stayed as it was.
    struct GroupsFound
    {
        std::uint64_t structure = 0;
        bool allowInteraction = true;
    };

    bool GroupsAllowInteraction() const;
    State CurrentState() const;
    void ShowState(State state, bool atOnce);
    void Redraw();

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState sprites;
    Ref<Graphic> targetGraphic;
    Transient<Touch> touch;
    mutable Transient<GroupsFound> groupsFound;
    State shown = State::Normal;
    Tween fade;
};

}

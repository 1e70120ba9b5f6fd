#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace Vestra::Sounds
{
class ISoundManager;
}

namespace Vestra::CommonUI
{

class Badge;
class CommonText;

/// The button of every screen: it throttles clicks, plays their sound, colours its labels, and can be a toggle, a tab
/// or report a long press. `onClick` is the throttled click; the base's `clicked` is every tap.
class CommonButton : public Button
{
public:
    enum class SePlayType
    {
        None,
        Positive,
        Negative
    };
    /// `Default` keeps the layout's own colours.
    enum class ButtonTransitionColorType
    {
        Dark,
        Light,
        Default
    };
    /// In milliseconds.
    enum class ButtonTimeSpan
    {
        None = 0,
        Default = 1000,
        ThreeSeconds = 3000
    };

    struct SpriteAtlasSpriteState
    {
        std::string highlightedSpriteName, pressedSpriteName, disabledSpriteName;
    };

    static constexpr Color SelectableColor{0.7f, 0.7f, 0.7f, 1};
    static constexpr Color ButtonPressedDark = Color::Rgb(0xC7C7C7);
    static constexpr Color ButtonDisabledDark = Color::Rgb(0x9E9E9E);
    static constexpr Color ButtonPressedLight = Color::Rgb(0xC7C7C7);
    static constexpr Color ButtonDisabledLight{1, 1, 1, 128 / 255.0f};

    /// Sets the button up now, for use before its first frame.
    void Initialize();
    /// Writes the main label.
    void SetText(std::string text);

    Event<>& ClickEvent() override { return onClick; }
    /// The click, past the throttle.
    void OnClickLocal();
    /// Whether a tap now would be dropped for coming too soon after the last.
    bool IsThrottled() const { return !Time::HasReached(state->opensAt); }
    void PlaySE() const;

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
    bool ButtonIsPressed() const { return IsPressed(); }
    bool HasBadge() const { return hasBadge; }

    /// Shows the selected or the normal look, whatever `IsSelected` says.
    void SelectButton(bool selected);
    void ButtonTextColorChange(bool isPressed, bool isOutSelected = false);
    void ButtonImageChange();
    /// Takes over that image's sprite, colour and material.
    void SetImage(const Image& background);

    const SpriteAtlas& GetSpriteAtlas() const { return spriteAtlas; }
    void SetSpriteAtlas(const SpriteAtlas& atlas);
    const SpriteAtlasSpriteState& AtlasSpriteState() const { return atlasSpriteState; }
    void SetAtlasSpriteState(SpriteAtlasSpriteState names);
    void SpriteStateUpdate(bool reset = false);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Event<> onClick;
    Event<> onLongPress;

    Ref<CommonText> buttonText;
    Ref<CommonText> buttonText2;
    Ref<Badge> badge;
    bool initVisibilityBadge = false;
    SePlayType playSoundType = SePlayType::Positive;
    ButtonTimeSpan buttonTimeSpan = ButtonTimeSpan::Default;
    ButtonTransitionColorType buttonTransitionColorType = ButtonTransitionColorType::Dark;
    /// Leaves the inner images and texts of a tinted button alone when it is switched off.
    bool tintDisableColor = false;

    bool isToggleMode = false;
    /// With `isToggleMode`: ignores clicks while selected.
    bool isTab = false;
    SpritePtr selectedSprite;
    /// When set, the selected sprite is its sprite of the name below.
    SpriteAtlas selectedSpriteAtlas;
    std::string selectedSpriteName;

    bool isLongPressMode = false;
    float longPressTime = 0.5f;
    /// Leaving the button while it is held releases its look, and coming back presses it again.
    bool enablePointerExit = false;

protected:
    void OnCreated() override { InitializeAwake(); }
    void OnStart() override { InitializeStart(); }
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// The values that the look last followed.
    struct Shown
    {
        std::optional<bool> isPressed, isInteractable, interactable;
    };

    struct State
    {
        bool isAwakeInitialized = false;
        bool isStartInitialized = false;
        double opensAt = 0;
        bool isLongTap = false;
        bool isPress = false;
        float passTime = 0;
        Shown shown;
        std::vector<Ref<SceneObject>> children;
    };

    void InitializeAwake();
    void InitializeStart();
    void SetupTransition();
    void CollectChildren();
    void OnTap();
    void FollowState();
    void SetInteractibleColor(bool mode);
    void SetInteractiveFontColor(bool mode);
    void SetInnerObjectColor(bool enabled);
    std::vector<Ref<CommonText>> Labels() const;
    bool CanShowSelection() const { return defaultSprite && (selectedSprite || selectedSpriteAtlas); }
    void ShowSelectionSprite(bool selected);

    Inject<Sounds::ISoundManager> soundManager;
    SpritePtr defaultSprite;
    SpriteAtlas spriteAtlas;
    SpriteAtlasSpriteState atlasSpriteState;
    bool isSelected = false;
    bool hasBadge = false;
    Transient<State> state;
};

}

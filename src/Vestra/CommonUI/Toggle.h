#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/PointerHandlers.h"

namespace Vestra::Sounds
{
class ISoundManager;
}

namespace Vestra::CommonUI
{

/// An on/off switch that shows "Background/On" or "Background/Off".
class Toggle : public Component, public IPointerClickHandler
{
public:
    /// Sets the state without an event or a sound.
    void ChangeView(bool isSelected);
    /// Flips the state and raises `onClick`.
    void ClickToggle();

    void OnPointerClick(const PointerEvent& event) override;

    /// The state at the start, unless `ChangeView` has set one by then.
    bool isInitOn = false;
    bool isOnFlag = false;
    /// Tells the toggle's owner which one it is.
    int index = 0;
    using ToggleEvent = Event<int, bool>;

    /// With `index` and the new state.
    ToggleEvent onClick;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void ClickWithSound();
    void PlaySE() const;

    Inject<Sounds::ISoundManager> soundManager;
    bool wasSet = false;
    bool isDrivenByOwnButton = false;
};

}

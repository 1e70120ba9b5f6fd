#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine
{

/// A check box: each tap flips it.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& event) override;

    /// Shown while it is on.
    Ref<SceneObject> mark;
    Event<bool> valueChanged;

protected:
    void OnEnabled() override;

private:
    bool isOn = false;
};

}

#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI
{

/// Buttons of which one is selected. A group of a single button is a switch.
class ToggleButtonGroup : public Component
{
public:
    struct GroupButtonItem
    {
        Ref<CommonButton> button;
        /// Shown while the button is selected.
        std::vector<Ref<SceneObject>> linkObjectList;
    };

    void Setup(const std::vector<Ref<CommonButton>>& buttons);
    void Setup(std::vector<GroupButtonItem> items);
    /// Listens to the buttons, and forgets the selection.
    void Init();
    /// Taps change the selection only while this holds; without it, always.
    void SetSelectableWhile(std::function<bool()> condition) { selectableWhile = std::move(condition); }

    /// A button from outside the group deselects all.
    void SetSelect(Ref<CommonButton> button);
    void SetSelect(int index);
    Ref<CommonButton> GetSelect() const { return selectedButton; }
    /// -1 without a selection.
    int GetSelectIndex() const;
    void UpdateLinkObject();

    std::vector<GroupButtonItem> buttonItemList;

protected:
    void OnCreated() override { Init(); }
    void OnStart() override;

private:
    void Select(const Ref<CommonButton>& button);
    void OnSelectedChanged(const Ref<CommonButton>& button, bool isSelected);

    Ref<CommonButton> selectedButton;
    /// Chosen before the start, when the buttons set their own looks up.
    Ref<CommonButton> reserveSelectedButton;
    Transient<bool> isStart;
    Transient<std::function<bool()>> selectableWhile;
    Subscription listeners;
};

}

namespace App
{
using CommonUI::ToggleButtonGroup;
}

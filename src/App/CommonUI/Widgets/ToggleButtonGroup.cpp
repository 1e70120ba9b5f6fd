/*
 * Keeps one button of a group selected and shows the objects linked to it. Taps and callers go
 * through `SetSelect` to `Select`, which sets the look of every button, while a watch on each
 * button catches changes of its state and refreshes the links. A choice made before the start is
 * reserved and applied again in `OnStart`.
 */
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"

#include "Vestra/CommonUI/CommonButton.h"

namespace App::CommonUI
{

void ToggleButtonGroup::Setup(const std::vector<Ref<CommonButton>>& buttons)
{
    std::vector<GroupButtonItem> items;
    for (const auto& button : buttons)
        items.push_back({button});
    Setup(std::move(items));
}

void ToggleButtonGroup::Setup(std::vector<GroupButtonItem> items)
{
    buttonItemList = std::move(items);
    Init();
}

void ToggleButtonGroup::Init()
{
    // A second set of listeners would flip a single button twice.
    listeners.Dispose();
    listeners = Subscription::For(this);
    selectedButton = nullptr;
    for (const GroupButtonItem& item : buttonItemList)
    {
        const Ref<CommonButton> button = item.button;
        button->onClick.Connect(listeners, [this, button] {
            // The condition is read at each tap, so it may be replaced after `Init`.
            if (!*selectableWhile || (*selectableWhile)())
                SetSelect(button);
        });
        Watch([button] {
            return button && button->IsSelected();
        }).Connect(listeners, Bind(this, &ToggleButtonGroup::OnSelectedChanged, button));
    }
}

void ToggleButtonGroup::OnStart()
{
    isStart = true;
    // Calls `Select` directly, since `SetSelect` would flip a single button that is already
    // selected back off.
    if (const auto reserved = std::exchange(reserveSelectedButton, nullptr))
        Select(reserved);
}

void ToggleButtonGroup::SetSelect(Ref<CommonButton> button)
{
    if (!button)
        return;
    // With one button the argument just triggers the flip: a selected button yields null, which
    // deselects it in `Select`.
    if (buttonItemList.size() == 1)
    {
        const Ref<CommonButton>& only = buttonItemList.front().button;
        button = only->IsSelected() ? nullptr : only;
    }
    Select(button);
    // Reserves the outcome rather than the argument, so a button flipped off or from outside the
    // group reserves nothing.
    if (!*isStart)
        reserveSelectedButton = selectedButton;
}

void ToggleButtonGroup::SetSelect(int index)
{
    if (index >= 0 && index < std::ssize(buttonItemList))
        SetSelect(buttonItemList[index].button);
}

void ToggleButtonGroup::Select(const Ref<CommonButton>& button)
{
    selectedButton = nullptr;
    for (const GroupButtonItem& item : buttonItemList)
    {
        item.button->SetIsSelected(item.button == button);
        if (item.button == button)
            selectedButton = button;
    }
    UpdateLinkObject();
}

int ToggleButtonGroup::GetSelectIndex() const
{
    const auto item = std::ranges::find(buttonItemList, selectedButton, &GroupButtonItem::button);
    // The null test matters for an item without a button, which the search would otherwise find
    // when nothing is selected.
    return selectedButton && item != buttonItemList.end() ? static_cast<int>(item - buttonItemList.begin()) : -1;
}

void ToggleButtonGroup::OnSelectedChanged(const Ref<CommonButton>& button, bool isSelected)
{
    // A single button's own state decides here; in larger groups `selectedButton` stays as
    // `Select` left it.
    if (buttonItemList.size() == 1)
        selectedButton = isSelected ? button : nullptr;
    UpdateLinkObject();
}

void ToggleButtonGroup::UpdateLinkObject()
{
    const int index = GetSelectIndex();
    const auto shown = index < 0 ? std::vector<Ref<SceneObject>>() : buttonItemList[index].linkObjectList;
    for (const GroupButtonItem& item : buttonItemList)
    {
        for (const auto& object : item.linkObjectList)
        {
            // An object may be linked to several buttons, so it is looked up in the selected
            // item's list instead of being hidden with the others.
            if (object)
                object->SetActive(std::ranges::find(shown, object) != shown.end());
        }
    }
}

}

#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vestra::CommonUI
{

class CommonButton;
class CommonText;

/// The selected and unselected look of one picker entry.
class PickerContainerController : public Component
{
public:
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
    void ChangeSelect(bool flag);

    /// Optional.
    Ref<CommonText> text;
    Ref<SceneObject> onObject;
    Ref<SceneObject> offObject;

private:
    bool isSelected = false;
};

/// A column of text buttons of which exactly one is selected. A copy of a filled picker works as it stands.
class CommonPicker : public Component
{
public:
    /// Without labels, the entries and the selection stay as they are.
    void Init(std::vector<std::string> labels, int firstSelect = 0);
    /// Clamped to the entries; without any, nothing is selected.
    void SelectButton(int picked, bool isForce = false);
    /// Makes the next `Init` collect the existing buttons again.
    void ResetAll() { isActive = false; }

    /// -1 before the first selection.
    int Index() const { return index; }
    Ref<SceneObject> ContentParentObject() const { return basePanel ? basePanel : Owner(); }

    /// One entry: a `CommonButton` with a `PickerContainerController`.
    Ref<SceneObject> pickerButtonTemplate;
    /// The parent of the entries; none for the picker's own object.
    Ref<SceneObject> basePanel;
    /// None: the entries are the buttons that the layout put there.
    std::optional<std::vector<std::string>> pickerLabels{std::in_place};

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    struct Entry
    {
        Ref<CommonButton> button;
        Ref<PickerContainerController> look;
        bool wasPressed = false;
    };

    void InitializeInner();
    void ResetPickerButton(int firstSelect);
    void BuildEntries();
    void ShowSelected(int entry, bool isSelected);
    /// A held entry looks selected until it is let go.
    void CheckButtonImageChange(bool isSelect, int entry);

    std::vector<Entry> entries;
    int index = -1;
    bool isActive = false;
};

}

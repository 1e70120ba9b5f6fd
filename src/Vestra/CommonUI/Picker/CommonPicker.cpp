/*
 * Keeps a list of button entries and marks one of them as selected. The entries are either buttons
 * already in the layout or copies of the template, one per label; both ways end in
 * `ResetPickerButton`, which wires the clicks and makes the first selection. The frame hook
 * watches for presses, so that a held entry looks selected while `index` stays as it is.
 */
#include "Vestra/CommonUI/Picker/CommonPicker.h"

#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"

namespace Vestra::CommonUI
{

void PickerContainerController::SetIsSelected(bool value)
{
    isSelected = value;
    ChangeSelect(value);
}

void PickerContainerController::ChangeSelect(bool flag)
{
    onObject->SetActive(flag);
    offObject->SetActive(!flag);
    // Through the property, so that the colour outlasts the text's next enabling.
    if (text)
        text->SetActivatePressedColor(flag);
}

void CommonPicker::OnCreated()
{
    if (pickerButtonTemplate)
        pickerButtonTemplate->SetActive(false);
    InitializeInner();
}

void CommonPicker::OnFrame()
{
    for (int i = 0; i < std::ssize(entries); ++i)
    {
        Entry& entry = entries[i];
        const bool isPressed = entry.button->ButtonIsPressed();
        // True only on the frame where a press begins or ends: the exchange stores the new state
        // and yields the old one.
        if (std::exchange(entry.wasPressed, isPressed) != isPressed)
            CheckButtonImageChange(isPressed, i);
    }
}

void CommonPicker::CheckButtonImageChange(bool isSelect, int entry)
{
    // With `index` at 2, letting go of entry 0 turns its look off, while entry 2 keeps its own.
    if (entry < std::ssize(entries))
        entries[entry].look->SetIsSelected(entry == index || isSelect);
}

void CommonPicker::Init(std::vector<std::string> labels, int firstSelect)
{
    // Also sets `isActive`, so that an `OnCreated` that comes later does not replace this
    // selection with entry 0.
    InitializeInner();
    pickerLabels = std::move(labels);
    ResetPickerButton(firstSelect);
}

void CommonPicker::InitializeInner()
{
    if (std::exchange(isActive, true))
        return;
    entries.clear();
    for (const Ref<SceneObject>& child : ContentParentObject()->Children())
    {
        if (const auto button = child->GetComponent<CommonButton>(); button && child != pickerButtonTemplate)
            entries.push_back({button, child->GetComponentInChildren<PickerContainerController>()});
    }
    ResetPickerButton(0);
}

void CommonPicker::ResetPickerButton(int firstSelect)
{
    // An empty list, which is also the initial value, stops here; no list at all goes on with the
    // buttons collected from the layout.
    if (pickerLabels && pickerLabels->empty())
        return;
    if (pickerLabels)
        BuildEntries();
    for (int i = 0; i < std::ssize(entries); ++i)
    {
        entries[i].button->onClick.Wire(Bind(this, &CommonPicker::SelectButton, i, false));
        entries[i].look->SetIsSelected(false);
    }
    // Forgets the old selection, or `SelectButton` would take the same number for a repeat and
    // return without marking the entry.
    index = -1;
    SelectButton(firstSelect);
}

void CommonPicker::BuildEntries()
{
    for (const Ref<SceneObject>& child : ContentParentObject()->Children())
    {
        // The template may lie among the entries and has to survive, since the copies below are
        // made from it.
        if (child != pickerButtonTemplate)
            DestroyImmediate(child);
    }
    entries.clear();
    for (const std::string& label : *pickerLabels)
    {
        const Ref<SceneObject> object = Instantiate(pickerButtonTemplate, ContentParentObject());
        // `OnCreated` switched the template off, so a copy has to be switched on.
        object->SetActive(true);
        const auto button = object->GetComponentInChildren<CommonButton>();
        button->Owner()->SetName(std::to_string(entries.size()));
        button->buttonText->SetText(label);
        entries.push_back({button, object->GetComponentInChildren<PickerContainerController>()});
    }
}

void CommonPicker::SelectButton(int picked, bool isForce)
{
    if (entries.empty() || (picked == index && !isForce))
        return;
    // After a reset `index` is -1, and there is no earlier entry to unmark.
    if (index >= 0 && index < std::ssize(entries))
        ShowSelected(index, false);
    // With three entries, a pick of 7 becomes 2 and a pick of -1 becomes 0.
    index = std::clamp(picked, 0, static_cast<int>(entries.size()) - 1);
    ShowSelected(index, true);
}

void CommonPicker::ShowSelected(int entry, bool isSelected)
{
    entries[entry].button->SetIsSelected(isSelected);
    entries[entry].look->SetIsSelected(isSelected);
}

}

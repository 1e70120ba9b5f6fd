/*
 * Keeps the selection of a picker and draws it on the entries' buttons and check marks.
 * Initialize() wires each entry's tap to SelectPicker(), which hands over to single or multiple
 * mode; the first keeps its pick in index, the second in indexList. Both redraw through
 * ShowSelected(), while a watch set up in Connect() also shows the mark as long as a button is
 * held.
 */
#include "App/Common/UI/Picker/PickerGroup.h"

#include "Engine/Core/Stream.h"
#include "Vestra/CommonUI/AtlasImage.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::Common::UI
{

void PickerGroupContentItem::OnCreated()
{
    if (!button)
        button = Owner()->GetComponentInChildren<CommonButton>();
    if (!checkObj)
        checkObj = Owner()->GetComponentInChildren<PickerContainerController>();
}

void PickerGroupCharaItem::OnCreated()
{
    if (!image)
        image = Owner()->GetComponentInChildren<AtlasImage>();
}

void PickerGroup::Initialize(std::vector<Ref<PickerGroupContentItem>> entries, const Selection& selection)
{
    const std::vector<int> firstList = selection.firstSelectList;
    pickerList = std::move(entries);
    isMultiSelect = selection.isMultiSelect;
    indexList.clear();
    index = Unselected;
    // Ends the watches of the earlier entries, which would otherwise go on changing their marks.
    watches.Dispose();
    watches = Subscription::For(this);
    for (int entry = 0; entry < std::ssize(pickerList); ++entry)
        Connect(entry);

    // A first list that contains Unselected selects nothing at all; otherwise its entries go
    // through the toggle, so one listed twice ends up unselected.
    if (!isMultiSelect)
        SelectPicker(std::max(selection.firstSelect, Unselected), true);
    else if (std::ranges::count(firstList, Unselected) == 0)
        std::ranges::for_each(firstList, [this](int entry) { SelectPicker(entry, true); });
}

void PickerGroup::Connect(int entry)
{
    const Ref<PickerGroupContentItem> item = pickerList[entry];
    item->button->onClick.Set(Bind(this, &PickerGroup::SelectPicker, entry, false));
    // On release the mark falls back to whether the entry is picked, so a press that selects
    // nothing leaves no trace.
    Watch([item] { return item && item->button->ButtonIsPressed(); }).Connect(watches, [=, this](bool isPressed) {
        if (item)
            item->checkObj->ChangeSelect(isPressed || IsPicked(entry));
    });
    item->button->SetIsSelected(false);
}

void PickerGroup::SelectPicker(int picked, bool isForce)
{
    if (picked >= std::ssize(pickerList))
        return;
    if (isMultiSelect)
        SelectPickerMulti(picked);
    else
        SelectPickerSingle(picked, isForce);
}

void PickerGroup::SelectPickerSingle(int picked, bool isForce)
{
    if (picked == index && !isForce)
        return;
    // From index 2, picking 0 turns 2 off and 0 on; picking -1 only turns 2 off.
    if (index >= 0)
        ShowSelected(index, false);
    if (picked >= 0)
        ShowSelected(picked, true);
    index = picked;
}

void PickerGroup::SelectPickerMulti(int picked)
{
    if (picked < 0)
    {
        for (const int entry : std::exchange(indexList, {}))
            ShowSelected(entry, false);
        return;
    }
    // With {4, 1}, picking 4 leaves {1}, and picking 4 again gives {1, 4}.
    if (std::erase(indexList, picked) == 0)
        indexList.push_back(picked);
    ShowSelected(picked, IsPicked(picked));
}

bool PickerGroup::IsPicked(int entry) const
{
    return isMultiSelect ? std::ranges::count(indexList, entry) > 0 : entry == index;
}

void PickerGroup::ShowSelected(int entry, bool isSelected)
{
    pickerList[entry]->button->SetIsSelected(isSelected);
    pickerList[entry]->checkObj->ChangeSelect(isSelected);
}

}

/*
 * Turns the main characters into picker entries and keeps the "All" entry and the character group
 * from being selected together. `Initialize` builds the entries, then `Setup` applies the first
 * choice and watches the group. Outside, a choice is a value: 0 for all, -1 for none, and from 1 a
 * place in the sorted list. The group counts positions from 0, so values are shifted by one on the
 * way in and back on the way out.
 */
#include "App/CommonUI/CharaPicker/CharaPickerModalContentItem.h"

#include "App/Common/UI/UI.h"
#include "Engine/Core/Stream.h"
#include "Engine/Data/Numbers.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::CommonUI::CharaPicker
{

namespace
{

using Chara = Api::CharaMst::Chara;

constexpr char CharaSpriteNameFormat[] = "icon_chara_sort_{0:00}";

int NumberOf(const Chara& chara)
{
    // A code that is not a number counts as 0 and so sorts ahead of the positive ones.
    return ParseInt(chara.chara_cd).value_or(0);
}

bool Has(const std::vector<int>& values, int value)
{
    return std::ranges::count(values, value) > 0;
}

}

bool CharaPickerModalContentItem::NamesCharacters(const Values& values)
{
    // An empty list passes as well, although it names nobody; `SetupMulti` then gets no positions
    // from it.
    return values && !Has(*values, SelectedAll) && !Has(*values, Unselected);
}

void CharaPickerModalContentItem::Initialize(const Api::CharaMst& charaMst)
{
    std::vector<Chara> charas = charaMst.chara_mst_list;
    std::erase_if(charas, [](const Chara& chara) { return chara.type != Api::CharaMst::CharaType::Main; });
    // Sorting by number puts "2" before "10", which sorting as text would not. The order also
    // fixes which value stands for which character.
    std::ranges::stable_sort(charas, {}, NumberOf);
    // Ten characters still fit the normal height; the eleventh makes the modal large.
    if (std::ssize(charas) > DefaultCharaNum)
    {
        isLargeModal = true;
        rect->SetHeight(LargeModalHeight);
    }

    // The exchange empties the member first, so it holds no destroyed entries while the loop runs.
    for (const auto& entry : std::exchange(charSelectPickerList, {}))
        DestroyImmediate(entry->Owner());
    charaCdList.clear();
    for (const Chara& chara : charas)
        AddEntry(chara);
}

void CharaPickerModalContentItem::AddEntry(const Chara& chara)
{
    const auto entry = Instantiate(baseCharaPicker, pickerGroup->Owner());
    entry->Owner()->SetName("Chara" + chara.chara_cd);
    entry->image->SetSpriteName(Format(CharaSpriteNameFormat, NumberOf(chara)));
    entry->contentItem->button->SetText(chara.chara_name);
    // Both lists grow together, so a position in the group is also the index of that character's
    // code. `CodeOf` relies on this.
    charSelectPickerList.push_back(entry->contentItem);
    charaCdList.push_back(chara.chara_cd);
}

void CharaPickerModalContentItem::Setup(int firstSelect, const Values& firstSelectList, bool isMultiSelect)
{
    // Dropping the old watches first keeps a repeated `Setup` from reacting twice to one change.
    watches.Dispose();
    watches = Subscription::For(this);
    const Ref<CommonButton> all = allSelectPicker->button;
    // A click can only select "All". Clicking it again ends at the early return in
    // `OnAllSelectPicker`, so it does not toggle off.
    all->onClick.Set(Bind(this, &CharaPickerModalContentItem::OnAllSelectPicker, true, false));
    // The mark shows as selected while the button is held, then falls back to the real selection.
    Watch([all] { return all->ButtonIsPressed(); }).Connect(watches, [this, all](bool isPressed) {
        allSelectPicker->checkObj->ChangeSelect(isPressed || all->IsSelected());
    });

    if (isMultiSelect)
        SetupMulti(firstSelectList);
    else
        SetupSingle(firstSelect);
}

void CharaPickerModalContentItem::SetupMulti(const Values& firstSelectList)
{
    std::vector<int> positions;
    if (NamesCharacters(firstSelectList))
    {
        // Values {2, 5} become positions {1, 4}.
        for (const int value : *firstSelectList)
            positions.push_back(value - SelectedBaseChara);
    }
    pickerGroup->Initialize(charSelectPickerList, {.firstSelectList = positions, .isMultiSelect = true});
    // No list, or one with 0 in it, selects "All"; {-1} leaves everything unselected.
    OnAllSelectPicker(!firstSelectList || Has(*firstSelectList, SelectedAll), true);
    // Removing the last character brings "All" back, and choosing one releases it.
    Watch([this] { return pickerGroup->IndexList().size(); }).Connect(watches, [this](std::size_t count) {
        OnAllSelectPicker(count == 0, false);
    });
}

void CharaPickerModalContentItem::SetupSingle(int firstSelect)
{
    // Value 3 becomes position 2, while 0 and -1 both leave the group without a choice.
    const int position = firstSelect >= SelectedBaseChara ? firstSelect - SelectedBaseChara : PickerGroup::Unselected;
    pickerGroup->Initialize(charSelectPickerList, {.firstSelect = position});
    OnAllSelectPicker(firstSelect == SelectedAll, true);
    Watch([this] { return pickerGroup->Index(); }).Connect(watches, [this](int index) {
        // Unlike in multi-select, losing the choice does not bring "All" back.
        if (index >= 0)
            OnAllSelectPicker(false, false);
    });
}

void CharaPickerModalContentItem::OnAllSelectPicker(bool select, bool isForce)
{
    // Selecting "All" clears the group, whose watch may call back with the same state. This return
    // ends that round trip; `isForce` gets past it to set the first state.
    if (allSelectPicker->button->IsSelected() == select && !isForce)
        return;
    allSelectPicker->button->SetIsSelected(select);
    allSelectPicker->checkObj->SetIsSelected(select);
    if (select)
        pickerGroup->SelectPicker(PickerGroup::Unselected, true);
}

void CharaPickerModalContentItem::SelectPicker(int value, bool isForce)
{
    if (value == SelectedAll)
        OnAllSelectPicker(true, isForce);
    else
        pickerGroup->SelectPicker(value - SelectedBaseChara, isForce);
}

int CharaPickerModalContentItem::GetSelectedIndex() const
{
    return pickerGroup->Index() >= 0 ? pickerGroup->Index() + SelectedBaseChara : ValueWithoutCharacter();
}

std::vector<int> CharaPickerModalContentItem::GetSelectedIndexList() const
{
    std::vector<int> values;
    for (const int position : pickerGroup->IndexList())
        values.push_back(position + SelectedBaseChara);
    // The result is never empty: without characters it is {0} or {-1}.
    return values.empty() ? std::vector{ValueWithoutCharacter()} : values;
}

std::vector<std::string> CharaPickerModalContentItem::GetSelectedList() const
{
    std::vector<std::string> codes;
    for (const int value : GetSelectedIndexList())
        codes.push_back(CodeOf(value));
    return codes;
}

int CharaPickerModalContentItem::ValueWithoutCharacter() const
{
    return allSelectPicker->button->IsSelected() ? SelectedAll : Unselected;
}

std::string CharaPickerModalContentItem::CodeOf(int value) const
{
    // Value 3 reads index 2, and `at` throws for a place beyond the list. 0 and -1 become "0" and
    // "-1".
    return value >= SelectedBaseChara ? charaCdList.at(value - SelectedBaseChara) : std::to_string(value);
}

}

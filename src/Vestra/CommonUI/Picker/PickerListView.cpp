/*
 * Fills picker rows and scrolls the list to a chosen one. `LoadData` stores the rows and refreshes
 * the cells. A cell then takes its row's text, index and state, and passes its toggle's clicks on
 * through `onClickSelect`.
 */
#include "Vestra/CommonUI/Picker/PickerListView.h"

#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Vestra/CommonUI/Toggle.h"

namespace Vestra::CommonUI
{

void PickerListViewCell::OnCreated()
{
    OwnToggle().onClick.Add(Bind(this, &PickerListViewCell::OnToggled));
}

void PickerListViewCell::UpdateContent(const PickerListData& itemData)
{
    label->SetText(itemData.text);
    pickerIndex->index = DataIndex();
    OwnToggle().index = DataIndex();
    OwnToggle().ChangeView(itemData.isSelected);
}

Toggle& PickerListViewCell::OwnToggle() const
{
    return *Owner()->Find("Toggle")->GetComponent<Toggle>();
}

void PickerListViewCell::OnToggled(int index, bool isSelected)
{
    onClickSelect.Raise(index, label->GetText(), isSelected);
}

void PickerListViewController::LoadData(std::vector<PickerListData> items)
{
    SetData(std::move(items));
    UpdateContents();
}

void PickerListViewController::Centering(int index)
{
    const Ref<ScrollRect> scroll = CachedScrollRect();
    const float contentHeight = scroll->content->Size().y;
    const float viewHeight = Owner()->Size().y;
    float position = 1;
    if (contentHeight > viewHeight)
    {
        // With 20 rows in a content of 2000, no bottom padding and a view of 500, row 10 has its
        // centre at 0.525 and the view's share is 0.25, which gives 1 - 0.4 / 0.75, about 0.47.
        // Row 0 would come to 1.13 and is clamped to 1, the top.
        const float rowCentre = (static_cast<float>(index) + 0.5f) * RowHeight / (contentHeight - padding.bottom);
        const float viewShare = viewHeight / contentHeight;
        position = Clamp01(1 - (rowCentre - viewShare / 2) / (1 - viewShare));
    }
    scroll->SetVerticalNormalizedPosition(position);
    UpdateContents();
}

}

#pragma once

#include "Vestra/CommonUI/Views/ListViewController.h"

namespace Engine
{
class Text;
}

namespace Vestra::CommonUI
{

class Toggle;

struct PickerListData
{
    std::string text;
    bool isSelected = false;
};

class PickerIndex : public Component
{
public:
    int index = 0;
};

/// A label and a child named "Toggle".
class PickerListViewCell : public ListViewCell<PickerListData>
{
public:
    /// With the row's index, its text and whether it is now selected.
    using ToggleSelectEvent = Event<int, const std::string&, bool>;

    void UpdateContent(const PickerListData& itemData) override;

    Ref<Text> label;
    Ref<PickerIndex> pickerIndex;
    ToggleSelectEvent onClickSelect;

protected:
    void OnCreated() override;

private:
    Toggle& OwnToggle() const;
    void OnToggled(int index, bool isSelected);
};

/// A picker for lists too long to have a button for each entry.
class PickerListViewController : public ListViewController<PickerListData>
{
public:
    static constexpr float RowHeight = 100;

    void LoadData(std::vector<PickerListData> items);
    /// Does not refresh the cells.
    void SetData(std::vector<PickerListData> items) { data = std::move(items); }
    const std::vector<PickerListData>& GetData() override { return data; }
    float CellHeightAtIndex(int) override { return RowHeight; }

    /// Scrolls that row as near to the middle as it can get.
    void Centering(int index);

private:
    std::vector<PickerListData> data;
};

}

#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::UI
{

class PickerGroupContentItem : public Component
{
public:
    Ref<CommonButton> button;
    Ref<PickerContainerController> checkObj;

protected:
    void OnCreated() override;
};

class PickerGroupCharaItem : public Component
{
public:
    Ref<AtlasImage> image;
    Ref<PickerGroupContentItem> contentItem;

protected:
    void OnCreated() override;
};

/// Single or multiple selection among entries that are already laid out.
class PickerGroup : public Component
{
public:
    static constexpr int Unselected = -1;

    struct Selection
    {
        int firstSelect = Unselected;
        std::vector<int> firstSelectList;
        bool isMultiSelect = false;
    };

    void Initialize(std::vector<Ref<PickerGroupContentItem>> entries, const Selection& selection);
    void Initialize(std::vector<Ref<PickerGroupContentItem>> entries) { Initialize(std::move(entries), Selection()); }
    /// In multiple mode this toggles the entry. `Unselected` clears the selection.
    void SelectPicker(int picked, bool isForce = false);

    int Index() const { return index; }
    /// The selection in multiple mode, in the order in which it was made.
    const std::vector<int>& IndexList() const { return indexList; }

protected:
    std::vector<Ref<PickerGroupContentItem>> pickerList;

private:
    void Connect(int entry);
    void SelectPickerSingle(int picked, bool isForce);
    void SelectPickerMulti(int picked);
    bool IsPicked(int entry) const;
    void ShowSelected(int entry, bool isSelected);

    int index = Unselected;
    std::vector<int> indexList;
    bool isMultiSelect = false;
    Subscription watches;
};

}

#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/UI/Picker/PickerGroup.h"

namespace App::CommonUI::CharaPicker
{

class CharaPickerModalContentItem : public Component
{
public:
    using Values = std::optional<std::vector<int>>;

    static constexpr int SelectedAll = 0;
    static constexpr int Unselected = -1;
    /// The value of the first character.
    static constexpr int SelectedBaseChara = 1;
    static constexpr int DefaultCharaNum = 10;
    static constexpr float LargeModalHeight = 645;

    /// Whether there is a list, with neither "all" nor "none" in it.
    static bool NamesCharacters(const Values& values);

    /// Builds the entries, on the template.
    void Initialize(const Api::CharaMst& charaMst);
    void Setup(int firstSelect, const Values& firstSelectList, bool isMultiSelect);
    void OnAllSelectPicker(bool select, bool isForce);
    void SelectPicker(int value, bool isForce);

    int GetSelectedIndex() const;
    std::string GetSelected() const { return CodeOf(GetSelectedIndex()); }
    /// In the order in which they were chosen.
    std::vector<int> GetSelectedIndexList() const;
    std::vector<std::string> GetSelectedList() const;
    bool IsLargeModal() const { return isLargeModal; }

    Ref<SceneObject> rect;
    Ref<PickerGroup> pickerGroup;
    Ref<PickerGroupContentItem> allSelectPicker;
    Ref<Common::UI::PickerGroupCharaItem> baseCharaPicker;

private:
    void AddEntry(const Api::CharaMst::Chara& chara);
    void SetupMulti(const Values& firstSelectList);
    void SetupSingle(int firstSelect);
    int ValueWithoutCharacter() const;
    std::string CodeOf(int value) const;

    std::vector<Ref<PickerGroupContentItem>> charSelectPickerList;
    std::vector<std::string> charaCdList;
    Subscription watches;
    bool isLargeModal = false;
};

/// A character's entry of a picker: its emblem over its name.
Node CharaEntryLayout(Common::UI::PickerGroupCharaItem& c);

}

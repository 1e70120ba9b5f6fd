#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

#include <optional>

namespace App::Common::UI
{
class PickerGroup;
class PickerGroupCharaItem;
class PickerGroupContentItem;
}

namespace App::Exchange
{

/// The main characters and the six reward kinds, any number of them chosen.
class ExchangeFilterModalContentItem : public Component
{
public:
    using SelectList = std::optional<std::vector<int>>;

    static constexpr char CharaSpriteNameFormat[] = "icon_chara_sort_{0:00}";
    static constexpr int Unselected = -1;

    /// Once a visit, on the template.
    void Initialize(const Api::CharaMst& charaMst);
    void Setup(const SelectList& firstSelectList);
    /// The chosen entries, each plus `SelectedBase`; {-1} when none is chosen.
    std::vector<int> GetSelectedIndexList() const;
    /// The codes of the chosen entries: characters and reward words.
    std::vector<std::string> GetSelectedList() const;
    void ResetSelectPicker();

    int SelectedBase = 1;
    Ref<Common::UI::PickerGroup> pickerGroup;
    Ref<Common::UI::PickerGroupCharaItem> charaPickerButtonBase;
    Ref<Common::UI::PickerGroupContentItem> avatarPicker;
    Ref<Common::UI::PickerGroupContentItem> cardPicker;
    Ref<Common::UI::PickerGroupContentItem> itemPicker;
    Ref<Common::UI::PickerGroupContentItem> storyPicker;
    Ref<Common::UI::PickerGroupContentItem> stillPicker;
    Ref<Common::UI::PickerGroupContentItem> letterPicker;
    Ref<SceneObject> charaParent;
    Ref<CommonButton> resetButton;

    std::vector<Ref<Common::UI::PickerGroupContentItem>> selectPickerList;
    std::vector<std::string> codeList;
    std::vector<Ref<Common::UI::PickerGroupCharaItem>> charaItemPickerList;
};

class ExchangeFilterModalController : public Component
{
public:
    using SelectList = ExchangeFilterModalContentItem::SelectList;
    using DecideAction = std::function<void(std::vector<std::string>)>;

    static Node Make();

    void Initialize(const Api::CharaMst& charaMst) { baseContent->Initialize(charaMst); }
    void SetupToShow(SelectList firstSelect, DecideAction decide);
    void Close(Action action = {});
    /// The next opening starts with nothing chosen.
    void ResetSelectPicker();

    Ref<ExchangeFilterModalContentItem> baseContent;
    Ref<ExchangeFilterModalContentItem> instantiatedContent;
    SelectList firstSelectList;
    SelectList selectedList;

protected:
    void OnStart() override;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
};

}

/*
 * Builds and runs a multiple-choice filter dialog over the main characters and six reward kinds.
 * The content item is filled once as a template; an opening hands that template to the modal frame
 * and sets up the content that comes back. Positions tie the parts together: entry n of
 * selectPickerList has its code at entry n of codeList. On the positive button the controller
 * remembers the chosen entries for the next opening and passes their codes to the caller.
 */
#include "App/Exchange/ExchangeFilterModalController.h"

#include "App/Common/UI/Picker/PickerGroup.h"
#include "App/Common/UI/UI.h"
#include "App/Exchange/ExchangeConfig.h"
#include "Engine/Data/Numbers.h"
#include "Vestra/CommonUI/AtlasImage.h"

namespace App::Exchange
{

namespace
{

int NumberOf(const Api::CharaMst::Chara& chara)
{
    // Comparing numbers puts "10" after "9", which comparing text would not; a code that doesn't
    // start with a number counts as 0.
    return std::atoi(chara.chara_cd.c_str());
}

/// A list that names no choice: absent, or holding an "unselected" or "all" mark.
bool NamesNoChoice(const ExchangeFilterModalContentItem::SelectList& list)
{
    return !list || std::ranges::count(*list, -1) > 0 || std::ranges::count(*list, 0) > 0;
}

}

void ExchangeFilterModalContentItem::Initialize(const Api::CharaMst& charaMst)
{
    std::vector<Api::CharaMst::Chara> charas = charaMst.chara_mst_list;
    std::erase_if(charas, [](const auto& chara) { return chara.type != Api::CharaMst::CharaType::Main; });
    std::ranges::stable_sort(charas, {}, NumberOf);
    for (const auto& chara : charas)
    {
        const auto entry = Instantiate(charaPickerButtonBase, charaParent);
        entry->Owner()->SetActive(true);
        entry->Owner()->SetName(chara.chara_cd);
        charaItemPickerList.push_back(entry);
        entry->image->SetSpriteName(Format(CharaSpriteNameFormat, NumberOf(chara)));
        entry->contentItem->button->SetText(chara.chara_name);
        // This push and the one to codeList stay paired, as GetSelectedList finds a code by the
        // position of its picker entry.
        selectPickerList.push_back(entry->contentItem);
        codeList.push_back(chara.chara_cd);
    }
    charaPickerButtonBase->Owner()->SetActive(false);
    const std::pair<Ref<Common::UI::PickerGroupContentItem>, const char*> kinds[] = {
        {avatarPicker, ExchangeConfig::Avatar}, {cardPicker, ExchangeConfig::Card},
        {itemPicker, ExchangeConfig::Item},     {storyPicker, ExchangeConfig::Story},
        {stillPicker, ExchangeConfig::Still},   {letterPicker, ExchangeConfig::Letter}};
    for (const auto& [entry, code] : kinds)
    {
        selectPickerList.push_back(entry);
        codeList.emplace_back(code);
    }
}

void ExchangeFilterModalContentItem::Setup(const SelectList& firstSelectList)
{
    resetButton->onClick.Set(Guard(this, [this] { ResetSelectPicker(); }));
    std::vector<int> positions;
    // Values are SelectedBase higher than positions, so {1, 3} preselects positions 0 and 2, while
    // a list holding -1 preselects nothing.
    if (firstSelectList && std::ranges::count(*firstSelectList, Unselected) == 0)
        for (const int value : *firstSelectList)
            positions.push_back(value - SelectedBase);
    pickerGroup->Initialize(selectPickerList, {.firstSelectList = positions, .isMultiSelect = true});
}

void ExchangeFilterModalContentItem::ResetSelectPicker()
{
    pickerGroup->SelectPicker(Common::UI::PickerGroup::Unselected, true);
}

std::vector<int> ExchangeFilterModalContentItem::GetSelectedIndexList() const
{
    std::vector<int> values;
    for (const int position : pickerGroup->IndexList())
        values.push_back(position + SelectedBase);
    // An empty choice becomes {-1}, which Setup and NamesNoChoice both read as no selection.
    return values.empty() ? std::vector{Unselected} : values;
}

std::vector<std::string> ExchangeFilterModalContentItem::GetSelectedList() const
{
    std::vector<std::string> codes;
    for (const int position : pickerGroup->IndexList())
        codes.push_back(codeList.at(static_cast<std::size_t>(position)));
    return codes;
}

void ExchangeFilterModalController::OnStart()
{
    baseContent->Owner()->SetActive(false);
}

void ExchangeFilterModalController::SetupToShow(SelectList firstSelect, DecideAction decide)
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText("EXCHANGE_SHOP_FILTER_MODAL_TITLE"));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("CANCEL"));
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("DECIDE"),
                               Guard(this, [this, decide = std::move(decide)] {
                                   // The lambda reads instantiatedContent when it runs, so it
                                   // finds the content assigned further down. Nothing but this
                                   // button stores a choice, so cancelling keeps the previous one.
                                   selectedList = instantiatedContent->GetSelectedIndexList();
                                   Invoke(decide, instantiatedContent->GetSelectedList());
                               }));
    instantiatedContent = frame->SetupViewContent(ModalSize::Large, baseContent);
    // A caller that names no choice gets the last decision back: nullopt with selectedList {2, 5}
    // opens with positions 1 and 4 chosen.
    if (NamesNoChoice(firstSelect) && selectedList)
        firstSelect = selectedList;
    firstSelectList = firstSelect;
    instantiatedContent->Setup(firstSelectList);
    frame->Show({.isFit = true});
}

void ExchangeFilterModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

void ExchangeFilterModalController::ResetSelectPicker()
{
    // Both go, since a selectedList left behind would be restored by the next SetupToShow that
    // names no choice.
    firstSelectList.reset();
    selectedList.reset();
}

}

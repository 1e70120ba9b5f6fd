/*
 * Runs the character picker as a yes/no modal and remembers the last confirmed choice.
 * `Initialize` must come first, then one of the two setups, then `Show`. A setup has the modal
 * supply a content made from the template, and the yes button leads to `OnClose`, which stores the
 * choice and reports it as codes.
 */
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalContentItem.h"

namespace App::CommonUI::CharaPicker
{

using Content = CharaPickerModalContentItem;

void CharaPickerModalController::Initialize(const Api::CharaMst& charaMst)
{
    baseContent->Initialize(charaMst);
}

void CharaPickerModalController::SetupMultiSelect(const std::string& title,
                                                  std::optional<std::vector<int>> firstSelectList,
                                                  MultiCloseAction closeAction)
{
    // With {2, 5} remembered, a first choice of {0} or no list becomes {2, 5}, but {3} stays.
    if (selectedList && !Content::NamesCharacters(firstSelectList))
        firstSelectList = selectedList;
    BaseSetup(title);
    isMultiSelect = true;
    multiCloseAction = std::move(closeAction);
    // Only `BaseSetup` provides `instantiatedContent`, so this has to follow it.
    instantiatedContent->Setup(Content::Unselected, firstSelectList, true);
}

void CharaPickerModalController::SetupSingleSelect(const std::string& title, int firstSelect,
                                                   SingleCloseAction closeAction)
{
    // Only a remembered character replaces the first choice here; a remembered "all" or "none"
    // does not.
    if ((firstSelect == Content::SelectedAll || firstSelect == Content::Unselected) && selected > 0)
        firstSelect = selected;
    BaseSetup(title);
    isMultiSelect = false;
    singleCloseAction = std::move(closeAction);
    instantiatedContent->Setup(firstSelect, std::nullopt, false);
}

void CharaPickerModalController::BaseSetup(const std::string& title)
{
    commonModalController->SetupBegin(ButtonLayout::TwoN1P1, title);
    commonModalController->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText("NO"));
    commonModalController->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText("YES"),
                                               Bind(this, &CharaPickerModalController::OnClose));
    // The size is read from the template, whose flag is set by `Initialize`.
    instantiatedContent = commonModalController->SetupViewContent(
        baseContent->IsLargeModal() ? ModalSize::Large : ModalSize::Middle, baseContent);
}

void CharaPickerModalController::Show()
{
    commonModalController->Show();
}

void CharaPickerModalController::OnClose()
{
    // Without an action for the current mode, the choice is neither stored nor reported, and the
    // modal just closes.
    if (isMultiSelect && multiCloseAction)
    {
        // Values are stored rather than codes, because the next setup takes values. Storing them
        // before the call lets the action already see the new choice if it sets up the picker
        // again.
        selectedList = instantiatedContent->GetSelectedIndexList();
        Invoke(multiCloseAction, instantiatedContent->GetSelectedList());
    }
    else if (!isMultiSelect && singleCloseAction)
    {
        selected = instantiatedContent->GetSelectedIndex();
        Invoke(singleCloseAction, instantiatedContent->GetSelected());
    }
    commonModalController->Close();
}

}

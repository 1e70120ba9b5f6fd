/*
 * Shows a list in a dialog without answer buttons, where closing is what confirms the choice.
 */
#include "App/Common/UI/Modal/ListPickerModalController.h"

namespace App::Common::UI
{

void ListPickerModalController::Initialize(std::vector<std::string> pickerLabels)
{
    // The labels go into the content that Setup hands to the frame, so they must be in place
    // before Setup.
    baseContent->Init(std::move(pickerLabels));
}

void ListPickerModalController::Setup(const std::string& title, int first, std::function<void(int)> onClose,
                                      Action onClosed)
{
    closeAction = std::move(onClose);
    closeActionWhenModalClosed = std::move(onClosed);
    firstSelect = first;
    commonModalController->SetupBegin(
        ButtonLayout::None, title,
        {.showCloseButton = true, .closeAction = Bind(this, &ListPickerModalController::OnClose)});
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Large, baseContent);
}

void ListPickerModalController::Show()
{
    commonModalController->Show({.isFit = true});
    // Selects the initial entry once the dialog is laid out.
    instantiatedContent->SelectButton(firstSelect, true);
}

void ListPickerModalController::OnClose()
{
    // Saved before closing, because the picker goes away with the dialog and Index() then falls
    // back on this value.
    lastIndex = Index();
    Invoke(closeAction, lastIndex);
    commonModalController->Close(closeActionWhenModalClosed);
}

}

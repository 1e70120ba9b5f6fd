/*
 * Runs the steps of an item dialog in one shared frame and lets the player change the count
 * between them. The count button closes the frame and then opens the list picker; when that
 * closes, the count is read back, SetupConfirmation fills the frame again and Show reopens it.
 */
#include "App/CommonUI/ItemDialog/ItemDialogController.h"

#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"

namespace App::CommonUI::ItemDialog
{

void ItemDialogController::Show()
{
    frame->Show();
}

void ItemDialogController::Close(Action action)
{
    frame->Close(std::move(action));
}

void ItemDialogController::ShowMessageModal(const std::string& message, std::string_view titleKey, Action callback)
{
    messageBox->ShowMessageOneButton(ModalSize::Small, Localize(titleKey), message, Localize("YES"),
                                     std::move(callback));
}

std::string ItemDialogController::Localize(std::string_view key)
{
    return language->LocalizeText(key);
}

void CountDialogController::SetupCountButton(CommonButton& button, const CountChoice& choice)
{
    button.SetText(language->Format(choice.labelKey, count));
    button.SetInteractable(choice.most >= MinCount);
    button.onClick.Set(
        CloseThen(Bind(this, &CountDialogController::OpenPicker, Localize(choice.pickerTitleKey), choice.most)));
}

void CountDialogController::OpenPicker(const std::string& title, std::int64_t most)
{
    std::vector<std::string> numSelection;
    // Row i stands for the count MinCount + i. With most at 3 the rows are 1, 2 and 3, and a
    // present count of 2 preselects row 1.
    for (std::int64_t number = MinCount; number <= most; ++number)
        numSelection.push_back(std::to_string(number));
    listPicker->Initialize(std::move(numSelection));
    listPicker->Setup(title, count - MinCount, {}, Bind(this, &CountDialogController::OnPickerClosed));
    listPicker->Show();
}

void CountDialogController::OnPickerClosed()
{
    Log::Info("選択したindex:{}", listPicker->Index());
    // A negative index is raised to 0, so the count cannot fall below MinCount: index 2 gives 3,
    // and -1 gives 1.
    count = MinCount + std::max(listPicker->Index(), 0);
    SetupConfirmation();
    Show();
}

}

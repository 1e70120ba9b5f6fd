/*
 * Fills the modal frame for each step of the consent gate and reports the player's taps through
 * callbacks that the owner sets. A Show begins the frame, adds the content, sets the buttons and
 * opens it last; the picker uses its own list dialog instead. The dialogs read the birth values
 * from _minorDialogData, which must be set before they are shown. None of them decides what comes
 * next: the picker writes its choice into the shared data, and the others only call back.
 */
#include "App/Shop/Compliance/MinorDialogs.h"

#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Shop/Compliance/AgeRules.h"

#include <algorithm>

namespace App::Shop::Compliance
{

namespace Rules = Utils::Utilities;

void AgeRegistModalController::Show()
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(TitleKey));
    const auto view = frame->SetupViewContent(ModalSize::Small, content);
    view->YearButtonText->SetText(std::to_string(_minorDialogData->GetBirthYear()));
    view->MonthButtonText->SetText(std::to_string(_minorDialogData->GetBirthMonth()));
    view->YearButton->onClick.Set(Guard(this, [this] { onPicker(MinorData::ButtonType::Year); }));
    view->MonthButton->onClick.Set(Guard(this, [this] { onPicker(MinorData::ButtonType::Month); }));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(CancelKey), Guard(this, [this] { onCancel(); }));
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(ConfirmKey),
                               Guard(this, [this] { onConfirm(); }));
    frame->Show();
}

void AgeRegistModalController::Close(Action action)
{
    // The owner passes its next step as the action, so that step is tied to the closing of this
    // dialog.
    frame->Close(std::move(action));
}

// Must run before Show, which needs the lists and the current values. Both year and month are
// copied because OnChosen writes both back, and the one not being picked has to keep its value.
void AgeRegistPickerModalController::Setup()
{
    year = _minorDialogData->GetBirthYear();
    month = _minorDialogData->GetBirthMonth();
    const int currentYear = _minorDialogData->GetCurrentYear();
    // The upper bound equals the current year, so in 2024 the list runs from 2024 down to 1930.
    years = Rules::CreateYearList(Rules::FirstYear, currentYear, currentYear);
    months = Rules::CreateMonthList();
}

void AgeRegistPickerModalController::Show()
{
    const auto chosen = Guard(this, [this](int index) { OnChosen(index); });
    switch (_minorDialogData->buttonType)
    {
    case MinorData::ButtonType::Year:
    {
        // The list runs from newest to oldest, so in 2024 the year 1990 is found at index 34. A
        // year outside the list preselects the first entry.
        const auto kept = std::ranges::find(years, std::to_string(year));
        picker->Initialize(years);
        picker->Setup(language->LocalizeText(YearTitleKey),
                      kept == years.end() ? 0 : static_cast<int>(kept - years.begin()), chosen);
        break;
    }
    case MinorData::ButtonType::Month:
        picker->Initialize(months);
        // Months are listed from "1", so May, month 5, is at index 4.
        picker->Setup(language->LocalizeText(MonthTitleKey), month - 1, chosen);
        break;
    // With no field selected there is no list to offer, and the picker is not opened.
    case MinorData::ButtonType::None: return;
    }
    picker->Show();
}

void AgeRegistPickerModalController::OnChosen(int index)
{
    // The button type is read again here, so it must still be the one that Show used to pick the
    // list.
    const bool isYear = _minorDialogData->buttonType == MinorData::ButtonType::Year;
    const std::vector<std::string>& entries = isYear ? years : months;
    // An index outside the list changes neither value, yet the steps below still run, so the owner
    // is called back in that case too.
    if (index >= 0 && index < std::ssize(entries))
        (isYear ? year : month) = std::stoi(entries[static_cast<std::size_t>(index)]);
    // Stored before the callback, because the owner reopens the registration dialog there and its
    // texts are read from this data.
    _minorDialogData->SetBirthDateTime(year, month);
    Invoke(onChosen);
}

void AgeConfModalController::Show()
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(TitleKey));
    const auto view = frame->SetupViewContent(ModalSize::Middle, content);
    view->YearMonthText->SetText(
        language->Format(YearMonthKey, _minorDialogData->GetBirthYear(), _minorDialogData->GetBirthMonth()));
    // The age is counted up to the run's currentDateTime, not to the device's clock.
    view->AgeText->SetText(language->Format(
        AgeKey, Rules::AgeCalculation(_minorDialogData->birthDateTime, _minorDialogData->currentDateTime)));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(CancelKey), Guard(this, [this] { onCancel(); }));
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(RegisterKey),
                               Guard(this, [this] { onConfirm(); }));
    frame->Show();
}

void AgeConfModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

void MinorConfModalController::Show()
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(TitleKey));
    // The content holds only fixed texts, so the returned view is not needed.
    frame->SetupViewContent(ModalSize::Large, content);
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(CancelKey), Guard(this, [this] { onRefuse(); }));
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(RegisterKey),
                               Guard(this, [this] { onConsent(); }));
    frame->Show();
}

void MinorConfModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

void MinorConfErrorModalController::Show()
{
    frame->SetupBegin(ButtonLayout::OneP1, language->LocalizeText(TitleKey));
    frame->SetupViewContent(ModalSize::Middle, content);
    frame->SetupPositiveButton(ButtonPos::Center, language->LocalizeText(RegisterKey),
                               Guard(this, [this] { onClose(); }));
    frame->Show();
}

void MinorConfErrorModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

}

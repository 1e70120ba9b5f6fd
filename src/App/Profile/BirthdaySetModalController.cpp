/*
 * Walks the player through choosing a month and a day, confirming them, saving them and seeing the
 * result. One shared modal serves the input, confirm and finish steps: each step closes it and
 * sets up the next from the close callback. currentStatus names the live step, and every button
 * handler checks it first, so taps that belong to another step do nothing. month and dayIndex
 * carry the choice from step to step, and sendBirthday carries the saved text to the finish
 * action.
 */
#include "App/Profile/BirthdaySetModalController.h"

#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Profile/ProfileRules.h"

namespace App::Profile::MyProfile
{

namespace
{

std::string TwoDigits(int value)
{
    return fmt::format("{:02}", value);
}

// Zero or less gives empty text, so a part not chosen yet shows as blank instead of 0.
std::string Numeral(int value)
{
    return value > 0 ? std::to_string(value) : std::string();
}

}

void BirthdaySetModalController::Show(int showMonth, int showDay)
{
    month = showMonth;
    // The day is held zero-based, like the picker's index: day 15 becomes 14, and 0 for not chosen
    // becomes -1.
    dayIndex = showDay - 1;
    ShowInput();
}

// Runs on the first show, after a pick and after a cancelled confirmation. It rebuilds the whole
// dialog from month and dayIndex, so those two must be up to date before the call.
void BirthdaySetModalController::ShowInput()
{
    commonModal->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText(LocalizeKey::Title));
    commonModal->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::CancelButton));
    commonModal->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::OkButton),
                                     Bind(this, &BirthdaySetModalController::OnConfirmButton));
    instantiatedContent = commonModal->SetupViewContent(ModalSize::Middle, baseContentObject);
    instantiatedContent->monthText->SetText(Numeral(month));
    instantiatedContent->dayText->SetText(Numeral(dayIndex + 1));
    instantiatedContent->monthButton->onClick.Add(Bind(this, &BirthdaySetModalController::OnMonthButton));
    instantiatedContent->dayButton->onClick.Add(Bind(this, &BirthdaySetModalController::OnDayButton));
    // After Show(0, 0) month is 0 and dayIndex is -1, so OK starts disabled. It is enabled only
    // when both parts have been picked.
    commonModal->SetButtonInteractable(ButtonPos::Right, month > 0 && dayIndex >= 0);
    currentStatus = Status::Input;
    commonModal->Show();
}

void BirthdaySetModalController::OpenPicker(const char* titleKey, int count, int first,
                                            std::function<void(int)> onPicked)
{
    // Set before the close begins, so a further tap on month, day or OK is ignored while the modal
    // is closing.
    currentStatus = Status::Select;
    std::vector<std::string> labels;
    for (int value = 1; value <= count; ++value)
        labels.push_back(std::to_string(value));
    // The callback can outlive this call, so it holds copies. titleKey is copied as a bare pointer
    // and must point at lasting text, as the LocalizeKey constants do.
    commonModal->Close(Guard(this, [this, titleKey, labels, first, onPicked] {
        listPickerModal->Initialize(labels);
        listPickerModal->Setup(languageManager->LocalizeText(titleKey), first, {}, Guard(this, [this, onPicked] {
                                   // The pick must be stored before ShowInput, which reads it for
                                   // the texts and for the OK button.
                                   onPicked(listPickerModal->Index());
                                   ShowInput();
                               }));
        listPickerModal->Show();
    }));
}

void BirthdaySetModalController::OnMonthButton()
{
    if (currentStatus != Status::Input)
        return;
    // Row 0 stands for month 1, so month 3 opens the picker at row 2. With no month yet, month - 1
    // is -1 and is raised to 0.
    OpenPicker(LocalizeKey::MonthSelectTitle, 12, std::max(month - 1, 0), [this](int index) {
        month = index + 1;
        // The number of days depends on the month, so a day picked earlier is fitted again to the
        // new month.
        dayIndex = ProfileRules::ClampDayIndex(month, dayIndex);
    });
}

void BirthdaySetModalController::OnDayButton()
{
    if (currentStatus != Status::Input)
        return;
    OpenPicker(LocalizeKey::DaySelectTitle, ProfileRules::DayCount(month), dayIndex,
               [this](int index) { dayIndex = index; });
}

std::string BirthdaySetModalController::DateText() const
{
    return languageManager->Format(LocalizeKey::FinishMessage, TwoDigits(month), TwoDigits(dayIndex + 1));
}

void BirthdaySetModalController::OnConfirmButton()
{
    if (currentStatus != Status::Input || month < 1 || dayIndex < 0)
        return;
    currentStatus = Status::Confirm;
    commonModal->Close(Guard(this, [this] {
        commonModal->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText(LocalizeKey::ConfrmTitle));
        commonModal->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::CancelButton),
                                         Bind(this, &BirthdaySetModalController::OnCancelButton));
        commonModal->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::YesButton),
                                         Bind(this, &BirthdaySetModalController::OnSaveButton));
        const auto content = commonModal->SetupViewContent(ModalSize::Middle, baseConfirmContentObject);
        content->birthdayText->SetText(
            languageManager->Format(LocalizeKey::ConfirmMessage, TwoDigits(month), TwoDigits(dayIndex + 1)));
        commonModal->Show();
    }));
}

void BirthdaySetModalController::OnCancelButton()
{
    if (currentStatus != Status::Confirm)
        return;
    commonModal->Close(Guard(this, [this] { ShowInput(); }));
}

void BirthdaySetModalController::OnSaveButton()
{
    // Save leaves Confirm as its first step, so a later tap starts no second request.
    if (currentStatus == Status::Confirm)
        StartRoutine(Save());
}

Routine BirthdaySetModalController::Save()
{
    currentStatus = Status::Send;
    commonUIManager->InputNG();
    // The day turns one-based again: month 3 with dayIndex 4 is sent as "0305". A member holds the
    // text because the finish dialog's close action reads it after this routine has ended.
    sendBirthday = ProfileRules::JoinBirthday(month, dayIndex + 1);
    Api::UserSaveBirthdayRequest request;
    co_await request.Request(sendBirthday);
    if (!request.IsSucceeded())
    {
        currentStatus = Status::Error;
        commonUIManager->FadeOut();
        co_return;
    }
    // Reached only after a successful save. Input blocked at the start of the routine is released
    // once the finish dialog has been shown.
    commonModal->Close(Guard(this, [this] {
        currentStatus = Status::SendEnd;
        commonModal->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(LocalizeKey::FinishTitle),
                                {.showCloseButton = true,
                                 .closeEndAction = Guard(this, [this] { Invoke(finishCloseAction, sendBirthday); })});
        const auto content = commonModal->SetupViewContent(ModalSize::Middle, baseFinishContentObject);
        content->birthdayText->SetText(DateText());
        commonModal->Show();
        commonUIManager->InputOK();
    }));
}

}

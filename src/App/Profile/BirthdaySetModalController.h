/*
 * Declares the dialog flow that sets a birthday and the content type its dialogs fill in. A caller
 * registers a finish action and calls Show; the public button handlers then move the flow along by
 * way of currentStatus. Month, day and the text that is sent live in the controller, since the
 * dialog contents are set up anew for each step.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Profile::MyProfile
{

// One type serves three bodies: the input body uses the month and day members, and the confirm and
// finish bodies use only birthdayText.
class BirthdaySetModalContentItem : public Component
{
public:
    Ref<CommonText> monthText;
    Ref<CommonButton> monthButton;
    Ref<CommonText> dayText;
    Ref<CommonButton> dayButton;
    /// The chosen date, in the confirm and finish bodies.
    Ref<CommonText> birthdayText;
};

/// Sets the birthday, once: a month and a day from two pickers, a confirmation, the save and its finish.
class BirthdaySetModalController : public Component
{
public:
    // The usual path is Input, Select and back to Input for each pick, then Confirm, Send and
    // SendEnd. A failed save ends in Error, and a new Show returns to Input.
    enum class Status
    {
        None,
        Input,
        Select,
        Confirm,
        Send,
        SendEnd,
        Error
    };

    // OkButton leads from the input to the confirmation, and YesButton there starts the save.
    // CancelButton labels the left button of both.
    struct LocalizeKey
    {
        static constexpr const char* Title = "MY_PROFILE_BIRTHDAY_SET_MODAL_TITLE";
        static constexpr const char* OkButton = "CONFIRM";
        static constexpr const char* YesButton = "YES";
        static constexpr const char* CancelButton = "NO";
        static constexpr const char* MonthSelectTitle = "MY_PROFILE_BIRTHDAY_SET_MONTH_SELECT_MODAL_TITLE";
        static constexpr const char* DaySelectTitle = "MY_PROFILE_BIRTHDAY_SET_DAY_SELECT_MODAL_TITLE";
        static constexpr const char* ConfrmTitle = "MY_PROFILE_BIRTHDAY_SET_CONFIRM_MODAL_TITLE";
        static constexpr const char* ConfirmMessage = "MY_PROFILE_BIRTHDAY_SET_CONFIRM_MODAL_MESSAGE_03";
        static constexpr const char* FinishTitle = "MY_PROFILE_BIRTHDAY_SET_FINISH_MODAL_TITLE";
        static constexpr const char* FinishMessage = "MY_PROFILE_BIRTHDAY_DATE";
    };

    using FinishAction = std::function<void(const std::string&)>;

    static Node Make();

    /// 0 for a month or day not chosen yet.
    void Show(int month, int day);
    /// Gets the saved birthday as "MMDD" once the finish dialog has closed.
    void SetFinishCloseAction(FinishAction action) { finishCloseAction = std::move(action); }

    void OnMonthButton();
    void OnDayButton();
    void OnConfirmButton();
    void OnSaveButton();
    void OnCancelButton();

    Status CurrentStatus() const { return currentStatus; }

    // The three templates handed to the modal for the input, confirm and finish steps.
    Ref<BirthdaySetModalContentItem> baseContentObject;
    Ref<BirthdaySetModalContentItem> baseConfirmContentObject;
    Ref<BirthdaySetModalContentItem> baseFinishContentObject;
    Ref<Common::UI::ListPickerModalController> listPickerModal;

private:
    void ShowInput();
    void OpenPicker(const char* titleKey, int count, int first, std::function<void(int)> onPicked);
    std::string DateText() const;
    Routine Save();

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModal;
    Inject<LanguageManager> languageManager;
    // The body of the input dialog only; the confirm and finish steps keep theirs in a local.
    Ref<BirthdaySetModalContentItem> instantiatedContent;
    Status currentStatus = Status::None;
    FinishAction finishCloseAction;
    // 1 to 12 once picked, 0 before that.
    int month = 0;
    // Zero-based, so day 31 is 30, and -1 means not chosen. Add 1 before showing or sending it.
    int dayIndex = -1;
    std::string sendBirthday;
};

}

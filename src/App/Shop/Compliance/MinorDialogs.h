#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/User/MinorData.h"
#include "Engine/Core/Component.h"

#include <memory>

namespace App::Shop::Compliance
{

using Common::User::MinorData;

/// The base of the gate's dialogs, which share the data of one run.
class AbstractView : public Component
{
public:
    virtual void Show() = 0;
    virtual void Close(Action action = {}) = 0;

    std::shared_ptr<MinorData> _minorDialogData;

protected:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
};

class AgeRegistModalContent : public Component
{
public:
    Ref<CommonText> YearButtonText;
    Ref<CommonText> MonthButtonText;
    Ref<CommonButton> YearButton;
    Ref<CommonButton> MonthButton;
};

/// Asks for the birth year and month.
class AgeRegistModalController : public AbstractView
{
public:
    static constexpr char TitleKey[] = "MINOR_MODAL_TITLE_AGEREGIST";
    static constexpr char ConfirmKey[] = "MINOR_MODAL_CONFIRM";
    static constexpr char CancelKey[] = "NO";

    void Show() override;
    void Close(Action action = {}) override;

    Ref<AgeRegistModalContent> content;
    std::function<void(MinorData::ButtonType)> onPicker;
    Action onConfirm;
    Action onCancel;
};

/// The year or the month, from a list.
class AgeRegistPickerModalController : public AbstractView
{
public:
    static constexpr char YearTitleKey[] = "MINOR_MODAL_YEAR";
    static constexpr char MonthTitleKey[] = "MINOR_MODAL_MONTH";

    /// Keeps the birth year and month of the run's data, and lists the choices.
    void Setup();
    void Show() override;
    /// The picker closes itself with the choice.
    void Close(Action = {}) override {}

    Ref<ListPickerModalController> picker;
    /// After the choice is in the run's data.
    Action onChosen;

private:
    void OnChosen(int index);

    int year = 0;
    int month = 0;
    std::vector<std::string> years;
    std::vector<std::string> months;
};

class AgeConfModalContent : public Component
{
public:
    Ref<CommonText> YearMonthText;
    Ref<CommonText> AgeText;
};

/// The birth year and month again, with the age that they make.
class AgeConfModalController : public AbstractView
{
public:
    static constexpr char TitleKey[] = "MINOR_MODAL_TITLE_AGEREGIST";
    static constexpr char YearMonthKey[] = "MINOR_MODAL_06";
    static constexpr char AgeKey[] = "MINOR_MODAL_07";
    static constexpr char RegisterKey[] = "MINOR_MODAL_CONFIRM";
    static constexpr char CancelKey[] = "NO";

    void Show() override;
    void Close(Action action = {}) override;

    Ref<AgeConfModalContent> content;
    Action onConfirm;
    Action onCancel;
};

/// Asks a minor for the consent of a parent or guardian.
class MinorConfModalController : public AbstractView
{
public:
    static constexpr char TitleKey[] = "MINOR_MODAL_TITLE_AGEREGIST";
    static constexpr char RegisterKey[] = "YES";
    static constexpr char CancelKey[] = "NO";

    void Show() override;
    void Close(Action action = {}) override;

    Ref<SceneObject> content;
    Action onConsent;
    Action onRefuse;
};

/// Tells a minor without consent that the purchase cannot go on.
class MinorConfErrorModalController : public AbstractView
{
public:
    static constexpr char TitleKey[] = "MINOR_MODAL_TITLE_AGEREGIST";
    static constexpr char RegisterKey[] = "YES";

    void Show() override;
    void Close(Action action = {}) override;

    Ref<SceneObject> content;
    Action onClose;
};

}

#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::ItemDialog
{

/// Truncates towards zero, and gives 0 for a divisor of 0.
constexpr std::int64_t Quotient(std::int64_t value, std::int64_t divisor)
{
    return divisor == 0 ? 0 : value / divisor;
}

/// A dialog of several steps in the resident frame. Each step closes the frame, and the next one fills it again.
class ItemDialogController : public Component
{
public:
    /// Shows what was prepared.
    void Show();
    /// The action runs when the frame has closed; at once when it is not open.
    void Close(Action action = {});

protected:
    /// For a button.
    Action CloseThen(Action action) { return Bind(this, &ItemDialogController::Close, std::move(action)); }
    /// The callback runs when the box has closed.
    void ShowMessageModal(const std::string& message, std::string_view titleKey, Action callback = {});
    std::string Localize(std::string_view key);

    Inject<CommonModalController> frame;
    Inject<TextModalController> messageBox;
    Inject<LanguageManager> language;
    Inject<ApiRequestManager> api;
    Inject<ICommonUIManager> ui;
};

/// One whose confirmation asks how many.
class CountDialogController : public ItemDialogController
{
public:
    static constexpr int MinCount = 1;

    Ref<ListPickerModalController> listPicker;

protected:
    struct CountChoice
    {
        std::string_view labelKey;
        std::string_view pickerTitleKey;
        /// Below `MinCount` there is nothing to pick, and the button is switched off.
        std::int64_t most = 0;
    };

    void SetupCountButton(CommonButton& button, const CountChoice& choice);
    /// Fills the frame for the present count.
    virtual void SetupConfirmation() = 0;

    int count = MinCount;

private:
    void OpenPicker(const std::string& title, std::int64_t most);
    void OnPickerClosed();
};

}

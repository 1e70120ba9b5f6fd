#pragma once

#include "App/Common/UI/Modal/CommonModalController.h"
#include "Vestra/CommonUI/ITextModalController.h"

namespace App::Common::UI
{

/// The standard message boxes, in a frame of their own. Titles and messages are finished texts, not keys.
class TextModalController : public Component, public ITextModalController
{
public:
    bool IsShowing() const override { return commonModalController->IsShowing(); }
    void SetupBegin(ButtonLayout buttonLayout, const std::string& title, ModalOptions options = {}) override;
    void SetupViewContent(ModalSize size, const std::string& text, MessageStyle style = {}) override;
    void SetupPositiveButton(ButtonPos buttonPos, const std::string& pText, Action clickAction = {}) override;
    void SetupNegativeButton(ButtonPos buttonPos, const std::string& nText, Action clickAction = {}) override;
    void Show() override { commonModalController->Show({.isFit = isFit}); }
    void Close(Action action = {}) override { commonModalController->Close(std::move(action)); }

    // Each callback runs once the box has faded out.

    /// With a close button and no others.
    void ShowMessage(ModalSize size, const std::string& title, const std::string& message, Action closeEndAction = {},
                     MessageStyle style = {});
    void ShowMessageOneButton(ModalSize size, const std::string& title, const std::string& message,
                              const std::string& positiveText, Action closeEndAction = {}, MessageStyle style = {});
    void ShowMessageTwoButton(ModalSize size, const std::string& title, const std::string& message,
                              const std::string& positiveText, const std::string& negativeText,
                              Action positiveCallback = {}, Action negativeCallback = {}, MessageStyle style = {});

    void ShowGoTitle();
    void ShowQuit();
    void ShowGoMyPage();
    void ShowNotBackKey();

    Ref<CommonModalController> commonModalController;
    Ref<TextModalContentItem> contentItem;

private:
    void SetupStockMessage(ButtonLayout buttonLayout, std::string_view messageKey);
    /// Yes blocks input, which the next screen releases.
    void ShowLeaveConfirmation(std::string_view messageKey, Action leave);

    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    bool isFit = false;
};

}

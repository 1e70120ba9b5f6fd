/*
 * Puts a plain text body into a modal frame and offers ready-made boxes on top of it. Frame,
 * buttons and closing are passed on to commonModalController; what is kept here between calls is
 * isFit, which SetupViewContent stores and Show hands over. A box is built by SetupBegin, then its
 * content and buttons, then Show. The leave confirmations share one path and differ only in the
 * message key and the action run on yes.
 */
#include "App/Common/UI/Modal/TextModalController.h"

#include "App/Navigation/MyPage.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/CommonUI/SizeFitters.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Common::UI
{

namespace
{

// Unloads the current scene and drops its history entry before the title is added, because both
// calls act on whichever scene is last.
void ReplaceScreenByTitle()
{
    auto& scenes = Resolve<AppSceneManager>();
    scenes.UnLoadLastScene();
    scenes.DeleteLastSceneHistory();
    scenes.AdditiveScene("TitleScene", false);
}

}

void TextModalController::SetupBegin(ButtonLayout buttonLayout, const std::string& title, ModalOptions options)
{
    commonModalController->SetupBegin(buttonLayout, title, std::move(options));
}

void TextModalController::SetupViewContent(ModalSize size, const std::string& text, MessageStyle style)
{
    contentItem->text->SetText(text);
    contentItem->text->SetAlignment(style.alignment);
    // The sizes below go to the item the frame returns, not to contentItem, and the content height
    // is asked for only after the frame has been given the size.
    const auto item = commonModalController->SetupViewContent(size, contentItem, style.isScrollClamp);
    // Written on each call, so the style of an earlier box does not carry over into the next Show.
    isFit = style.isFit;
    item->textContentSizeFitter->isMinHeightPreferredSize = !isFit;
    item->textContentSizeFitter->minHeight = commonModalController->GetContentHeight();
}

void TextModalController::SetupPositiveButton(ButtonPos buttonPos, const std::string& pText, Action clickAction)
{
    commonModalController->SetupPositiveButton(buttonPos, pText, std::move(clickAction));
}

void TextModalController::SetupNegativeButton(ButtonPos buttonPos, const std::string& nText, Action clickAction)
{
    commonModalController->SetupNegativeButton(buttonPos, nText, std::move(clickAction));
}

void TextModalController::ShowMessage(ModalSize size, const std::string& title, const std::string& message,
                                      Action closeEndAction, MessageStyle style)
{
    SetupBegin(ButtonLayout::None, title, {.showCloseButton = true, .closeEndAction = std::move(closeEndAction)});
    SetupViewContent(size, message, style);
    Show();
}

void TextModalController::ShowMessageOneButton(ModalSize size, const std::string& title, const std::string& message,
                                               const std::string& positiveText, Action closeEndAction,
                                               MessageStyle style)
{
    // The action goes into the frame's options and the button gets none; passing it to both could
    // run it twice.
    SetupBegin(ButtonLayout::OneP1, title, {.closeEndAction = std::move(closeEndAction)});
    SetupViewContent(size, message, style);
    SetupPositiveButton(ButtonPos::Center, positiveText);
    Show();
}

void TextModalController::ShowMessageTwoButton(ModalSize size, const std::string& title, const std::string& message,
                                               const std::string& positiveText, const std::string& negativeText,
                                               Action positiveCallback, Action negativeCallback, MessageStyle style)
{
    SetupBegin(ButtonLayout::TwoN1P1, title);
    // Both buttons pass their callback to Close, so that it runs as part of closing and not at the
    // tap.
    SetupPositiveButton(ButtonPos::Right, positiveText, Bind(this, &TextModalController::Close, positiveCallback));
    SetupNegativeButton(ButtonPos::Left, negativeText, Bind(this, &TextModalController::Close, negativeCallback));
    SetupViewContent(size, message, style);
    Show();
}

void TextModalController::ShowGoTitle()
{
    ShowLeaveConfirmation("CONFIRM_MODAL_MESSAGE_01", [this] { commonUIManager->FadeOut(&ReplaceScreenByTitle); });
}

void TextModalController::ShowQuit()
{
    ShowLeaveConfirmation("CONFIRM_MODAL_MESSAGE_02", [] { Resolve<VestraAppManager>().FinishApplication(); });
}

void TextModalController::ShowGoMyPage()
{
    ShowLeaveConfirmation("CONFIRM_MODAL_MESSAGE_03", [] { Navigation::MyPage::ChangeScene(); });
}

void TextModalController::ShowNotBackKey()
{
    SetupStockMessage(ButtonLayout::OneP1, "CONFIRM_MODAL_MESSAGE_04");
    SetupPositiveButton(ButtonPos::Center, languageManager->LocalizeText("YES"));
    Show();
}

void TextModalController::SetupStockMessage(ButtonLayout buttonLayout, std::string_view messageKey)
{
    SetupBegin(buttonLayout, languageManager->LocalizeText("CONFIRM_MODAL_TITLE"));
    SetupViewContent(ModalSize::Small, languageManager->LocalizeText(messageKey));
}

void TextModalController::ShowLeaveConfirmation(std::string_view messageKey, Action leave)
{
    SetupStockMessage(ButtonLayout::TwoN1P1, messageKey);
    SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText("NO"));
    // Unlike the two-button message, this does not hand leave to Close: input is blocked first,
    // then Close starts without an action and leave runs within the same tap. Blocking first keeps
    // a second tap from starting the leave again.
    SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText("YES"), Guard(this, [this, leave] {
                            commonUIManager->InputNG();
                            Close();
                            leave();
                        }));
    Show();
}

}

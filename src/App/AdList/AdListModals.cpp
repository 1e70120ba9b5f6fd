/*
 * Shows the advert list's dialogs and the roulette popup. The Show methods lock input, fill the
 * content that SetupViewContent returns, set up the frame and show it; here input is unlocked only
 * by the action that runs when the opening has ended. The lock and openEndAction therefore belong
 * together: without the latter, input would stay locked. The dialogs differ in what their buttons
 * do and in when the caller's action runs.
 */
#include "App/AdList/AdListModals.h"

#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/CommonUI/UIChangeDataController.h"

namespace App::AdList
{

namespace
{
constexpr std::string_view PrizeSe = "2503";
constexpr int PopupOrder = 10;
}

void AdlistStoryConfirmModalController::Show(const std::string& title, const std::string& message, int ticketCount,
                                             Action positiveAction)
{
    ui->InputNG();
    frame->SetupBegin(ButtonLayout::TwoN1P1, title, {.openEndAction = Guard(this, [this] { ui->InputOK(); })});
    // Texts go to the view that the frame returns, so the content has to be set up before they are
    // written.
    const auto view = frame->SetupViewContent(ModalSize::Middle, content);
    view->messageText->SetText(message);
    view->ticketCountText->SetText(std::to_string(ticketCount));
    // The action goes to the button as it is: this method adds no closing of its own, unlike the
    // minigame dialog.
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("ADLIST_CONFIRM_MODAL_OK"),
                               std::move(positiveAction));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("CANCEL"));
    frame->Show();
}

void AdlistMinigameConfirmModalController::Show(const std::string& title, const std::string& message,
                                                const std::string& valueTitle, int before, int after,
                                                Action positiveAction)
{
    ui->InputNG();
    frame->SetupBegin(ButtonLayout::TwoN1P1, title, {.openEndAction = Guard(this, [this] { ui->InputOK(); })});
    const auto view = frame->SetupViewContent(ModalSize::Middle, content);
    view->messageText->SetText(message);
    view->changeData->Init(valueTitle, before, after);
    // The tap starts the closing and hands positiveAction to Close rather than running it here.
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("ADLIST_CONFIRM_MODAL_OK"),
                               Guard(this, [this, positiveAction] { frame->Close(positiveAction); }));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("CANCEL"));
    frame->Show();
}

// Offers no yes or no, only the close button; onClosed runs when the closing has ended.
void AdlistMinigameRewardModalController::Show(const std::string& title, const std::string& message,
                                               const std::string& valueTitle, int before, int after, Action onClosed)
{
    ui->InputNG();
    frame->SetupBegin(ButtonLayout::None, title,
                      {.showCloseButton = true,
                       .openEndAction = Guard(this, [this] { ui->InputOK(); }),
                       .closeEndAction = std::move(onClosed)});
    const auto view = frame->SetupViewContent(ModalSize::Middle, content);
    view->messageText->SetText(message);
    view->changeData->Init(valueTitle, before, after);
    frame->Show();
}

void AdListRouletteRewardPopupController::Show(const std::string& title, const std::string& nameText,
                                               TexturePtr thumbnail, bool hasStoryIcon, Action finish)
{
    ui->InputNG();
    const auto view = frame->SetupViewContent(content->Owner())->GetComponent<AdListRouletteRewardPopupContentItem>();
    view->getBonusTitle->SetText(title);
    view->itemImage->SetTexture(std::move(thumbnail));
    view->itemName->SetText(nameText);
    view->descriptionText->SetText(language->LocalizeText("ADLIST_CONFIRM_GEM_ROULETTE_MODAL_TITLE"));
    if (view->storyIconObject)
        view->storyIconObject->SetActive(hasStoryIcon);
    // The rays go before the frame closes, so they aren't seen during the closing.
    view->tapButton->onClick.Add(this, Guard(this, [this, view] {
                                     for (const auto& object : view->fadeHideObjectList)
                                         object->SetActive(false);
                                     frame->Close();
                                 }));
    // OnOpened gets the view with the call, so it turns on the rays of this very popup.
    frame->SetupBegin({.openEndAction = Bind(this, &AdListRouletteRewardPopupController::OnOpened, view),
                       .closeEndAction = std::move(finish),
                       .orderInLayer = PopupOrder});
    frame->Show();
    // The name must be the one under which the layout added the clip.
    view->clipAnimation->Play(AdListRouletteRewardPopupContentItem::AnimationName);
    view->alphaAnimation->Play();
}

// Runs at the end of the opening: only then do the rays appear, the sound play and input unlock,
// so the popup can't be tapped away while it opens.
void AdListRouletteRewardPopupController::OnOpened(Ref<AdListRouletteRewardPopupContentItem> view)
{
    for (const auto& object : view->fadeHideObjectList)
        object->SetActive(true);
    sound->PlaySe(PrizeSe);
    ui->InputOK();
}

}

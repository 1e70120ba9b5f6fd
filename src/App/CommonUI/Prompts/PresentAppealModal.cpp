/*
 * Builds and shows a one-button dialog with a picture over a message. SetUpToShow does it all in
 * one call, and the button passes its action to Close, which gives it to the shared frame.
 */
#include "App/CommonUI/Prompts/PresentAppealModal.h"

#include "App/Common/UI/UI.h"

namespace App::CommonUI::Prompts
{

namespace LocalizeKey
{
constexpr char PresentBoxModalTitle[] = "MYPAGE_PRESENT_APPEAL_MODAL_TITLE";
constexpr char PresentBoxModalText[] = "MYPAGE_PRESENT_APPEAL_MODAL_TEXT";
constexpr char PresentBoxModalPositive[] = "MYPAGE_PRESENT_APPEAL_POSITIVE";
}

void PresentAppealModal::OnStart()
{
    ui->InputNG();
}

void PresentAppealModal::SetUpToShow(TexturePtr texture, Action buttonAction)
{
    frame->SetupBegin(ButtonLayout::OneP1, language->LocalizeText(LocalizeKey::PresentBoxModalTitle));
    const auto content = frame->SetupViewContent(ModalSize::Large, modalContent);
    content->thumbnail->SetTexture(std::move(texture));
    content->mainText->SetText(language->LocalizeText(LocalizeKey::PresentBoxModalText));
    frame->SetupPositiveButton(ButtonPos::Center, language->LocalizeText(LocalizeKey::PresentBoxModalPositive),
                               Bind(this, &PresentAppealModal::Close, std::move(buttonAction)));
    // Comes last, once the picture, text and button are in place, so that the dialog does not
    // appear half filled.
    frame->Show();
}

void PresentAppealModal::Close(Action action)
{
    frame->Close(std::move(action));
}

}

#include "App/CommonUI/Prompts/PresentAppealModal.h"

#include "App/Common/UI/UI.h"

namespace App::CommonUI::Prompts
{

void PresentAppealModal::OnStart()
{
    ui->InputNG();
}

void PresentAppealModal::SetUpToShow(TexturePtr texture, Action buttonAction)
{
    frame->SetupBegin(ButtonLayout::OneP1, language->LocalizeText("MYPAGE_PRESENT_APPEAL_MODAL_TITLE"));
    const auto content = frame->SetupViewContent(ModalSize::Large, modalContent);
    content->thumbnail->SetTexture(std::move(texture));
    content->mainText->SetText(language->LocalizeText("MYPAGE_PRESENT_APPEAL_MODAL_TEXT"));
    frame->SetupPositiveButton(ButtonPos::Center, language->LocalizeText("MYPAGE_PRESENT_APPEAL_POSITIVE"),
                               Bind(this, &PresentAppealModal::Close, std::move(buttonAction)));
    frame->Show();
}

void PresentAppealModal::Close(Action action)
{
    frame->Close(std::move(action));
}

}

/*
 * Opens the room's two popups and fills their contents. A controller's Show closes input, lets the
 * shared frame make the content, then hands that content its texts and picture. Two actions travel
 * apart: the caller's goes to the frame as closeEndAction, while the content's button is given
 * only Close, so a press closes the frame and the caller's action comes after that.
 */
#include "App/Commu/CommuPopups.h"

#include "App/Common/UI/UI.h"
#include "Engine/Animation/Animator.h"

namespace App::Commu
{

void CommuPopupContent::Present(const std::string& description, Action closeAction)
{
    descriptionText->SetText(description);
    button->onClick.Add(this, std::move(closeAction));
    simpleAnimation->Play(AnimationName);
    alphaAnimation->Play();
}

void CommuBonusGetPopupContent::Show(TexturePtr thumbnail, const std::string& itemName, const std::string& description,
                                     const std::string& title, Action closeAction)
{
    itemImage->SetTexture(std::move(thumbnail));
    itemNameText->SetText(itemName);
    titleText->SetText(title);
    Present(description, std::move(closeAction));
}

// The frame is shown before the content is filled, so the caller must fill the returned object
// straight away, with no wait in between.
Ref<SceneObject> CommuPopupController::Open(Action closeEndAction)
{
    ui->InputNG();
    const Ref<SceneObject> content = frame->SetupViewContent(baseContentObject);
    frame->SetupBegin({.closeEndAction = std::move(closeEndAction)});
    frame->Show();
    return content;
}

void CommuPopupController::Close()
{
    frame->Close();
}

void CommuBonusGetPopupController::Show(TexturePtr thumbnail, const std::string& itemName,
                                        const std::string& description, const std::string& title, Action closeAction)
{
    // The base content object has to carry this component, since it is used at once.
    const auto view = Open(std::move(closeAction))->GetComponent<CommuBonusGetPopupContent>();
    view->Show(std::move(thumbnail), itemName, description, title, Bind(this, &CommuBonusGetPopupController::Close));
}

void CommuCompleteLimitbreakPopupController::Show(const std::string& description, Action closeAction)
{
    const auto view = Open(std::move(closeAction))->GetComponent<CommuCompleteLimitbreakPopupContent>();
    view->Show(description, Bind(this, &CommuCompleteLimitbreakPopupController::Close));
}

}

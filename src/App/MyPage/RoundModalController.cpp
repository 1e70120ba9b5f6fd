/*
 * Shows one promotion banner in a dialog and follows it when tapped. Show locks input and starts
 * Setup, which fills the dialog, waits for the picture and only then opens it. Setup also stores
 * the action and its parameters in members, which OnTapImage reads later.
 */
#include "App/MyPage/RoundModalController.h"

#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::MyPage
{

using namespace Theme;

namespace
{

Node ContentLayout(RoundModalContentItem& c)
{
    const Node image = RawPicture()
                           .Size(560, 560)
                           .With<RawImage>([](RawImage& picture) { picture.SetFit(RawImage::Fit::Cover); })
                           .Into(c.RoundImage);
    return DialogContent(Tappable(image).Name("RoundBanner").Into(c.RoundImageButton));
}

}

Node RoundModalController::Make()
{
    return Build<RoundModalController>([](RoundModalController& c) {
        return Node()
            .Template(c.baseContentObject, Build(ContentLayout))
            .Add(Node().Name("CvRoundBannerRequest").With(c.cvRoundImageRequest));
    });
}

void RoundModalController::Show(const CvRoundBannerResult& banner, Action onCloseEnd)
{
    // Locked before the coroutine starts; Setup itself doesn't lock, so opening should go through
    // Show.
    commonUIManager->InputNG();
    StartRoutine(Setup(banner.imageURLModalMypage, banner.code, std::move(onCloseEnd)));
}

Routine RoundModalController::Setup(std::string url, std::string code, Action onCloseEnd)
{
    const std::string title = languageManager->LocalizeText(Title);
    // From here on onCloseEnd is moved from, so the dialog's options must copy the member.
    closeEnd = std::move(onCloseEnd);
    commonModalController->SetupBegin(ButtonLayout::None, title, {.showCloseButton = true, .closeEndAction = closeEnd});
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);

    // The controller can show several banners in its lifetime, so the last one's parameters are
    // cleared first.
    actionParameter = {};
    actionParameter.scene_name = RoundAction;
    actionParameter.scene_params.code = code;
    actionParameter.scene_params.title = title;
    actionParameter.scene_params.back_id = BackId;
    instantiatedContent->RoundImageButton->onClick.Add(this, Bind(this, &RoundModalController::OnTapImage));

    commonUIManager->ShowConnectingDisplay(/*displayBackground=*/false);
    co_await cvRoundImageRequest->DownloadRoundBannerImage(url, instantiatedContent->RoundImage);
    // With or without its picture, the dialog opens.
    commonUIManager->HideConnectingDisplay();
    commonModalController->Show();
}

void RoundModalController::OnTapImage()
{
    // A tap on a dialog that is closing already would wait in vain for a second close.
    if (commonModalController->GetStatus() != Common::UI::FrameController::Status::Main)
        return;
    commonUIManager->InputNG();
    // The frame's own close-end action runs first, then the promotion's page opens.
    commonModalController->Close(Guard(this, [this] {
        // Called by hand because the action given to Close is run in place of the one from
        // SetupBegin.
        Invoke(closeEnd);
        Common::Actions::ActionRunner::Run(actionParameter, this);
    }));
}

}

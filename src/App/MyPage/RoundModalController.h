/*
 * Declares the banner dialog and the content it shows. Make builds the controller with its content
 * template, and Show opens the dialog for one banner. The action and the parameters of the tap are
 * members, so they last until the dialog closes.
 */
#pragma once

#include "App/Common/Api/Response/ActionParameter.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Vestra/CvRound/CvRoundBannerRequest.h"

namespace App::MyPage
{

class RoundModalContentItem : public Component
{
public:
    Ref<CommonButton> RoundImageButton;
    Ref<RawImage> RoundImage;
};

/// One banner of the cross-promotion service; a tap on it opens the promoted game's page.
class RoundModalController : public Component
{
public:
    static constexpr char Title[] = "ROUND_TITLE";
    static constexpr char RoundAction[] = "round";
    static constexpr int BackId = 2;

    using CvRoundBannerResult = Vestra::CvRound::CvRoundBannerRequest::CvRoundBannerResult;

    static Node Make();

    void Show(const CvRoundBannerResult& banner, Action onCloseEnd);
    Routine Setup(std::string url, std::string code, Action onCloseEnd);

    Ref<RoundModalContentItem> baseContentObject;
    // Belongs to the dialog set up last; pictures and click handlers go here, while
    // baseContentObject stays a clean template.
    Ref<RoundModalContentItem> instantiatedContent;
    Ref<Vestra::CvRound::CvRoundBannerRequest> cvRoundImageRequest;

private:
    void OnTapImage();

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
    Api::ActionParameter actionParameter;
    // Also kept for the tap, which calls it before opening the page.
    Action closeEnd;
};

}

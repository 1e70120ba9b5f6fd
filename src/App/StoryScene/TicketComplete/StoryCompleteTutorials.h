#pragma once

#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/CommonUI/Prompts/StoreReviewModalController.h"
#include "App/StoryScene/TicketComplete/ProgressViews.h"

namespace App::StoryScene
{

/// The first-time explanations and requests for a review that a completed ticket may bring up.
class StoryCompleteTutorials : public Component
{
public:
    /// Ends once a dialog is on its way, not when it has been answered.
    Routine ShowTutorials(Api::StoryCompleteTicket result);

    Ref<TicketCompleteSceneContext> sceneContext;
    Ref<LovePointView> lovePointView;
    Ref<CommonUI::Prompts::StoreReviewModalController> storeReviewModal;

private:
    /// The texts are keys. Either answer is saved as that first-time tutorial.
    struct Offer
    {
        FirstTutorialType type;
        ModalSize size;
        const char* title;
        const char* message;
        const char* decline;
        const char* accept;
    };

    /// `onAccept` runs with input blocked.
    void ShowOffer(Offer offer, Action onAccept);
    Routine SaveThen(FirstTutorialType type, Action then);
    void ReleaseInput();

    void ShowChapterEndGuide();
    void OnLovePointGuideClosed();
    Routine ShowStoreReview();
    void OnStoreReviewAnswered(bool isAccepted);
    void OfferReview();
    void RequestReview();

    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<TextModalController> textModal;
    Inject<TutorialFirstInfoManager> firstInfo;
};

}

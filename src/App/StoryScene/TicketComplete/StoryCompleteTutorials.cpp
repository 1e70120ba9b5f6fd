/*
 * Picks the first-time explanations and review requests that follow a finished ticket, and saves
 * the answers. ShowTutorials tries them in a fixed order; the two guides end the routine when
 * shown, so nothing further is opened on top of them. Offers go through SaveThen, which blocks
 * input, stores that the tutorial was seen and then runs the follow-up. Dialogs report back
 * through callbacks, after ShowTutorials itself may long have ended.
 */
#include "App/StoryScene/TicketComplete/StoryCompleteTutorials.h"

#include "App/Common/UI/UI.h"
#include "App/StoryScene/StoryConst.h"
#include "Engine/Core/Log.h"
#include "Platform/AppServices.h"
#include "Platform/Browser.h"
#include "Vestra/User/UserConfig.h"

namespace App::StoryScene
{

using CommonUI::Prompts::StoreReviewModalController;
using Tutorials = StoryCompleteTutorials;

namespace
{

constexpr StoryConst::GuidePage ChapterEndGuide{"TUTORIAL_STORY_COMPLETE_URL", "STORY_COMPLETE_TUTORIAL_MODAL_TITLE"};
constexpr StoryConst::GuidePage LovePointGuide{"TUTORIAL_STORY_PARAMETER_URL", "STORY_PARAMETER_TUTORIAL_MODAL_TITLE"};
constexpr StoryConst::Introduction ReviewIntroduction{.title = "STORY_COMPLETE_TUTORIAL_REVIEW_MODAL_TITLE",
                                                      .message = "STORY_COMPLETE_TUTORIAL_REVIEW_INFO_MODAL_MESSAGE",
                                                      .charaCd = "6",
                                                      .voiceCd = "6_tutorial_264"};
// The first-time review offer is tied to this one ticket: chapter 4, ticket 5.
constexpr int ReviewChapterNo = 4;
constexpr int ReviewTicketNo = 5;

}

Routine StoryCompleteTutorials::ShowTutorials(Api::StoryCompleteTicket result)
{
    // The server's names for these two tutorials are the other way round.
    if (sceneContext->isChapterEnd)
    {
        // IsWillShow takes no type, so the matching ShowCheck has to be awaited directly before it
        // is asked.
        co_await firstInfo->ShowCheck(FirstTutorialType::CompleteTicketParameter);
        if (firstInfo->IsWillShow())
        {
            co_return ShowOffer({FirstTutorialType::CompleteTicketParameter, ModalSize::Middle, ChapterEndGuide.title,
                                 "STORY_COMPLETE_TUTORIAL_MODAL_MESSAGE", "SKIP", "LOOK"},
                                Bind(this, &Tutorials::ShowChapterEndGuide));
        }
    }

    // A gain on either route is enough: 0 for A and 5 for B still leads here.
    if (result.LovePointData.GainA > 0 || result.LovePointData.GainB > 0)
    {
        co_await firstInfo->ShowCheck(FirstTutorialType::CompleteTicketChapter);
        if (firstInfo->IsWillShow())
            co_return StoryConst::ShowGuidePage(this, LovePointGuide, Bind(this, &Tutorials::OnLovePointGuideClosed));
        // With no guide to show, the love point view may speak at once. Otherwise this waits until
        // the guide is closed and saved.
        lovePointView->isVoiceReady = true;
    }

    // Does not end the routine, so the check for the review ticket still follows.
    if (sceneContext->isEpilogue && !Vestra::User::UserConfig::GetStoreReviewModalShowedFlg())
        co_await ShowStoreReview();

    if (result.chapter_order_no == ReviewChapterNo && result.ticket_order_no == ReviewTicketNo)
    {
        co_await firstInfo->ShowCheck(FirstTutorialType::Review);
        if (firstInfo->IsWillShow())
            StoryConst::ShowIntroduction(this, ReviewIntroduction, Bind(this, &Tutorials::OfferReview));
    }
}

// The dialog takes the accepting text and callback first, whereas Offer lists the declining text
// first. With "SKIP" and "LOOK", "LOOK" is the one that runs onAccept.
void StoryCompleteTutorials::ShowOffer(Offer offer, Action onAccept)
{
    textModal->ShowMessageTwoButton(offer.size, language->LocalizeText(offer.title),
                                    language->LocalizeText(offer.message), language->LocalizeText(offer.accept),
                                    language->LocalizeText(offer.decline),
                                    Bind(this, &Tutorials::SaveThen, offer.type, std::move(onAccept)),
                                    Bind(this, &Tutorials::SaveThen, offer.type, Action([this] { ReleaseInput(); })));
}

// Nothing here opens input again; that is left to `then`. Both arguments are held by value, as
// they are used after the wait.
Routine StoryCompleteTutorials::SaveThen(FirstTutorialType type, Action then)
{
    ui->InputNG();
    co_await firstInfo->Save(type);
    then();
}

void StoryCompleteTutorials::ReleaseInput()
{
    ui->InputOK();
}

void StoryCompleteTutorials::ShowChapterEndGuide()
{
    StoryConst::ShowGuidePage(this, ChapterEndGuide);
}

void StoryCompleteTutorials::OnLovePointGuideClosed()
{
    StartRoutine(SaveThen(FirstTutorialType::CompleteTicketChapter, [this] {
        ReleaseInput();
        lovePointView->isVoiceReady = true;
    }));
}

// Waits for the dialog to be initialized, not for its answer, which arrives in
// OnStoreReviewAnswered.
Routine StoryCompleteTutorials::ShowStoreReview()
{
    co_await storeReviewModal->Init();
    storeReviewModal->SetUpToShowTwoButton(
        StoreReviewModalController::StoreReviewModalCharaCd, StoreReviewModalController::StoreReviewModalVoiceCd,
        Bind(this, &Tutorials::OnStoreReviewAnswered, true), Bind(this, &Tutorials::OnStoreReviewAnswered, false));
}

void StoryCompleteTutorials::OnStoreReviewAnswered(bool isAccepted)
{
    // Set for either answer, so a player who declines is not asked again.
    Vestra::User::UserConfig::SetStoreReviewModalShowedFlg(true);
    const Action openStore = Guard(this, [this] {
        Resolve<Platform::IBrowser>().OpenURL(language->LocalizeText(StoreReviewModalController::GooglePlayStoreURL));
    });
    // The store is opened through the action given to Close; declining passes an empty one.
    storeReviewModal->Close(isAccepted ? openStore : Action(), /*isUnloadPackage=*/true);
}

void StoryCompleteTutorials::OfferReview()
{
    ShowOffer({FirstTutorialType::Review, ModalSize::Small, ReviewIntroduction.title,
               "STORY_COMPLETE_TUTORIAL_REVIEW_MODAL_MESSAGE", "STORY_COMPLETE_TUTORIAL_REVIEW_MODAL_BUTTON_SKIP",
               "STORY_COMPLETE_TUTORIAL_REVIEW_MODAL_BUTTON_OK"},
              Guard(this, [this] {
                  // RequestReview only starts the flow, so input is freed without waiting for its
                  // outcome.
                  RequestReview();
                  ReleaseInput();
              }));
}

void StoryCompleteTutorials::RequestReview()
{
    Log::Info("RequestReview()");
    auto& store = Resolve<Platform::IStoreReview>();
    // Falls back to the store page in two cases: when no review information arrives, and when the
    // review flow could not be launched with it.
    store.RequestReviewFlow(Guard(this, [&store](const std::optional<std::string>& reviewInfo) {
        if (!reviewInfo)
            return store.OpenStorePage();
        store.LaunchReviewFlow(*reviewInfo, [&store](bool isLaunched) {
            if (!isLaunched)
                store.OpenStorePage();
        });
    }));
}

}

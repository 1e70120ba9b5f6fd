/*
 * Runs the screen shown after a side story is finished, from looking the story up to leaving
 * again. Initialize drives a fixed sequence: describe the story to the scene context, load that
 * context, set the texts, let the subclass build its views, then fade in and open input.
 * Subclasses change single steps by overriding the virtual methods and do not repeat the sequence.
 * Later steps read the character code from the context, so the description has to come first.
 */
#include "App/StoryScene/TicketComplete/SpecialStoryCompleteControllers.h"

#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/ChangePartner.h"

namespace App::StoryScene
{

Routine SpecialStoryCompleteController::Initialize()
{
    // A missing parameter and an unknown ticket both end up as null here, and both leave for the
    // chapter list before anything is set up.
    const SpecialStory* story =
        sceneParam ? storySceneController->storySpecialMst.GetByTicketCd(sceneParam->ticketCode) : nullptr;
    if (!story)
        co_return BackScene();

    // Without its masters the screen only lacks the presents.
    Api::StorySpecialCompleteTicketRequest request;
    co_await request.Request();

    Describe(*story);
    sceneContext->SetController(storySceneController);
    co_await sceneContext->Initialize();

    ShowCompletionChrome();
    storyCompleteHeader->Setup(StoryCompleteType::NormalPremium, sceneContext->GetCharaFullName().value_or(""),
                               texts.subTitleKey.empty() ? "" : language->LocalizeText(texts.subTitleKey));
    leadText->SetText(language->Format(texts.leadKey, story->title));
    // The story is passed by value, so the subclass routine owns a copy that lasts across its own
    // waits.
    co_await SetupViews(*story);
    // Has to follow SetupViews, because a subclass may choose the label by how far its views have
    // been paged.
    SetupButton();

    sound->PlayBgm(BgmSoundCd::CompleteTicket);
    co_await ui->FadeInAndWait();
    ui->InputOK();
    OnFadedIn();
}

// Reads sceneParam unchecked. Initialize has already returned if it was null.
void SpecialStoryCompleteController::Describe(const SpecialStory&)
{
    api->RemoveCache(Api::UserApi::UserCollectionBadge);
    sceneContext->SetSummary({.storyKind = sceneParam->kind,
                              .ticketCode = sceneParam->ticketCode,
                              .charaCode = sceneParam->charaCode,
                              .route = sceneParam->route,
                              .isPov = sceneParam->kind == StoryKind::Pov});
}

std::string_view SpecialStoryCompleteController::GetButtonTitleStringKey() const
{
    return sceneParam->isCollectionMode ? "STORY_COMPLETE_GOTO_STRATEGY_BUTTON"
                                        : "STORY_COMPLETE_GOTO_STORY_LIST_BUTTON";
}

void SpecialStoryCompleteController::SetupButton()
{
    nextButton->SetText(language->LocalizeText(GetButtonTitleStringKey()));
}

void SpecialStoryCompleteController::BackScene()
{
    // The null check matters: Initialize also comes here when there is no parameter at all.
    const bool isCollection = sceneParam && sceneParam->isCollectionMode;
    storySceneController->ChangeMode(StorySceneId::ChapterSelect,
                                     isCollection ? StoryListSceneParam::ForCollection(sceneParam->charaCode)
                                                  : StoryListSceneParam{});
}

Routine PovStoryCompleteController::SetupViews(SpecialStory story)
{
    // Presents are loaded only straight after a purchase. On a later reading Setup is skipped, and
    // so is the wait for the view to become ready.
    if (sceneParam->isJustPurchased && !story.present_list.empty())
    {
        povPresentView->Setup(sceneContext->charaCode, story.present_list);
        co_await Until([this] { return povPresentView->IsReady(); });
    }
    const bool hasPresents = povPresentView->InformationCount() > 0;
    presentInfo->SetActive(hasPresents);
    emblem->SetActive(!hasPresents);
    // Takes the first step itself; later steps come from OnClickNext.
    povPresentView->Next();
}

std::string_view PovStoryCompleteController::GetButtonTitleStringKey() const
{
    // The same test decides in OnClickNext whether to leave, so label and action agree.
    return povPresentView->IsViewComplete() ? SpecialStoryCompleteController::GetButtonTitleStringKey()
                                            : "STORY_GO_TO_NEXT";
}

void PovStoryCompleteController::OnClickNext()
{
    if (povPresentView->IsViewComplete())
        return BackScene();
    povPresentView->Next();
    // The step just taken may have been the last, which changes the label.
    SetupButton();
}

// Takes the character from the story's master entry, not from the scene parameter as the base
// version does, and sets no route.
void PremiumStoryCompleteController::Describe(const SpecialStory& story)
{
    sceneContext->SetSummary({.storyKind = sceneParam->kind,
                              .ticketCode = sceneParam->ticketCode,
                              .charaCode = story.chara_cd,
                              .isPremium = true});
}

Routine PremiumStoryCompleteController::SetupViews(SpecialStory)
{
    premiumView->Setup(sceneContext->charaCode);
    co_await Until([this] { return premiumView->IsReady(); });
    premiumView->Show();
}

void CompEpilogueStoryCompleteController::OnClickNext()
{
    if (storySceneController->CheckExit(SceneConst::Name::ChangePartnerScene))
        Navigation::ChangePartner::ChangeScene();
}

}

/*
 * Plays a main story ticket, settles it with the server and picks the screen that follows. Control
 * runs from `OnStart` through the ticket hook, which wires up the choice and tutorial callbacks,
 * to `GoToFinishReadingScene` and `CompleteTicket`. There the result comes from a saved copy or
 * from a request; without a mission it goes straight to completion, otherwise `FollowMission`
 * decides. The saved copy links two visits: `GotoMissionScene` stores it and `GotoTicketComplete`
 * removes it, both under the same chapter code and ticket number.
 */
#include "App/StoryScene/StoryPlay/StoryPlaySceneController.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Common/Const/UrlConst.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/StoryPlayer/ResumeSceneService.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Navigation/Mission.h"
#include "App/Navigation/MyPage.h"
#include "App/StoryScene/SaveCompleteTicketResult.h"
#include "App/StoryScene/StorySceneController.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"
#include "Vestra/Story/Driver/StoryDriver.h"

namespace App::StoryScene
{

using Vestra::Missions::MissionGroupCd;

namespace
{

constexpr char TutorialInfoModalCharaCd[] = "10";
constexpr char TutorialInfoModalVoiceCd[] = "10_tutorial_264";
constexpr char TutorialModalTitle[] = "STORY_CHOICE_TUTORIAL_MODAL_TITLE";
constexpr char TutorialModalText[] = "STORY_CHOICE_TUTORIAL_MODAL_MESSAGE";

/// The others hold the story up until they are cleared.
bool IsShownOnCompletion(MissionGroupCd type)
{
    using enum MissionGroupCd;
    return type == Route || type == Choice_Premier_Route || type == CardAnnouncement || type == LetterAnnouncement;
}

}

Node StoryPlaySceneController::Make()
{
    return Build<StoryPlaySceneController>([](StoryPlaySceneController& c) {
        return StoryPlayerLayout(c).Add(TutorialInfoModalController::Make().Into(c.tutorialInfoModal),
                                        BasicWebViewModalController::Make().Into(c.webViewModal));
    });
}

void StoryPlaySceneController::OnStart()
{
    if (sceneParam)
        StoryPlayerControllerBase::OnStart();
    else
        AbortByError();
}

CommandProviderPtr StoryPlaySceneController::GetCommandProviderFromTicket(const TicketPtr& ticket)
{
    const MainSceneData& data = *sceneParam;
    auto provider = ResumeSceneService::Resume(*storyDriver, ticket, data.sceneCode, data.selectionId);
    KeepResumePoint({data.storyKind, data.chapterCode, ticket->code, data.sceneCode, data.ticketNoInChapter});

    // Both callbacks are attached before input is released, so the reader cannot reach a choice
    // that nobody listens to.
    ticket->onSelectItem = Bind(this, &StoryPlaySceneController::RequestAnswerScene);
    storyDriver->Context().onSelectionDialogOpen.Add(Bind(this, &StoryPlaySceneController::ShowChoicesTutorial));
    FadeInAndReleaseInput();
    return provider;
}

Routine StoryPlaySceneController::OnPrepare()
{
    // With no choice in the ticket, or with a selection already in the parameter, the flag stays
    // false and `ShowChoicesTutorial` returns at once.
    if (!ticketMaster->HasSelection() || sceneParam->selectionId != MainSceneData::NoSelection)
        co_return;
    co_await tutorialFirstInfoManager->ShowCheck(FirstTutorialType::StoryChoices);
    // Kept in a field because the answer is needed later, when the selection dialog opens.
    isStoryChoiceTutorial = tutorialFirstInfoManager->IsWillShow();
}

bool StoryPlaySceneController::RequestAnswerScene(const Common::StoryPlayer::SelectItemParam& choice)
{
    return answerSceneApi.Send(*this, choice);
}

// The first link of a chain: this modal leads to the web page of `ShowChoicesGuide`, and that to
// `SaveChoicesTutorial`. The tutorial is saved only in the last link, so a reader who leaves
// midway has not used it up.
Routine StoryPlaySceneController::ShowChoicesTutorial()
{
    if (!isStoryChoiceTutorial)
        co_return;
    co_await tutorialInfoModal->Init();
    tutorialInfoModal->SetUpToShow({languageManager->LocalizeText(TutorialModalTitle),
                                    languageManager->LocalizeText(TutorialModalText), TutorialInfoModalCharaCd,
                                    TutorialInfoModalVoiceCd},
                                   Bind(this, &StoryPlaySceneController::ShowChoicesGuide));
}

void StoryPlaySceneController::ShowChoicesGuide()
{
    commonUIManager->InputNG();
    webViewModal->ShowSitePage(UrlConst::Name::TutorialStoryChoiceUrl, TutorialModalTitle,
                               Bind(this, &StoryPlaySceneController::SaveChoicesTutorial));
}

Routine StoryPlaySceneController::SaveChoicesTutorial()
{
    commonUIManager->InputNG();
    co_await tutorialFirstInfoManager->Save(FirstTutorialType::StoryChoices);
    commonUIManager->InputOK();
}

void StoryPlaySceneController::ReturnToTop()
{
    // The check waits for the end of the fade, so a refused exit also starts its switch to the
    // chapter list from a covered screen.
    FadeOutSilently(Guard(this, [this] {
        if (storySceneController->CheckExit(SceneConst::Name::MyPageScene))
            Navigation::MyPage::ChangeScene();
    }));
}

void StoryPlaySceneController::GoToFinishReadingScene()
{
    FadeOutSilently(Bind(this, &StoryPlaySceneController::CompleteTicket));
}

void StoryPlaySceneController::FadeOutSilently(Action then)
{
    commonUIManager->InputNG();
    systemSoundManager->StopBgm(true);
    commonUIManager->FadeOut(std::move(then));
}

// Settles the ticket in a fixed order: the pending choice, the result, the stored progression, the
// next screen. Each failure returns before the progression is removed.
Routine StoryPlaySceneController::CompleteTicket()
{
    // The reader's last choice may still be on its way when the story ends. The ticket is
    // completed only after that has settled, and a lost choice aborts before any completion
    // request is sent.
    while (answerSceneApi.IsBusy())
        co_await NextFrame();
    if (answerSceneApi.IsLost())
        co_return Abort();

    // A mission's own story follows a ticket that is completed already.
    auto result = SaveCompleteTicketResult::Load(sceneParam->chapterCode, sceneParam->ticketNoInChapter);
    // A saved result means that this ticket was completed before its mission, so the request is
    // skipped and the old result is used again.
    if (!result)
    {
        Api::StoryCompleteTicketRequest request;
        co_await request.Request(sceneParam->ticketCode, false);
        if (request.IsRecoverable())
        {
            // The callback is bound to the shell, which outlives this screen, and leads to the
            // partner's chapter list with default parameters.
            ShowRefusal(request.ErrorMessage(),
                        Bind(storySceneController, &StorySceneController::ChangeMode, StorySceneId::ChapterSelect,
                             SceneArgument(StoryListSceneParam{})));
        }
        if (!request.IsSucceeded())
            co_return;
        result = apiRequestManager->Get<Result>();
    }

    // Reached only with a result in hand, whether loaded or fresh.
    TicketProgression::Remove();
    if (result->mission_list.empty())
        GotoTicketComplete(*result);
    else
        co_await FollowMission(std::move(*result));
}

// Looks only at the first mission, so the list must not be empty; `CompleteTicket` checks that.
// The result is taken by value, because it is changed here and must last across the wait. For
// example, a `Route` mission goes to completion at once, a `Story_Route_Comp` one goes there after
// its own request succeeds, and other types go to the mission scene.
Routine StoryPlaySceneController::FollowMission(Result result)
{
    const auto* mission = storySceneController->missionMst.GetMissionInfo(result.mission_list.front().mission_cd);
    // A code that the master does not know becomes `None`, which is not shown on completion and so
    // ends in the mission scene.
    const MissionGroupCd type = mission ? mission->type : MissionGroupCd::None;
    if (IsShownOnCompletion(type))
        co_return GotoTicketComplete(result);

    if (type == MissionGroupCd::Story_Route_Comp)
    {
        Api::StoryCompleteMissionRequest request;
        co_await request.Request(mission->mission_cd);
        if (request.IsSucceeded())
        {
            // The ticket code from the mission's response travels inside the result, which is how
            // the completion screen gets it. If the request fails, control falls through to the
            // mission scene.
            result.CompStoryTicketCd = apiRequestManager->Get<Api::StoryCompleteMission>().comp_story_ticket_cd;
            co_return GotoTicketComplete(result);
        }
    }
    GotoMissionScene(result);
}

void StoryPlaySceneController::GotoMissionScene(const Result& result)
{
    const MainSceneData& data = *sceneParam;
    // Saved before the exit check, so the result is kept even when the mission scene is
    // unavailable and the chapter list opens instead. The next `CompleteTicket` for the same
    // chapter and number then loads it.
    SaveCompleteTicketResult::Save(data.chapterCode, data.ticketNoInChapter, result);
    apiRequestManager->RemoveCache(Api::UserApi::StoryList);
    if (!storySceneController->CheckExit(SceneConst::Name::MissionScene))
        return;
    // The love points are crossed, as in the result's own `LovePointData`.
    Navigation::Mission::ChangeScene(
        Navigation::Mission::SceneParam{.charaCode = data.charaCode,
                                        .chapterCode = data.chapterCode,
                                        .ticketCode = data.ticketCode,
                                        .route = data.route,
                                        .missionCode = result.mission_list.front().mission_cd,
                                        .ticketNo = result.ticket_order_no,
                                        .lovePointA = result.total_love_p_b,
                                        .lovePointB = result.total_love_p_a,
                                        .isStartScreen = true});
}

void StoryPlaySceneController::GotoTicketComplete(const Result& result)
{
    const MainSceneData& data = *sceneParam;
    // The result is about to be shown, so the copy kept for a return from the mission has served
    // its purpose. Left in place, it would stand in for the server's answer the next time this
    // ticket is read.
    SaveCompleteTicketResult::Remove(data.chapterCode, data.ticketNoInChapter);
    if (data.storyKind == StoryKind::Epilogue || data.storyKind == StoryKind::MissionPremium)
        apiRequestManager->RemoveCache(Api::UserApi::UserCollectionBadge);

    const auto parameter = TicketCompleteSceneParam::From(data, result);
    // Both branches end in `CompleteTicket` with the same parameter; an ending movie is only put
    // in front of it.
    if (result.IsEndingMovie())
    {
        storySceneController->ChangeModeInterruptStory(result.ending_story_ticket_cd, result.IsSavedEndingMovie(),
                                                       StorySceneId::CompleteTicket, parameter);
    }
    else
        storySceneController->ChangeMode(StorySceneId::CompleteTicket, parameter);
}

}

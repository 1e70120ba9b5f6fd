/*
 * Drives the screen that follows a finished ticket, from the server's result to the start of the
 * next story. Initialize refreshes the player's progress, works out which chapter can be read
 * next, fills the scene context, and then lets the view controller build the reward pages before
 * the fade-in. After that OnClickNext pages through the rewards and, once they run out, leaves the
 * scene or opens the confirm dialog, whose answer may lead to PlayStory. The optional
 * chapterStatus ties the two halves together: it is found once during setup and later decides
 * whether reading on is offered.
 */
#include "App/StoryScene/TicketComplete/StoryCompleteController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/Shop.h"
#include "App/StoryScene/Chapters/ChapterStatusLists.h"
#include "App/StoryScene/Dialogs/ConfirmModalController.h"
#include "App/StoryScene/TicketComplete/StoryCompleteTutorials.h"
#include "App/StoryScene/TicketComplete/StoryCompleteViewController.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::StoryScene
{

namespace
{
// Marks a count as absent. A count of 0 differs from it and would still be tracked.
constexpr int NotUsed = -1;
constexpr int LastMainChapterNo = 25;
}

Routine StoryCompleteController::Initialize()
{
    // Without a result there is nothing to show, so the player goes back to the chapter list.
    if (!sceneParam || !sceneParam->result)
        co_return storySceneController->ChangeMode(StorySceneId::ChapterSelect, StoryListSceneParam{});
    // Kept as a copy because the love points in it may be overwritten further down.
    completeTicketResult = *sceneParam->result;

    // The ticket is completed whatever this answers, so its rewards are shown in any case.
    Api::StoryProgressRequest request;
    co_await request.Request(sceneParam->charaCode, "");
    userStoryList = api->Get<Api::UserStoryList>();

    // Only the last branch can set chapterStatus. After an epilogue, a failed request or the end
    // of the story it stays empty, and the rest of the class takes that as nothing to read on.
    if (IsEpilogue())
        Common::User::UserConfig::SetSpecialCombinedSaleModalLastShowTimestamp(0);
    else if (request.IsSucceeded() && !completeTicketResult.IsStoryEnded())
        FindChapterStatus();

    // Must follow FindChapterStatus, since the letter and card flags are worked out from
    // chapterStatus, and must come before the context is initialized.
    FillContext();
    co_await sceneContext->Initialize();
    // The face picture is needed only for announcing a letter or card. FillContext ran without it,
    // but it asked only whether such a mission occurred; OpenModal builds the announcements anew,
    // with the picture in place.
    if (sceneContext->isLetterMission || sceneContext->isCardMission)
    {
        co_await sceneContext->LoadCharaFaceImage(sceneContext->charaCode,
                                                  [this](TexturePtr texture) { faceImage = std::move(texture); });
    }
    // Replaces the result's points with the player's current totals. This has to happen before
    // viewController->Setup, which takes its own copy of the result.
    if (sceneContext->isSelectingRoute)
    {
        // Crossed, as the result's own love points are: B holds route A's.
        completeTicketResult.LovePointData.A = sceneContext->userStatus.love_p_b;
        completeTicketResult.LovePointData.B = sceneContext->userStatus.love_p_a;
    }
    TrackCompletion();

    ShowCompletionChrome();
    viewController->Setup(completeTicketResult, storySceneController, chapterStatus.has_value());
    co_await tutorials->ShowTutorials(completeTicketResult);
    // Setup marks the view controller busy before it returns, so this wait cannot slip through
    // early. It keeps the screen dark until the reward pages are ready.
    co_await While([this] { return viewController->IsBusy(); });

    sound->PlayBgm(BgmSoundCd::CompleteTicket, /*restart=*/true);
    co_await LaunchNotices();
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

// False as well when the ticket is no special story. Needs sceneParam, so it may be called only
// after the check at the top of Initialize.
bool StoryCompleteController::IsEpilogue() const
{
    const SpecialStory* story = storySceneController->storySpecialMst.GetByTicketCd(sceneParam->ticketCode);
    return story && story->type == Api::StorySpecialMst::StoryType::EPI;
}

void StoryCompleteController::FindChapterStatus()
{
    const StorySceneController& shell = *storySceneController;
    // An unknown character gives a love point maximum of 0 below.
    const Api::CharaMst::Chara* chara = shell.charaMst.GetByCharaCd(userStoryList.chara_cd);
    const ChapterStatuses statuses = CreateUserChapterStatusListService::CreateList(
        shell.storyListMst.story_list_list,
        {.userStoryList = userStoryList,
         .letters = Letter::ListOf(api->Get<Api::LetterList>(), shell.letterMst, shell.charaMst),
         .cardList = api->Get<Api::CardList>(Api::UserApi::CardList),
         .missionInfoList = shell.missionMst.all,
         .lovePMax = chara ? chara->love_p_max : 0});

    // Looks for the chapter the player stands in now, which may differ from the one just finished.
    // The match is copied, as the list is local; without a match chapterStatus stays empty.
    const auto current = std::ranges::find(statuses, userStoryList.chapter_cd, &UserChapterStatus::ChapterCode);
    if (current != statuses.end())
        chapterStatus = *current;
}

// Dereferences chapterStatus, so callers must know that it is set. FillContext tests it first, and
// OpenModal is reached only when it has a value.
ItemAnnouncements StoryCompleteController::Announcements() const
{
    return {*chapterStatus, userStoryList, storySceneController->missionMst, faceImage,
            Bind(sceneContext, &TicketCompleteSceneContext::FindVoice)};
}

// True if the finished ticket brought at least one mission of this group. Codes that the mission
// master does not know are passed over.
bool StoryCompleteController::OpensMission(MissionGroupCd group) const
{
    return std::ranges::any_of(completeTicketResult.mission_list, [&](const Api::StoryCompleteTicket::Mission& entry) {
        const IMissionInfo* mission = storySceneController->missionMst.GetMissionInfo(entry.mission_cd);
        return mission && mission->type == group;
    });
}

// Turns the server's result and the scene parameter into the flags that the views and tutorials
// read. The route and epilogue mission flags come from OpensMission and later pick the closing
// page.
void StoryCompleteController::FillContext()
{
    const Api::StoryCompleteTicket& result = completeTicketResult;
    sceneContext->SetController(storySceneController);
    sceneContext->SetSummary({.storyKind = sceneParam->kind,
                              .ticketCode = sceneParam->ticketCode,
                              .charaCode = sceneParam->charaCode,
                              .route = sceneParam->route,
                              .chapterNo = result.chapter_order_no,
                              .isChapterEnd = result.IsChapterEnd(),
                              .isPremium = sceneParam->kind == StoryKind::MissionPremium,
                              .isEpilogue = IsEpilogue(),
                              .isStoryEnd = result.IsStoryEnded(),
                              .isLetterMission = chapterStatus && Announcements().IsLetterOccured(),
                              .isCardMission = chapterStatus && Announcements().IsCardOccured(),
                              .isGainedMaximumlly = result.LovePointData.IsGainedMaximumlly(),
                              .isSelectingRoute = OpensMission(MissionGroupCd::Route),
                              .isEpilogueMission = OpensMission(MissionGroupCd::Choice_Premier_Route),
                              .gotStill = result.IsGotStill(),
                              .gotCard = result.IsGotCard(),
                              .gotLetter = result.IsGotLetter(),
                              .gotPovStory = result.IsGotPovStory(),
                              .missionCompleteRewards = result.MissionCompleteRewards,
                              .isRouteAppealName = result.IsRouteAppeal(),
                              .isBothRouteClear = result.IsBothRouteClear(),
                              .commuAddPointList = result.commu_add_point_list});
    sceneContext->AddPackagesForReward(result);
}

void StoryCompleteController::TrackCompletion() const
{
    const Api::StoryCompleteTicket& result = completeTicketResult;
    AdUtility::TrackLevelEnd(sceneParam->ticketCode, "Success");
    if (result.use_ticket_item_count != NotUsed)
        AdUtility::TrackUseTicket();
    if (result.use_gem_count != NotUsed)
        AdUtility::TrackSpendVirtualCurrency("Read Story", "Gem", result.use_gem_count);
    // Both parts must match: with 5 tickets in chapter 25, ticket 4 does not count as finishing
    // the main story, but ticket 5 does.
    if (result.chapter_order_no == LastMainChapterNo && result.ticket_order_no == result.last_ticket_order_no)
        AdUtility::TrackFinishMainstory();
}

// The notices are launched one after another, before the screen fades in.
Routine StoryCompleteController::LaunchNotices()
{
    if (collectEvent->IsAnyEventActive())
        co_await collectEvent->Launch("story");
    co_await panelChallengeModeless->Launch();
    co_await titleModeless->Launch();
}

void StoryCompleteController::OnClickNext()
{
    // While reward pages remain, a click only turns the page. The exits below are reached on the
    // click that finishes the last one.
    if (viewController->Next())
        return;
    // The order of these exits matches the button labels chosen by the view controller. A finished
    // chapter returns to the list even if the next chapter is known.
    if (sceneContext->isEpilogue)
    {
        if (storySceneController->CheckExit(SceneConst::Name::ChangePartnerScene))
            Navigation::ChangePartner::ChangeScene();
    }
    else if (chapterStatus && !completeTicketResult.IsChapterEnd())
        OpenModal();
    else
        storySceneController->ChangeMode(StorySceneId::ChapterSelect, StoryListSceneParam{});
}

// Requires chapterStatus. The cost still comes from the status found during setup, while the
// holdings are read afresh.
void StoryCompleteController::OpenModal()
{
    // An advert watched from the last dialog may have brought a ticket.
    userStoryList = api->Get<Api::UserStoryList>();
    const auto holdings = StoryHoldings::Of(userStoryList);
    Owner()->GetComponentInParent<ConfirmModalController>()->OpenAutoType(
        {.chapterStatus = *chapterStatus,
         .holdings = holdings,
         .result = VerifyStoryCostService::VerifyForNormalStory(chapterStatus->Cost(), holdings),
         .letter = Announcements().GetLetterInfo(),
         .card = Announcements().GetCardInfo(),
         .callback = Bind(this, &StoryCompleteController::OnConfirm)});
}

// Whatever is not purchase, cancel or title starts the story, so a new enum value would land there
// too unless it gets its own branch. PlayByPoint is the answer that pays with gems.
void StoryCompleteController::OnConfirm(ConfirmModalResult result)
{
    if (result == ConfirmModalResult::Purchase)
        Navigation::GemShop::ChangeScene();
    else if (result == ConfirmModalResult::Cancel)
        ui->InputOK();
    else if (result == ConfirmModalResult::GotoTitle)
        GotoTitleModal();
    else
        StartRoutine(PlayStory(result == ConfirmModalResult::PlayByPoint));
}

void StoryCompleteController::GotoTitleModal()
{
    textModal->ShowMessageOneButton(ModalSize::Small, "", language->LocalizeText("STORY_COMPLETE_CHANGE_DATE_MESSAGE"),
                                    language->LocalizeText("STORY_COMPLETE_CHANGE_DATE_BUTTON"), Guard(this, [this] {
                                        sceneManager->AdditiveScene(SceneConst::Name::TitleScene, false);
                                    }));
}

Routine StoryCompleteController::PlayStory(bool useGem)
{
    // Blocks further clicks while the server answers, so that one confirmation does not start two
    // validations.
    ui->InputNG();
    Api::StoryValidateRequest request;
    co_await request.RequestValidateMain(userStoryList.ticket_cd, useGem);
    // Checked before the fade-out, so a refusal is reported while the screen is still visible.
    if (!request.IsSucceeded())
        co_return ReportUnreadableStory(request);

    co_await ui->FadeOutAndWait();
    sound->StopBgm();
    AdUtility::TrackLevelStart(userStoryList.ticket_cd);
    // The ticket passed on comes from the same userStoryList that was validated above, so the
    // story played is the one the server agreed to.
    storySceneController->ChangeMode(StorySceneId::PlayStory,
                                     MainSceneData{.charaCode = sceneParam->charaCode,
                                                   .chapterCode = userStoryList.chapter_cd,
                                                   .ticketCode = userStoryList.ticket_cd,
                                                   .ticketNoInChapter = userStoryList.ticket_no,
                                                   .route = userStoryList.route});
}

}

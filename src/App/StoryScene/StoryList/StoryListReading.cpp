// From a tapped chapter, or a stored resume point, into the main story's player.
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Mission.h"
#include "App/Navigation/Shop.h"
#include "App/StoryScene/StoryList/StoryListControllerBase.h"

namespace App::StoryScene
{
namespace
{

using Self = StoryListControllerBase;

// Sound for a tap that IsStoryBlockedByMission stops; other taps use the plain button sound.
constexpr char ButtonSeMisson[] = "2507";
constexpr char NoTicketStatus[] = "0108";
constexpr char NoGemsStatus[] = "1412";

/// Limited tickets do not count here.
ConfirmModalResult GetResumeResult(const Api::UserStoryList& list)
{
    // The answer in the resume dialog only says where to begin, so the way to pay is worked out
    // here. A count of 0 gives PlayByPoint, which PlayStory turns into a true flag for the server;
    // 1 or more gives Play.
    return list.AnyTicketCount() < 1 ? ConfirmModalResult::PlayByPoint : ConfirmModalResult::Play;
}

}

// Handles a tapped chapter by trying the cases in a fixed order: not playable, a stored resume
// point, a blocking mission, and last the ordinary read. A case that applies ends the tap, so two
// dialogs cannot open from one call.
void StoryListControllerBase::ShowConfirmDialog(const UserChapterStatus& status)
{
    if (!IsPlayable(status) || status.isCollectionMode)
        return sound->PlayButtonSE(true);
    // Comes before the mission check and the read dialog, so that a story broken off is offered
    // again before a new read is paid for.
    if (LoadSuspendedData())
        return DisplaySuspenedStoryDialog();
    if (IsStoryBlockedByMission())
    {
        sound->PlaySe(ButtonSeMisson);
        return modalController->OpenMission(status, Holdings(), *missionInfo, Bind(this, &Self::OnConfirmMission));
    }
    sound->PlayButtonSE(true);
    // The route is passed only while one is being chosen. An empty string makes OpenReadDialog
    // treat the tap as a read of the current ticket.
    OpenReadDialog(status, IsSelectingRoute() ? status.ChapterRouteType() : "");
}

bool StoryListControllerBase::IsStoryBlockedByMission() const
{
    // The null check comes first, and a true result also lets ShowConfirmDialog dereference
    // missionInfo. Route and epilogue choices do not block here, because the list shows them
    // through their own choice screens.
    return missionInfo &&
           (missionInfo->type == MissionGroupCd::Avatar || missionInfo->type == MissionGroupCd::Parameter);
}

void StoryListControllerBase::OpenReadDialog(const UserChapterStatus& status, std::string decidingRoute)
{
    const ItemAnnouncements announcements = AnnouncementsOf(status);
    ConfirmCallback callback = Bind(this, &Self::OnConfirmCurrent);
    // Bound before decidingRoute is moved into the dialog's parameters below; after that move its
    // content could not be relied on.
    if (!decidingRoute.empty())
        callback = Bind(this, &Self::OnConfirmSelectRoute, decidingRoute);
    modalController->OpenAutoType({.chapterStatus = status,
                                   .holdings = Holdings(),
                                   .result = VerifyNormalStoryPlayable(status),
                                   .letter = announcements.GetLetterInfo(),
                                   .card = announcements.GetCardInfo(),
                                   .decidingRoute = std::move(decidingRoute),
                                   .callback = std::move(callback)});
}

// Purchase leads to the shop and Cancel does nothing. Other answers go on to PlayStory, with an
// empty scene code to start the ticket from its top.
void StoryListControllerBase::OnConfirmCurrent(ConfirmModalResult answer)
{
    if (answer == ConfirmModalResult::Purchase)
        GotoGemShop();
    else if (answer != ConfirmModalResult::Cancel)
        StartRoutine(PlayStory(answer, userStoryList.ticket_cd, "", userStoryList.route));
}

// The route was bound when the dialog opened, and the dialog adds the answer. Nothing is sent to
// the server before this point, so cancelling or going to the shop leaves the route undecided.
void StoryListControllerBase::OnConfirmSelectRoute(std::string route, ConfirmModalResult answer)
{
    if (answer == ConfirmModalResult::Purchase)
        GotoGemShop();
    else if (answer != ConfirmModalResult::Cancel)
        StartRoutine(SelectRoute(answer, std::move(route)));
}

void StoryListControllerBase::OnConfirmMission(ConfirmModalResult answer)
{
    // missionInfo is tested again because the answer arrives later than the check that opened the
    // dialog.
    if (answer == ConfirmModalResult::Cancel || !missionInfo)
        return;
    Navigation::Mission::ChangeScene({{.charaCode = userStoryList.chara_cd,
                                       .chapterCode = userStoryList.chapter_cd,
                                       .ticketCode = userStoryList.ticket_cd,
                                       .route = userStoryList.route,
                                       .missionCode = userStoryList.mission_cd,
                                       .ticketNo = userStoryList.ticket_no,
                                       .lovePointA = userStoryList.love_p1,
                                       .lovePointB = userStoryList.love_p2}});
}

void StoryListControllerBase::GotoGemShop()
{
    ui->InputNG();
    Navigation::GemShop::ChangeScene();
}

// Commits the route on the server, moves the local list to the chapter that results, then
// validates and plays its ticket. A failed commit changes nothing locally and gives input back.
Routine StoryListControllerBase::SelectRoute(ConfirmModalResult answer, std::string route)
{
    ui->InputNG();
    Api::StoryCompleteMissionRequest request;
    // Route A is sent as 0; a code that IsRouteA rejects is sent as 1.
    co_await request.RequestRouteSelectMission(userStoryList.mission_cd, RouteType::IsRouteA(route) ? 0 : 1);
    if (!request.IsSucceeded())
        co_return ui->InputOK();
    MoveToChosenChapter();
    // The chapters on screen date from before the choice. RecoverableErrorEvent reads this flag to
    // reload the scene if the play that follows is refused for lack of gems.
    isOutdated = true;
    // Must follow MoveToChosenChapter, since ticket_cd is read here and would otherwise still be
    // the ticket from before the choice.
    co_await PlayStory(answer, userStoryList.ticket_cd, "", route);
}

Routine StoryListControllerBase::SelectEpilogue()
{
    Api::StoryCompleteMissionRequest request;
    co_await request.RequestEpilogueSelectMission(userStoryList.mission_cd, /*selectEpilogue=*/1);
    if (!request.IsSucceeded())
        co_return ui->InputOK();
    MoveToChosenChapter();
    // Saved after the move, so that it names the chosen chapter and ticket. The empty scene code
    // marks the top, and OpenResumeDialog can offer the epilogue again if it is left.
    TicketProgression(StoryKind::Epilogue, userStoryList.chapter_cd, userStoryList.ticket_cd, "",
                      userStoryList.ticket_no)
        .Save();
    AdUtility::TrackLevelStart(userStoryList.ticket_cd);
    GotoEpiloguePlayScene(userStoryList.ticket_cd, "");
}

void StoryListControllerBase::MoveToChosenChapter()
{
    const auto result = api->Get<Api::StoryCompleteMission>();
    // The whole list is replaced first and then pointed at the chapter, ticket and number from the
    // result. In the other order the assignment would overwrite the change.
    userStoryList = api->Get<Api::UserStoryList>();
    userStoryList.Change(result.chapter_cd, result.ticket_cd, result.ticket_no);
}

// Has the server validate the ticket before leaving the list. The strings are taken by value
// because the coroutine lives on after its caller's arguments are gone.
Routine StoryListControllerBase::PlayStory(ConfirmModalResult answer, std::string ticketCode, std::string sceneCode,
                                           std::string route)
{
    ui->InputNG();
    Api::StoryValidateRequest request;
    // The second argument is true only for PlayByPoint. Resuming with a ticket count of 0, for
    // example, arrives here as true through GetResumeResult.
    co_await request.RequestValidateMain(ticketCode, answer == ConfirmModalResult::PlayByPoint,
                                         {.recoverable = Bind(this, &Self::RecoverableErrorEvent)});
    if (!request.IsSucceeded())
        co_return ui->InputOK();
    // Waits for a successful validation, so a refusal leaves the list with its music playing.
    sound->StopBgm(/*stopImmidiately=*/true);
    AdUtility::TrackLevelStart(ticketCode);
    GotoPlayScene(ticketCode, sceneCode, route);
}

// Runs onValid only after the server accepts the ticket. Input is given back on failure alone,
// because the callbacks passed in go on to change the scene.
Routine StoryListControllerBase::ValidateSpecial(std::string ticketCode, Action onValid)
{
    ui->InputNG();
    Api::StoryValidateRequest request;
    co_await request.RequestValidateSpecial(ticketCode);
    if (request.IsSucceeded())
        onValid();
    else
        ui->InputOK();
}

void StoryListControllerBase::RecoverableErrorEvent(const Api::WWWRecoverableError& error)
{
    if (error.status == NoTicketStatus)
        textModal->ShowMessage(ModalSize::Small, language->LocalizeText("STORY_LIST_READ_ERROR_STORY_TICKET_TITLE"),
                               language->LocalizeText("STORY_LIST_READ_ERROR_STORY_TICKET_MESSAGE"),
                               Guard(this, [this] {
                                   // Dropped before the scene is reopened, so that the stale
                                   // ticket status is not taken from the cache again.
                                   api->RemoveCache(Api::UserApi::UserStatus);
                                   Navigation::Story::ChangeScene();
                               }));
    else if (error.status == NoGemsStatus)
        textModal->ShowMessage(ModalSize::Small, language->LocalizeText("STORY_LIST_READ_ERROR_GEM_TITLE"),
                               language->LocalizeText("STORY_LIST_READ_ERROR_GEM_MESSAGE"), Guard(this, [this] {
                                   // Without a route choice behind it the list on screen still
                                   // holds, and closing the notice is enough.
                                   if (isOutdated)
                                       Navigation::Story::ChangeScene(/*isAddScene=*/false);
                               }));
}

void StoryListControllerBase::DisplaySuspenedStoryDialog()
{
    if (IsCollectionMode())
        return;
    // A record that opens no dialog is deleted, so it is not tried again. With nothing stored, the
    // first half of the condition fails and nothing is removed.
    if (const std::optional<TicketProgression> progress = LoadSuspendedData(); progress && !OpenResumeDialog(*progress))
        TicketProgression::Remove();
}

// Returns true only when a dialog has been opened. The caller deletes the stored record on false,
// so a new kind of story needs a branch here or its progress is lost.
bool StoryListControllerBase::OpenResumeDialog(const TicketProgression& progress)
{
    const UserChapterStatus* status = FindStatus(progress.chapterCode);
    if (!status)
        return false;
    // Asked before the switch, which has no case for the mission kinds and would reject them by
    // its default.
    if (ShowPremiumStoryResume(progress))
        return true;
    const auto offer = [&](CostResult result, auto onAnswer) {
        modalController->OpenResume(*status, Holdings(), result, Bind(this, onAnswer, progress));
        return true;
    };
    switch (progress.kind)
    {
    case StoryKind::Normal:
        // An ordinary ticket can be resumed only while it is still the current one. If ticket 3
        // was stored and the list has moved to ticket 4, this is false and the record goes.
        return progress.ticketCode == userStoryList.ticket_cd &&
               offer(VerifyNormalStoryPlayable(*status), &Self::OnResume);
    case StoryKind::Epilogue: return offer(CostResult::Epilogue, &Self::OnResumeEpilogue);
    case StoryKind::Pov: return offer(VerifyPovStoryPlayable(*status), &Self::OnResumePov);
    default: return false;
    }
}

std::string StoryListControllerBase::SceneToResume(ConfirmModalResult answer, const TicketProgression& progress)
{
    return answer == ConfirmModalResult::ResumeFromTop ? "" : progress.sceneCode;
}

void StoryListControllerBase::OnResume(TicketProgression progress, ConfirmModalResult answer)
{
    // The answer picks the scene only. Payment follows the ticket count, and the server validates
    // a resumed ticket just like a new one.
    StartRoutine(PlayStory(GetResumeResult(userStoryList), progress.ticketCode, SceneToResume(answer, progress),
                           userStoryList.route));
}

void StoryListControllerBase::OnResumePov(TicketProgression progress, ConfirmModalResult answer)
{
    PlayStoryPov(progress.ticketCode, SceneToResume(answer, progress), /*isJustPurchased=*/false);
}

// Enters the player without a validation request, unlike the other resume handlers.
void StoryListControllerBase::OnResumeEpilogue(TicketProgression progress, ConfirmModalResult answer)
{
    ui->InputNG();
    AdUtility::TrackLevelStart(progress.ticketCode);
    GotoEpiloguePlayScene(progress.ticketCode, SceneToResume(answer, progress));
}

}

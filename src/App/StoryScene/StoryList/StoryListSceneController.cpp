/*
 * Fits the shared chapter list to the story scene by filling in the hooks its base class leaves
 * open. The masters come from the story scene controller, which must be set before they are taken
 * over. PrepareMission then builds a pending route or epilogue choice, and that choice decides
 * which chapters IsPlayable lets through. A route picked there returns to the base class's read
 * dialog, and a confirmed read comes back through one of the Goto methods, which pack
 * userStoryList into scene data and switch the story scene's mode.
 */
#include "App/StoryScene/StoryList/StoryListSceneController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/TutorialRequests.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Const/UrlConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/LocalNotificationManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/StoryScene/Missions/EpilogueSelectMissionController.h"
#include "App/StoryScene/Missions/RouteSelectMissionController.h"
#include "App/StoryScene/StoryConst.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::StoryScene
{

using Self = StoryListSceneController;

// Adds the range to the time of the last reset and subtracts now. With a reset at 1000 and a range
// of 600, now = 1300 gives 300 seconds left, and now = 1700 gives -100.
int FreeTicketCoolDown(const Api::UserStatus& userStatus, std::int64_t now)
{
    // This is the elapsed time negated: -300 in the case of 1000 and 1300. That is why the range
    // is added to it below.
    const std::int64_t sinceLast = SaturatingSubtract(std::int64_t{userStatus.reset_tickets_at}, now);
    // The sum is made in 64 bits and clamped to int at the end, so extreme timestamps stop at a
    // limit and do not wrap round to the other sign.
    return SaturatingCast<int>(SaturatingAdd(sinceLast, std::int64_t{userStatus.reset_tickets_range}));
}

void StoryListSceneController::SetSceneParameter(const SceneArgument& parameter)
{
    // An argument of another type is ignored and the parameter held so far stays in force.
    if (const auto given = parameter.As<StoryListSceneParam>())
        storyListSceneParam = *given;
}

void StoryListSceneController::SetupMasterApiResponse()
{
    // Nothing is requested here, since the story scene controller already holds the masters.
    // SetController must have run, or there is nothing to read from.
    storyListMst = storySceneController->storyListMst;
    charaMst = storySceneController->charaMst;
    missionMst = storySceneController->missionMst;
    voiceMst = storySceneController->voiceMst;
    letterMst = storySceneController->letterMst;
    storySpecialMst = storySceneController->storySpecialMst;
    commuMst = storySceneController->commuMst;
    itemMst = storySceneController->itemMst;
}

Ref<ConfirmModalController> StoryListSceneController::GetModalController() const
{
    // Searches upwards from the owner, so the list has to sit below the node that carries the
    // confirm modal.
    return Owner()->GetComponentInParent<ConfirmModalController>();
}

Routine StoryListSceneController::OnListBuilt()
{
    // True for a player who has just finished the tutorial's minigame and has not yet had the
    // closing step saved by TutorialEnd.
    const bool isTutorial = userStatus.tutorial_id == Const::TutorialMinigameEndId;
    CollectEventManager& collectEvents = CollectEventManager::Instance();
    if (isTutorial)
    {
        // The home page, which fetches these as a rule, has not been seen yet.
        co_await collectEvents.RequestCollectMst();
        // Guards the front() call below, which needs a list that is not empty. Only the first
        // active event is requested.
        if (collectEvents.IsAnyEventActive())
            co_await collectEvents.Request(collectEvents.ActiveEventList().front().event_cd);
    }
    // Awaited, so the voice buttons are wired and the tutorial introduction opens only after the
    // character view is ready.
    co_await ShowCharacter();
    SetFreeTicketCoolDown();
    for (const auto& button : voiceButtonList)
        button->onClick.Set(Bind(this, &Self::OnPlayVoiceButton));
    // Starts a chain of callbacks: the introduction leads to ShowTutorialModal, and both of its
    // buttons lead to TutorialEnd.
    if (isTutorial)
        StoryConst::ShowIntroduction(this,
                                     {"STORY_LIST_TUTORIAL_INFO_MODAL_TITLE", "STORY_LIST_TUTORIAL_INFO_MODAL_MESSAGE",
                                      TutorialInfoModalCharaCd, TutorialInfoModalVoiceCd},
                                     Bind(this, &Self::ShowTutorialModal));
    if (collectEvents.IsAnyEventActive() && !IsCollectionMode())
        co_await collectEvents.Launch("story");
}

Routine StoryListSceneController::ShowCharacter()
{
    // The package may be absent; the name tag picture is then left alone, and the name text and
    // character still appear.
    if (const auto pictures = packages->FindPackage<Common::ResourceDataRequest::PackageTextureChara>())
        co_await pictures->LoadNameTag(nameTagImage, chara.original_chara_cd);
    nameText->SetText(chara.chara_fullname);
    characterViewController->Show(charaCd, EyeBlinkState::AlwaysOpened, chara.original_chara_cd);
    // Show returns before the view is ready, so the wait is needed to keep OnListBuilt from going
    // on too early.
    co_await Until([this] { return characterViewController->IsReady(); });
}

void StoryListSceneController::SetFreeTicketCoolDown()
{
    // Uses the api's timestamp, the same clock reading that the log below prints beside the other
    // inputs of the sum.
    const int remaining = FreeTicketCoolDown(userStatus, api->Timestamp());
    ui->SetGlobalCoolDownTimer(remaining);
    Log::Info("Free tickets: now {}, last taken {}, range {}, held {}, remaining {}", api->Timestamp(),
              userStatus.reset_tickets_at, userStatus.reset_tickets_range, userStatus.remain_tickets, remaining);
}

void StoryListSceneController::ShowTutorialModal()
{
    // Shared by both buttons. The negative one runs it directly, the positive one once the help
    // page is closed, so the tutorial is completed either way.
    const Action end = Bind(this, &Self::TutorialEnd);
    textModal->ShowMessageTwoButton(ModalSize::Middle, language->LocalizeText("STORY_LIST_TUTORIAL_MODAL_TITLE"),
                                    language->LocalizeText("STORY_LIST_TUTORIAL_MODAL_MESSAGE"),
                                    language->LocalizeText("STORY_LIST_TUTORIAL_MODAL_POSITIVE_BUTTON"),
                                    language->LocalizeText("STORY_LIST_TUTORIAL_MODAL_NEGATIVE_BUTTON"),
                                    Bind(this, &Self::ShowHelp, end), end);
}

// Saves the end of the tutorial on the server first. The notification, tracking and panel steps
// follow only on success, so they do not run for a tutorial that still counts as open.
Routine StoryListSceneController::TutorialEnd()
{
    ui->InputNG();
    Api::TutorialSaveRequest request;
    co_await request.Request(Const::TutorialEndId);
    if (!request.IsSucceeded())
    {
        // Cleared before the change, so the title scene has no history leading back into this
        // half-finished step.
        sceneManager->ClearSceneHistory();
        co_return sceneManager->AdditiveScene(SceneConst::Name::TitleScene, /*isAddScene=*/false);
    }
    Resolve<LocalNotificationManager>().SetTutorialEnd();
    AdUtility::TrackEndTutorial();
    // Started without waiting, so the voice runs alongside the launch below and does not delay it.
    StartRoutine(PlayVoiceOnStart());
    // Waited for, as the broker would drop a request that a quick tap made meanwhile.
    co_await Resolve<PanelChallengeModelessController>().Launch();
    ui->InputOK();
}

void StoryListSceneController::ShowHelp(Action onCloseEnd)
{
    StoryConst::ShowGuidePage(this, {UrlConst::Name::TutorialStoryListUrl, "STORY_LIST_HELP_MODAL_TITLE"},
                              std::move(onCloseEnd));
}

// Builds the choice screen for a pending route or epilogue and waits until it is ready;
// ShowMission displays it later. With no mission, or in collection mode, choice stays null and
// both flags stay false.
Routine StoryListSceneController::PrepareMission()
{
    if (!missionInfo || IsCollectionMode())
        co_return;
    // The two flags are set before the branches and also answer IsSelectingEpilogue and
    // IsSelectingRoute. Other mission types leave both false and end in the last branch, as the
    // base class handles them with a dialog.
    inEpilogueSelect = missionInfo->type == MissionGroupCd::Choice_Premier_Route;
    inRouteSelect = missionInfo->type == MissionGroupCd::Route;
    if (inEpilogueSelect)
    {
        const auto epilogueSelect = Instantiate(epilogueSelectBase, Owner());
        epilogueSelect->SetRoute(userStoryList.route);
        epilogueSelect->SetCharaName(chara.chara_name);
        epilogueSelect->onEvent.Add(Bind(this, &Self::SelectEpilogue));
        choice = epilogueSelect;
    }
    else if (inRouteSelect)
    {
        const auto routeSelect = Instantiate(routeSelectBase, Owner());
        routeSelect->onEvent.Add(Bind(this, &Self::RouteSelected));
        choice = routeSelect;
    }
    else
        co_return;
    // From here both kinds are handled through their common base. The last branch has already
    // returned, so choice is set.
    choice->SetMission(*missionInfo);
    choice->SetLovePoint(userStoryList.love_p1, userStoryList.love_p2, chara.love_p_max);
    co_await Until([this] { return choice->IsReady(); });
}

void StoryListSceneController::ShowMission()
{
    // Null when PrepareMission found neither a route nor an epilogue to choose.
    if (choice)
        choice->Show();
}

void StoryListSceneController::ShowPrepareMission(const UserChapterStatus& status)
{
    SetChapterNoAndPreviewText(status);
    ShowMission();
}

// The value is either one of two commands to raise a love point or a route code. The commands open
// item selection for that point; a route code is matched to its chapter and handed to the read
// dialog.
void StoryListSceneController::RouteSelected(const std::string& value)
{
    using Navigation::ItemSelect::ItemType;
    if (value == RouteSelectMissionController::RaiseRouteA)
        Navigation::ItemSelect::ChangeScene(ItemType::LovePointA);
    else if (value == RouteSelectMissionController::RaiseRouteB)
        Navigation::ItemSelect::ChangeScene(ItemType::LovePointB);
    else if (const auto* status = Api::FindBy(chapterStatuses, &UserChapterStatus::ChapterRouteType, value))
        OpenReadDialog(*status, value);
    else
        Log::Info("No chapter has the route {}", value);
}

bool StoryListSceneController::IsPlayable(const UserChapterStatus& status) const
{
    // A pending choice takes over completely, so even the current chapter has to pass the route
    // test while one is open.
    if (choice)
        return IsRouteSelectable(status);
    // A finished story, listed while there is no partner selection, has no ticket left that the server would open.
    return status.isCurrent && !userStoryList.ticket_cd.empty();
}

bool StoryListSceneController::IsRouteSelectable(const UserChapterStatus& status) const
{
    // An epilogue's choice waits at the end of a route read whole: its chapters are offered as rereads, not as reads
    // anew, which the server refuses, its notice sending the player to the title.
    if (!inRouteSelect)
        return false;
    // The threshold itself is enough: with a_parameter at 300, 300 points open route A and 299 do
    // not. missionInfo needs no check, as inRouteSelect is raised only after PrepareMission has
    // found it set.
    if (RouteType::IsRouteA(status.ChapterRouteType()))
        return userStoryList.love_p1 >= missionInfo->conditions.a_parameter;
    // A chapter that belongs to neither route fails the first half and is not selectable.
    return RouteType::IsRouteB(status.ChapterRouteType()) &&
           userStoryList.love_p2 >= missionInfo->conditions.b_parameter;
}

CostResult StoryListSceneController::VerifyNormalStoryPlayable(const UserChapterStatus& status) const
{
    return VerifyStoryCostService::VerifyForNormalStory(status.Cost(), Holdings());
}

CostResult StoryListSceneController::VerifyPovStoryPlayable(const UserChapterStatus& status) const
{
    // Checks against userStoryList itself, so keys that StartPov has just added to it are taken
    // into account.
    return VerifyStoryCostService::VerifyForPovStory(status.master, userStoryList);
}

// Fills what the kinds of story share, using the list's current chapter, number and route. A
// caller playing something else must overwrite those fields, as GotoPlayPremiumByResumeScene does.
MainSceneData StoryListSceneController::SceneDataOf(StoryKind kind, std::string ticketCode, std::string sceneCode) const
{
    return {.storyKind = kind,
            .charaCode = userStoryList.chara_cd,
            .chapterCode = userStoryList.chapter_cd,
            .ticketCode = std::move(ticketCode),
            .sceneCode = std::move(sceneCode),
            .ticketNoInChapter = userStoryList.ticket_no,
            .route = userStoryList.route,
            .isCollectionMode = IsCollectionMode()};
}

void StoryListSceneController::GotoPlayScene(std::string ticketCode, std::string sceneCode, std::string route)
{
    MainSceneData data = SceneDataOf(StoryKind::Normal, std::move(ticketCode), std::move(sceneCode));
    // The caller's route replaces the list's own. After a route choice it is the route just
    // picked, passed down from SelectRoute.
    data.route = std::move(route);
    data.selectionId = userStoryList.selection_id;
    storySceneController->ChangeMode(StorySceneId::PlayStory, std::move(data));
}

void StoryListSceneController::GotoPovPlayScene(std::string ticketCode, std::string sceneCode, bool isJustPurchased)
{
    MainSceneData data = SceneDataOf(StoryKind::Pov, std::move(ticketCode), std::move(sceneCode));
    // True when the player comes from UnlockPov, false for a story that was already open or is
    // being resumed.
    data.isJustPurchased = isJustPurchased;
    storySceneController->ChangeMode(StorySceneId::PovStoryPlay, std::move(data));
}

void StoryListSceneController::GotoPremiumPlayScene(std::string ticketCode, std::string sceneCode)
{
    storySceneController->ChangeMode(StorySceneId::PremiumStoryPlay,
                                     SceneDataOf(StoryKind::Premium, std::move(ticketCode), std::move(sceneCode)));
}

void StoryListSceneController::GotoEpiloguePlayScene(std::string ticketCode, std::string sceneCode)
{
    // Shares the PlayStory mode with ordinary tickets; the Epilogue kind in the data tells them
    // apart.
    storySceneController->ChangeMode(StorySceneId::PlayStory,
                                     SceneDataOf(StoryKind::Epilogue, std::move(ticketCode), std::move(sceneCode)));
}

bool StoryListSceneController::ShowPremiumStoryResume(const TicketProgression& progress)
{
    const UserChapterStatus* status = FindStatus(progress.chapterCode);
    // Only the two mission kinds belong here. For others, false sends OpenResumeDialog on to its
    // own switch.
    if (!status || (progress.kind != StoryKind::MissionPremium && progress.kind != StoryKind::MissionNormal))
        return false;
    modalController->OpenResume(*status, Holdings(), CostResult::PremiumResume,
                                Bind(this, &Self::OnResumeSpecial, progress));
    return true;
}

void StoryListSceneController::OnResumeSpecial(TicketProgression progress, ConfirmModalResult answer)
{
    // The scene is settled now, while the answer is at hand, and stays bound until the server has
    // accepted the ticket.
    StartRoutine(ValidateSpecial(progress.ticketCode, Bind(this, &Self::GotoPlayPremiumByResumeScene, progress,
                                                           SceneToResume(answer, progress))));
}

void StoryListSceneController::GotoPlayPremiumByResumeScene(TicketProgression progress, std::string sceneCode)
{
    sound->StopBgm(/*stopImmidiately=*/true);
    MainSceneData data = SceneDataOf(progress.kind, progress.ticketCode, std::move(sceneCode));
    // The stored story may belong to a chapter other than the current one. With the list at
    // chapter 5 and a record from chapter 3, the player must get 3 and that record's ticket
    // number.
    data.chapterCode = progress.chapterCode;
    data.ticketNoInChapter = progress.ticketNoInChapter;
    // SceneDataOf has filled in the list's current route, which is not passed on for these
    // stories.
    data.route.clear();
    data.selectionId = userStoryList.selection_id;
    storySceneController->ChangeMode(StorySceneId::PlayStory, std::move(data));
}

void StoryListSceneController::ReadLetter(Ref<ChapterViewCell> cell)
{
    // A letter code with no match in letters sends nothing.
    if (const Letter* letter = Api::FindBy(letters, &Letter::LetterCd, cell->ChapterStatus().master.letter.letter_cd))
        StoryConst::SendReadLetter(this, *letter);
}

void StoryListSceneController::ShowCardDetail(Ref<ChapterViewCell> cell)
{
    ShowCardModal(cell->ChapterStatus().master.card.card_cd);
}

}

/*
 * Takes the player from a scene change to a visible parameter mission and then moves the focus
 * between its views. Initialize is one long coroutine that requests the event and the mission,
 * fills the context the views share, loads packages, creates the views and fades in. With a start
 * screen, music and input wait for CloseStartScreen, which may open the guide before ShowFirstView
 * releases the input. OnDestroyed hands back the packages that Initialize listed.
 */
#include "App/ScenarioEventMission/ScenarioEventMissionSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/MissionScene/MissionStartController.h"
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"
#include "App/ScenarioEventMission/ScenarioEventMissionKinds.h"
#include "App/ScenarioEventMission/ScenarioEventParameterMissionController.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::ScenarioEventMission
{

namespace
{

using Self = ScenarioEventMissionSceneController;
using Common::ResourceDataRequest::PackageVoiceBase;
using Common::ResourceDataRequest::PackageVoiceStory;
using EventChara = Api::EventMst::ScenarioEvent::EventChara;
using Timing = EventChara::Voice::Timing;
using Guide = ScenarioEvent::ScenarioEventGuideModalController::Guide;

constexpr char DefaultBgm[] = "1002";

}

// Every early exit happens before the fade-in, so this routine reveals no half-filled scene. The
// order matters: the context needs the answers of both requests, and the views need the context.
Routine Self::Initialize()
{
    sceneParam = sceneManager->GetArgument<SceneParam>();
    co_await sceneManager->UnloadScenes();
    if (!sceneParam)
        co_return; // The callers always pass one; without it there is no event to load.

    ui->HideHeaderFooter();
    co_await events->Request(sceneParam->eventCd, sceneParam->eventKind);
    if (!events->IsSucceeded())
        co_return; // The facade's handling has taken over.
    if (!events->ScenarioEvent())
        co_return events->OnEventEndedError(); // The master no longer has the event.

    // The requests and the names of their responses differ by event kind, so both are taken from
    // KindInfo and nothing below has to branch on the kind.
    const auto& kind = events->KindInfo();
    auto started = kind.requests.mission({.eventCd = sceneParam->eventCd, .eventRouteCd = events->SelectRouteCd()}, {});
    co_await std::move(started.routine);
    if (!started.request.IsSucceeded())
    {
        // A recoverable refusal is passed on to the events manager. For other failures the routine
        // just ends here.
        if (started.request.IsRecoverable())
            events->OnRefusal(started.request.RecoverableError());
        co_return;
    }
    // Checked after the request because the event may run out while the player is waiting for the
    // answer.
    if (!events->IsEventActive())
        co_return events->OnEventEndedError();

    const Api::VoiceMst voiceMst = api->Get<Api::VoiceMst>();
    missionSceneContext->EventStoryList = api->Get<Api::EventStoryList>(kind.actions.storyList);
    missionSceneContext->EventStoryNextTicket = api->Get<Api::EventStoryNextTicket>(kind.actions.storyNextTicket);
    const auto event = events->ScenarioEvent();
    const auto* mission = event->FindParameterMissionMst(missionSceneContext->EventStoryList.mission_cd);
    const auto* portrait = mission ? event->FindEventCharaByEventCharaCd(mission->portrait_event_chara_cd) : nullptr;
    // A missing mission leaves portrait null as well, so this one test covers both lookups and
    // mission can be dereferenced below.
    if (!portrait)
        co_return events->ChangeSceneMypage();
    FillContext(*event, *portrait, voiceMst);
    // A group's member may speak, but the value belongs to the portrait's own character.
    const std::string portraitCharaCd = portrait->chara_cd;
    // Copied as strings, like the character code, because they are used after several awaits.
    const std::string missionCd = mission->mission_cd;

    // Kept in a member so that OnDestroyed can unload exactly this list.
    packageList = {Package::TextureItem, Package::TextureMission, Package::TextureChara, Package::VoiceStory,
                   events->GetEventPackage()};
    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});

    // The parameter mission must be the first entry, as ShowFirstView takes the front of the list
    // to be the view behind the start screen.
    controllerList.clear();
    AddView(Instantiate(parameterMissionScreen, missionPanelParent));

    const MissionKindInfo& texts = MissionKindOf(events->eventKind);
    if (const auto voices = packages->FindPackage(Package::VoiceStory).As<PackageVoiceBase>())
        packages->AddVoicesToCueSheet<PackageVoiceStory>(voices->GetSheetName());
    ui->ShowHeaderFooter({}, {.isFooterBgShow = false});
    header->SetUpHeaderUI(language->LocalizeText(texts.headerTitle),
                          {.helpCb = Guard(this, [this] { OnClickHelpButton(false); })});
    footer->SetActiveBg(false);

    // A null entry counts as ready, so it cannot block the wait. The start screen is created
    // afterwards and is not waited for here.
    co_await Until(
        [this] { return std::ranges::all_of(controllerList, [](const auto& v) { return !v || v->IsReady(); }); });

    showStartScreen = sceneParam->isShowStartScreen;
    if (showStartScreen)
    {
        sound->StopBgm(/*stopImmidiately=*/true);
        CreateMissionStartScreen();
        // Coming back through the history must not show it again.
        sceneParam->isShowStartScreen = false;
        // Remembers that this character's mission has had its start screen. ShowClearScreen later
        // stores an empty code for the same character to forget it.
        texts.setCanClearCheck(portraitCharaCd, missionCd);
        co_await EndOfFrame();
    }

    // The newest view has the focus. With a start screen the list holds two views and the index is
    // 1; without one it is 0 and the parameter mission speaks at once.
    currentControllerIndex = static_cast<int>(controllerList.size()) - 1;
    controllerList.back()->OnBecomeVisible();
    co_await ui->FadeInAndWait();
    // With a start screen these two steps are left out: CloseStartScreen starts the music and
    // ShowFirstView allows input.
    if (!showStartScreen)
    {
        PlayBgm();
        ui->InputOK();
    }
}

// Must run after the mission request, since the tickets, stamina and route are read from the state
// it leaves behind.
void Self::FillContext(const Api::EventMst::ScenarioEvent& event, const EventChara& portrait,
                       const Api::VoiceMst& voiceMst)
{
    MissionScene::MissionSceneContext& c = *missionSceneContext;
    c.MissionGroupCd = MissionKindOf(events->eventKind).missionGroupCd;
    const bool isGroup = event.EventTypeCd() == Api::EventMst::ScenarioEvent::EventType::Group;
    // In a group event the speaking member replaces the portrait's character. If the portrait is
    // "A" and its member "B", CharaCode becomes "B"; with an empty member it stays "A".
    const std::string member = isGroup ? portrait.GetGroupCharaCd() : "";
    c.CharaCode = member.empty() ? portrait.chara_cd : member;
    c.TicketCode = c.EventStoryNextTicket.mission_cd;
    const auto user = events->UserStatus();
    c.StaminaPoint = user ? user->stamina_point : 0;
    // Looks up the event's voice for the timing, then the master's entry for its code. If either
    // is missing, an empty Voice results, and the parameter mission treats its empty voice_cd as
    // having no line.
    const auto voiceOf = [&](const char* timing) {
        const auto* eventVoice = portrait.FindVoiceForTiming(timing, member);
        const auto* voice = eventVoice ? voiceMst.GetByVoiceCd(eventVoice->voice_cd) : nullptr;
        return voice ? *voice : Api::VoiceMst::Voice();
    };
    c.SuccessVoice = voiceOf(Timing::MissionClear);
    // The "failure" line is the opening one: it is spoken while the mission cannot be cleared yet,
    // not after a failed attempt.
    c.FailureVoice = voiceOf(Timing::MissionOpen);
    const auto status = events->EventUserStatus();
    c.EventRouteCd = status ? status->event_route_cd : "";
}

// Context, parent and close callback are set before the view joins the list, so the methods that
// walk the list meet prepared views.
Ref<MissionScene::MissionController> Self::AddView(Ref<MissionScene::MissionController> view)
{
    view->Owner()->SetActive(true);
    view->SetContext(missionSceneContext);
    view->SetPanelParent(missionPanelParent);
    view->SetCloseCallback(Bind(this, &Self::OnControllerClose));
    controllerList.push_back(view);
    return view;
}

void Self::CreateMissionStartScreen()
{
    const auto start = Instantiate(startScreen, missionPanelParent);
    AddView(start);
    // Replaces the callback that AddView has just set, so this has to come second. Closing the
    // start screen then goes through the music and the guide instead of OnControllerClose.
    start->SetCloseCallback(Bind(this, &Self::CloseStartScreen));
}

// Gives the focus to the view one step down the list. Closing the view at index 1 wakes index 0;
// closing the last one leaves -1, which the range check ignores.
void Self::OnControllerClose()
{
    --currentControllerIndex;
    if (currentControllerIndex >= 0 && currentControllerIndex < std::ssize(controllerList))
        if (const auto& view = controllerList[currentControllerIndex])
            view->OnBecomeVisible();
}

void Self::CloseStartScreen()
{
    PlayBgm();
    ui->ShowHeaderFooter({}, {.isFooterBgShow = false});
    const auto status = events->EventUserStatus();
    // The guide is skipped once the player has cleared a first mission, and for archive events in
    // any case. Without a user status it is shown.
    if ((status && status->first_mission_clear_flg != 0) || events->eventKind == EventKind::ArchiveEvent)
        return ShowFirstView();
    ShowGuidModal(Bind(this, &Self::ShowFirstView));
}

// Ends both ways out of the start screen, directly or after the guide, and is where input becomes
// possible again.
void Self::ShowFirstView()
{
    if (!controllerList.empty() && controllerList.front())
        controllerList.front()->OnBecomeVisible();
    ui->InputOK();
}

void Self::ShowGuidModal(Action closeEndAction)
{
    guideModalController->StartRoutine(
        guideModalController->Open(Guide::LoveMission, Guide::LoveMission, std::move(closeEndAction)));
}

void Self::PlayBgm()
{
    events->PlaySceneBgm("Mission", DefaultBgm);
}

// With isTutorial set, the views hear when the page closes and can speak their line then. The
// header passes false, which leaves the callback empty.
void Self::OnClickHelpButton(bool isTutorial)
{
    const MissionKindInfo& texts = MissionKindOf(events->eventKind);
    Action onClosed;
    if (isTutorial)
        onClosed = Guard(this, [this] {
            for (const auto& view : controllerList)
                if (view)
                    view->OnTutorialEnd();
        });
    webViewModal->ShowSitePage(texts.helpUrl, texts.helpTitle, std::move(onClosed));
}

void Self::OnDestroyed()
{
    packages->UnloadPackage(packageList, /*isQueue=*/true);
    // Removes every cue sheet, not just the story voices added in Initialize.
    sound->RemoveAllCueSheet();
}

}

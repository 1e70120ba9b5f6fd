/*
 * Shows how the player's points compare with the mission's requirement and carries out the clear.
 * Initialize reads the shared context, binds the buttons and calls Show, which offers either the
 * minigame or the challenge. A challenge passes through ChallengeMission, ClearMission and
 * ShowClearScreen: the request is sent, the clear screen runs, and the saved ticket result opens
 * the story completion scene. The character's line plays when the view gains focus, when a
 * tutorial ends or when the balloon is tapped.
 */
#include "App/ScenarioEventMission/ScenarioEventParameterMissionController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Events/ScenarioEventSaveCompleteTicketResult.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/MissionScene/GaugeView.h"
#include "App/MissionScene/MissionClearController.h"
#include "App/Navigation/ItemSelect.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "App/ScenarioEventMission/ScenarioEventMissionKinds.h"
#include "Engine/Core/Clock.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareSoundSubSystem.h"

namespace App::ScenarioEventMission
{

namespace
{

using Self = ScenarioEventParameterMissionController;
namespace SavedResult = Common::Events::ScenarioEventSaveCompleteTicketResult;

}

// Wraps round after the last ticket. With last 10, ticket 3 gives 4, ticket 10 gives 10 % 10 + 1 =
// 1 and ticket 12 gives 3. A last of 0 would make the remainder undefined, so the number then
// simply goes up by one.
int Self::NextTicketNoAfter(const Api::EventStoryCompleteTicket& result)
{
    const int last = result.last_ticket_order_no;
    return (last == 0 ? result.ticket_order_no : result.ticket_order_no % last) + 1;
}

Routine Self::Initialize()
{
    // The scene controller waits for this flag before it fades in, so it is raised at the very
    // end, when the figure, buttons and texts are in place.
    SetReady(false);
    const auto status = events->EventUserStatus();
    currentPoint = status ? status->event_p : 0;
    requiredTotalParameter = SceneContext->EventStoryNextTicket.required_b_parameter;
    const Api::VoiceMst::Voice& voice = IsClearOk() ? SceneContext->SuccessVoice : SceneContext->FailureVoice;
    // An empty code means that no line was found. voiceData then stays unset, which hides the
    // balloon below and makes PlayVoice do nothing.
    if (!voice.voice_cd.empty())
    {
        voiceData = voice;
        serifText->SetText(voice.message_text);
    }
    serifSectionButton->onClick.Set(Bind(this, &Self::PlayVoice));
    serifSectionButton->Owner()->SetActive(voiceData.has_value());

    characterViewController->Show(SceneContext->CharaCode, EyeBlinkState::AlwaysOpened, "");
    // The lambda holds its own copy of the reference, and a null view ends the wait instead of
    // blocking it.
    co_await Until([view = characterViewController] { return !view || view->IsReady(); });

    itemButton->onClick.Set(Bind(this, &Self::OnItemButton));
    minigameButton->onClick.Set(Bind(this, &Self::OnMinigameButton));
    challengeButton->onClick.Set(Bind(this, &Self::ChallengeMission));
    Show();
    SetReady(true);
}

// Without a user status the fever tag stays off, and Initialize has already set the points to 0.
void Self::Show()
{
    minigameButtonView->SetStamina(SceneContext->StaminaPoint);
    const auto status = events->EventUserStatus();
    feverIcon->SetActive(status && status->IsInFever());
    gaugeView->SetRatio(currentPoint, requiredTotalParameter);
    myValueText->SetText(language->Format("NUM_COMMA", currentPoint));
    requiredValueText->SetText(language->Format("NUM_COMMA", requiredTotalParameter));
    // One answer drives both buttons, so they cannot be shown together or be missing together.
    const bool clearable = IsClearOk();
    minigameButton->Owner()->SetActive(!clearable);
    challengeButtonView->SetActive(clearable);
    const MissionKindInfo& texts = MissionKindOf(events->eventKind);
    ratioText->SetText(language->LocalizeText(texts.ratioText));
    myParamText->SetText(language->LocalizeText(texts.myParamText));
    requiredText->SetText(language->LocalizeText(texts.requiredText));
}

// The line

void Self::OnBecomeVisible()
{
    StartRoutine(PlayFirstVoice());
}

void Self::OnTutorialEnd()
{
    StartRoutine(PlayFirstVoice());
}

// Both a gain of focus and the end of a tutorial start this, and the player may tap the balloon
// during the delay. The check after the wait keeps a line that is already playing from being
// started over.
Routine Self::PlayFirstVoice()
{
    co_await Seconds(FirstVoiceDelaySeconds);
    if (!sound->IsPlaying(Vestra::Sounds::SoundChannelKind::Voice))
        PlayVoice();
}

void Self::PlayVoice()
{
    if (voiceData)
        sound->PlayVoice(*voiceData);
}

// The buttons

void Self::OnItemButton()
{
    Navigation::ItemSelect::ChangeScene(MissionKindOf(events->eventKind).itemType);
}

void Self::OnMinigameButton()
{
    Navigation::Minigame::ChangeScene({.minigameType = events->KindInfo().minigameType});
}

// Input is blocked before the request starts, so a second tap cannot send it twice.
void Self::ChallengeMission()
{
    ui->InputNG();
    ui->ShowConnectingDisplay(true);
    StartRoutine(ClearMission());
}

Routine Self::ClearMission()
{
    const auto event = events->ScenarioEvent();
    const auto* mission = event ? event->FindParameterMissionMst(SceneContext->EventStoryList.mission_cd) : nullptr;
    // Undoes both steps of ChallengeMission, as no request follows that could end them.
    if (!mission)
    {
        ui->HideConnectingDisplay();
        ui->InputOK();
        co_return;
    }
    const auto* portrait = event->FindEventCharaByEventCharaCd(mission->portrait_event_chara_cd);
    // A missing portrait gives an empty code and does not stop the clear.
    const std::string portraitCharaCd = portrait ? portrait->chara_cd : "";
    auto started = events->KindInfo().requests.storyCompleteMission(
        {.eventCd = events->eventCd, .missionCd = mission->mission_cd}, {});
    co_await std::move(started.routine);
    if (!started.request.IsSucceeded())
    {
        // The view cannot go on from a refusal: it is told, and the player is led away when the event is over.
        if (started.request.IsRecoverable())
            events->OnRefusal(started.request.RecoverableError());
        ui->InputOK();
        co_return;
    }
    co_await ShowClearScreen(portraitCharaCd);
}

// The character code is taken by value, so the coroutine owns it across its awaits.
Routine Self::ShowClearScreen(std::string portraitCharaCd)
{
    sound->StopVoice();
    const auto clear = Instantiate(clearScreen, Owner()->Parent());
    co_await clear->Show(SceneContext);

    std::optional<Api::EventStoryCompleteTicket> result;
    // Capturing result by reference works because this routine is suspended, with its locals
    // alive, until the callback has had its chance to run. If nothing was saved, result stays
    // empty and the story list opens instead.
    co_await GetCompleteTicketResult(SceneContext,
                                     [&result](Api::EventStoryCompleteTicket found) { result = std::move(found); });
    const EventKind kind = events->eventKind;
    if (!result)
        co_return Navigation::ScenarioEventStoryList::ChangeScene(events->eventCd, kind);

    const auto event = events->ScenarioEvent();
    // For scenario events outside groups, the point list comes from the answer to the clear
    // request and replaces the saved one. The other cases keep what was saved with the ticket.
    if (kind == EventKind::ScenarioEvent && event &&
        event->EventTypeCd() != Api::EventMst::ScenarioEvent::EventType::Group)
        result->commu_add_point_list =
            api->Get<Api::EventStoryCompleteMission>(events->KindInfo().actions.storyCompleteMission)
                .commu_add_point_list;
    // The saved result has been copied into this routine by now, so it can be dropped. When none
    // was found, the early return above leaves the stored state alone.
    SavedResult::Remove(kind);
    // The empty code forgets the mission whose start screen was recorded for this character.
    MissionKindOf(kind).setCanClearCheck(portraitCharaCd, "");
    const auto status = events->EventUserStatus();
    Navigation::ScenarioEventStoryComplete::SceneParam param{status ? status->event_route_cd : "", *result};
    events->KindInfo().setNextTicketNo(NextTicketNoAfter(*result));
    sceneManager->DeleteLastSceneHistory();
    Navigation::ScenarioEventStoryComplete::ChangeScene(std::move(param));
}

// Calls back at most once, and stays silent when nothing is saved for this route, ticket and event
// kind.
Routine Self::GetCompleteTicketResult(Ref<MissionScene::MissionSceneContext> context, CompleteTicketCallback callback)
{
    auto found = SavedResult::Load(context->EventRouteCd, context->EventStoryNextTicket.mission_cd, events->eventKind);
    if (found)
        callback(std::move(*found));
    // Nothing here waits; this statement is what makes the function a coroutine that callers can
    // await.
    co_return;
}

}

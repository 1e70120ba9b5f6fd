/*
 * Drives the parameter mission from loading to the scene change after a clear. Initialize loads
 * the character master, picks the partner's line, wires the buttons and fills the view before it
 * reports ready. Point values come from the shared SceneContext, and IsClearOk decides both the
 * voice and which button is shown. A challenge runs through ClearMission to ShowClearScreen, which
 * leaves for the story or a ticket's completion.
 */
#include "App/MissionScene/ParameterMissionController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/MissionScene/GaugeView.h"
#include "App/MissionScene/MissionClearController.h"
#include "App/MissionScene/MissionConst.h"
#include "App/MissionScene/MissionSceneController.h"
#include "App/Navigation/ItemSelect.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/Story.h"
#include "Engine/Core/Clock.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/Sounds/MiddlewareSoundSubSystem.h"

namespace App::MissionScene
{

using Self = ParameterMissionController;
using Vestra::Missions::MissionGroupCd;

Routine ParameterMissionController::Initialize()
{
    SetReady(false);
    Api::CharaMstRequest charaRequest;
    co_await charaRequest.Request();
    // Read only after the awaited request, which is what brings the master in.
    charaMst = api->Get<Api::CharaMst>();

    const Api::CharaMst::Chara* chara = charaMst.GetByCharaCd(SceneContext->CharaCode);
    // The same test as in Show, so the spoken line agrees with the button on offer.
    const Api::VoiceMst::Voice& voice = IsClearOk() ? SceneContext->SuccessVoice : SceneContext->FailureVoice;
    if (!voice.voice_cd.empty())
    {
        voiceData = voice;
        voiceText->SetText(voice.message_text);
    }
    lineSectionButton->onClick.Set(Bind(this, &Self::PlayVoice));
    // Without a voice code voiceData stays empty, and the balloon is hidden instead of standing
    // there without words.
    lineSectionButton->Owner()->SetActive(voiceData.has_value());
    itemButton->onClick.Set(Bind(this, &Self::OnItemButton));
    minigameButton->onClick.Set(Bind(this, &Self::OnMinigameButton));
    challengeButton->onClick.Set(Bind(this, &Self::ChallengeMission));
    if (chara)
    {
        characterView->Show(chara->chara_cd, EyeBlinkState::AlwaysOpened, chara->original_chara_cd);
        // The wait also ends when the view is gone, so the routine cannot hang on a destroyed
        // figure.
        co_await Until([view = characterView] { return !view || view->IsReady(); });
    }

    selectCharaBg->SetCharaCd(SceneContext->CharaCode);
    // Awaited before Show and SetReady, so the scene reports ready only with tags, gauge and
    // buttons in their final state.
    co_await ShowFevers();
    Show();
    SetReady(true);
}

Routine ParameterMissionController::ShowFevers()
{
    // Everything goes off first, because both early returns below rely on the tags already being
    // hidden.
    for (const auto* list : {&storyFeverObjects, &minigameFeverObjects})
        for (const Ref<SceneObject>& object : *list)
            object->SetActive(false);
    if (!collectEvent->IsAnyEventActive())
        co_return;
    co_await collectEvent->Launch("parameter_mission");
    const auto& status = collectEvent->collectUserStatus;
    // Checked again after Launch, which may leave no active event or no status to read.
    if (!collectEvent->IsEventActive() || !status || !status->IsFeverActive())
        co_return;
    const auto& fever = status->fever_info;
    for (const Ref<SceneObject>& object : minigameFeverObjects)
        object->SetActive(fever.MinigameActiveFlg());
    for (const Ref<SceneObject>& object : storyFeverObjects)
        object->SetActive(fever.StoryActiveFlg());
}

// The same sum as in ParameterMissionClearCheckService::CanClear, here from the scene context; the
// two must agree. A base of 500 and a condition of 300 give 800.
std::int64_t ParameterMissionController::RequiredPoints() const
{
    return static_cast<std::int64_t>(SceneContext->MissionMiniGamePointBase) +
           SceneContext->Mission.conditions.parameter;
}

bool ParameterMissionController::IsClearOk() const
{
    return SceneContext->MiniGamePoint >= RequiredPoints();
}

void ParameterMissionController::Show()
{
    // Conditions of another kind leave the template as it is.
    if (SceneContext->Mission.type != MissionGroupCd::Parameter)
        return;
    // The gauge and the text get the total including the base, so with 650 points against 800 the
    // player reads 650 and 800, not 150 and 300.
    const std::int64_t required = RequiredPoints();
    minigameButtonView->SetStamina(SceneContext->StaminaPoint);
    gaugeView->SetRatio(SceneContext->MiniGamePoint, required);
    ownValueText->SetText(language->Format("NUM_COMMA", SceneContext->MiniGamePoint));
    requiredValueText->SetText(language->Format("NUM_COMMA", required));
    const bool clearable = IsClearOk();
    // Mini-game and challenge exclude each other: exactly one of the two is active after this.
    minigameButton->Owner()->SetActive(!clearable);
    challengeButtonObject->SetActive(clearable);
}

// The partner's voice

void ParameterMissionController::OnBecomeVisible()
{
    // During a tutorial the voice waits for OnTutorialEnd. A missing scene controller counts as no
    // tutorial.
    if (!SceneController || !SceneController->IsTutorial())
        StartRoutine(PlayFirstVoice());
}

void ParameterMissionController::OnTutorialEnd()
{
    StartRoutine(PlayFirstVoice());
}

Routine ParameterMissionController::PlayFirstVoice()
{
    co_await Seconds(FirstVoiceDelaySeconds);
    // The player may have tapped the balloon during the delay; a voice already playing is not
    // started over.
    if (!sound->IsPlaying(Vestra::Sounds::SoundChannelKind::Voice))
        PlayVoice();
}

void ParameterMissionController::PlayVoice()
{
    // Both the balloon and PlayFirstVoice come here, so a mission without a voice is handled in
    // this one place.
    if (voiceData)
        sound->PlayVoice(*voiceData);
}

// The buttons

void ParameterMissionController::OnItemButton()
{
    Navigation::ItemSelect::ChangeScene(MissionConst::ItemType::FriendShip);
}

void ParameterMissionController::OnMinigameButton()
{
    Navigation::Minigame::ChangeScene();
}

void ParameterMissionController::ChallengeMission()
{
    // Input is blocked before the routine starts, so a second press cannot send the request twice.
    ui->InputNG();
    ui->ShowConnectingDisplay(true);
    StartRoutine(ClearMission());
}

Routine ParameterMissionController::ClearMission()
{
    Api::StoryCompleteMissionRequest request;
    co_await request.RequestParameterMission(SceneContext->Mission.mission_cd);
    // A failure leaves input blocked: the request layer's notice decides what follows.
    if (!request.IsSucceeded())
        co_return;
    ui->HideConnectingDisplay();
    // Stored before the clear screen opens, since that screen is shown with this same context.
    SceneContext->CompleteMissionResult = api->Get<Api::StoryCompleteMission>();
    co_await ShowClearScreen();
}

Routine ParameterMissionController::ShowClearScreen()
{
    sound->StopVoice();
    // Placed under the parent of this view, as its sibling and not its child.
    const auto clear = Instantiate(clearScreenTemplate, Owner()->Parent());
    co_await clear->Show(SceneContext);

    std::optional<Api::StoryCompleteTicket> result;
    // The callback writes to a local by reference. That holds because this routine stays suspended
    // in the co_await, with its locals alive, until the call is done.
    co_await GetCompleteTicketResult(
        SceneContext, [&result](std::optional<Api::StoryCompleteTicket> found) { result = std::move(found); });
    // Comes before both ways out, so neither leaves the mission scene in the history.
    sceneManager->DeleteSceneHistory(SceneConst::Name::MissionScene, /*isAll=*/true);
    if (!result)
        co_return Navigation::Story::ChangeScene();
    // The result now lives in the local, which is moved into the next scene below; the context's
    // entry is no longer needed.
    RemoveCompleteTicketResult(*SceneContext);
    Navigation::Story::ChangeToTicketCompleteScene(SceneContext->CharaCode, SceneContext->TicketCode,
                                                   SceneContext->Route, std::move(*result));
}

}

/*
 * Shows the card after a clear and holds the caller until the player moves on. Show fades out,
 * picks the card, waits for OnStart to report readiness, fades in and then waits for isComplete,
 * which GotoNext sets. The jingle runs beside it as its own routine, held in bgmObserver so that
 * leaving early can stop it.
 */
#include "App/MissionScene/MissionClearController.h"

#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/Sounds/MiddlewareSoundSubSystem.h"

namespace App::MissionScene
{

using Vestra::Sounds::SoundChannelKind;

void MissionClearController::OnStart()
{
    SetReady(false);
    bgmObserver->reset();
    // Keeps the card invisible until Show has chosen the frontispiece behind the fade.
    canvasGroup->SetAlpha(0);
    appManager->SetBackKeyEvent(Bind(this, &MissionClearController::GotoNext));
    SetReady(true);
}

Routine MissionClearController::Show(Ref<MissionSceneContext> context)
{
    ui->InputNG();
    co_await ui->FadeOutAndWait();
    ui->HideHeaderFooter();
    SceneContext = context;
    ShowFrontispieceOf(frontispieceList, context->MissionGroupCd);
    co_await Until([this] { return IsReady(); });
    OnBecomeVisible();
    ui->InputOK();
    canvasGroup->SetAlpha(1);
    co_await ui->FadeInAndWait();
    if (collectEvent->IsAnyEventActive())
        co_await collectEvent->Launch("get");
    co_await Until([this] { return IsComplete(); });
}

void MissionClearController::OnBecomeVisible()
{
    *bgmObserver = StartRoutine(PlayJingle());
}

Routine MissionClearController::PlayJingle()
{
    // The jingle takes over the Bgm channel, so the running music's code is kept first and played
    // again afterwards.
    tmpBgmCd = sound->LastPlayBgmSoundCd();
    auto& channels = middleware->Sound();
    channels.Play(SoundChannelKind::Bgm, std::string("BUILDIN_SE/") + ClearJingle, false, {}, 1);
    co_await While([&channels] { return channels.IsPlaying(SoundChannelKind::Bgm); });
    sound->PlayBgm(tmpBgmCd);
    // Drops the finished routine's handle, so GotoNext has nothing to stop.
    bgmObserver->reset();
}

void MissionClearController::GotoNext()
{
    if (isComplete)
        return;
    // Left during the jingle, the music stays off until the next screen sets its own.
    if (*bgmObserver)
        (*bgmObserver)->Stop();
    isComplete = true;
}

}
